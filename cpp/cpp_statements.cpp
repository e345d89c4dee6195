// C++ text of statements.

#include "cpp/translator.h"
#include "frontend/parser.h"

namespace cpp {

namespace {

std::string ind(int depth) { return Parser::indent(depth); }

// The text of a value where C++ expects one of its kind (see valueText), appended.
void appendValue(std::string& text, const ExprResult& value) {
    if (value.isLiteral && (value.type.kind == TY_CADENA || value.type.kind == TY_CARACTER))
        text += Translator::valueText(value);
    else
        text += value.text;
}

// A character as it stands inside a C++ string literal that is a cprintf format
// (a zero byte, which would end the format, travels as an argument instead).
std::string formatChar(char c) {
    switch (c) {
    case '%': return "%%%%";
    case '"': return "\\\"";
    case '\\': return "\\\\";
    default: return Translator::cadenaLiteralText(std::string(1, c));
    }
}

// The escape of a zero byte in a cadena literal's text (see cadenaLiteralText).
constexpr std::string_view kZeroEscape = "\\000";

std::string doublePercents(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '%') out += '%';
    }
    return out;
}

// A cadena literal's text joined to a cprintf format; each zero byte in it is
// a "%c" given the value 0, which the format itself could not hold.
void appendFormatText(std::string& fmt, std::string& args, const std::string& text) {
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') continue;
        // A backslash of the source is doubled; any other starts an escape.
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            ++i;
            continue;
        }
        if (text.compare(i, kZeroEscape.size(), kZeroEscape) != 0) continue;
        fmt += doublePercents(text.substr(from, i - from));
        fmt += "%%c";
        if (!args.empty()) args += ", ";
        args += "0";
        i += kZeroEscape.size() - 1;
        from = i + 1;
    }
    fmt += doublePercents(text.substr(from));
}

// The kind of the elements of an arreglo (through arreglos of arreglos).
int innermostElement(const TypeDescriptor& type) {
    const TypeDescriptor* element = &type;
    while (element->kind == TY_ARREGLO && element->elementType) element = element->elementType;
    return element->kind;
}

}  // namespace

std::string_view tabs(int n) {
    // A statement is never nested deeper than the parser's limit.
    static const std::string many(kMaxNesting + 16, '\t');
    return std::string_view(many).substr(0, n > 0 ? std::min(static_cast<size_t>(n), many.size()) : 0);
}

// assignment -> V = E, with conversions between numbers and copies of texts and aggregates
std::string Translator::assignment(int depth, const VarRef& target, const ExprResult& value) {
    const std::string_view I = tabs(depth);
    const std::string& V = target.text;
    const std::string& E = value.text;
    int t = target.type.kind, s = value.type.kind;
    if (t == s && (t == TY_ENTERO || t == TY_BOOLEANO || t == TY_REAL)) return cat(I, V, " = ", E, ";\n");
    if (t == TY_ENTERO && s == TY_REAL) {
        if (checks_) return cat(I, V, " = ", checkedEntero(E), ";\n");
        return value.isVariable ? cat(I, V, " = (int)", E, ";\n") : cat(I, V, " = (int)(", E, ");\n");
    }
    if (t == TY_REAL && s == TY_ENTERO)
        return value.isVariable ? cat(I, V, " = (float)", E, ";\n") : cat(I, V, " = (float)(", E, ");\n");
    if (t == TY_CADENA) {
        std::int64_t n = std::min(target.type.size, value.type.size);
        std::string source = value.isLiteral ? stringLiteral(E) : value.isVariable ? E : "(" + E + ").data()";
        return cat(I, "strncpy(", V, ", ", source, ", ", std::to_string(n), ");\n", I, V, "[", std::to_string(n - 1),
                   "]='\\0';\n");
    }
    if (t == TY_CARACTER) return cat(I, V, " = ", valueText(value), ";\n");
    if (t == TY_ARREGLO) {
        // Numbers of another kind are converted one by one; their bytes would mean other numbers.
        if (innermostElement(target.type) != innermostElement(value.type))
            return cat(I, "__pseudokit::copyConverted(", V, ", ", E, ");\n");
        return cat(I, "memmove(", V, ", ", E, ", ", std::to_string(cppSize(target.type)), ");\n");
    }
    // Records and files are copied as whole values (a file's value is its handle).
    return cat(I, V, " = ", E, ";\n");
}

