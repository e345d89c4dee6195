/* The checks that programs built by pseudoexe make as they run: an index within
   the range of its arreglo or cadena, a div, mod or / whose divisor is not 0, a real
   that fits in the entero it becomes, an entero sum, difference, product, power
   or negation whose result fits in an entero. A failed check writes out everything the
   program had written, then one line on standard error,
       Error de ejecucion, Linea=<source line>, <what went wrong>
   and ends the program with status 1. The source line counts from 0, as the
   translators' error lines do. */
#ifndef PSEUDOKIT_CHECKS_H
#define PSEUDOKIT_CHECKS_H

#ifdef __cplusplus
#include <string.h>

#include <type_traits>

/* The checks of an entero index, a div and a mod whose operands call nothing, so
   that evaluating them twice does what evaluating them once does. Programs are
   built without optimization, and these forms cost the fewest instructions: a
   passing check is a subtraction or an addition, a comparison and a jump. */
#define __pseudokit_index(index, last, line, name) \
    ((unsigned)(index) - 1u < (unsigned)(last) ? (index) - 1 : __pseudokit::indexOutOfRange(index, last, line, name))
#define __pseudokit_div(a, b, line) \
    ((unsigned)(b) + 1u > 1u ? (a) / (b) : __pseudokit::divideByZeroOrMinusOne(a, b, line))
#define __pseudokit_mod(a, b, line) ((unsigned)(b) + 1u > 1u ? (a) % (b) : __pseudokit::modByZeroOrMinusOne(b, line))
/* The real division a / b (b is 0 also as -0.0). The failure evaluates the
   dividend too, so that a check inside it comes first, as in the function form. */
#define __pseudokit_quotient(a, b, line) ((b) != 0 ? (a) / (b) : __pseudokit::quotientByZero(a, line))

/* Entero +, -, * and negation that stop the program where the result does not
   fit. Each operand is evaluated once (the failure names their values), and a
   passing check is the operation and one jump on the processor's overflow flag. */
#define __pseudokit_arithmetic(overflows, a, op, b, line)                                         \
    ({                                                                                              \
        int __pseudokit_a = (a), __pseudokit_b = (b), __pseudokit_result;                          \
        if (overflows(__pseudokit_a, __pseudokit_b, &__pseudokit_result))                          \
            __pseudokit::enteroOverflow(__pseudokit_a, op, __pseudokit_b, line);                   \
        __pseudokit_result;                                                                         \
    })
#define __pseudokit_add(a, b, line) __pseudokit_arithmetic(__builtin_add_overflow, a, '+', b, line)
#define __pseudokit_sub(a, b, line) __pseudokit_arithmetic(__builtin_sub_overflow, a, '-', b, line)
#define __pseudokit_mul(a, b, line) __pseudokit_arithmetic(__builtin_mul_overflow, a, '*', b, line)
/* The same with a variable's name on the left (read twice) and a number of at
   least 0 written in the program on the right (at least 2 for a product): a
   passing check is a comparison with a constant. */
#define __pseudokit_add_number(a, c, line) \
    ((a) <= 2147483647 - (c) ? (a) + (c) : (__pseudokit::enteroOverflow(a, '+', c, line), 0))
#define __pseudokit_sub_number(a, c, line) \
    ((a) >= -2147483647 - 1 + (c) ? (a) - (c) : (__pseudokit::enteroOverflow(a, '-', c, line), 0))
#define __pseudokit_mul_number(a, c, line)                                          \
    ((a) <= 2147483647 / (c) && (a) >= (-2147483647 - 1) / (c) ? (a) * (c) \
                                                                 : (__pseudokit::enteroOverflow(a, '*', c, line), 0))
#define __pseudokit_neg(a, line)                                                                   \
    ({                                                                                              \
        int __pseudokit_a = (a), __pseudokit_result;                                               \
        if (__builtin_sub_overflow(0, __pseudokit_a, &__pseudokit_result))                         \
            __pseudokit::negationOverflow(__pseudokit_a, line);                                    \
        __pseudokit_result;                                                                         \
    })

