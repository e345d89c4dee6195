/* The system's stdio.h plus what generated programs need of it: gets, which the
   C library no longer declares, scanf into a bool, and fprintf of a string object. */
#ifndef PSEUDOKIT_STDIO_H
#define PSEUDOKIT_STDIO_H

#include_next <stdio.h>

#ifdef __cplusplus
#include <cstdio>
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

/* An argument handed on to a printf-style function: a string object (the text
   of a concatenation) becomes its characters, which is what "%s" expects; the
   old compiler's string class happened to pass as a pointer to them. */
template <class T> inline const T& formatArgument(const T& value) { return value; }
inline const char* formatArgument(const std::string& text) { return text.c_str(); }

template <class... Args>
using AnyString = std::disjunction<std::is_same<std::decay_t<Args>, std::string>...>;

}  // namespace __pseudokit

/* fprintf(file, "%s\n", a + b): only calls with a string object come here. */
template <class... Args, std::enable_if_t<__pseudokit::AnyString<Args...>::value, int> = 0>
inline int fprintf(FILE* stream, const char* format, const Args&... args) {
    return fprintf(stream, format, __pseudokit::formatArgument(args)...);
}

/* gets(array) is bounded by the array's size; a plain pointer reads the whole line. */
template <class Dest> inline char* gets(Dest&& dest) {
    return __pseudokit::readLine(dest, __pseudokit::LineCapacity<Dest>::value);
}

/* scanf("%d", &flag) with a bool flag: the number is read into an int and the flag
   set to whether it is non-zero, instead of four bytes written into one. */
inline int scanf(const char* format, bool* flag) {
    int value = 0;
    int assigned = scanf(format, &value);
    if (assigned == 1) *flag = value != 0;
    return assigned;
}

/* The language's end of file: no character is left to read. The C library's
   feof only turns true after a read has failed, so a reading loop would run once
   more than the file has lines. <cstdio> is already in, so the name stays ours. */
inline int __pseudokit_feof(FILE* stream) {
    if (stream == nullptr) return 1;
    int c = getc(stream);
    if (c == EOF) return 1;
    ungetc(c, stream);
    return 0;
}
#define feof(stream) __pseudokit_feof(stream)

}  /* extern "C++" */
#endif

#endif  /* PSEUDOKIT_STDIO_H */
