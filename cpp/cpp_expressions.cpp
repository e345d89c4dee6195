// C++ text of expressions, variable references and calls.
//
// The operator rules place parentheses by the precedence classes of the
// language; on top of that every operand is checked against the C++ binding of
// the operator it is placed under (`binding`: how loosely its text binds), so a
// text never regroups in C++: a div (b * c), (a y b) + c, (p y q) = r.

#include "cpp/translator.h"
#include "frontend/literals.h"
#include "frontend/parser.h"

#include <algorithm>

namespace cpp {

namespace {

// C++ precedence, tighter first; 0 is an operand that needs no parentheses.
enum Binding : int {
    B_OPERAND = 0,
    B_UNARY = 3,      // -a, !a, casts
    B_MULTIPLY = 5,
    B_ADD = 6,
    B_RELATION = 9,
    B_EQUALITY = 10,
    // = or <> between numbers, caracteres or cadenas: C++ binds it as any
    // equality, but unlike one between booleanos it does not regroup.
    B_VALUE_EQUALITY = 11,
    B_BITAND = 12,
    B_BITOR = 14,
    B_AND = 15,
    B_OR = 16,
};

std::string paren(const std::string& text) { return "(" + text + ")"; }

// What ExprResult::facts keeps of a C++ text.
enum Fact : int {
    F_KNOWN = 1,          // the other bits are set
    F_CALLS_NOTHING = 2,  // callsNothing holds
};

// Whether evaluating the C++ text twice does what evaluating it once does: no
// function is called in it (no name stands right before a "(") but the kit's
// checked entero arithmetic, which either gives its value or stops the program.
constexpr std::string_view kCheckMacros[] = {"__pseudokit_add(",        "__pseudokit_sub(",
                                             "__pseudokit_mul(",        "__pseudokit_neg(",
                                             "__pseudokit_add_number(", "__pseudokit_sub_number(",
                                             "__pseudokit_mul_number("};

bool isCheckMacro(std::string_view opening) {
    return std::find(std::begin(kCheckMacros), std::end(kCheckMacros), opening) != std::end(kCheckMacros);
}

bool callsNothingText(const std::string& text) {
    auto partOfName = [](char c) { return isLetter(c) || isDigit(c) || c == '_' || c == ':'; };
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] != '(' || !partOfName(text[i - 1])) continue;
        size_t start = i;
        while (start > 0 && partOfName(text[start - 1])) --start;
        if (!isCheckMacro(std::string_view(text.data() + start, i + 1 - start))) return false;
    }
    return true;
}

// Read from the text once; an operator's result keeps it, made of its
// operands' (none of the texts an operator adds ends in a name before them).
bool callsNothing(const ExprResult& value) {
    return value.facts & F_KNOWN ? (value.facts & F_CALLS_NOTHING) != 0 : callsNothingText(value.text);
}

void noteCallsNothing(ExprResult& value, bool callsNothing) {
    value.facts = F_KNOWN | (callsNothing ? F_CALLS_NOTHING : 0);
}

// The whole text in parentheses.
void enclose(ExprResult& value) {
    value.open("(");
    value.text += ')';
}

// Under a left-associative operator of binding `op`, an operand that binds more
// loosely is put in parentheses; on the right, one that binds as loosely too.

}  // namespace

std::string Translator::charLiteral(const std::string& ch) {
    unsigned char c = ch.empty() ? 0 : static_cast<unsigned char>(ch[0]);
    switch (c) {
    case '\\': return "'\\\\'";
    case '\'': return "'\\''";
    case '%': return "'%%'";
    case '\t': return "'\\t'";
    default: break;
    }
    if (c < 32 || c == 127 || c >= 128) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "'\\x%02x'", c);
        return buf;
    }
    return "'" + ch + "'";
}

std::string Translator::stringLiteral(const std::string& text) { return "\"" + text + "\""; }

std::string Translator::cString(const ExprResult& value) {
    if (value.isLiteral) return stringLiteral(value.text);
    if (value.isVariable) return value.text;
    return "(" + value.text + ").c_str()";
}

