/* File-handle functions of the old C runtime: open (see fcntl.h), read, close,
   lseek, eof, tell and _write, supplied by the kit library.

   The handle of a record file is the kit's number for the file, not the
   system's descriptor: a closed file keeps its number and its state for as
   long as the program runs, so neither a file variable after cerrar nor a copy
   of it ever reaches a file opened later, which the system may give the same
   descriptor. A handle that was never opened (0, or what an uninitialized local
   holds) names no file, and using a file that is not open stops the program (see
   __pseudokit::openFile in stdio.h). A file whose abrir failed is open without
   a descriptor: it reads as being at its end, takes no writes, does not move and
   closes without harm. */
#ifndef PSEUDOKIT_IO_H
#define PSEUDOKIT_IO_H

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#ifdef __cplusplus
/* The standard headers that have members named read or close come before the
   names below become the kit's. */
#include <fstream>
#include <iostream>

extern "C++" {

namespace __pseudokit {
/* The record file of a file statement in pseudoexe's text, as openFile of a text file. */
int openFile(int handle, int line, const char* name);
int readRecord(int handle, void* buffer, unsigned count);
int closeRecordFile(int handle);
long seekRecord(int handle, long offset, int origin);
}  // namespace __pseudokit

/* 1 when the handle is at the end of its file (or its abrir failed), 0 when not. */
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

/* The current position of the handle in bytes, -1 for a file whose abrir failed. */
__pseudokit::FilePosition tell(int handle);

/* Writes all `count` bytes (retrying short writes); the count written. A write
   the system refuses (a full disk) stops the program with
       Error de ejecucion, Linea=<line>, no se pudo escribir en el archivo <path> */
int _write(int handle, const void* buffer, unsigned count);

#define read(handle, buffer, count) __pseudokit::readRecord(handle, buffer, count)
#define close(handle) __pseudokit::closeRecordFile(handle)
#define lseek(handle, offset, origin) __pseudokit::seekRecord(handle, offset, origin)

}  /* extern "C++" */
#endif

#endif  /* PSEUDOKIT_IO_H */
