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

/* The current position of the handle in bytes, -1 for a bad handle. */
long tell(int handle);

/* Writes all `count` bytes (retrying short writes); the count written or -1. */
int _write(int handle, const void* buffer, unsigned count);

}  /* extern "C++" */
#endif

#endif  /* PSEUDOKIT_IO_H */
