/* The system's string.h plus the case-blind comparisons of the old C runtime. */
#ifndef PSEUDOKIT_STRING_H
#define PSEUDOKIT_STRING_H

#include_next <string.h>
#include <strings.h>

#ifdef __cplusplus
#include <string>
#include <type_traits>

extern "C++" {
/* The length of a computed text (a string object) up to its first zero, as for an array. */
inline size_t strlen(const std::string& text) { return strlen(text.c_str()); }

namespace __pseudokit {
/* A text as longitud and the comparisons read it: a char array up to its first
   zero or its end, whichever comes first (a record read from a file that holds
   no such record may have no zero in it); a pointer or a string object up to
   its first zero. */
struct TextView {
    const char* data;
    size_t length;
};
template <class T> inline TextView textView(const T& text) {
    if constexpr (std::is_array_v<T>) {
        return {text, strnlen(text, std::extent_v<T>)};
    } else {
        const char* data = text;
        return {data, strlen(data)};
    }
}
inline TextView textView(const std::string& text) { return {text.c_str(), strlen(text.c_str())}; }
template <class A, class B> inline int compareTexts(const A& a, const B& b) {
    const TextView x = textView(a), y = textView(b);
    const int order = memcmp(x.data, y.data, x.length < y.length ? x.length : y.length);
    if (order != 0) return order;
    return x.length < y.length ? -1 : x.length > y.length ? 1 : 0;
}
/* The cadena variables given to longer var parameters while their calls run
   (see CadenaArgument in conio.h): the buffer the callee writes and the size of
   the variable. A var parameter is the variable itself, so a text assigned to
   it keeps what the variable holds. */
struct ShorterCadena {
    const char* buffer;
    size_t size;
};
inline ShorterCadena shorterCadenas[64];
inline size_t shorterCadenaCount = 0;

/* strncpy, also when a cadena is assigned to itself (s <- s), where the C
   function's two ranges would overlap; into a var parameter's buffer, cut to
   the size of the variable given. */
inline char* copyChars(char* target, const char* source, size_t count) {
    if (target != source) {
        (strncpy)(target, source, count);
    } else {
        const size_t length = strnlen(target, count);
        memset(target + length, 0, count - length);
    }
    for (size_t i = shorterCadenaCount; i-- > 0;) {
        if (shorterCadenas[i].buffer != target) continue;
        const size_t kept = shorterCadenas[i].size - 1;
        if (count > kept) memset(target + kept, 0, count - kept);
        break;
    }
    return target;
}
/* Into a char array (a cadena variable, field or element) the copy also clears
   the rest of the array: a cadena holds what was assigned to it, and a letter
   later written past that text (s[3] <- 'x' after s <- "ab") ends the text there
   instead of bringing back the letters of an earlier, longer value. */
template <class Target> inline char* copyText(Target&& target, const char* source, size_t count) {
    using Plain = std::remove_reference_t<Target>;
    if constexpr (std::is_array_v<Plain>) {
        constexpr size_t size = std::extent_v<Plain>;
        copyChars(target, source, count < size ? count : size);
        if (count < size) memset(target + count, 0, size - count);
        return target;
    } else {
        return copyChars(target, source, count);
    }
}
}  // namespace __pseudokit
inline int strnicmp(const char* a, const char* b, size_t count) { return strncasecmp(a, b, count); }
inline int stricmp(const char* a, const char* b) { return strcasecmp(a, b); }
}  /* extern "C++" */

/* A length is an entero in the language: longitud(a) - longitud(b) may be
   negative and compares as a signed number, where the size_t of C would wrap
   around (longitud(s) - 1 < 0 would never hold). */
#define strlen(text) (static_cast<int>(__pseudokit::textView(text).length))
/* strcmp(a, b) in a comparison of cadenas reads no array past its end. */
#define strcmp(a, b) (__pseudokit::compareTexts(a, b))
#define strncpy(target, source, count) (__pseudokit::copyText(target, source, count))
#endif

#endif  /* PSEUDOKIT_STRING_H */
