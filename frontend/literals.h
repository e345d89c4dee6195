#pragma once
// Number literals as the scanner leaves them ("1500", "007", "1E5", "2.5e3",
// "3."): whether a value of the language can hold them, and an entero's value
// as plain digits. Both translators refuse the same literals, so that no
// compiler is handed a number it cannot take.

#include <string>

namespace frontend {

enum class NumberFault {
    None,
    NoExponentDigits,  // "1e", "0.5e": the exponent's digits are missing ("1e-5" is read as 1e - 5)
    BeyondEntero,      // an entero literal above 2147483647
    BeyondReal,        // a real literal above the largest real, 2^128 - 2^104 (about 3.4028235e38)
};

// What is wrong with the literal of `token` (TK_INT_LIT or TK_REAL_LIT).
NumberFault numberFault(int token, const std::string& lexeme);

// The Spanish words for a fault, as error 109 ends with them.
const char* numberFaultText(NumberFault fault);

// An entero literal without a fault in plain decimal digits, without leading
// zeros or exponent: "1E5" is "100000", "007" is "7", "0e99" is "0".
std::string enteroDigits(const std::string& lexeme);

}  // namespace frontend
