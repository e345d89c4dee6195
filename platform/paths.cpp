/*
 * Path helpers for '/'-separated paths. splitPath and joinPath take a path apart into directory,
 * base and extension and put it back together, which withExtension uses to swap an extension. The
 * other helpers make a path absolute, compare two paths by device and inode, and create a new file
 * with a random name beside a path. fileVersion takes a snapshot by which a caller can tell
 * whether a file changed.
 */
#include "platform/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <vector>

namespace platform {

namespace {
bool isSeparator(char c) { return c == '/'; }
}

// The directory keeps its trailing separator and the extension starts at the last dot, dot
// included. "src/a.b.psc" gives "src/", "a.b" and ".psc"; ".hidden" gives an empty base and
// extension ".hidden".
PathParts splitPath(const std::string& path) {
    PathParts parts;
    size_t nameStart = 0;
    for (size_t i = 0; i < path.size(); ++i)
        if (isSeparator(path[i])) nameStart = i + 1;
    parts.dir = path.substr(0, nameStart);
    std::string name = path.substr(nameStart);
    size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        parts.base = name;
    } else {
        parts.base = name.substr(0, dot);
        parts.ext = name.substr(dot);
    }
    return parts;
}

std::string joinPath(const PathParts& parts) {
    std::string path = parts.drive + parts.dir;
    if (!parts.dir.empty() && !isSeparator(parts.dir.back())) path += '/';
    path += parts.base;
    // A missing separator or dot is supplied, so withExtension("prog.psc", ".cpp") gives
    // "prog.cpp".
    if (!parts.ext.empty() && parts.ext[0] != '.') path += '.';
    return path + parts.ext;
}

std::string withExtension(const std::string& path, const std::string& ext) {
    PathParts parts = splitPath(path);
    parts.ext = ext;
    return joinPath(parts);
}

std::string absolutePath(const std::string& path) {
    if (!path.empty() && isSeparator(path[0])) return path;
    std::vector<char> buffer(4096);
    // Any failure doubles the buffer, from 4096 bytes up to 2 MiB, the last size tried; after that
    // the path comes back unchanged.
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (buffer.size() > (1u << 20)) return path;
        buffer.resize(buffer.size() * 2);
    }
    std::string cwd(buffer.data());
    if (cwd.empty() || !isSeparator(cwd.back())) cwd += '/';
    return cwd + path;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    // stat follows links, so a link to a file counts as that file; a path that cannot be examined
    // matches nothing.
    if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

int createFileBeside(const std::string& path, std::string& temporaryPath) {
    // A short fixed stem: the name must fit wherever `path` fits, however long its own name.
    const std::string stem = splitPath(path).dir + ".pseudo_";
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    // sizeof counts the terminating NUL, so the last letter's index is sizeof kLetters - 2, giving
    // 62 letters.
    std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
    struct stat old;
    const bool replacesFile = lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = stem;
        for (int i = 0; i < 8; ++i) name += kLetters[pick(random)];
        // O_EXCL never opens a file that already exists. A taken name is retried with new letters
        // up to 100 times; any other error ends at once.
        int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // The permission bits of the file being replaced are copied, so the rename leaves them as
        // they were; otherwise 0666 under the umask applies.
        if (replacesFile) fchmod(fd, old.st_mode & 0777);
        temporaryPath = name;
        return fd;
    }
    return -1;
}

bool FileVersion::operator==(const FileVersion& other) const {
    return exists == other.exists && device == other.device && inode == other.inode &&
           changedSeconds == other.changedSeconds && changedNanoseconds == other.changedNanoseconds;
}

FileVersion fileVersion(const std::string& path) {
    FileVersion version;
    struct stat info;
    // lstat describes a link itself. A path that cannot be examined gives the version as
    // constructed, with exists not set.
    if (lstat(path.c_str(), &info) != 0) return version;
    version.exists = true;
    version.device = info.st_dev;
    version.inode = info.st_ino;
    // The change time moves on any write or metadata change, so equal versions mean the same file,
    // untouched.
    version.changedSeconds = info.st_ctim.tv_sec;
    version.changedNanoseconds = info.st_ctim.tv_nsec;
    return version;
}

bool changeDirectory(const std::string& dir) { return chdir(dir.c_str()) == 0; }

std::string asFileArgument(const std::string& path) {
    // A relative name gains "./", so one such as "-x" cannot be read as an option.
    return path.empty() || isSeparator(path[0]) ? path : "./" + path;
}

}  // namespace platform