std::string Translator::valueText(const ExprResult& value) {
    if (value.isLiteral && value.type.kind == TY_CADENA) return stringLiteral(value.text);
    if (value.isLiteral && value.type.kind == TY_CARACTER) return charLiteral(value.text);
    return value.text;
}

// An entero literal in plain decimal, as the source means it: 010 is ten (C++
// would read an octal eight) and 1e2 a hundred (C++ would read a double).
std::string Translator::decimalText(const std::string& lexeme) { return frontend::enteroDigits(lexeme); }

// A cadena literal's text inside C++ quotes: backslashes and percent signs
// doubled (emit halves "%%"), and the control characters C++ would not keep
// as they are (a lone CR ends the line for the compiler, a zero byte is cut
// from a format) spelled as three-digit octal escapes, which no digit after
// them can lengthen.
std::string Translator::cadenaLiteralText(const std::string& lexeme) {
    std::string out;
    out.reserve(lexeme.size() + 4);
    for (char x : lexeme) {
        unsigned char c = static_cast<unsigned char>(x);
        if (c < 32 && c != '\t') {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
            continue;
        }
        out += x;
        if (x == '\\' || x == '%') out += x;
    }
    return out;
}

std::string Translator::literalText(int token, const std::string& lexeme) {
    switch (token) {
    case TK_STRING_LIT: return cadenaLiteralText(lexeme);
    case TK_VERDADERO: return "1";
    case TK_FALSO: return "0";
    case TK_INT_LIT: return decimalText(lexeme);
    default: return lexeme;
    }
}

// prefix "-": -a, or -(a) for a compound operand and for one that starts with "-"
void Translator::negate(ExprResult& operand) {
    if (checks_ && operand.type.kind == TY_ENTERO && !operand.isLiteral) {
        // Stops the program where the result does not fit: -(-2147483648).
        enteroCheck("__pseudokit_neg(", operand, "", callsNothing(operand));
        operand.joinOpenings();
        operand.mayStop = 1;
        return;
    }
    if (operand.precedence == 1 && !(operand.text.size() && operand.text[0] == '-') && operand.binding <= B_UNARY) {
        operand.text = "-" + operand.text;
    } else {
        operand.text = "-(" + operand.text + ")";
        operand.precedence = 1;
    }
    operand.binding = B_UNARY;
}

void Translator::logicalNot(ExprResult& operand) {
    if (operand.precedence > 1 || operand.binding > B_UNARY) {
        operand.text = "!(" + operand.text + ")";
        operand.precedence = 1;
    } else {
        operand.text = "!" + operand.text;
    }
    operand.binding = B_UNARY;
}

void Translator::unaryPlus(ExprResult&) {}

void Translator::power(ExprResult& left, const ExprResult& right) {
    bool bothEntero = left.type.kind == TY_ENTERO && right.type.kind == TY_ENTERO;
    if (checks_ && bothEntero) {
        enteroCheck("__pseudokit::checkedPower(", left, right.text, false);
        left.mayStop = 1;
        left.binding = B_OPERAND;
        left.precedence = 1;
        return;
    }
    left.text = (bothEntero ? "(int)pow(" : "pow(") + left.text + ", " + right.text + ")";
    noteCallsNothing(left, false);
    left.binding = bothEntero ? B_UNARY : B_OPERAND;
    left.precedence = 1;
}

namespace {

// A divisor written as a number other than 0 and -1 needs no check.
bool safeDivisor(const ExprResult& divisor) {
    const std::string& text = divisor.text;
    if (!divisor.isLiteral || text.empty()) return false;
    size_t digits = text[0] == '-' ? 1 : 0;
    if (digits == text.size()) return false;
    for (size_t i = digits; i < text.size(); ++i)
        if (!isDigit(text[i])) return false;
    std::int64_t value = leadingInteger(text);
    return value != 0 && value != -1;
}

// Extends the accumulated text in place (long sums stay linear): the left text,
// in parentheses when `wrapLeft`, the operator, then the right operand, in
// parentheses when `wrapRight`. `operandsCallNothing`: callsNothing holds for both.
void appendOperation(ExprResult& left, bool wrapLeft, std::string_view op, std::string_view right, bool wrapRight,
                     bool operandsCallNothing) {
    if (wrapLeft) enclose(left);
    if (wrapRight) append(left.text, op, "(", right, ")");
    else append(left.text, op, right);
    noteCallsNothing(left, operandsCallNothing);
}

}  // namespace

