// Ada text of expressions, variable references and calls.
//
// The operator rules place parentheses by the precedence classes of the
// language; on top of that every operand is checked against Ada's grammar
// (`binding`: how loosely its text binds), so a text is always valid Ada and
// never regroups: "**" takes primaries, "not" a primary, a relation's operands
// are simple expressions, and "and"/"or" results are always enclosed.

#include <cstdio>
#include <cstdlib>

#include "ada/ada_backend.h"
#include "frontend/literals.h"
#include "frontend/parser.h"

namespace ada {

namespace {

// Ada's precedence, tighter first; 0 is a primary (name, literal, call, text
// in parentheses).
enum Binding : int {
    B_PRIMARY = 0,
    B_FACTOR = 1,    // a**b, not a
    B_TERM = 2,      // * / rem
    B_SIMPLE = 3,    // + - &
    B_RELATION = 4,
    B_LOGICAL = 5,   // and, or
};

std::string paren(const std::string& text) { return "(" + text + ")"; }

// What ExprResult::facts keeps of an Ada text.
enum Fact : int {
    F_KNOWN = 1,         // the other bits are set
    F_NUMBERS_ONLY = 2,  // numbers and the operators between them, nothing else
};

// Read from the text once; an operator's result keeps it, made of its operands'.
bool numbersOnly(const ExprResult& e) {
    if (e.facts & F_KNOWN) return (e.facts & F_NUMBERS_ONLY) != 0;
    static constexpr std::string_view kNumberCharacters = "0123456789 +-*/()";
    const std::string& text = e.text;
    for (size_t i = 0; i < text.size(); ++i) {
        // " rem" is passed over; its last space may start the next one.
        if (text.compare(i, 5, " rem ") == 0) i += 3;
        else if (kNumberCharacters.find(text[i]) == std::string_view::npos) return false;
    }
    return true;
}

void noteNumbersOnly(ExprResult& e, bool numbers) { e.facts = F_KNOWN | (numbers ? F_NUMBERS_ONLY : 0); }

// The whole text in parentheses.
void enclose(ExprResult& e) {
    e.open("(");
    e.text += ')';
}

bool isNonNegativeLiteral(const ExprResult& e) {
    return e.isLiteral && !e.text.empty() && isDigit(static_cast<unsigned char>(e.text[0]));
}

}  // namespace

// Characters a literal spells out as Character'Val: the control characters Ada
// does not allow inside one, and in a UTF-8 file also bytes 128 to 159, whose
// code page 1252 letters (the euro sign, curly quotes...) are no Character to
// GNAT reading UTF-8; as their value they stay the one byte they are.
bool AdaBackend::spelledOut(unsigned char c) const {
    return c < 32 || c == 127 || (c >= 128 && c < 160 && platform::isUtf8(encoding_));
}

// A string literal; the characters it cannot show are joined as Character'Val.
std::string AdaBackend::stringLiteral(const std::string& text) const {
    std::string out;
    bool open = false;
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (spelledOut(u)) {
            if (open) out += "\"";
            if (!out.empty()) out += " & ";
            out += "Character'Val(" + std::to_string(u) + ")";
            open = false;
            continue;
        }
        if (!open) {
            if (!out.empty()) out += " & ";
            out += "\"";
            open = true;
        }
        out += c;
    }
    if (open) out += "\"";
    if (out.empty()) return "\"\"";
    // One character alone would be a Character, not a String.
    if (text.size() == 1 && spelledOut(static_cast<unsigned char>(text[0]))) return "\"\" & " + out;
    return out;
}

std::string AdaBackend::charLiteral(const std::string& ch) const {
    unsigned char u = ch.empty() ? 0 : static_cast<unsigned char>(ch[0]);
    if (spelledOut(u)) return "Character'Val(" + std::to_string(u) + ")";
    return "'" + ch.substr(0, 1) + "'";
}

// The characters of a cadena before the first of value 0.
std::string AdaBackend::cadenaSlice(const std::string& storage) {
    return storage + "(1..Index(" + storage + ", To_Set(character'val(0))) - 1)";
}

std::string AdaBackend::valueText(const ExprResult& value) const {
    int kind = value.type.kind;
    if (value.isLiteral && kind == TY_CADENA) return stringLiteral(value.text);
    if (value.isLiteral && kind == TY_CARACTER) return charLiteral(value.text);
    if (value.isVariable && kind == TY_CADENA) return cadenaSlice(value.text);
    return value.text;
}