std::string Translator::ifStatement(int depth, const ExprResult& cond, const std::string& thenBody, bool hasElse,
                                    const std::string& elseBody) {
    const std::string_view I = tabs(depth);
    if (!hasElse) return cat(I, "if (", cond.text, ") {\n", thenBody, I, "}\n");
    return cat(I, "if (", cond.text, ") {\n", thenBody, I, "}\n", I, "else {\n", elseBody, I, "}\n");
}

std::string Translator::caseStatement(int depth, const VarRef& selector, const std::vector<CaseGroup>& groups,
                                      bool hasElse, const std::string& elseBody) {
    const std::string_view I = tabs(depth);
    const std::string& V = selector.text;
    bool isChar = selector.type.kind == TY_CARACTER;
    bool isEntero = selector.type.kind == TY_ENTERO;
    auto value = [&](const std::string& lexeme) {
        return isChar ? charLiteral(lexeme) : isEntero ? decimalText(lexeme) : lexeme;
    };
    std::string text;
    for (size_t g = 0; g < groups.size(); ++g) {
        append(text, I, g == 0 ? "if (" : "else if (");
        for (size_t i = 0; i < groups[g].labels.size(); ++i) {
            const CaseLabel& label = groups[g].labels[i];
            if (i > 0) text += " || ";
            if (label.isRange)
                append(text, "(", V, " >= ", value(label.low), " && ", V, " <= ", value(label.high), ")");
            else
                append(text, V, " == ", value(label.low));
        }
        append(text, "){\n", groups[g].body, I, "}\n");
    }
    if (hasElse) append(text, I, "else {\n", elseBody, I, "}\n");
    return text;
}

std::string Translator::whileStatement(int depth, const ExprResult& cond, const std::string& body) {
    const std::string_view I = tabs(depth);
    return cat(I, "while (", cond.text, ") {\n", body, I, "}\n");
}

std::string Translator::repeatStatement(int depth, const std::string& body, const ExprResult& cond) {
    const std::string_view I = tabs(depth);
    return cat(I, "do {\n", body, I, "} while (!(", cond.text, "));\n");
}

std::string Translator::forStatement(int depth, const VarRef& var, const ExprResult& from, const ExprResult& to,
                                     const std::string& body) {
    const std::string_view I = tabs(depth);
    const std::string& V = var.text;
    std::string start;
    // A real start is made an entero through the check.
    if (checks_ && from.type.kind == TY_REAL) start = checkedEntero(from.text);
    else appendValue(start, from);
    // The end expression stands under "<=": a looser text keeps its own grouping.
    std::string end;
    if (to.binding >= 9) append(end, "(", to.text, ")");
    else appendValue(end, to);
    // At the largest entero the count stops instead of going round to the smallest,
    // where "<=" would hold again and the loop would never end.
    return cat(I, "for(", V, " = ", start, "; ", V, " <= ", end, "; ", V, "++){\n", body, I, "\tif (", V,
               " == 2147483647) break;\n", I, "}\n");
}

std::string Translator::readConsole(int depth, const VarRef& target) {
    const std::string I = ind(depth);
    const std::string& V = target.text;
    switch (target.type.kind) {
    case TY_BOOLEANO:
        // Read as a number into an int: the variable itself holds one byte.
        return I + "{ int nBoolToRead_997373 = 0; scanf(\"%%d\", &nBoolToRead_997373); " + V +
               " = nBoolToRead_997373 != 0; }\n";
    case TY_CADENA:
        // The next line the user types, cut to the variable's size; a line end left
        // behind by an earlier number is skipped, and the rest of a long line dropped.
        return I + "cin >> std::ws; cin.getline(" + V + ", " + std::to_string(target.type.size) +
               "); if (cin.fail() && !cin.eof()) { cin.clear(); cin.ignore(2147483647, '\\n'); }\n";
    default:
        return cat(I, "cin >> ", V, ";\n");
    }
}

