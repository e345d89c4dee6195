/* File-handle functions of the old C runtime: open (see fcntl.h), read, close and
   lseek come from POSIX; eof, tell and _write are supplied by the kit library. */
#ifndef PSEUDOKIT_IO_H
#define PSEUDOKIT_IO_H

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#ifdef __cplusplus
extern "C++" {

/* 1 when the handle is at the end of its file, 0 when not, -1 for a bad handle. */
int eof(int handle);

namespace __pseudokit {
/* The position that tell gives: a number of bytes, or -1 for a handle that is
   not open or has no position. A program finds its record number as
   tell(f)/size+1, so the quotient of "no position" by a record size is -1 and
   that record number 0, which no record has (plain -1/size would be 0, and the
   number 1, a real record). */
struct FilePosition {
    long bytes;
    operator long() const { return bytes; }
};
template <class Size> inline long operator/(FilePosition position, Size recordSize) {
    return position.bytes >= 0 && recordSize > 0 ? position.bytes / static_cast<long>(recordSize) : -1;
}
}  /* namespace __pseudokit */

/* The current position of the handle in bytes, -1 for a bad handle. */
__pseudokit::FilePosition tell(int handle);

/* Writes all `count` bytes (retrying short writes); the count written or -1. */
int _write(int handle, const void* buffer, unsigned count);

}  /* extern "C++" */
#endif

#endif  /* PSEUDOKIT_IO_H */
