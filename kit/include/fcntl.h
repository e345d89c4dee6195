/* The system's fcntl.h plus the _O_ names of the old C runtime. There is no
   text mode on this platform, so _O_BINARY and _O_TEXT change nothing. */
#ifndef PSEUDOKIT_FCNTL_H
#define PSEUDOKIT_FCNTL_H

#include_next <fcntl.h>

#ifdef __cplusplus
#include <string>

extern "C++" {

namespace __pseudokit {
/* The _O_ names have a type of their own, so that open(name, _O_... | ...) can be
   told from a call with the system's O_ flags. */
enum OpenFlags : int {};
constexpr OpenFlags operator|(OpenFlags a, OpenFlags b) { return OpenFlags(int(a) | int(b)); }
/* The system's open(path, flags, 0666), except that a folder is not opened;
   the kit's handle for the file (see io.h), or -1. */
int openRecordFile(const char* path, int flags);
}  // namespace __pseudokit

/* open(name, _O_WRONLY|_O_BINARY) is how a program opens a record file for
   writing. Without _O_CREAT that fails for a new file and every record written
   after it is lost, so opening only for writing creates the file, or empties an
   existing one, as opening a text file with "w" does. Reading and writing opens
   an existing file as it is, and creates it when it does not exist yet, so the
   records written to it are kept. Reading opens an existing file only, and not
   a folder: that fails as a missing file does (the file reads as being at its
   end). */
inline int open(const char* path, __pseudokit::OpenFlags flags) {
    int systemFlags = flags;
    if ((systemFlags & O_ACCMODE) == O_WRONLY) systemFlags |= O_CREAT | O_TRUNC;
    if ((systemFlags & O_ACCMODE) == O_RDWR) systemFlags |= O_CREAT;
    return __pseudokit::openRecordFile(path, systemFlags);
}

/* A file name computed by a concatenation is a string object. */
inline int open(const std::string& path, __pseudokit::OpenFlags flags) { return open(path.c_str(), flags); }

}  /* extern "C++" */

#define _O_RDONLY __pseudokit::OpenFlags(O_RDONLY)
#define _O_WRONLY __pseudokit::OpenFlags(O_WRONLY)
#define _O_RDWR __pseudokit::OpenFlags(O_RDWR)
#define _O_APPEND __pseudokit::OpenFlags(O_APPEND)
#define _O_CREAT __pseudokit::OpenFlags(O_CREAT)
#define _O_TRUNC __pseudokit::OpenFlags(O_TRUNC)
#define _O_EXCL __pseudokit::OpenFlags(O_EXCL)
#define _O_BINARY __pseudokit::OpenFlags(0)
#define _O_TEXT __pseudokit::OpenFlags(0)

#else

#define _O_RDONLY O_RDONLY
#define _O_WRONLY O_WRONLY
#define _O_RDWR O_RDWR
#define _O_APPEND O_APPEND
#define _O_CREAT O_CREAT
#define _O_TRUNC O_TRUNC
#define _O_EXCL O_EXCL
#define _O_BINARY 0
#define _O_TEXT 0

#endif  /* __cplusplus */

#endif  /* PSEUDOKIT_FCNTL_H */
