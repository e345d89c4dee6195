/* The checks that programs built by pseudoexe make as they run: an index within
   the range of its arreglo or cadena, a div or mod whose divisor is not 0, a real
   that fits in the entero it becomes. A failed check writes out everything the
   program had written, then one line on standard error,
       Error de ejecucion, Linea=<source line>, <what went wrong>
   and ends the program with status 1. The source line counts from 0, as the
   translators' error lines do.

   The checks are inlined even without optimization: a passing check costs a
   comparison or two. */
#ifndef PSEUDOKIT_CHECKS_H
#define PSEUDOKIT_CHECKS_H

#ifdef __cplusplus
#include <type_traits>

extern "C++" {

namespace __pseudokit {

/* The failures: each writes its line and ends the program. */
[[noreturn]] void indexOutOfRange(long long index, long long last, int line, const char* name);
[[noreturn]] void realIndexOutOfRange(double index, long long last, int line, const char* name);
[[noreturn]] void divisionByZero(const char* op, int line);
[[noreturn]] void divisionOverflow(int line);
[[noreturn]] void enteroOutOfRange(double value, int line);

/* The C++ subscript of `index` in the range 1..last of the arreglo or cadena
   `name`. A real index is cut toward zero after the 1 is taken off, as the
   unchecked translation does. */
template <class T>
__attribute__((always_inline)) inline int checkedIndex(T index, long long last, int line, const char* name) {
    if constexpr (std::is_floating_point_v<T>) {
        T fromZero = index - 1;
        if (__builtin_expect(!(fromZero > -1 && fromZero < static_cast<T>(last)), 0))
            realIndexOutOfRange(index, last, line, name);
        return static_cast<int>(fromZero);
    } else {
        long long value = index;
        if (__builtin_expect(value < 1 || value > last, 0)) indexOutOfRange(value, last, line, name);
        return static_cast<int>(value - 1);
    }
}

/* a div b and a mod b on enteros. The smallest entero div -1 has no entero
   result; its mod is 0, which the processor would not give either. */
__attribute__((always_inline)) inline int checkedDiv(int a, int b, int line) {
    if (__builtin_expect(static_cast<unsigned>(b) + 1u <= 1u, 0)) {  // b is 0 or -1
        if (b == 0) divisionByZero("div", line);
        if (a == -2147483647 - 1) divisionOverflow(line);
    }
    return a / b;
}
__attribute__((always_inline)) inline int checkedMod(int a, int b, int line) {
    if (__builtin_expect(static_cast<unsigned>(b) + 1u <= 1u, 0)) {
        if (b == 0) divisionByZero("mod", line);
        return 0;
    }
    return a % b;
}

/* A real made an entero: cut toward zero when it fits. */
template <class T> __attribute__((always_inline)) inline int checkedEntero(T value, int line) {
    if (__builtin_expect(!(value > -2147483649.0 && value < 2147483648.0), 0)) enteroOutOfRange(value, line);
    return static_cast<int>(value);
}

}  /* namespace __pseudokit */

}  /* extern "C++" */

#endif  /* __cplusplus */

#endif  /* PSEUDOKIT_CHECKS_H */