void Translator::multiplicative(const std::string& op, ExprResult& left, ExprResult right) {
    bool wrapL = false;
    int lb = left.binding, rb = right.binding;
    const bool plain = callsNothing(left) && callsNothing(right);
    // A copy: the checked division below reads the right operand's own text.
    std::string r = checks_ ? right.text : std::move(right.text);
    if (left.precedence > 2) { wrapL = true; left.precedence = 1; lb = B_OPERAND; }
    if (right.precedence > 2) { r = paren(r); right.precedence = 1; rb = B_OPERAND; }
    // A product or quotient on the right keeps its own grouping: a div (b * c).
    if (right.precedence == 2) { r = paren(r); rb = B_OPERAND; }

    int kind = left.type.kind, rkind = right.type.kind;
    if (checks_ && kind == TY_ENTERO && rkind == TY_ENTERO && (op == "div" || op == "mod") && !safeDivisor(right)) {
        // Stops the program on a zero divisor (and on the one div that overflows).
        const char* check = op == "div" ? (plain ? "__pseudokit_div(" : "__pseudokit::checkedDiv(")
                                        : (plain ? "__pseudokit_mod(" : "__pseudokit::checkedMod(");
        left.open(check);
        append(left.text, ", ", right.text, ", ", std::to_string(parser_->constructLine()), ")");
        noteCallsNothing(left, false);
        left.mayStop = 1;
        left.binding = B_OPERAND;
        left.precedence = 2;
        return;
    }
    if (checks_ && kind == TY_ENTERO && rkind == TY_ENTERO && op == "*") {
        enteroCheck("__pseudokit_mul(", left, right.text, plain);
        left.mayStop = 1;
        left.binding = B_OPERAND;
        left.precedence = 1;
        return;
    }
    if (kind == TY_BOOLEANO) {
        appendOperation(left, wrapL || lb > B_AND, " && ", r, rb >= B_AND, plain);
        left.precedence = 5;
        left.binding = B_AND;
        return;
    }
    const char o = op[0];
    // A real division stops the program on a zero divisor, unless it is a number
    // other than 0 written in the program.
    bool quotientChecked = checks_ && o == '/' && !(right.isLiteral && isNonZeroNumber(right.text));
    if (kind == TY_ENTERO && rkind == TY_ENTERO && o == '/') {
        if (right.precedence != 1 || rb > B_UNARY) r = paren(r);
        bool once = left.precedence != 1 || lb > B_UNARY;
        if (wrapL) enclose(left);
        if (once) enclose(left);
        left.open("(float)");
        if (quotientChecked) {
            quotientCheck(left, "(float)" + r, plain);
            return;
        }
        append(left.text, " / (float)", r);
        noteCallsNothing(left, plain);
        left.binding = B_MULTIPLY;
    } else if (quotientChecked) {
        quotientCheck(left, right.text, plain);
        return;
    } else if (kind == TY_ENTERO && rkind == TY_ENTERO && o == 'y') {
        appendOperation(left, wrapL || lb > B_BITAND, " & ", r, rb >= B_BITAND, plain);
        left.binding = B_BITAND;
    } else {
        std::string_view cop = op;
        if (kind == TY_ENTERO && rkind == TY_ENTERO) cop = o == 'd' ? " / " : o == 'm' ? " % " : " * ";
        else cop = o == '*' ? " * " : o == '/' ? " / " : cop;
        if (cop.size() == 3) {
            appendOperation(left, wrapL || lb > B_MULTIPLY, cop, r, rb >= B_MULTIPLY, plain);
        } else {
            // Not reached for checked operands: a word operator stands as it is.
            appendOperation(left, wrapL || lb > B_MULTIPLY, " " + op + " ", r, rb >= B_MULTIPLY, plain);
        }
        left.binding = B_MULTIPLY;
    }
    left.precedence = 2;
}

