#include "frontend/literals.h"

#include <cstdint>

#include "frontend/scanner.h"

namespace frontend {

namespace {

// A literal taken apart: its significant digits (from the first that is not 0)
// and the power of ten the value reaches, so that it lies between
// 0.1 * 10^magnitude and 10^magnitude. The exponent is counted saturating, so
// that no literal overflows the count.
struct Number {
    std::string digits;       // empty for the value 0
    std::int64_t magnitude = 0;
    bool exponentMark = false;
    bool exponentDigits = false;
};

Number takeApart(const std::string& lexeme) {
    Number n;
    const std::int64_t kSaturated = std::int64_t(1) << 40;
    std::int64_t beforePoint = 0, leadingZerosAfterPoint = 0;
    bool point = false;
    size_t i = 0;
    for (; i < lexeme.size() && (isDigit(lexeme[i]) || lexeme[i] == '.'); ++i) {
        char c = lexeme[i];
        if (c == '.') { point = true; continue; }
        if (n.digits.empty() && c == '0') {
            if (point) ++leadingZerosAfterPoint;
            continue;
        }
        n.digits += c;
        if (!point && beforePoint < kSaturated) ++beforePoint;
    }
    std::int64_t exponent = 0;
    if (i < lexeme.size() && (lexeme[i] == 'e' || lexeme[i] == 'E')) {
        n.exponentMark = true;
        for (++i; i < lexeme.size() && isDigit(lexeme[i]); ++i) {
            n.exponentDigits = true;
            if (exponent < kSaturated) exponent = exponent * 10 + (lexeme[i] - '0');
        }
    }
    n.magnitude = (beforePoint > 0 ? beforePoint : -leadingZerosAfterPoint) + exponent;
    return n;
}

}  // namespace

NumberFault numberFault(int token, const std::string& lexeme) {
    const Number n = takeApart(lexeme);
    if (n.exponentMark && !n.exponentDigits) return NumberFault::NoExponentDigits;
    if (n.digits.empty()) return NumberFault::None;
    if (token == TK_INT_LIT) {
        if (n.magnitude > 10) return NumberFault::BeyondEntero;
        // Fewer significant digits than the magnitude are followed by zeros.
        std::string value = n.digits.substr(0, static_cast<size_t>(n.magnitude));
        value.append(static_cast<size_t>(n.magnitude) - value.size(), '0');
        return n.magnitude == 10 && value > "2147483647" ? NumberFault::BeyondEntero : NumberFault::None;
    }
    // The largest real is 2^128 - 2^104, 340282346638528859811704183484516925440
    // exactly: a literal of 39 digits before the point is compared with its digits.
    static const std::string kLargestReal = "34028234663852885981170418348451692544";
    if (n.magnitude != 39) return n.magnitude > 39 ? NumberFault::BeyondReal : NumberFault::None;
    std::string digits = n.digits;
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits > kLargestReal ? NumberFault::BeyondReal : NumberFault::None;
}

const char* numberFaultText(NumberFault fault) {
    switch (fault) {
    case NumberFault::NoExponentDigits: return "le faltan las cifras del exponente";
    case NumberFault::BeyondEntero: return "no cabe en un entero";
    case NumberFault::BeyondReal: return "no cabe en un real";
    case NumberFault::None: break;
    }
    return "";
}

std::string enteroDigits(const std::string& lexeme) {
    const Number n = takeApart(lexeme);
    if (n.digits.empty() || n.magnitude <= 0) return "0";
    std::string value = n.digits.substr(0, static_cast<size_t>(n.magnitude));
    value.append(static_cast<size_t>(n.magnitude) - value.size(), '0');
    return value;
}

}  // namespace frontend
