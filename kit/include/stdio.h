/* The system's stdio.h plus what generated programs need of it: gets, which the
   C library no longer declares, scanf into a bool, fprintf of a string object,
   and text files that could not be opened. */
#ifndef PSEUDOKIT_STDIO_H
#define PSEUDOKIT_STDIO_H

#include_next <stdio.h>

#ifdef __cplusplus
#include <cstdarg>
#include <cstdio>
#include <string.h>
#include <string>
#include <type_traits>

extern "C++" {

namespace __pseudokit {

/* Reads one line of standard input into `dest` without its line end (nor a CR
   right before it). With a known `capacity` (the size of a char array) at most
   capacity - 1 characters are stored and the rest of the line is skipped, so a
   long line cannot write past the array; capacity 0 means unknown. At the end of
   the input `dest` becomes empty and the result is a null pointer. */
char* readLine(char* dest, __SIZE_TYPE__ capacity);

template <class T> struct LineCapacity { static constexpr __SIZE_TYPE__ value = 0; };
template <__SIZE_TYPE__ N> struct LineCapacity<char[N]> { static constexpr __SIZE_TYPE__ value = N; };
template <class T> struct LineCapacity<T&> : LineCapacity<T> {};

/* The characters of a char array that holds no zero byte (a record read from a
   file that holds no such record), with a zero after them. The copy lives until
   many more have been made, well beyond the statement that asked for it. */
const char* terminatedCopy(const char* text, __SIZE_TYPE__ size);

/* An argument handed on to a printf-style function: a string object (the text
   of a concatenation) becomes its characters, which is what "%s" expects; the
   old compiler's string class happened to pass as a pointer to them. A char
   array is read no further than its end. */
template <class T> inline decltype(auto) formatArgument(const T& value) {
    if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>) {
        constexpr __SIZE_TYPE__ size = std::extent_v<T>;
        const char* text = value;
        return memchr(text, 0, size) != nullptr ? text : terminatedCopy(text, size);
    } else {
        return (value);
    }
}
inline const char* formatArgument(const std::string& text) { return text.c_str(); }

}  // namespace __pseudokit

/* A text file as a program holds it. The FILE* of a file variable is the kit's
   number for the file, not a C stream: a closed file keeps its number and its
   state for as long as the program runs, so neither a file variable after
   cerrar nor a copy of it ever reaches the stream of a file opened later, and
   closing twice frees nothing twice. A file variable that was never opened (0,
   or what an uninitialized local holds) names no file. Using a file that is not
   open stops the program (see __pseudokit::openFile). A file whose abrir
   failed (a missing file, a folder that does not exist) is open without a
   stream, as a program has no way to ask whether abrir worked: it reads as an
   empty file, takes no writes, does not move and closes without harm.
   The standard streams pass as they are. */
/* A text file written on Windows ends its lines with CR LF, which the old
   runtime's text mode read as one line end; so do the reads here: a CR right
   before a LF is dropped. */
/* Text files hold the user's text: written in UTF-8 in a UTF-8 locale, as they
   are (code page 1252) in any other. Reading takes both in every locale: a
   well-formed UTF-8 sequence is one character (its code page 1252 byte, '?' when
   the code page lacks it) and any other byte is a character of code page 1252,
   so a file written by either build, or on Windows, reads the same. */