// escriba writes its values in order, each one after those before it are
// written. The arguments of one cprintf are all evaluated, in an order C++ leaves
// open, before it writes anything: values whose order cannot show (literals,
// variables, arithmetic) share one cprintf, and a value whose order can show
// begins a cprintf of its own: one that calls a subprogram with effects, or in
// the checked build one that can stop the program. After a call with effects the
// next value begins another, so that it sees what the call did. A literal's text
// joins the format of the cprintf before it.
std::string Translator::writeConsole(int depth, const std::vector<ExprResult>& values) {
    const std::string_view I = tabs(depth);
    std::string text, fmt, args;
    auto addArg = [&](const std::string& a, std::string_view after = {}) {
        if (!args.empty()) args += ", ";
        append(args, a, after);
    };
    auto writeCprintf = [&]() {
        if (args.empty()) append(text, I, "cprintf(\"", fmt, "\");\n");
        else append(text, I, "cprintf(\"", fmt, "\", ", args, ");\n");
        fmt.clear();
        args.clear();
    };
    bool takesValues = true;  // the cprintf being built may take the next value
    for (const ExprResult& v : values) {
        const bool mergedLiteral = v.isLiteral && (v.type.kind == TY_CARACTER || v.type.kind == TY_CADENA);
        if (!mergedLiteral) {
            const bool ordered = v.hasEffect || (checks_ && v.mayStop);
            if ((ordered || !takesValues) && !(fmt.empty() && args.empty())) writeCprintf();
            takesValues = !v.hasEffect;
        }
        switch (v.type.kind) {
        case TY_ENTERO: fmt += "%%d"; addArg(v.text); break;
        case TY_REAL: fmt += "%%.10f"; addArg(v.text); break;
        case TY_CARACTER:
            if (v.isLiteral && !v.text.empty() && v.text[0] == '\0') { fmt += "%%c"; addArg("0"); }
            else if (v.isLiteral) fmt += formatChar(v.text.empty() ? ' ' : v.text[0]);
            else { fmt += "%%c"; addArg(v.text); }
            break;
        case TY_BOOLEANO: fmt += "%%s"; addArg(v.text, "==1? \"VERDADERO\":\"FALSO\""); break;
        case TY_CADENA:
            // A literal is merged into the format, where its own percent signs must stay signs.
            if (v.isLiteral) appendFormatText(fmt, args, v.text);
            else { fmt += "%%s"; addArg(v.text); }
            break;
        default: break;
        }
    }
    if (text.empty() || !fmt.empty() || !args.empty()) writeCprintf();
    return text;
}

std::string Translator::returnStatement(int depth, const SubprogramSymbol& sub, const ExprResult* value) {
    const std::string_view I = tabs(depth);
    if (value == nullptr) return cat(I, "return;\n");
    // A real returned by an entero funcion is made an entero through the check.
    if (checks_ && value->type.kind == TY_REAL && sub.isFunction() && parser_->resolved(*sub.resultType).kind == TY_ENTERO)
        return cat(I, "return (", checkedEntero(value->text), ");\n");
    return cat(I, "return (", valueText(*value), ");\n");
}

// The kit's open creates a record file opened for writing (emptying an old one)
// or for reading and writing; a computed file name is a string object.
std::string Translator::openFile(int depth, const ExprResult& fileName, const VarRef& file, OpenMode mode) {
    const std::string I = ind(depth);
    const std::string& F = file.text;
    std::string name = valueText(fileName);
    bool typed = file.type.isTypedFile();
    std::string m;
    switch (mode) {
    case OpenMode::Default:
    case OpenMode::Read: m = typed ? "_O_RDONLY" : "r"; break;
    case OpenMode::Write: m = typed ? "_O_WRONLY" : "w"; break;
    case OpenMode::ReadWrite: m = typed ? "_O_RDWR" : "r+"; break;
    case OpenMode::WriteRead: m = typed ? "_O_RDWR" : "w+"; break;
    }
    if (typed) return I + F + " = open(" + name + ", " + m + "|_O_BINARY);\n";
    return I + F + " = fopen(" + name + ", \"" + m + "\");\n";
}

