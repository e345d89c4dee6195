/* The system's string.h plus the case-blind comparisons of the old C runtime. */
#ifndef PSEUDOKIT_STRING_H
#define PSEUDOKIT_STRING_H

#include_next <string.h>
#include <strings.h>

#ifdef __cplusplus
#include <string>

extern "C++" {
/* The length of a computed text (a string object) up to its first zero, as for an array. */
inline size_t strlen(const std::string& text) { return strlen(text.c_str()); }
inline int strnicmp(const char* a, const char* b, size_t count) { return strncasecmp(a, b, count); }
inline int stricmp(const char* a, const char* b) { return strcasecmp(a, b); }
}  /* extern "C++" */

/* A length is an entero in the language: longitud(a) - longitud(b) may be
   negative and compares as a signed number, where the size_t of C would wrap
   around (longitud(s) - 1 < 0 would never hold). */
#define strlen(text) (static_cast<int>(strlen(text)))
#endif

#endif  /* PSEUDOKIT_STRING_H */
