// The failures of the run-time checks (see pseudokit_checks.h): one line that
// names the source line, what went wrong and the values involved.
#include <pseudokit_checks.h>

#include <unistd.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "kit/src/kit_state.h"

namespace __pseudokit {

void stopProgram(int line, const char* format, ...) {
    // Everything the program wrote comes first, to the console and to its files,
    // in the console's own colours.
    std::fflush(nullptr);
    restoreConsole();
    // On a terminal the line starts on a line of its own.
    if (outputLineOpen && isatty(STDOUT_FILENO) == 1 && isatty(STDERR_FILENO) == 1) std::fputc('\n', stderr);
    if (line >= 0) std::fprintf(stderr, "Error de ejecucion, Linea=%d, ", line);
    else std::fputs("Error de ejecucion, ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    // Everything is written. The program stops in the middle of a statement, so
    // nothing of an ordinary end (destructors, exit handlers) runs.
    std::_Exit(1);
}


int indexOutOfRange(long long index, long long last, int line, const char* name) {
    stopProgram(line, "indice %lld fuera del rango 1..%lld de %s", index, last, name);
}

void realIndexOutOfRange(double index, long long last, int line, const char* name) {
    stopProgram(line, "indice %g fuera del rango 1..%lld de %s", index, last, name);
}

int divideByZeroOrMinusOne(int a, int b, int line) {
    if (b == 0) stopProgram(line, "division por cero en div");
    if (a == -2147483647 - 1) stopProgram(line, "el resultado de -2147483648 div -1 no cabe en un entero");
    return -a;
}

int modByZeroOrMinusOne(int b, int line) {
    if (b == 0) stopProgram(line, "division por cero en mod");
    return 0;
}

float quotientByZero(double, int line) { stopProgram(line, "division por cero en /"); }

void enteroOutOfRange(double value, int line) { stopProgram(line, "el valor %g no cabe en un entero", value); }

void enteroOverflow(int a, char op, int b, int line) {
    stopProgram(line, "el resultado de %d %c %d no cabe en un entero", a, op, b);
}

void negationOverflow(int a, int line) { stopProgram(line, "el resultado de -%d no cabe en un entero", a); }

int checkedAdd(int a, int b, int line) { return __pseudokit_add(a, b, line); }
int checkedSubtract(int a, int b, int line) { return __pseudokit_sub(a, b, line); }
int checkedMultiply(int a, int b, int line) { return __pseudokit_mul(a, b, line); }
int checkedNegate(int a, int line) { return __pseudokit_neg(a, line); }

int checkedPower(int a, int b, int line) {
    const double result = std::pow(static_cast<double>(a), static_cast<double>(b));
    if (!(result > -2147483649.0 && result < 2147483648.0)) enteroOverflow(a, '^', b, line);
    return static_cast<int>(result);
}

}  // namespace __pseudokit