namespace __pseudokit {
/* The file of a file statement in the text pseudoexe builds, with the source
   line and the variable's name: the file itself when it is open; otherwise the
   program stops with
       Error de ejecucion, Linea=<line>, el archivo <name> no esta abierto
   The line and the name also go to a failed write of that statement. Without
   them (pseudocpp's text) the same mistake stops the program with
       Error de ejecucion, el archivo no esta abierto */
FILE* openFile(FILE* file, int line, const char* name);
/* abrir: a new number, never given before. */
FILE* openTextFile(const char* path, const char* mode);
/* The C stream of an open text file, null for one whose abrir failed; a file
   that is not open stops the program. */
FILE* textStream(FILE* file);
/* cerrar: a write that fails on the way out stops the program, as in textWritten. */
int closeTextFile(FILE* file);
/* After a write to the stream of `file`: a write the system refused (a full
   disk, a device that takes nothing) stops the program with
       Error de ejecucion, Linea=<line>, no se pudo escribir en el archivo <path> */
void textWritten(FILE* file, FILE* stream);
/* textStream for a read: what a write to the stream left held is written out
   first, so that a write the system refuses stops the program as above. */
FILE* textStreamToRead(FILE* file);
/* One character of a text file as above; EOF at its end. */
int readTextCharacter(FILE* stream);
/* fprintf to a text file, the formatted text in the user's encoding. */
int printToTextFile(FILE* stream, const char* format, ...);
/* One character of a C stream, a CR LF read as its LF. */
inline int readLineCharacter(FILE* stream) {
    int c = readTextCharacter(stream);
    if (c == '\r') {
        int next = getc(stream);
        if (next == '\n') return next;
        if (next != EOF) ungetc(next, stream);
    }
    return c;
}
}  // namespace __pseudokit
inline FILE* __pseudokit_fopen(const char* path, const char* mode) { return __pseudokit::openTextFile(path, mode); }
/* A file name computed by a concatenation is a string object. */
inline FILE* __pseudokit_fopen(const std::string& path, const char* mode) {
    return __pseudokit::openTextFile(path.c_str(), mode);
}
inline int __pseudokit_fclose(FILE* file) { return __pseudokit::closeTextFile(file); }
inline int __pseudokit_fgetc(FILE* file) {
    FILE* stream = __pseudokit::textStreamToRead(file);
    return stream == nullptr ? EOF : __pseudokit::readLineCharacter(stream);
}
inline char* __pseudokit_fgets(char* dest, int count, FILE* file) {
    FILE* stream = __pseudokit::textStreamToRead(file);
    if (stream == nullptr) return nullptr;
    if (count <= 1) return fgets(dest, count, stream);
    int length = 0;
    while (length + 1 < count) {
        int c = __pseudokit::readLineCharacter(stream);
        if (c == EOF) break;
        dest[length++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    if (length == 0) return nullptr;
    dest[length] = '\0';
    return dest;
}
template <class... Args> inline int __pseudokit_fscanf(FILE* file, const char* format, Args... args) {
    FILE* stream = __pseudokit::textStreamToRead(file);
    return stream == nullptr ? EOF : fscanf(stream, format, args...);
}
/* leer of a caracter: one character of the file as above (a CR is a character). */
inline int __pseudokit_fscanf(FILE* file, const char* format, char* value) {
    FILE* stream = __pseudokit::textStreamToRead(file);
    if (stream == nullptr) return EOF;
    if (format[0] != '%' || format[1] != 'c' || format[2] != '\0') return fscanf(stream, format, value);
    int c = __pseudokit::readTextCharacter(stream);
    if (c == EOF) return EOF;
    *value = static_cast<char>(c);
    return 1;
}
/* leer of an entero: a number too large for it reads as the largest entero (the
   smallest, for a negative one), as lea reads it from the console, where the C
   library would keep only its low bits (99999999999999999999 would read as -1). */
inline int __pseudokit_fscanf(FILE* file, const char* format, int* value) {
    FILE* stream = __pseudokit::textStreamToRead(file);
    if (stream == nullptr) return EOF;
    if (format[0] != '%' || format[1] != 'd' || format[2] != '\0') return fscanf(stream, format, value);
    long long wide = 0;  // the C library stops a longer number at the limits of this
    int assigned = fscanf(stream, "%lld", &wide);
    if (assigned == 1) {
        if (wide > __INT_MAX__) wide = __INT_MAX__;
        if (wide < -__INT_MAX__ - 1) wide = -__INT_MAX__ - 1;
        *value = static_cast<int>(wide);
    }
    return assigned;
}
/* fprintf(file, "%s\n", a + b) hands on the characters of the string object. */
template <class... Args> inline int __pseudokit_fprintf(FILE* file, const char* format, const Args&... args) {
    FILE* stream = __pseudokit::textStream(file);
    if (stream == nullptr) return -1;
    clearerr(stream);  // a read that failed before is not this write
    int written = __pseudokit::printToTextFile(stream, format, __pseudokit::formatArgument(args)...);
    __pseudokit::textWritten(file, stream);
    return written;
}
/* ir_a_inicio: rewind would clear the error of a write it failed to write out. */
inline void __pseudokit_rewind(FILE* file) {
    FILE* stream = __pseudokit::textStream(file);
    if (stream == nullptr) return;
    clearerr(stream);
    fseek(stream, 0, SEEK_SET);
    __pseudokit::textWritten(file, stream);
}
inline int __pseudokit_fseek(FILE* file, long offset, int origin) {
    FILE* stream = __pseudokit::textStream(file);
    if (stream == nullptr) return -1;
    clearerr(stream);
    int result = fseek(stream, offset, origin);
    __pseudokit::textWritten(file, stream);  // the seek writes out what was held
    return result;
}
/* The language's end of file: no character is left to read. The C library's
   feof only turns true after a read has failed, so a reading loop would run once
   more than the file has lines. */
inline int __pseudokit_feof(FILE* file) {
    FILE* stream = __pseudokit::textStreamToRead(file);
    if (stream == nullptr) return 1;
    int c = getc(stream);
    if (c == EOF) return 1;
    ungetc(c, stream);
    return 0;
}
/* <cstdio> is already in (it would take these names back), and std::fclose(...)
   in code built with these headers means the same as fclose(...). */
namespace std {
using ::__pseudokit_fopen;
using ::__pseudokit_fclose;
using ::__pseudokit_fgets;
using ::__pseudokit_fgetc;
using ::__pseudokit_fscanf;
using ::__pseudokit_fprintf;
using ::__pseudokit_rewind;
using ::__pseudokit_fseek;
using ::__pseudokit_feof;
}  // namespace std
#define fopen(path, mode) __pseudokit_fopen(path, mode)
#define fclose(stream) __pseudokit_fclose(stream)
#define fgets(dest, count, stream) __pseudokit_fgets(dest, count, stream)
#define fgetc(stream) __pseudokit_fgetc(stream)
#define fscanf(...) __pseudokit_fscanf(__VA_ARGS__)
#define fprintf(...) __pseudokit_fprintf(__VA_ARGS__)
#define rewind(stream) __pseudokit_rewind(stream)
#define fseek(stream, offset, origin) __pseudokit_fseek(stream, offset, origin)
#define feof(stream) __pseudokit_feof(stream)

/* gets(array) is bounded by the array's size; a plain pointer reads the whole line. */
template <class Dest> inline char* gets(Dest&& dest) {
    return __pseudokit::readLine(dest, __pseudokit::LineCapacity<Dest>::value);
}

namespace __pseudokit {
inline int scanStandardInput(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int assigned = vscanf(format, args);
    va_end(args);
    return assigned;
}
}  // namespace __pseudokit

/* scanf("%d", &number) as lea of a booleano reads it: letters where the number
   should be are dropped with the rest of their line, as lea of an entero does,
   instead of staying in the way of every later read. */
inline int scanf(const char* format, int* value) {
    int assigned = __pseudokit::scanStandardInput(format, value);
    if (assigned == 0) {
        int c;
        while ((c = getchar()) != '\n' && c != EOF) {}
    }
    return assigned;
}

/* scanf("%d", &flag) with a bool flag: the number is read into an int and the flag
   set to whether it is non-zero, instead of four bytes written into one. */
inline int scanf(const char* format, bool* flag) {
    int value = 0;
    int assigned = scanf(format, &value);
    if (assigned == 1) *flag = value != 0;
    return assigned;
}

}  /* extern "C++" */
#endif

#endif  /* PSEUDOKIT_STDIO_H */
