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

// Creates a new, empty file in the directory of `path`, under a name no other
// file has, for writing what is to replace `path` once complete (a rename within
// one directory replaces a file or a link at `path` and never writes through it).
// The file is opened for writing with the permissions a new file gets, or those
// of the regular file at `path` if there is one. Returns its descriptor and
// sets `temporaryPath`; -1 when it cannot be created.
int createFileBeside(const std::string& path, std::string& temporaryPath);

// The file at a path as it stands now (which file, and when it last changed), to
// tell afterwards whether something else has been put at the path or written
// into it; `exists` is false when there is nothing there.
struct FileVersion {
    bool exists = false;
    unsigned long long device = 0, inode = 0;
    long long changedSeconds = 0, changedNanoseconds = 0;
    bool operator==(const FileVersion& other) const;
    bool operator!=(const FileVersion& other) const { return !(*this == other); }
};
FileVersion fileVersion(const std::string& path);

// Changes the working directory; false when it cannot be entered.
bool changeDirectory(const std::string& dir);

// A name that a program reading options takes for a file, whatever its first
// character: a relative name gets "./" before it ("-x.cpp", "@opciones").
std::string asFileArgument(const std::string& path);

}  // namespace platform