// a / b on reals, given the C++ text of the divisor: the kit's check with the
// line of the operator. `operandsCallNothing`: callsNothing holds for both.
void Translator::quotientCheck(ExprResult& left, const std::string& divisor, bool operandsCallNothing) const {
    left.open(operandsCallNothing ? "__pseudokit_quotient(" : "__pseudokit::checkedQuotient(");
    append(left.text, ", ", divisor, ", ", std::to_string(parser_->constructLine()), ")");
    noteCallsNothing(left, false);
    left.mayStop = 1;
    left.binding = B_OPERAND;
    left.precedence = 2;
}

void Translator::additive(const std::string& op, ExprResult& left, ExprResult right) {
    bool wrapL = left.precedence > 3;
    int lb = wrapL ? B_OPERAND : left.binding, rb = right.binding;
    const char o = op[0];
    const bool plain = callsNothing(left) && callsNothing(right);
    if (checks_ && left.type.kind == TY_ENTERO && right.type.kind == TY_ENTERO && o != 'o') {
        // Stops the program where the sum or difference does not fit in an entero.
        enteroCheck(o == '+' ? "__pseudokit_add(" : "__pseudokit_sub(", left, right.text, plain);
        left.mayStop = 1;
        left.binding = B_OPERAND;
        left.precedence = 1;
        return;
    }
    std::string r = std::move(right.text);
    if (right.precedence > 3 || (right.precedence == 3 && o == '-')) { r = paren(r); rb = B_OPERAND; }

    if (left.type.kind == TY_BOOLEANO) {
        appendOperation(left, wrapL || lb > B_OR, " || ", r, rb >= B_OR, plain);
        left.precedence = 5;
        left.binding = B_OR;
        return;
    }
    if (o == 'o') {
        // o on two enteros is the bitwise or, as y on enteros is the bitwise and.
        appendOperation(left, wrapL || lb > B_BITOR, " | ", r, rb >= B_BITOR, plain);
        left.binding = B_BITOR;
    } else {
        // a + (b - c) and a + b - c are the same sum; a - (b + c) keeps its own grouping above.
        bool wrapR = o == '+' ? rb > B_ADD : rb >= B_ADD;
        appendOperation(left, wrapL || lb > B_ADD, o == '+' ? " + " : " - ", r, wrapR, plain);
        left.binding = B_ADD;
    }
    left.precedence = 3;
}

// cadena + cadena: a character array becomes string(...); two literals merge into one.
void Translator::concatenation(ExprResult& left, const ExprResult& right) {
    auto asString = [](const ExprResult& x) { return x.isVariable ? "string(" + x.text + ")" : x.text; };
    if (left.isLiteral && right.isLiteral) {
        left.text += right.text;
        return;
    }
    // A concatenation on the right keeps its parentheses: "a" + ("b" + s) would
    // otherwise add two literals, which C++ cannot.
    std::string rest = " + " + (right.isLiteral ? stringLiteral(right.text)
                                : right.binding >= B_ADD ? paren(right.text) : asString(right));
    if (left.isLiteral) left.text = stringLiteral(left.text);
    else if (left.isVariable) left.text = asString(left);
    left.text += rest;
    left.facts = 0;  // no check looks into a cadena's text
    left.binding = B_ADD;
}

void Translator::relational(const std::string& op, ExprResult& left, const ExprResult& right) {
    std::string_view cop = op;
    if (op.size() == 2 && op[0] == '<' && op[1] == '>') cop = "!=";
    else if (op.size() == 1 && op[0] == '=') cop = "==";
    int bind = (cop[0] == '=' || cop[0] == '!') ? B_EQUALITY : B_RELATION;
    if (left.type.kind == TY_CADENA) {
        // Texts are compared by their characters, not by their addresses.
        left.text = cat("strcmp(", cString(left), ", ", cString(right), ") ", cop, " 0");
    } else {
        // = and <> on booleanos are associative: p = (q = r) is (p = q) = r; a
        // comparison of other values on the right keeps its parentheses:
        // p = (a = b) is not (p = a) = b. On the left C++ groups as the source does.
        bool wrapR = bind == B_EQUALITY ? right.binding > bind : right.binding >= bind;
        bool wrapL = left.binding > (bind == B_EQUALITY ? B_VALUE_EQUALITY : bind);
        // A caracter literal stands as a C++ character literal, as in valueText.
        const std::string* l = &left.text;
        const std::string* r = &right.text;
        std::string lLiteral, rLiteral;
        if (left.isLiteral && left.type.kind == TY_CARACTER) l = &(lLiteral = charLiteral(left.text));
        if (right.isLiteral && right.type.kind == TY_CARACTER) r = &(rLiteral = charLiteral(right.text));
        left.text = cat(wrapL ? "(" : "", *l, wrapL ? ") " : " ", cop, wrapR ? " (" : " ", *r, wrapR ? ")" : "");
    }
    left.facts = 0;
    left.precedence = 4;
    left.binding = bind == B_EQUALITY && left.type.kind != TY_BOOLEANO ? B_VALUE_EQUALITY : bind;
}