std::string Translator::closeFile(int depth, const VarRef& file) {
    return ind(depth) + (file.type.isTypedFile() ? "close(" : "fclose(") + checkedFile(file.text, file.name) + ");\n";
}

// The file of a file statement where the program checks it: the kit stops the
// program when it is not open, naming the line and the variable, and names that
// line too when the statement's write fails. The first use in a statement is
// enough; the plain text is the file itself.
std::string Translator::checkedFile(const std::string& fileText, const std::string& name, bool inExpression) const {
    if (!checks_) return fileText;
    const int line = inExpression ? parser_->constructLine() : parser_->statementLine();
    return cat("__pseudokit::openFile(", fileText, ", ", std::to_string(line), ", \"", name, "\")");
}

std::string Translator::readFile(int depth, const VarRef& file, const VarRef& target) {
    const std::string I = ind(depth);
    const std::string& F = file.text;
    const std::string first = checkedFile(F, file.name);
    const std::string& V = target.text;
    if (file.type.isTypedFile()) return typedRead(depth, first, target, *file.type.fileElementType);
    switch (target.type.kind) {
    case TY_ENTERO: return I + "fscanf(" + first + ", \"%%d\", &" + V + ");\n" + I + "fgetc(" + F + ");\n";
    case TY_REAL: return I + "fscanf(" + first + ", \"%%f\", &" + V + ");\n" + I + "fgetc(" + F + ");\n";
    case TY_CARACTER: return I + "fscanf(" + first + ", \"%%c\", &" + V + ");\n" + I + "fgetc(" + F + ");\n";
    case TY_BOOLEANO: {
        std::string text = I;
        if (!boolBufferDeclared_) {
            text += "char pBuf_XEMO[15];\n" + I;
            boolBufferDeclared_ = depth;
        }
        return text + "fgets(pBuf_XEMO, 15, " + first + ");\n" + I + V +
               " = strnicmp(pBuf_XEMO, \"verdadero\", 9)==0? 1:0;\n";
    }
    default: {
        // One line: its line end is removed when it is really there, and the rest of a
        // line longer than the variable is skipped so the next read starts a new line.
        std::string n = std::to_string(target.type.size);
        return I + "if (fgets(" + V + ", " + n + ", " + first + ") == NULL) " + V + "[0] = '\\0';\n" + I +
               "if (strchr(" + V + ", '\\n') != NULL) " + V + "[strcspn(" + V + ", \"\\n\")] = '\\0'; else if (!feof(" +
               F + ")) { int cSkip_997373; while ((cSkip_997373 = fgetc(" + F +
               ")) != '\\n' && cSkip_997373 != EOF) {} }\n";
    }
    }
}

// A typed read moves one record of the file's element type into the variable.
std::string Translator::typedRead(int depth, const std::string& F, const VarRef& target, const TypeDescriptor& element) {
    const std::string I = ind(depth);
    const std::string& V = target.text;
    const TypeDescriptor& t = target.type;
    std::int64_t elementSize = cppSize(element);
    bool convertible = t.kind == TY_ENTERO || t.kind == TY_REAL || t.kind == TY_CADENA;
    if (!convertible || (t.kind == element.kind && cppSize(t) == elementSize))
        return I + "read(" + F + ", (void*)&" + V + ", " + std::to_string(elementSize) + ");\n";
    // Another number kind or another cadena length: read the record, then convert.
    std::string base, suffix;
    cppTypeName(element, base, suffix);
    std::string tmp = "recToRead_997373";
    std::string copy;
    if (t.kind == TY_CADENA) {
        // One zero byte more than a record, so the copy ends inside the buffer.
        suffix = "[" + std::to_string(elementSize + 1) + "] = {0}";
        std::string n = std::to_string(t.size);
        copy = "strncpy(" + V + ", " + tmp + ", " + n + "); " + V + "[" + std::to_string(t.size - 1) + "]='\\0';";
    } else if (checks_ && t.kind == TY_ENTERO && element.kind == TY_REAL) {
        copy = V + " = " + checkedEntero(tmp) + ";";
    } else {
        copy = V + " = (" + (t.kind == TY_ENTERO ? "int" : "float") + ")" + tmp + ";";
    }
    return I + "{ " + base + " " + tmp + suffix + "; read(" + F + ", (void*)&" + tmp + ", " +
           std::to_string(elementSize) + "); " + copy + " }\n";
}

