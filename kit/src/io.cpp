// File-handle functions of the old C runtime that POSIX lacks.
#include <io.h>

#include <sys/stat.h>

#include <cerrno>

// A folder opens for reading on this system, but no record can be read from it
// and it is never at its end: a reading loop would not stop.
int __pseudokit::openRecordFile(const char* path, int flags) {
    int handle = ::open(path, flags, 0666);
    struct stat info;
    if (handle >= 0 && fstat(handle, &info) == 0 && S_ISDIR(info.st_mode)) {
        close(handle);
        errno = EISDIR;
        return -1;
    }
    return handle;
}

int eof(int handle) {
    off_t here = lseek(handle, 0, SEEK_CUR);
    struct stat info;
    if (here < 0 || fstat(handle, &info) != 0) return -1;
    return here >= info.st_size ? 1 : 0;
}

__pseudokit::FilePosition tell(int handle) {
    const off_t here = lseek(handle, 0, SEEK_CUR);
    return {here < 0 ? -1L : static_cast<long>(here)};
}

int _write(int handle, const void* buffer, unsigned count) {
    const char* bytes = static_cast<const char*>(buffer);
    unsigned done = 0;
    while (done < count) {
        ssize_t n = write(handle, bytes + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        done += static_cast<unsigned>(n);
    }
    return static_cast<int>(done);
}
