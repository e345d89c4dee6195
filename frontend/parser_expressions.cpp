// Expressions (five levels), variable references and calls.

#include <algorithm>

#include "frontend/parser.h"

namespace frontend {

namespace {

bool startsArgument(int token) {
    switch (token) {
    case TK_IDENT: case TK_INT_LIT: case TK_REAL_LIT: case TK_LPAREN: case TK_ADDOP:
    case TK_NO: case TK_STRING_LIT: case TK_CHAR_LIT: case TK_VERDADERO: case TK_FALSO:
        return true;
    default:
        return false;
    }
}

bool isKind(const TypeDescriptor& t, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (t.kind == k) return true;
    return false;
}

// An operator as the back ends receive it: lower-cased, from a table of texts
// made once, so reading an operator builds no text.
const std::string& operatorText(const std::string& lexeme) {
    static const std::string texts[] = {"+", "-", "o", "*", "/", "y", "div", "mod",
                                        "=", "<>", "<", "<=", ">", ">="};
    switch (toLowerAscii(lexeme[0])) {
    case '+': return texts[0];
    case '-': return texts[1];
    case 'o': return texts[2];
    case '*': return texts[3];
    case '/': return texts[4];
    case 'y': return texts[5];
    case 'd': return texts[6];
    case 'm': return texts[7];
    case '=': return texts[8];
    case '<': return lexeme.size() == 1 ? texts[10] : lexeme[1] == '>' ? texts[9] : texts[11];
    default: return lexeme.size() == 1 ? texts[12] : texts[13];
    }
}

// An operand's part in what the order of evaluation can show of the whole.
template <class Whole>
void joinOrderFacts(Whole& whole, const ExprResult& part) {
    whole.hasEffect |= part.hasEffect;
    whole.mayStop |= part.mayStop;
}

}  // namespace

// expression -> additive [relop additive]
ExprResult Parser::parseExpression() {
    NestingGuard guard(*this);
    ExprResult left = parseAdditive();
    if (token_ != TK_RELOP) return left;
    const std::string& op = operatorText(scanner_.lexeme);
    next();
    ExprResult right = parseAdditive();
    if (!compatible(left.type, right.type)) error(17);
    if (!isKind(left.type, {TY_ENTERO, TY_REAL, TY_CARACTER, TY_BOOLEANO, TY_CADENA})) error(18);
    joinOrderFacts(left, right);
    backend_.relational(op, left, right);
    left.type.setSimple(TY_BOOLEANO, 1);
    left.isVariable = 0;
    left.isLiteral = 0;
    return left;
}

// additive -> multiplicative {("+" | "-" | o) multiplicative}
ExprResult Parser::parseAdditive() {
    ExprResult acc = parseMultiplicative();
    while (token_ == TK_ADDOP || token_ == TK_O) {
        const std::string& op = operatorText(scanner_.lexeme);
        const char o = op[0];  // '+', '-' or 'o'
        int opLine = scanner_.line;
        next();
        ExprResult right = parseMultiplicative();
        if (!compatible(acc.type, right.type)) error(17);
        int kind = acc.type.kind;
        if (!isKind(acc.type, {TY_ENTERO, TY_REAL, TY_BOOLEANO, TY_CADENA})) error(18);
        if ((o == 'o' || o == '-') && kind == TY_CADENA) error(18);
        if ((o == '+' || o == '-') && kind == TY_BOOLEANO) error(18);
        if (o == 'o' && (kind == TY_REAL || right.type.kind == TY_REAL)) error(18);

        bool literalJoin = false;
        joinOrderFacts(acc, right);
        if (kind == TY_CADENA) {
            literalJoin = acc.isLiteral && right.isLiteral;
            backend_.concatenation(acc, right);
            acc.type.size += right.type.size - 1;
        } else {
            bool real = kind == TY_REAL || right.type.kind == TY_REAL;
            constructLine_ = opLine;
            backend_.additive(op, acc, right);
            if (kind == TY_BOOLEANO) acc.type.setSimple(TY_BOOLEANO, 1);
            else if (real) acc.type.setSimple(TY_REAL, 4);
        }
        acc.isVariable = 0;
        acc.isLiteral = literalJoin ? 1 : 0;
    }
    acc.joinOpenings();
    return acc;
}

// multiplicative -> power {("*" | "/" | y | div | mod) power}
ExprResult Parser::parseMultiplicative() {
    ExprResult acc = parsePower();
    while (token_ == TK_MULOP) {
        const std::string& op = operatorText(scanner_.lexeme);
        const char o = op[0];  // '*', '/', 'y', 'd'iv or 'm'od
        int opLine = scanner_.line;
        next();
        ExprResult right = parsePower();
        if (!compatible(acc.type, right.type)) error(17);
        int kind = acc.type.kind;
        if (!isKind(acc.type, {TY_ENTERO, TY_REAL, TY_BOOLEANO})) error(18);
        if ((o == '*' || o == '/') && kind == TY_BOOLEANO) error(18);
        if ((o == 'y' || o == 'd' || o == 'm') && (kind == TY_REAL || right.type.kind == TY_REAL)) error(18);
        if ((o == 'd' || o == 'm') && kind == TY_BOOLEANO) error(18);

        bool real = kind == TY_REAL || right.type.kind == TY_REAL || o == '/';
        joinOrderFacts(acc, right);
        constructLine_ = opLine;
        backend_.multiplicative(op, acc, std::move(right));
        if (kind == TY_BOOLEANO) acc.type.setSimple(TY_BOOLEANO, 1);
        else if (real) acc.type.setSimple(TY_REAL, 4);
        acc.isVariable = 0;
        acc.isLiteral = 0;
    }
    acc.joinOpenings();
    return acc;
}

// power -> primary ["^" power]
ExprResult Parser::parsePower() {
    ExprResult left = parsePrimary();
    left.joinOpenings();
    if (token_ != TK_CARET) return left;
    NestingGuard guard(*this);
    int opLine = scanner_.line;
    next();
    ExprResult right = parsePower();
    if (!compatible(left.type, right.type)) error(17);
    if (!left.type.isNumeric()) error(18);
    bool bothEntero = left.type.kind == TY_ENTERO && right.type.kind == TY_ENTERO;
    joinOrderFacts(left, right);
    constructLine_ = opLine;
    backend_.power(left, right);
    left.joinOpenings();
    if (!bothEntero) left.type.setSimple(TY_REAL, 4);
    left.isVariable = 0;
    left.isLiteral = 0;
    return left;
}

// primary -> IDENT "(" arguments ")" | varref | ("-" | "+" | no) primary | "(" expression ")" | literal
ExprResult Parser::parsePrimary() {
    // Every way out returns `result` itself, so it is built in the caller's place.
    ExprResult result;
    switch (token_) {
    case TK_IDENT: {
        std::string name = scanner_.lexeme;
        next();
        if (token_ == TK_LPAREN) {
            result = parseFunctionCall(name);
            return result;
        }
        const VariableSymbol* var = findVisibleVariable(name);
        if (var == nullptr) error(22, name);
        if (token_ == TK_LBRACKET || token_ == TK_DOT) {
            VarRef ref = parseVariableRef(*var);
            result.text = std::move(ref.text);
            result.type = std::move(ref.type);
            result.part = std::move(ref.part);
            result.hasEffect = ref.hasEffect;
            result.mayStop = ref.mayStop;
        } else {
            // A variable without selectors, as parseVariableRef would read it.
            noteNamed(var);
            result.text = var->targetName;
            result.type = definition(var->type);
        }
        result.isVariable = 1;
        result.variable = var;
        result.precedence = result.type.kind == TY_CADENA ? 0 : 1;
        backend_.variableResult(result);
        return result;
    }
    case TK_ADDOP:
    case TK_NO: {
        NestingGuard guard(*this);
        bool isNot = token_ == TK_NO;
        bool isMinus = !isNot && scanner_.lexeme == "-";
        int opLine = scanner_.line;
        next();
        result = parsePrimary();
        result.isVariable = 0;
        if (isNot) {
            if (result.type.kind != TY_BOOLEANO) error(17);
            backend_.logicalNot(result);
        } else {
            // A leading "+" is the unary plus of numbers.
            if (!result.type.isNumeric()) error(17);
            constructLine_ = opLine;
            if (isMinus) backend_.negate(result);
            else backend_.unaryPlus(result);
        }
        return result;
    }
    case TK_LPAREN:
        next();
        result = parseExpression();
        expect(TK_RPAREN, 16);
        next();
        return result;
    case TK_INT_LIT:
        checkNumberLiteral();
        result.type.setSimple(TY_ENTERO, 4);
        break;
    case TK_REAL_LIT:
        checkNumberLiteral();
        result.type.setSimple(TY_REAL, 4);
        break;
    case TK_CHAR_LIT: result.type.setSimple(TY_CARACTER, 1); break;
    case TK_STRING_LIT:
        result.type.setSimple(TY_CADENA, static_cast<std::int64_t>(scanner_.lexeme.size()) + 1);
        result.precedence = 0;
        break;
    case TK_VERDADERO:
    case TK_FALSO: result.type.setSimple(TY_BOOLEANO, 1); break;
    default: error(21);
    }
    result.isLiteral = 1;
    result.text = backend_.literalText(token_, scanner_.lexeme);
    next();
    return result;
}

// call -> IDENT "(" arguments ")", a funcion inside an expression
ExprResult Parser::parseFunctionCall(const std::string& name) {
    const int callLine = scanner_.line;
    const SubprogramSymbol* sub = symbols_.lookupSubprogram(name);
    if (sub == nullptr) error(19, name);
    if (!sub->isFunction()) error(20, name);
    next();
    CallArguments args = parseArguments(*sub);
    expect(TK_RPAREN, 16);
    ExprResult result;
    // A built-in routine's check (a file that is not open) names the call's line.
    const int outerLine = constructLine_;
    constructLine_ = callLine;
    result.text = sub->isBuiltin ? backend_.builtinCall(*sub, args) : backend_.userCall(*sub, name, args, true);
    constructLine_ = outerLine;
    result.type = definition(*sub->resultType);
    for (const ExprResult& arg : args.results) joinOrderFacts(result, arg);
    result.mayStop |= args.mayStop;
    result.hasEffect |= sub->callHasEffects() ? 1 : 0;
    backend_.callResult(*sub, result);
    next();
    return result;
}

// Whether two compatible types hold their numbers as the same kind (entero or
// real), also in the elements of arreglos.
bool Parser::sameNumberKinds(const TypeDescriptor& a, const TypeDescriptor& b) const {
    const TypeDescriptor x = resolved(a), y = resolved(b);
    if (x.kind == TY_ARREGLO && y.kind == TY_ARREGLO && x.elementType && y.elementType)
        return sameElements(*x.elementType, *y.elementType);
    bool xNumber = x.kind == TY_ENTERO || x.kind == TY_REAL, yNumber = y.kind == TY_ENTERO || y.kind == TY_REAL;
    return !xNumber || !yNumber || x.kind == y.kind;
}

// Elements of two compatible arreglos stored alike: numbers of one kind,
// cadenas of one length.
bool Parser::sameElements(const TypeDescriptor& a, const TypeDescriptor& b) const {
    const TypeDescriptor x = resolved(a), y = resolved(b);
    if (x.kind == TY_ARREGLO && y.kind == TY_ARREGLO && x.elementType && y.elementType)
        return sameElements(*x.elementType, *y.elementType);
    if (x.kind == TY_CADENA && y.kind == TY_CADENA) return x.size == y.size;
    bool xNumber = x.kind == TY_ENTERO || x.kind == TY_REAL, yNumber = y.kind == TY_ENTERO || y.kind == TY_REAL;
    return !xNumber || !yNumber || x.kind == y.kind;
}

// arguments -> [expression {"," expression}], checked against the parameters
CallArguments Parser::parseArguments(const SubprogramSymbol& sub) {
    CallArguments args;
    args.results.reserve(sub.params.size());
    size_t count = 0;
    // The variables given to a funcion's var parameters, and where the names of
    // its arguments start among those of the statement.
    std::vector<const VariableSymbol*> changed;
    const size_t callStart = uses_.namedCount;
    if (startsArgument(token_)) {
        for (;;) {
            ExprResult arg = parseExpression();
            ++count;
            if (count <= sub.params.size()) {
                const ParamEntry& param = sub.params[count - 1];
                if (param.byReference && !arg.isVariable) error(29);
                if (!compatible(arg.type, param.type)) error(30);
                // A var parameter is the variable itself, and an arreglo is given as its
                // storage, so their numbers must be of the parameter's kind: an entero
                // variable cannot stand for a real one.
                if ((param.byReference || resolved(param.type).kind == TY_ARREGLO) &&
                    !sameNumberKinds(arg.type, param.type))
                    error(30);
                if (param.byReference) {
                    noteWritten(arg.variable);
                    if (sub.isFunction() && !sub.isBuiltin) changed.push_back(arg.variable);
                }
                backend_.appendArgument(args, arg, param, sub);
                args.results.push_back(std::move(arg));
            }
            if (token_ != TK_COMMA) break;
            next();
        }
    }
    if (count != sub.params.size()) error(31, sub.name);
    noteChangedByFunction(changed, callStart);
    noteCall(sub);
    return args;
}

// A variable the statement being read names; error 106 if a funcion called in
// it changes the variable through a var parameter.
void Parser::noteNamed(const VariableSymbol* var, bool inStatement) {
    if (inStatement) {
        if (uses_.changedByFunction.count(var)) error(ERR_VARIABLE_CHANGED_AND_USED, var->name);
        uses_.firstNamed.emplace(var, uses_.namedCount++);
    }
    if (currentSubprogram_ != nullptr && var->level == 0) currentSubprogram_->noteNamed(var);
}

// The var arguments a funcion call was given, once its arguments are read:
// error 106 if the statement names one of them before the call, outside the
// assigned variable (the two builds may read it before or after the call
// changes it). Its other arguments are read before its body runs, so they may
// name it: f(x, x + 1). A later name of it is refused by noteNamed.
void Parser::noteChangedByFunction(const std::vector<const VariableSymbol*>& changed, size_t callStart) {
    for (const VariableSymbol* var : changed) {
        auto first = uses_.firstNamed.find(var);
        if (first != uses_.firstNamed.end() && first->second < callStart)
            error(ERR_VARIABLE_CHANGED_AND_USED, var->name);
    }
    uses_.changedByFunction.insert(changed.begin(), changed.end());
}

// A variable the statement being read changes: a parameter of the subprogram
// being read, or a program variable.
void Parser::noteWritten(const VariableSymbol* var) {
    if (var == nullptr || currentSubprogram_ == nullptr) return;
    if (var->level == 0) {
        noteEffect();
        currentSubprogram_->noteWritten(var);
        return;
    }
    if (var->parameter < 0) return;
    ParamEntry& param = currentSubprogram_->params[static_cast<size_t>(var->parameter)];
    param.written = true;
    if (param.byReference) noteEffect();
}

// The subprogram being read does something a call of it shows besides its result.
void Parser::noteEffect() {
    if (currentSubprogram_ != nullptr) currentSubprogram_->hasEffects = true;
}

// A call changes what the subprogram called changes.
void Parser::noteCall(const SubprogramSymbol& sub) {
    if (currentSubprogram_ == nullptr || &sub == currentSubprogram_) return;
    if (sub.hasEffects) noteEffect();
    currentSubprogram_->noteCallee(sub);
}

// The optional argument list of llamar.
CallArguments Parser::parseCallArguments(const SubprogramSymbol& sub) {
    if (token_ != TK_LPAREN) {
        if (!sub.params.empty()) error(31, sub.name);
        noteCall(sub);
        return CallArguments();
    }
    next();
    CallArguments args = parseArguments(sub);
    expect(TK_RPAREN, 16);
    next();
    return args;
}

const VariableSymbol* Parser::findVisibleVariable(const std::string& name) const {
    const VariableSymbol* var = symbols_.lookupVariable(name, level_);
    if (var == nullptr && level_ > 0) var = symbols_.lookupVariable(name, level_ - 1);
    return var;
}

// varref -> IDENT {"[" expression {"," expression} "]"} {"." field}
VarRef Parser::parseVariableRef(const std::string& name) {
    const VariableSymbol* var = findVisibleVariable(name);
    if (var == nullptr) error(22, name);
    return parseVariableRef(*var);
}

VarRef Parser::parseVariableRef(const VariableSymbol& var, bool inStatement) {
    noteNamed(&var, inStatement);
    VarRef ref{var.targetName, definition(var.type), var.name, std::string()};
    while (token_ == TK_LBRACKET) parseIndexGroup(ref, var.name);
    while (token_ == TK_DOT) {
        next();
        parseFieldSelector(ref);
    }
    return ref;
}

// index group -> "[" expression {"," expression} "]"
void Parser::parseIndexGroup(VarRef& ref, const std::string& nameForError) {
    int kind = ref.type.kind;
    if (kind != TY_ARREGLO && kind != TY_CADENA) error(23, nameForError);
    int groupLine = scanner_.line;
    next();
    std::vector<ExprResult> indexes;
    indexes.reserve(kind == TY_ARREGLO ? static_cast<size_t>(ref.type.dimCount()) : 1);
    indexes.push_back(parseExpression());
    if (token_ == TK_COMMA) {
        if (kind == TY_CADENA) error(25);
        while (token_ == TK_COMMA) {
            next();
            indexes.push_back(parseExpression());
        }
    }
    expect(TK_RBRACKET, 8);
    if (kind == TY_ARREGLO && static_cast<int>(indexes.size()) != ref.type.dimCount()) error(25);
    next();
    for (const ExprResult& index : indexes) joinOrderFacts(ref, index);
    constructLine_ = groupLine;
    for (size_t i = 0; i < indexes.size(); ++i) {
        const ExprResult& index = indexes[i];
        bool number = index.isLiteral && index.type.kind == TY_ENTERO;
        ref.part += (i == 0 ? "[" : ",") + (number ? index.text : std::string("?"));
    }
    ref.part += "]";
    backend_.indexGroup(ref, indexes);
    if (kind == TY_ARREGLO) ref.type = definition(*ref.type.elementType);
    else ref.type.setSimple(TY_CARACTER, 1);
}

// field -> IDENT {index group}
void Parser::parseFieldSelector(VarRef& ref) {
    expect(TK_IDENT, 2);
    std::string fieldName = scanner_.lexeme;
    if (ref.type.kind != TY_REGISTRO) error(26, fieldName);
    const RecordTypeSymbol* record = symbols_.lookupRecordType(ref.type.typeName);
    const FieldEntry* field = record ? record->findField(fieldName) : nullptr;
    if (field == nullptr) error(27, fieldName, record ? record->name : ref.type.typeName);
    next();
    ref.part += "." + lowerAscii(field->name);
    backend_.fieldSelector(ref, *field);
    ref.type = definition(field->type);
    std::string nameForError = backend_.indexedFieldName(ref, *field);
    while (token_ == TK_LBRACKET) parseIndexGroup(ref, nameForError);
}

}  // namespace frontend
