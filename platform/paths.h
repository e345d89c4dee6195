#pragma once
// Path splitting with the C runtime's rules: the directory keeps its trailing
// separator, the extension runs from the last '.' of the file name.

#include <string>

namespace platform {

struct PathParts {
    std::string drive;  // always empty on POSIX; kept so joinPath reads like the Windows original
    std::string dir;
    std::string base;
    std::string ext;
};

PathParts splitPath(const std::string& path);
std::string joinPath(const PathParts& parts);

// The path with `ext` in place of its extension ("a.b.c" -> "a.b" + ext).
std::string withExtension(const std::string& path, const std::string& ext);

// An absolute form of `path` (relative paths are taken from the working directory).
std::string absolutePath(const std::string& path);

// True when both paths name the same existing file (hard and symbolic links included).
bool sameFile(const std::string& a, const std::string& b);

}  // namespace platform