std::string Translator::writeFile(int depth, const VarRef& file, const ExprResult& value) {
    const std::string I = ind(depth);
    const std::string F = checkedFile(file.text, file.name);
    if (file.type.isTypedFile()) return typedWrite(depth, F, value, *file.type.fileElementType);
    std::string head = I + "fprintf(" + F;
    const std::string& E = value.text;
    switch (value.type.kind) {
    case TY_ENTERO: return head + ", \"%%d\\n\", " + E + ");\n";
    case TY_REAL: return head + ", \"%%f\\n\", " + E + ");\n";
    case TY_CARACTER: return head + ", \"%%c\\n\", " + valueText(value) + ");\n";
    case TY_CADENA: return head + ", \"%%s\\n\", " + valueText(value) + ");\n";
    default: return head + ", \"%%s\\n\", " + E + "==1? \"verdadero\":\"falso\");\n";
    }
}

// A typed write always writes one record with the representation of the file's element type.
std::string Translator::typedWrite(int depth, const std::string& F, const ExprResult& value,
                                   const TypeDescriptor& element) {
    const std::string I = ind(depth);
    const std::string& E = value.text;
    int k = value.type.kind, ek = element.kind;
    bool intTemp = (k == TY_REAL && ek == TY_ENTERO) || (k == TY_ENTERO && ek != TY_REAL && !value.isVariable);
    bool floatTemp = (k == TY_ENTERO && ek == TY_REAL) || (k == TY_REAL && !value.isVariable);
    if (intTemp) {
        std::string text;
        if (!intTempDeclared_) { text = I + "int nIntToWrite_997373;"; intTempDeclared_ = depth; }
        std::string converted = checks_ && k == TY_REAL ? checkedEntero(E) : "(int)(" + E + ")";
        return text + I + "nIntToWrite_997373 = " + converted + ";\n" + I +
               "_write(" + F + ", (void*)&nIntToWrite_997373, 4);\n";
    }
    if (floatTemp) {
        std::string text;
        if (!floatTempDeclared_) { text = I + "float nFloatToWrite_997373;"; floatTempDeclared_ = depth; }
        return text + I + "nFloatToWrite_997373 = (float)(" + E + ");\n" + I +
               "_write(" + F + ", (void*)&nFloatToWrite_997373, 4);\n";
    }
    std::int64_t elementSize = cppSize(element);
    std::string size = std::to_string(elementSize);
    if (value.isVariable && cppSize(value.type) == elementSize)
        return I + "_write(" + F + ", (void*)&" + E + ", " + size + ");\n";
    // A literal, a computed value or a cadena of another length: through a record-sized copy.
    std::string tmp = "recToWrite_997373";
    if (k == TY_CADENA) {
        return I + "{ char " + tmp + "[" + size + "] = {0}; strncpy(" + tmp + ", " + cString(value) + ", " +
               std::to_string(elementSize - 1) + "); _write(" + F + ", (void*)" + tmp + ", " + size + "); }\n";
    }
    std::string base, suffix;
    cppTypeName(element, base, suffix);
    return I + "{ " + base + " " + tmp + suffix + " = " + valueText(value) + "; _write(" + F + ", (void*)&" + tmp +
           ", " + size + "); }\n";
}

// A declaration made inside a nested body is not seen after it: the next use
// declares it again in its own block.
void Translator::statementListEnd(int depth) {
    for (int* declared : {&intTempDeclared_, &floatTempDeclared_, &boolBufferDeclared_})
        if (*declared >= depth) *declared = 0;
}

std::string Translator::callStatement(int depth, const std::string& callText) {
    return cat(tabs(depth), callText, ";\n");
}

}  // namespace cpp