std::string AdaBackend::convertedValue(const ExprResult& value, const TypeDescriptor& target) const {
    int to = resolved(target).kind, from = value.type.kind;
    if (to == TY_ENTERO && from == TY_REAL) return asInteger(value);
    if (to == TY_REAL && from == TY_ENTERO) return "Float(" + value.text + ")";
    return valueText(value);
}

std::string AdaBackend::numericToFloat(const ExprResult& value) const {
    return value.type.kind == TY_ENTERO ? "Float(" + value.text + ")" : value.text;
}

// A number as an Integer, as C converts it where an int is expected.
std::string AdaBackend::asInteger(const ExprResult& value) const {
    switch (value.type.kind) {
    case TY_REAL:
        checksCanFail_ = true;  // a real too large for an Integer
        return "Integer(Float'Truncation(" + value.text + "))";
    case TY_CARACTER: return "Character'Pos(" + valueText(value) + ")";
    case TY_BOOLEANO: return "Boolean'Pos(" + value.text + ")";
    default: return value.binding > B_SIMPLE ? paren(valueText(value)) : valueText(value);
    }
}

// Literals: texts and characters stay bare until a rule quotes them; a real
// written "3." gets the digit Ada requires after the point.
// A number as the source writes it, while it is short enough for GNAT to
// read at once; a long one (GNAT computes a literal exactly, and takes minutes
// over "0e99999999999999999" or thousands of decimals) as its plain value.
std::string AdaBackend::literalText(int token, const std::string& lexeme) {
    const size_t exponent = lexeme.find_first_of("eE");
    const bool longNumber = lexeme.size() > 40 || (exponent != std::string::npos && lexeme.size() - exponent > 4);
    switch (token) {
    case TK_VERDADERO: return "True";
    case TK_FALSO: return "False";
    case TK_INT_LIT:
        return lexeme.size() > 10 || exponent != std::string::npos ? frontend::enteroDigits(lexeme) : lexeme;
    case TK_REAL_LIT: {
        if (longNumber) {
            // The double nearest to it, with the 39 digits that write any double up
            // to the largest real exactly: never above that real when the literal
            // is not, and both builds round the same number to a real.
            char text[64];
            std::snprintf(text, sizeof text, "%.38E", std::strtod(lexeme.c_str(), nullptr));
            return text;
        }
        size_t point = lexeme.find('.');
        if (point != std::string::npos && (point + 1 == lexeme.size() || !isDigit(static_cast<unsigned char>(lexeme[point + 1]))))
            return lexeme.substr(0, point + 1) + "0" + lexeme.substr(point + 1);
        return lexeme;
    }
    default: return lexeme;
    }
}

void AdaBackend::negate(ExprResult& operand) {
    if (operand.type.kind == TY_ENTERO && !operand.isLiteral) checksCanFail_ = true;  // -Integer'First
    if (operand.precedence == 1 && operand.binding == B_PRIMARY) {
        operand.text = "(-" + operand.text + ")";
    } else {
        operand.text = "(-(" + operand.text + "))";
        operand.precedence = 1;
    }
    operand.binding = B_PRIMARY;
}

void AdaBackend::logicalNot(ExprResult& operand) {
    if (operand.precedence > 1 || operand.binding > B_PRIMARY) {
        operand.text = "not (" + operand.text + ")";
        operand.precedence = 1;
    } else {
        operand.text = "not " + operand.text;
    }
    operand.binding = B_FACTOR;
}

void AdaBackend::unaryPlus(ExprResult&) {}

// Two entero operands made of numbers only.
bool AdaBackend::betweenNumbers(const ExprResult& left, const ExprResult& right) {
    return left.type.kind == TY_ENTERO && right.type.kind == TY_ENTERO && numbersOnly(left) && numbersOnly(right);
}

// Arithmetic on enteros may overflow, except between numbers, which GNAT
// computes as it compiles (and refuses when the result overflows).
void AdaBackend::noteEnteroArithmetic(const ExprResult& left, const ExprResult& right, bool numbers) {
    if (left.type.kind == TY_ENTERO && right.type.kind == TY_ENTERO && !numbers) checksCanFail_ = true;
}

