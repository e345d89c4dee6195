// Ada text of statements, console input and output, and file statements.

#include <algorithm>

#include "ada/ada_backend.h"
#include "frontend/parser.h"

namespace ada {

namespace {

std::string ind(int depth) { return Parser::indent(depth); }

// Appends the statements, or a null statement for none: a nested body is
// copied once into the statement around it, not once more on the way.
void appendOrNull(std::string& text, const std::string& statements, int depth) {
    if (statements.empty()) text += ind(depth) + "null;\n";
    else text += statements;
}

// Statement lines one level less indented.
std::string dedented(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool lineStart = true;
    for (char c : text) {
        if (lineStart && c == '\t') {
            lineStart = false;
            continue;
        }
        lineStart = c == '\n';
        out += c;
    }
    return out;
}

const char* const kNul = "character'val(0)";

// The value of an integer literal as Ada reads it (digits, then an exponent).
bool literalValue(const std::string& lexeme, std::int64_t& value) {
    size_t i = 0;
    value = 0;
    for (; i < lexeme.size() && isDigit(static_cast<unsigned char>(lexeme[i])); ++i) {
        value = value * 10 + (lexeme[i] - '0');
        if (value > (std::int64_t(1) << 40)) return false;
    }
    if (i == 0) return false;
    if (i == lexeme.size()) return true;
    if (lexeme[i] != 'e' && lexeme[i] != 'E') return false;
    int exponent = 0;
    for (++i; i < lexeme.size() && isDigit(static_cast<unsigned char>(lexeme[i])); ++i) {
        exponent = exponent * 10 + (lexeme[i] - '0');
        if (exponent > 12) return false;
    }
    for (int k = 0; k < exponent; ++k) {
        value *= 10;
        if (value > (std::int64_t(1) << 40)) return false;
    }
    return true;
}

}  // namespace

// The variable named by a designator ("v", "v(i)", "p.campo") is written: a
// value parameter so assigned becomes a local copy.
void AdaBackend::noteWrite(const std::string& designator) {
    if (sub_.symbol == nullptr) return;
    size_t end = designator.find_first_of("(.");
    std::string root = lowerAscii(designator.substr(0, end));
    if (localNames_.count(root)) sub_.written.insert(root);
}

bool AdaBackend::isAnonymousArray(const std::string& designator) const {
    std::string name = lowerAscii(designator);
    if (sub_.symbol != nullptr && localNames_.count(name)) return anonymousArrays_[1].count(name) != 0;
    return anonymousArrays_[0].count(name) != 0;
}

// A cadena parameter lives in storage whose length is not its declared one (the
// caller's variable, or a copy long enough for the argument).
bool AdaBackend::hasDynamicStorage(const std::string& designator, const TypeDescriptor& type) const {
    return type.kind == TY_CADENA && sub_.symbol != nullptr && isParameterName(designator);
}

// A cadena keeps at most its declared length (size - 1) of characters, and no
// more than the value's own size allows, followed by characters of value 0.
std::string AdaBackend::cadenaStore(const std::string& target, std::int64_t targetSize, bool dynamicStorage,
                                    const ExprResult& value) {
    usesStrings_ = true;
    std::string text = valueText(value);
    std::int64_t keep = std::min(targetSize, value.type.size) - 1;
    std::string nul = kNul;
    if (dynamicStorage) {
        std::string length = target + "'Length";
        return "Head(Head(" + text + ", Integer'Min(" + std::to_string(keep) + ", " + length + " - 1), " + nul +
               "), " + length + ", " + nul + ")";
    }
    bool fits = value.type.size <= targetSize &&
                (value.isLiteral || (value.isVariable && !hasDynamicStorage(value.text, value.type)));
    std::string size = std::to_string(targetSize);
    if (fits) return "Head(" + text + ", " + size + ", " + nul + ")";
    if (keep == targetSize - 1) return "Head(" + text + ", " + std::to_string(keep) + ", " + nul + ") & " + nul;
    return "Head(Head(" + text + ", " + std::to_string(keep) + ", " + nul + "), " + size + ", " + nul + ")";
}

// Element by element, for arrays whose Ada types differ (an array written in
// place in a declaration has a type of its own; entero and real elements mix).
std::string AdaBackend::copyArray(int depth, const std::string& target, const TypeDescriptor& targetType,
                                  const std::string& source, const TypeDescriptor& sourceType, int loopLevel) {
    TypeDescriptor t = resolved(targetType), s = resolved(sourceType);
    int dims = t.dimCount();
    std::string indexes;
    std::string text;
    for (int k = 1; k <= dims; ++k) {
        std::string var = "Xemo_I" + std::to_string(loopLevel + k);
        indexes += (k > 1 ? ", " : "") + var;
        text += ind(depth + k - 1) + "for " + var + " in " + target + "'Range(" + std::to_string(k) + ") loop\n";
    }
    std::string targetElement = target + "(" + indexes + ")";
    std::string sourceElement = source + "(" + indexes + ")";
    TypeDescriptor te = resolved(*t.elementType), se = resolved(*s.elementType);
    int inner = depth + dims;
    if (te.kind == TY_ARREGLO && typeKey(te) != typeKey(se)) {
        text += copyArray(inner, targetElement, te, sourceElement, se, loopLevel + dims);
    } else {
        ExprResult element;
        element.isVariable = 1;
        element.text = sourceElement;
        element.type = se;
        text += assignValue(inner, targetElement, te, false, false, element);
    }
    for (int k = dims; k >= 1; --k) text += ind(depth + k - 1) + "end loop;\n";
    return text;
}

std::string AdaBackend::assignValue(int depth, const std::string& target, const TypeDescriptor& targetType,
                                    bool targetAnonymous, bool dynamicStorage, const ExprResult& value) {
    const std::string I = ind(depth);
    TypeDescriptor t = resolved(targetType);
    switch (t.kind) {
    case TY_CADENA: return I + target + " := " + cadenaStore(target, t.size, dynamicStorage, value) + ";\n";
    case TY_ARREGLO: {
        bool sameType = !targetAnonymous && !(value.isVariable && isAnonymousArray(value.text)) &&
                        typeKey(t) == typeKey(value.type);
        if (sameType) return I + target + " := " + value.text + ";\n";
        if (value.isVariable) return copyArray(depth, target, t, value.text, value.type, 0);
        // A computed array is held once, then copied.
        return I + "declare\n" + ind(depth + 1) + "Xemo_Valor : constant " + subtypeMark(value.type) + " := " +
               value.text + ";\n" + I + "begin\n" + copyArray(depth + 1, target, t, "Xemo_Valor", value.type, 0) +
               I + "end;\n";
    }
    case TY_ARCHIVO:
        // Typed files of other element types convert to each other, sharing the stream.
        if (t.fileMode == FILE_TIPADO && typeKey(t) != typeKey(value.type))
            return I + target + " := " + adaTypeName(t) + "(" + value.text + ");\n";
        return I + target + " := " + value.text + ";\n";
    default: return I + target + " := " + convertedValue(value, t) + ";\n";
    }
}

// V := E, converting numbers (towards zero, as C does) and storing texts.
std::string AdaBackend::assignment(int depth, const VarRef& target, const ExprResult& value) {
    noteWrite(target.text);
    return assignValue(depth, target.text, target.type, isAnonymousArray(target.text),
                       hasDynamicStorage(target.text, target.type), value);
}

std::string AdaBackend::ifStatement(int depth, const ExprResult& cond, const std::string& thenBody, bool hasElse,
                                    const std::string& elseBody) {
    const std::string I = ind(depth);
    std::string text = I + "if " + valueText(cond) + " then\n";
    text.reserve(text.size() + thenBody.size() + elseBody.size() + 4 * I.size() + 32);
    appendOrNull(text, thenBody, depth + 1);
    if (hasElse) {
        text += I + "else\n";
        appendOrNull(text, elseBody, depth + 1);
    }
    text += I + "end if;\n";
    return text;
}

// case V is, with a "when others" choice always; an if chain when Ada's case
// cannot take the labels (a real selector, labels that overlap).
std::string AdaBackend::caseStatement(int depth, const VarRef& selector, const std::vector<CaseGroup>& groups,
                                      bool hasElse, const std::string& elseBody) {
    bool isChar = selector.type.kind == TY_CARACTER;
    bool useCase = selector.type.kind != TY_REAL;
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    for (const CaseGroup& group : groups) {
        for (const CaseLabel& label : group.labels) {
            std::int64_t low = 0, high = 0;
            if (isChar) {
                low = static_cast<unsigned char>(label.low.empty() ? 0 : label.low[0]);
                high = label.isRange ? static_cast<unsigned char>(label.high.empty() ? 0 : label.high[0]) : low;
            } else if (useCase) {
                useCase = literalValue(label.low, low) && (!label.isRange || literalValue(label.high, high));
                if (!label.isRange) high = low;
            }
            if (low <= high) ranges.emplace_back(low, high);
        }
    }
    std::sort(ranges.begin(), ranges.end());
    for (size_t i = 1; useCase && i < ranges.size(); ++i)
        if (ranges[i].first <= ranges[i - 1].second) useCase = false;
    if (!useCase) return caseChain(depth, selector, groups, hasElse, elseBody);

    auto value = [&](const std::string& lexeme) { return isChar ? charLiteral(lexeme) : literalText(TK_INT_LIT, lexeme); };
    const std::string I = ind(depth), I1 = ind(depth + 1), I2 = ind(depth + 2);
    std::string text = I + "case " + selector.text + " is\n";
    for (const CaseGroup& group : groups) {
        std::string choices;
        for (size_t i = 0; i < group.labels.size(); ++i) {
            const CaseLabel& label = group.labels[i];
            choices += (i ? "|" : "") + value(label.low);
            if (label.isRange) choices += " .. " + value(label.high);
        }
        text += I1 + "when " + choices + " =>\n";
        appendOrNull(text, group.body, depth + 2);
    }
    text += I1 + "when others =>\n";
    if (hasElse) appendOrNull(text, elseBody, depth + 2);
    else text += I2 + "null;\n";
    text += I + "end case;\n";
    return text;
}

std::string AdaBackend::caseChain(int depth, const VarRef& selector, const std::vector<CaseGroup>& groups,
                                  bool hasElse, const std::string& elseBody) {
    int kind = selector.type.kind;
    const std::string& V = selector.text;
    auto value = [&](const std::string& lexeme) {
        if (kind == TY_CARACTER) return charLiteral(lexeme);
        if (kind == TY_REAL) return literalText(TK_REAL_LIT, lexeme);
        return literalText(TK_INT_LIT, lexeme);
    };
    const std::string I = ind(depth);
    std::string text;
    for (size_t g = 0; g < groups.size(); ++g) {
        std::string cond;
        for (size_t i = 0; i < groups[g].labels.size(); ++i) {
            const CaseLabel& label = groups[g].labels[i];
            if (i > 0) cond += " or ";
            if (label.isRange)
                cond += "(" + V + " >= " + value(label.low) + " and " + V + " <= " + value(label.high) + ")";
            else
                cond += V + " = " + value(label.low);
        }
        text += I + (g == 0 ? "if " : "elsif ") + cond + " then\n";
        appendOrNull(text, dedented(groups[g].body), depth + 1);
    }
    if (hasElse) {
        text += I + "else\n";
        appendOrNull(text, dedented(elseBody), depth + 1);
    }
    text += I + "end if;\n";
    return text;
}

std::string AdaBackend::whileStatement(int depth, const ExprResult& cond, const std::string& body) {
    const std::string I = ind(depth);
    std::string text = I + "while " + valueText(cond) + " loop\n";
    text.reserve(text.size() + body.size() + 2 * I.size() + 32);
    appendOrNull(text, body, depth + 1);
    text += I + "end loop;\n";
    return text;
}

std::string AdaBackend::repeatStatement(int depth, const std::string& body, const ExprResult& cond) {
    const std::string I = ind(depth);
    std::string exit = ind(depth + 1) + "exit when " + valueText(cond) + ";\n" + I + "end loop;\n";
    std::string text;
    text.reserve(I.size() + 5 + body.size() + exit.size());
    ((text += I) += "loop\n") += body;
    text += exit;
    return text;
}

// para is a loop on an ordinary variable: the body may assign it, the end is
// evaluated at every turn and the variable keeps its last value afterwards, so
// it is written as the assignments and the test it stands for. At the largest
// Integer the count stops, where one more would overflow.
std::string AdaBackend::forStatement(int depth, const VarRef& var, const ExprResult& from, const ExprResult& to,
                                     const std::string& body) {
    noteWrite(var.text);
    const std::string I = ind(depth);
    const std::string I1 = ind(depth + 1);
    const std::string& V = var.text;
    std::string test = to.type.kind == TY_REAL ? "Float(" + V + ") <= " + valueText(to) : V + " <= " + asInteger(to);
    std::string text = I + V + " := " + asInteger(from) + ";\n" + I + "while " + test + " loop\n";
    std::string end = I1 + "exit when " + V + " = Integer'Last;\n" + I1 + V + " := " + V + " + 1;\n" + I + "end loop;\n";
    text.reserve(text.size() + body.size() + end.size());
    text += body;
    text += end;
    return text;
}

std::string AdaBackend::readConsole(int depth, const VarRef& target) {
    noteWrite(target.text);
    const std::string I = ind(depth);
    const std::string& V = target.text;
    switch (target.type.kind) {
    case TY_ENTERO:
        usesIntegerIO_ = true;
        consoleReads_ |= READ_INTEGER;
        return I + "Get(" + V + ");\n";
    case TY_REAL:
        usesFloatIO_ = true;
        consoleReads_ |= READ_REAL;
        return I + "Get(" + V + ");\n";
    case TY_CARACTER:
        consoleReads_ |= READ_CHARACTER;
        return I + "Get(" + V + ");\n";
    case TY_BOOLEANO:
        consoleReads_ |= READ_BOOLEAN;
        return I + "Get(" + V + ");\n";
    default:
        // The declared size, for a parameter whose storage is the caller's.
        consoleReads_ |= READ_CADENA;
        return I + "Get_Line(" + V + ", " + std::to_string(target.type.size) + ");\n";
    }
}

// Text of ASCII characters only.
static bool isAscii(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

// One Put per value: enteros without padding, reals with six decimals,
// booleanos as VERDADERO or FALSO. A caracter or cadena that may hold letters
// beyond ASCII goes through the kit's Put (see kitRenamings).
std::string AdaBackend::writeConsole(int depth, const std::vector<ExprResult>& values) {
    const std::string I = ind(depth);
    std::string text;
    for (const ExprResult& v : values) {
        std::string E = valueText(v);
        switch (v.type.kind) {
        case TY_ENTERO:
            usesIntegerIO_ = true;
            text += I + "Put(" + E + ", 0);\n";
            break;
        case TY_REAL:
            usesFloatIO_ = true;
            text += I + "Put(" + E + ", 0, 6, 0);\n";
            break;
        case TY_BOOLEANO: text += I + "Put(if " + E + " then \"VERDADERO\" else \"FALSO\");\n"; break;
        default:
            if (!v.isLiteral || !isAscii(v.text)) consoleWrites_ |= v.type.kind == TY_CARACTER ? WRITE_CHARACTER : WRITE_CADENA;
            text += I + "Put(" + E + ");\n";
            break;
        }
    }
    return text;
}

std::string AdaBackend::returnStatement(int depth, const SubprogramSymbol& sub, const ExprResult* value) {
    const std::string I = ind(depth);
    if (value == nullptr) return I + "return;\n";
    TypeDescriptor result = resolved(*sub.resultType);
    std::string X;
    if (result.kind == TY_ARREGLO && value->isVariable && isAnonymousArray(value->text))
        X = subtypeMark(*sub.resultType) + "(" + value->text + ")";
    else
        X = convertedValue(*value, result);
    return I + "return (" + X + ");\n";
}

// Text files open with the modes of the C library ("r", "w", "r+", "w+"); typed
// files for writing are created when they do not exist and kept when they do.
std::string AdaBackend::openFile(int depth, const ExprResult& fileName, const VarRef& file, OpenMode mode) {
    noteWrite(file.text);
    const char* m = "In_File";
    switch (mode) {
    case OpenMode::Default:
    case OpenMode::Read: m = "In_File"; break;
    case OpenMode::Write: m = "Out_File"; break;
    case OpenMode::ReadWrite: m = "InOut_File"; break;
    case OpenMode::WriteRead: m = "OutIn_File"; break;
    }
    return ind(depth) + "Open(" + file.text + ", " + m + ", " + valueText(fileName) + ");\n";
}

std::string AdaBackend::closeFile(int depth, const VarRef& file) {
    noteWrite(file.text);
    return ind(depth) + "Close(" + file.text + ");\n";
}

std::string AdaBackend::readFile(int depth, const VarRef& file, const VarRef& target) {
    if (file.type.isTypedFile()) return typedFileRead(depth, file, target);
    noteWrite(target.text);
    const std::string I = ind(depth);
    if (target.type.kind == TY_CADENA)
        return I + "Get_Line(" + file.text + ", " + target.text + ", " + std::to_string(target.type.size) + ");\n";
    return I + "Get(" + file.text + ", " + target.text + ");\n";
}

// A record of the file's element type is read into the variable, or into a
// temporary and converted like an assignment when the variable's type differs.
std::string AdaBackend::typedFileRead(int depth, const VarRef& file, const VarRef& target) {
    noteWrite(target.text);
    const std::string I = ind(depth);
    const TypeDescriptor& element = *file.type.fileElementType;
    bool anonymous = isAnonymousArray(target.text);
    bool dynamic = hasDynamicStorage(target.text, target.type);
    if (typeKey(element) == typeKey(target.type) && !dynamic) {
        std::string V = anonymous ? subtypeMark(resolved(element)) + "(" + target.text + ")" : target.text;
        return I + "Read(" + file.text + ", " + V + ");\n";
    }
    ExprResult record;
    record.isVariable = 1;
    record.text = "Xemo_Registro";
    record.type = resolved(element);
    return I + "declare\n" + ind(depth + 1) + "Xemo_Registro : " + subtypeMark(resolved(element)) + ";\n" + I +
           "begin\n" + ind(depth + 1) + "Read(" + file.text + ", Xemo_Registro);\n" +
           assignValue(depth + 1, target.text, target.type, anonymous, dynamic, record) + I + "end;\n";
}

std::string AdaBackend::writeFile(int depth, const VarRef& file, const ExprResult& value) {
    if (file.type.isTypedFile()) return typedFileWrite(depth, file, value);
    return ind(depth) + "Put(" + file.text + ", " + valueText(value) + ");\n";
}

// One record with the representation of the file's element type.
std::string AdaBackend::typedFileWrite(int depth, const VarRef& file, const ExprResult& value) {
    const std::string I = ind(depth);
    const std::string& F = file.text;
    TypeDescriptor element = resolved(*file.type.fileElementType);
    if (element.kind == TY_CADENA) {
        if (value.isVariable && value.type.size == element.size && !hasDynamicStorage(value.text, value.type))
            return I + "Write(" + F + ", " + value.text + ");\n";
        usesStrings_ = true;
        return I + "Write(" + F + ", Head(" + valueText(value) + ", " + std::to_string(element.size - 1) + ", " +
               kNul + ") & " + kNul + ");\n";
    }
    if (element.kind == TY_ARREGLO) {
        if (typeKey(element) != typeKey(value.type) || !value.isVariable) {
            ExprResult record;
            record.isVariable = 1;
            record.text = "Xemo_Registro";
            record.type = element;
            return I + "declare\n" + ind(depth + 1) + "Xemo_Registro : " + subtypeMark(element) + ";\n" + I +
                   "begin\n" + assignValue(depth + 1, "Xemo_Registro", element, false, false, value) +
                   ind(depth + 1) + "Write(" + F + ", Xemo_Registro);\n" + I + "end;\n";
        }
        if (isAnonymousArray(value.text)) return I + "Write(" + F + ", " + subtypeMark(element) + "(" + value.text + "));\n";
    }
    return I + "Write(" + F + ", " + convertedValue(value, element) + ");\n";
}

// A function called by llamar: Ada calls functions only inside expressions, so
// its result is held and dropped.
std::string AdaBackend::callStatement(int depth, const std::string& callText) {
    const std::string I = ind(depth);
    if (functionStatement_ == nullptr) return I + callText + ";\n";
    const SubprogramSymbol* function = functionStatement_;
    functionStatement_ = nullptr;
    return I + "declare\n" + ind(depth + 1) + "Xemo_Resultado : constant " + parameterTypeName(*function->resultType) +
           " := " + callText + ";\n" + I + "begin\n" + ind(depth + 1) + "null;\n" + I + "end;\n";
}

}  // namespace ada