void Translator::indexGroup(VarRef& ref, const std::vector<ExprResult>& indexes) {
    // A cadena parameter is the text it was given, which may be longer than the
    // parameter's declared length: it counts up to the longer of the two.
    std::string parameterLast;
    if (checks_ && ref.type.kind == TY_CADENA && isCadenaParameter(ref))
        parameterLast = cat("__pseudokit::parameterLength(", ref.text, ", ", std::to_string(ref.type.size - 1), ")");
    ref.text += '[';
    for (size_t i = 0; i < indexes.size(); ++i) {
        const ExprResult& index = indexes[i];
        if (i > 0) ref.text += "][";
        if (checks_) {
            // An arreglo counts from 1 to its bound, a cadena from 1 to its length.
            std::int64_t last = ref.type.kind == TY_ARREGLO ? ref.type.dims[i] : ref.type.size - 1;
            ref.text += checkedSubscript(index, last, ref.name, parameterLast);
            if (!literalInside(index, last)) ref.mayStop = 1;
            continue;
        }
        bool wrap = index.binding > B_ADD;
        if (index.isLiteral) ref.text += std::to_string(leadingInteger(index.text) - 1);
        else if (index.type.kind == TY_ENTERO) append(ref.text, wrap ? "(" : "", index.text, wrap ? ") - 1" : " - 1");
        else append(ref.text, wrap ? "(int)((" : "(int)(", index.text, wrap ? ") - 1)" : " - 1)");
    }
    ref.text += ']';
}

// A literal index inside its range needs no check; any other index is given,
// with the range and the source line, to the kit's check, which hands back the
// C++ subscript.
// `lastText`, when given, computes the range's end as the program runs.
std::string Translator::checkedSubscript(const ExprResult& index, std::int64_t last, const std::string& name,
                                         const std::string& lastText) const {
    std::string value = index.text;
    bool macro = index.type.kind == TY_ENTERO && callsNothing(index) && last <= INT32_MAX && lastText.empty();
    if (index.isLiteral) {
        std::int64_t number = leadingInteger(index.text);
        if (literalInside(index, last)) return std::to_string(number - 1);
        value = std::to_string(number);
        macro = false;
    }
    return cat(macro ? "__pseudokit_index(" : "__pseudokit::checkedIndex(", value, ", ",
               lastText.empty() ? std::to_string(last) : lastText, ", ", std::to_string(parser_->constructLine()),
               ", \"", name, "\")");
}

// A literal index inside the range 1..last.
bool Translator::literalInside(const ExprResult& index, std::int64_t last) {
    if (!index.isLiteral) return false;
    std::int64_t number = leadingInteger(index.text);
    return number >= 1 && number <= last;
}

// A whole cadena parameter of the subprogram being translated (not a cadena
// inside an arreglo or registro parameter, whose length its type fixes).
bool Translator::isCadenaParameter(const VarRef& ref) const {
    const frontend::SubprogramSymbol* sub = parser_->currentSubprogram();
    if (sub == nullptr || ref.name.find('.') != std::string::npos) return false;
    for (const frontend::ParamEntry& param : sub->params)
        if (lowerAscii(param.name) == lowerAscii(ref.name)) return parser_->resolved(param.type).kind == TY_CADENA;
    return false;
}