// a ^ b: "**" between primaries for an entero exponent that is a literal (and
// for a real base); the kit's power where Ada's "**" would refuse the exponent
// (a negative entero, any real).
void AdaBackend::power(ExprResult& left, const ExprResult& right) {
    std::string l = left.binding > B_PRIMARY ? paren(left.text) : left.text;
    std::string r = right.binding > B_PRIMARY ? paren(right.text) : right.text;
    const bool numbers = betweenNumbers(left, right);
    noteEnteroArithmetic(left, right, numbers);
    noteNumbersOnly(left, false);
    if (right.type.kind == TY_REAL) {
        usesNumbers_ = true;
        left.text = "Pseudo.Numeros.Potencia(" + numericToFloat(left) + ", " + right.text + ")";
        left.binding = B_PRIMARY;
    } else if (left.type.kind == TY_REAL || isNonNegativeLiteral(right)) {
        left.text = l + "**" + r;
        noteNumbersOnly(left, numbers);
        left.binding = B_FACTOR;
    } else {
        usesNumbers_ = true;
        left.text = "Pseudo.Numeros.Potencia(" + left.text + ", " + right.text + ")";
        left.binding = B_PRIMARY;
    }
    left.precedence = 1;
}

// `left` may be the text of the operators before, its openings still apart:
// it is extended in place and never copied.
void AdaBackend::multiplicative(const std::string& op, ExprResult& left, ExprResult right) {
    const bool wrapL = left.precedence > 2 || left.binding > B_TERM;
    std::string r = right.text;
    if (right.precedence > 2 || right.binding > B_TERM) {
        r = paren(r);
        right.precedence = 1;
    }
    if (right.precedence == 2 && op == "/") r = paren(right.text);
    // Standing alone, a product or quotient on the right keeps its own grouping:
    // a div (b * c). Inside Float(...) it needs nothing more.
    std::string grouped = right.precedence == 2 || right.binding == B_TERM ? paren(right.text) : r;

    int kind = left.type.kind, rkind = right.type.kind;
    const bool numbers = betweenNumbers(left, right);
    noteNumbersOnly(left, false);
    if (op == "/" && !(right.isLiteral && isNonZeroNumber(right.text))) {
        // Ada's division of Floats gives an infinity for a divisor of 0 (and
        // refuses one known as it compiles): the kit's stops the program.
        usesNumbers_ = true;
        checksCanFail_ = true;
        if (kind == TY_ENTERO) {
            left.open("Float(");
            left.text += ')';
        }
        left.open("Pseudo.Numeros.Division(");
        left.text += ", " + numericToFloat(right) + ")";
        left.precedence = 2;
        left.binding = B_PRIMARY;
        return;
    }
    if (kind == TY_BOOLEANO) {
        if (wrapL) enclose(left);
        left.text += " and " + r;
        left.precedence = 5;
        left.binding = B_LOGICAL;
        return;
    }
    if (kind == TY_ENTERO && rkind == TY_ENTERO) {
        if (op == "/") {
            if (wrapL) enclose(left);
            left.open("Float(");
            left.text += ") / Float(" + r + ")";
        } else if (op == "y") {
            usesNumbers_ = true;
            left.open("Pseudo.Numeros.Y(");
            left.text += ", " + right.text + ")";
            left.precedence = 2;
            left.binding = B_PRIMARY;
            return;
        } else {
            // div truncates as in C; mod keeps the sign of the dividend, as C's %.
            noteEnteroArithmetic(left, right, numbers);
            // A divisor of 0 fails even between numbers.
            if (op != "*" && !(right.isLiteral && right.text.find_first_not_of('0') != std::string::npos))
                checksCanFail_ = true;
            std::string_view aop = op == "div" ? "/" : op == "mod" ? "rem" : "*";
            if (wrapL) enclose(left);
            ((left.text += ' ') += aop) += ' ';
            left.text += grouped;
            noteNumbersOnly(left, numbers);
        }
    } else if (kind == TY_ENTERO) {
        if (wrapL) enclose(left);
        left.open("Float(");
        left.text += ") " + op + " " + grouped;
    } else if (rkind == TY_ENTERO) {
        if (wrapL) enclose(left);
        left.text += " " + op + " Float(" + r + ")";
    } else {
        if (wrapL) enclose(left);
        left.text += " " + op + " " + grouped;
    }
    left.precedence = 2;
    left.binding = B_TERM;
}