extern "C++" {

namespace __pseudokit {

/* The source line of the last call of a subprogram made: a program that runs
   out of stack (an endless recursion) ends with a line that names it,
       Error de ejecucion, Linea=<line>, memoria agotada
   written out by the kit's fault handler. -1 before the first call. */
extern int callLine;

/* The failures: each writes its line and ends the program. */
[[noreturn]] int indexOutOfRange(long long index, long long last, int line, const char* name);
[[noreturn]] void realIndexOutOfRange(double index, long long last, int line, const char* name);
[[noreturn]] void enteroOutOfRange(double value, int line);

/* a div b and a mod b for a divisor of 0 (a failure) or -1. The smallest entero
   div -1 has no entero result (a failure); its mod is 0, which the processor
   would not give either. */
int divideByZeroOrMinusOne(int a, int b, int line);
int modByZeroOrMinusOne(int b, int line);
/* a / b on reals for a divisor of 0: a failure. */
[[noreturn]] float quotientByZero(double a, int line);

/* The same checks for any operands, each evaluated once. The C++ subscript of
   `index` in the range 1..last of the arreglo or cadena `name`; a real index is
   the entero the language cuts it to (toward zero), so 0.5 is the index 0 and
   1.9 the index 1. */
template <class T>
__attribute__((always_inline)) inline int checkedIndex(T index, long long last, int line, const char* name) {
    if constexpr (std::is_floating_point_v<T>) {
        /* The cut value is at least 1 exactly when the real is, and at most last
           exactly when the real is below last + 1; a NaN is neither. */
        if (!(index >= 1 && index < static_cast<T>(last) + 1)) realIndexOutOfRange(index, last, line, name);
        return static_cast<int>(index) - 1;
    } else {
        long long value = index;
        if (value < 1 || value > last) indexOutOfRange(value, last, line, name);
        return static_cast<int>(value - 1);
    }
}
/* The storage of a text given to a cadena parameter that may hold more than
   the parameter's declared length: a longer cadena variable, a literal or a
   computed text, a copy made for the call. It stands in a list while the
   call's statement runs, so that an index check in the callee (and in the
   subprograms it gives the parameter on to) knows how far the text may go. */
class CadenaStorage {
public:
    CadenaStorage(const char* data, unsigned long size) : data_(data), size_(size), below_(top) {
        /* A parameter given on keeps the storage of the text it stands for. */
        for (const CadenaStorage* s = top; s != nullptr; s = s->below_)
            if (s->data_ == data) {
                if (s->size_ > size_) size_ = s->size_;
                break;
            }
        top = this;
    }
    CadenaStorage(const CadenaStorage&) = delete;
    CadenaStorage& operator=(const CadenaStorage&) = delete;
    ~CadenaStorage() {
        CadenaStorage** at = &top;
        while (*at != nullptr && *at != this) at = &(*at)->below_;
        if (*at == this) *at = below_;
    }
    /* The bytes the storage of `data` holds, 0 when it is in no list. */
    static unsigned long sizeOf(const char* data) {
        for (const CadenaStorage* s = top; s != nullptr; s = s->below_)
            if (s->data_ == data) return s->size_;
        return 0;
    }

private:
    const char* data_;
    unsigned long size_;
    CadenaStorage* below_;
    static inline CadenaStorage* top = nullptr;
};

/* A cadena variable longer than the parameter, or a text of a string object,
   as the parameter receives it. */
class LongerCadena {
public:
    LongerCadena(char* data, unsigned long size) : storage_(data, size), data_(data) {}
    /* A text that ends in a zero byte within its storage. */
    explicit LongerCadena(char* text) : LongerCadena(text, strlen(text) + 1) {}
    operator char*() const { return data_; }

private:
    CadenaStorage storage_;
    char* data_;
};

/* The last index of a cadena parameter: its declared length, or the length of
   the longer text it was given, never past the storage that text has (a
   cadena read from a file may have no zero byte after its letters). */
inline long long parameterLength(const char* text, long long declared) {
    const unsigned long own = static_cast<unsigned long>(declared);
    if (strnlen(text, own + 1) <= own) return declared;
    const unsigned long storage = CadenaStorage::sizeOf(text);
    if (storage <= own + 1) return declared;
    return static_cast<long long>(strnlen(text, storage - 1));
}
__attribute__((always_inline)) inline int checkedDiv(int a, int b, int line) { return __pseudokit_div(a, b, line); }
__attribute__((always_inline)) inline int checkedMod(int a, int b, int line) { return __pseudokit_mod(a, b, line); }
/* Its result has the type a / b has in the unchecked text (float or double). */
template <class A, class B>
__attribute__((always_inline)) inline auto checkedQuotient(A a, B b, int line) -> decltype(a / b) {
    return __pseudokit_quotient(a, b, line);
}

/* a op b on enteros whose result does not fit (op as the source writes it:
   + - * ^), and -a. */
[[noreturn]] void enteroOverflow(int a, char op, int b, int line);
[[noreturn]] void negationOverflow(int a, int line);

/* The same checks as functions, for operands too long to nest in the macros. */
int checkedAdd(int a, int b, int line);
int checkedSubtract(int a, int b, int line);
int checkedMultiply(int a, int b, int line);
int checkedNegate(int a, int line);
/* a ^ b on enteros, computed as the unchecked (int)pow(a, b) is. */
int checkedPower(int a, int b, int line);

/* A real made an entero: cut toward zero when it fits. */
template <class T> __attribute__((always_inline)) inline int checkedEntero(T value, int line) {
    if (!(value > -2147483649.0 && value < 2147483648.0)) enteroOutOfRange(value, line);
    return static_cast<int>(value);
}

}  /* namespace __pseudokit */

}  /* extern "C++" */

#endif  /* __cplusplus */

#endif  /* PSEUDOKIT_CHECKS_H */