namespace {

bool isPlainName(const std::string& text) {
    if (text.empty() || isDigit(text[0])) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return isLetter(c) || isDigit(c) || c == '_'; });
}

// A decimal number that fits in an entero, without leading zeros.
bool isPlainNumber(const std::string& text) {
    if (text.empty() || text.size() > 10 || (text[0] == '0' && text.size() > 1)) return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c); })) return false;
    return leadingInteger(text) <= INT32_MAX;
}

}  // namespace

// Makes `left` the kit's checked form of an entero operation: its operands (one
// for a negation, `right` empty) and the line the operator stands on.
// `operandsCallNothing`: callsNothing holds for both operands.
void Translator::enteroCheck(const char* macro, ExprResult& left, const std::string& right,
                             bool operandsCallNothing) const {
    // The kit's macros give the fastest passing checks, but the compiler slows
    // down badly on them nested deep (a sum of a thousand terms): operands of
    // some length go to the same checks as functions.
    std::string_view function = macro;
    // A variable's name and a number written in the program, as in j + 1 or
    // n - 1, are the commonest operands in loops: their check is a comparison
    // of the variable with a constant, which reads the name twice.
    if (function.substr(0, 12) == "__pseudokit_" && !left.hasOpenings() && isPlainName(left.text) &&
        isPlainNumber(right)) {
        std::string_view op = function.substr(12, 3);
        if (op == "add") function = "__pseudokit_add_number(";
        else if (op == "sub") function = "__pseudokit_sub_number(";
        else if (op == "mul" && right != "0" && right != "1") function = "__pseudokit_mul_number(";
    }
    if (left.wholeSize() + right.size() > 120 && function.substr(0, 12) == "__pseudokit_") {
        std::string_view op = function.substr(12, 3);
        function = op == "add" ? "__pseudokit::checkedAdd("
                   : op == "sub" ? "__pseudokit::checkedSubtract("
                   : op == "mul" ? "__pseudokit::checkedMultiply("
                                 : "__pseudokit::checkedNegate(";
    }
    left.open(function);
    if (!right.empty()) append(left.text, ", ", right);
    append(left.text, ", ", std::to_string(parser_->constructLine()), ")");
    noteCallsNothing(left, operandsCallNothing && isCheckMacro(function));
}

// A real made an entero, stopping the program when it does not fit; the line
// of the statement, or `line`.
std::string Translator::checkedEntero(const std::string& realText, int line) const {
    return cat("__pseudokit::checkedEntero(", realText, ", ", std::to_string(line < 0 ? parser_->statementLine() : line),
               ")");
}

void Translator::fieldSelector(VarRef& ref, const FieldEntry& field) {
    ref.text += "." + field.targetName;
    // The checks name what they index as the source writes it: ficha.notas.
    if (checks_) ref.name += "." + field.name;
}

// A C++ array parameter is the caller's array itself. A value parameter of
// arreglo or cadena type gets its own copy where sharing would show: when the
// callee changes the parameter, or changes the variable given by its name
// (itself or through the subprograms it calls), or is not read to its end yet
// (a call inside its own body).
// A variable given to a var parameter of the same call may be the one a value
// parameter reads: the same variable, or a var parameter given on, which may
// stand for a program variable or for another var parameter.
bool Translator::mayShareWithVarArgument(const ExprResult& arg, const SubprogramSymbol& sub,
                                         const CallArguments& call) const {
    for (size_t i = 0; i < call.results.size() && i < sub.params.size(); ++i) {
        const ExprResult& other = call.results[i];
        if (&other == &arg || !sub.params[i].byReference || !other.isVariable) continue;
        if (other.variable == arg.variable) return true;
        bool otherGivenOn = other.variable->isVarParameter(), argGivenOn = arg.variable->isVarParameter();
        if ((otherGivenOn && (arg.variable->level == 0 || argGivenOn)) || (argGivenOn && other.variable->level == 0))
            return true;
    }
    return false;
}