// As multiplicative, `left` is extended in place.
void AdaBackend::additive(const std::string& op, ExprResult& left, ExprResult right) {
    const bool wrapL = left.precedence > 3 || left.binding > B_SIMPLE;
    const bool wrapR = right.precedence > 3 || (right.precedence == 3 && op == "-") || right.binding > B_SIMPLE;
    std::string r = wrapR ? paren(right.text) : right.text;
    // Standing alone, a sum on the right keeps its own grouping: a + (b + c).
    std::string grouped = !wrapR && right.binding == B_SIMPLE ? paren(r) : r;

    int kind = left.type.kind, rkind = right.type.kind;
    const bool numbers = betweenNumbers(left, right);
    noteNumbersOnly(left, false);
    if (kind == TY_BOOLEANO) {
        if (wrapL) enclose(left);
        left.text += " or " + r;
        left.precedence = 5;
        left.binding = B_LOGICAL;
        return;
    }
    if (op == "o") {
        // o on two enteros is the bitwise or, as y on enteros is the bitwise and.
        usesNumbers_ = true;
        left.open("Pseudo.Numeros.O(");
        left.text += ", " + right.text + ")";
        left.precedence = 3;
        left.binding = B_PRIMARY;
        return;
    }
    noteEnteroArithmetic(left, right, numbers);
    if (wrapL) enclose(left);
    if (kind == TY_ENTERO && rkind == TY_REAL) {
        left.open("Float(");
        left.text += ") " + op + " " + grouped;
    } else if (kind == TY_REAL && rkind == TY_ENTERO) {
        left.text += " " + op + " Float(" + r + ")";
    } else {
        left.text += " " + op + " " + grouped;
        noteNumbersOnly(left, numbers);
    }
    left.precedence = 3;
    left.binding = B_SIMPLE;
}

// cadena + cadena: two literals make one; otherwise the texts joined with "&".
void AdaBackend::concatenation(ExprResult& left, const ExprResult& right) {
    if (left.isLiteral && right.isLiteral) {
        left.text += right.text;
        return;
    }
    // A computed text is extended in place, not copied.
    if (left.isLiteral || left.isVariable) left.text = valueText(left);
    left.text += " & " + valueText(right);
    left.binding = B_SIMPLE;
}

void AdaBackend::relational(const std::string& op, ExprResult& left, const ExprResult& right) {
    std::string aop = op == "<>" ? "/=" : op;
    std::string l = valueText(left), r = valueText(right);
    // Two literals alone could be of any character or string type: the left one
    // names its type ('a' < 'b' -> Character'('a') < 'b').
    if (left.isLiteral && right.isLiteral && (l[0] == '\'' || l[0] == '"'))
        l = (left.type.kind == TY_CARACTER ? "Character'(" : "String'(") + l + ")";
    // Beside an array of strings, String & String may also build that array: one
    // joined operand names its type (String'(s & "c") = "abc").
    auto joined = [](const ExprResult& e, const std::string& text) {
        return e.type.kind == TY_CADENA && !e.isLiteral && !e.isVariable && text.find(" & ") != std::string::npos;
    };
    if (joined(left, l)) l = "String'(" + l + ")";
    else if (joined(right, r)) r = "String'(" + r + ")";
    if (left.binding > B_SIMPLE) l = paren(l);
    if (right.binding > B_SIMPLE) r = paren(r);
    if (left.type.kind == TY_ENTERO && right.type.kind == TY_REAL) l = "Float(" + left.text + ")";
    else if (left.type.kind == TY_REAL && right.type.kind == TY_ENTERO) r = "Float(" + right.text + ")";
    left.text = l + " " + aop + " " + r;
    left.facts = 0;
    left.precedence = 4;
    left.binding = B_RELATION;
}

// v[i, j] -> v(i, j): Ada's arrays start at 1 as the source's do; a real index
// is cut towards zero, as C converts it.
void AdaBackend::indexGroup(VarRef& ref, const std::vector<ExprResult>& indexes) {
    checksCanFail_ = true;
    ref.text += "(";
    for (size_t i = 0; i < indexes.size(); ++i) {
        if (i > 0) ref.text += ", ";
        ref.text += indexes[i].type.kind == TY_ENTERO ? valueText(indexes[i]) : asInteger(indexes[i]);
    }
    ref.text += ")";
}

void AdaBackend::fieldSelector(VarRef& ref, const FieldEntry& field) { ref.text += "." + field.targetName; }

std::string AdaBackend::indexedFieldName(const VarRef&, const FieldEntry& field) const { return field.name; }

// An argument as its parameter receives it: numbers converted, a variable itself
// for a var parameter (a cadena's storage), an array written in place converted
// to the parameter's array type.
std::string AdaBackend::argumentText(const ExprResult& arg, const ParamEntry& param, const SubprogramSymbol& sub) {
    TypeDescriptor type = resolved(param.type);
    if (sub.isBuiltin) return convertedValue(arg, type);
    if (param.byReference) noteWrite(arg.text);
    if (type.kind == TY_ARREGLO && arg.isVariable && isAnonymousArray(arg.text))
        return subtypeMark(param.type) + "(" + arg.text + ")";
    return param.byReference ? arg.text : convertedValue(arg, type);
}

void AdaBackend::appendArgument(CallArguments& args, const ExprResult& arg, const ParamEntry& param,
                                const SubprogramSymbol& sub) {
    if (!args.listText.empty() || !args.results.empty()) args.listText += ", ";
    args.listText += argumentText(arg, param, sub);
    if (sub.isBuiltin) return;
    // A var argument may have to be written as an aliased view (ada_aliasing.cpp).
    pendingSuffixes_.push_back(param.byReference ? static_cast<int>(deferred_.size()) : -1);
    if (param.byReference) args.listText += deferredText();
}

std::string AdaBackend::userCall(const SubprogramSymbol& sub, const std::string&, const CallArguments& args,
                                 bool inExpression) {
    if (!inExpression && sub.isFunction()) functionStatement_ = &sub;
    noteCallArguments(sub, args);
    std::string name = subprogramName(sub);
    return args.listText.empty() ? name : name + "(" + args.listText + ")";
}

void AdaBackend::callResult(const SubprogramSymbol&, ExprResult& result) {
    functionStatement_ = nullptr;
    result.binding = B_PRIMARY;
}

std::string AdaBackend::builtinCall(const SubprogramSymbol& sub, const CallArguments& args) {
    if (sub.isFunction()) functionStatement_ = &sub;
    const std::string& name = sub.name;
    auto arg = [&](size_t i) {
        return i < args.results.size() && i < sub.params.size() ? argumentText(args.results[i], sub.params[i], sub)
                                                                 : std::string();
    };
    bool textFile = !args.results.empty() && args.results[0].type.kind == TY_ARCHIVO &&
                    args.results[0].type.fileMode == FILE_SECUENCIAL;
    auto literalIn = [&](std::int64_t low, std::int64_t high) {
        if (args.results.empty() || !args.results[0].isLiteral || args.results[0].type.kind != TY_ENTERO) return false;
        std::int64_t v = leadingInteger(args.results[0].text);
        return args.results[0].text.find_first_not_of("0123456789") == std::string::npos && v >= low && v <= high;
    };

    if (name == "fda") return "End_Of_File(" + arg(0) + ")";
    if (name == "ir_a_inicio") return textFile ? "Reset(" + arg(0) + ")" : "Set_Index(" + arg(0) + ", 1)";
    // The end of a typed file is the position after its last record.
    if (name == "ir_a_fin") return textFile ? "Go_To_End(" + arg(0) + ")" : "Set_Index(" + arg(0) + ", Size(" + arg(0) + ") + 1)";
    if (name == "ir_a") return "Set_Index(" + arg(0) + ", " + arg(1) + ")";
    if (name == "posicion_actual") return "Index(" + arg(0) + ")";
    if (name == "obtener_caracter") {
        usesScreen_ = true;
        return "Get_Key";
    }
    // Codes wrap as a C char does.
    if (name == "car") return literalIn(0, 255) ? "character'Val(" + arg(0) + ")" : "character'Val((" + arg(0) + ") mod 256)";
    if (name == "valor_ascii") return "character'Pos(" + arg(0) + ")";
    if (name == "longitud") return "String'(" + arg(0) + ")'Length";
    if (name == "limpiar_pantalla") {
        usesScreen_ = true;
        return "Clear_Screen";
    }
    if (name == "posicionar_cursor") {
        usesScreen_ = true;
        return "Goto_XY(" + arg(0) + "-1, " + arg(1) + "-1)";
    }
    if (name == "color_texto" || name == "color_fondo") {
        usesScreen_ = true;
        // Only the low four bits of a colour number count.
        std::string color = literalIn(0, 15) ? "Color_Type'Val(" + arg(0) + ")" : "Color_Type'Val((" + arg(0) + ") mod 16)";
        return (name == "color_texto" ? "Set_Foreground(" : "Set_Background(") + color + ")";
    }
    if (name == "nueva_linea") return "New_Line";
    if (name == "aleatorio") {
        usesRandom_ = true;
        return "Random(Random_Gen)";
    }
    if (name == "inicializar_aleatorio") {
        usesRandom_ = true;
        return "Reset( Random_Gen )";
    }
    return name + (args.listText.empty() ? "" : "(" + args.listText + ")");
}

}  // namespace ada