bool Translator::needsOwnCopy(const ExprResult& arg, const ParamEntry& param, const SubprogramSymbol& sub,
                              const CallArguments* call) const {
    if (param.byReference || !arg.isVariable || sub.isBuiltin) return false;
    if (call != nullptr && mayShareWithVarArgument(arg, sub, *call)) return true;
    // A var parameter given on may stand for a program variable the callee changes.
    if (arg.variable->isVarParameter() && sub.writesSomeProgramVariable()) return true;
    return !sub.complete || param.written || sub.writesProgramVariable(arg.variable);
}

// Whether a real given to an entero parameter is made an entero through the check.
bool Translator::checksConversion(const ExprResult& arg, const ParamEntry& param) const {
    return checks_ && arg.type.kind == TY_REAL && parser_->resolved(param.type).kind == TY_ENTERO;
}

std::string Translator::argumentText(const ExprResult& arg, const ParamEntry& param, const SubprogramSymbol& sub,
                                     const CallArguments* call, int line) {
    std::string text = valueText(arg);
    if (checksConversion(arg, param)) return checkedEntero(arg.text, line);
    if (arg.type.kind == TY_CADENA && param.type.kind == TY_CADENA && !arg.isVariable && !sub.isBuiltin) {
        // A cadena value parameter is a character array: the callee gets a writable
        // copy of a literal or a computed text, with room for its declared size.
        std::string source = arg.isLiteral ? stringLiteral(arg.text) : "(" + arg.text + ")";
        text = "&string(" + source + ").append(" + std::to_string(cppSize(param.type)) + ", '\\0')[0]";
        // A text that may be longer than the parameter: the callee's index checks
        // count to its end.
        if (checks_ && arg.type.size > param.type.size) text = cat("__pseudokit::LongerCadena(", text, ")");
    } else if (checks_ && arg.type.kind == TY_CADENA && param.type.kind == TY_CADENA && !sub.isBuiltin &&
               arg.type.size > param.type.size && !needsOwnCopy(arg, param, sub, call)) {
        // A longer cadena variable is given as it is; the callee's index checks
        // count to the end of its text, never past its storage.
        text = cat("__pseudokit::LongerCadena(", arg.text, ", ", std::to_string(arg.type.size), ")");
    } else if (arg.type.kind == TY_CADENA && param.type.kind == TY_CADENA && !sub.isBuiltin &&
               (arg.type.size < param.type.size || needsOwnCopy(arg, param, sub, call))) {
        // A shorter cadena variable: the callee, which may write as many characters
        // as its parameter holds, gets a buffer of that size (see the kit's conio.h).
        // So does a value parameter that must not share the variable given.
        std::int64_t size = std::max(cppSize(param.type), arg.type.size);
        text = cat("__pseudokit::CadenaArgument<", std::to_string(size), ">(", arg.text, ", ",
                   std::to_string(arg.type.size), ", ", param.byReference ? "true" : "false", ")");
    } else if (arg.type.kind == TY_ARREGLO && needsOwnCopy(arg, param, sub, call)) {
        std::string base, suffix;
        cppTypeName(param.type, base, suffix);
        text = cat("__pseudokit::ArregloArgument<", base, suffix, ">(", arg.text, ")");
    }
    return text;
}

void Translator::appendArgument(CallArguments& args, const ExprResult& arg, const ParamEntry& param,
                                const SubprogramSymbol& sub) {
    if (checksConversion(arg, param)) args.mayStop = 1;
    if (!sub.isBuiltin) return;  // a user call's arguments are written by userCall, once all are known
    if (!args.listText.empty() || !args.results.empty()) args.listText += ", ";
    args.listText += argumentText(arg, param, sub, nullptr, parser_->line());
}

// The arguments are written again once the call is complete: a value arreglo
// or cadena is copied where a var parameter of the call may be the same variable.
std::string Translator::userCall(const SubprogramSymbol& sub, const std::string&, const CallArguments& args,
                                 bool inExpression) {
    // A llamar statement has read the line end after its call.
    const int line = inExpression ? parser_->line() : parser_->statementLine();
    std::string list;
    for (size_t i = 0; i < args.results.size() && i < sub.params.size(); ++i)
        list += (i ? ", " : "") + argumentText(args.results[i], sub.params[i], sub, &args, line);
    // The kit keeps the line of the last call made: an endless recursion that
    // exhausts the stack is told with the line of its call.
    if (checks_) return cat("(__pseudokit::callLine = ", std::to_string(line), ", ", subprogramName(sub), "(", list, "))");
    return cat(subprogramName(sub), "(", list, ")");
}

// A funcion's body may hold checks of its own; fda and posicion_actual stop
// the program on a file that is not open.
void Translator::callResult(const SubprogramSymbol& sub, ExprResult& result) {
    if (checks_ && (!sub.isBuiltin || sub.name == "fda" || sub.name == "posicion_actual")) result.mayStop = 1;
}

std::string Translator::builtinCall(const SubprogramSymbol& sub, const CallArguments& args) {
    const std::string& name = sub.name;
    const std::string& list = args.listText;
    bool file = !args.results.empty() && args.results[0].type.kind == TY_ARCHIVO;
    bool textFile = file && args.results[0].type.fileMode == FILE_SECUENCIAL;
    // A file routine checks that its file is open where the program checks.
    std::string fileArgument;
    if (file) {
        const ExprResult& arg = args.results[0];
        std::string name = arg.variable != nullptr ? arg.variable->name : arg.text;
        for (size_t i = 0; i < arg.part.size(); ++i) {
            if (arg.part[i] == '[') i = arg.part.find(']', i);
            else name += arg.part[i];
            if (i == std::string::npos) break;
        }
        fileArgument = checkedFile(valueText(arg), name, true);
    }
    auto argText = [&](size_t i) {
        return i == 0 && file ? fileArgument : i < args.results.size() ? valueText(args.results[i]) : std::string();
    };
    auto recordSize = [&]() -> std::string {
        const TypeDescriptor& file = args.results[0].type;
        return std::to_string(file.fileElementType ? cppSize(*file.fileElementType) : 0);
    };

    if (name == "fda") return textFile ? "feof(" + argText(0) + ")" : "eof(" + argText(0) + ")";
    if (name == "ir_a_inicio") return textFile ? "rewind(" + argText(0) + ")" : "lseek(" + argText(0) + ", 0, SEEK_SET)";
    if (name == "ir_a_fin")
        return textFile ? "fseek(" + argText(0) + ", 0, SEEK_END)" : "lseek(" + argText(0) + ", 0, SEEK_END)";
    if (name == "ir_a") {
        const ExprResult& pos = args.results[1];
        std::string offset;
        if (pos.isLiteral) {
            std::int64_t size = args.results[0].type.fileElementType ? cppSize(*args.results[0].type.fileElementType) : 0;
            // Computed wide and kept in range: an absurd literal position must not overflow here.
            __int128 bytes = static_cast<__int128>(leadingInteger(pos.text) - 1) * size;
            if (bytes > INT64_MAX) bytes = INT64_MAX;
            if (bytes < INT64_MIN) bytes = INT64_MIN;
            offset = std::to_string(static_cast<std::int64_t>(bytes));
        } else {
            const std::string position =
                checks_ && pos.type.kind == TY_REAL ? checkedEntero(pos.text, parser_->line()) : pos.text;
            offset = "(" + position + "-1)*" + recordSize();
        }
        return "lseek(" + argText(0) + ", " + offset + ", SEEK_SET)";
    }
    if (name == "posicion_actual") return "(tell(" + argText(0) + ")/" + recordSize() + "+1)";
    if (name == "obtener_caracter") return "getch()";
    if (name == "car") return "(char)(" + list + ")";
    if (name == "valor_ascii") return "(int)(" + list + ")";
    if (name == "longitud") return "strlen(" + list + ")";
    if (name == "limpiar_pantalla") return "clrscr()";
    if (name == "posicionar_cursor") return "gotoxy(" + list + ")";
    if (name == "color_texto") return "textcolor(" + list + ")";
    if (name == "color_fondo") return "textbackground(" + list + ")";
    if (name == "nueva_linea") return "cprintf(\"\\r\\n\")";
    if (name == "aleatorio") return "((float)rand()/(float)RAND_MAX)";
    if (name == "inicializar_aleatorio") return "srand( (unsigned)time(0) )";
    return name + "(" + list + ")";
}

}  // namespace cpp
