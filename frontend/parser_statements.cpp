// Blocks, the statement list and every statement.

#include "frontend/parser.h"

namespace frontend {

namespace {

bool startsStatement(int token) {
    switch (token) {
    case TK_IDENT: case TK_SI: case TK_MIENTRAS: case TK_PARA: case TK_LLAMAR:
    case TK_LEA: case TK_ESCRIBA: case TK_RETORNE: case TK_ABRIR: case TK_CERRAR:
    case TK_LEER: case TK_ESCRIBIR: case TK_REPITA: case TK_CASO:
        return true;
    default:
        return false;
    }
}

}  // namespace

// block -> inicio {NL} statements fin
std::string Parser::translateBlock(int depth) {
    expect(TK_INICIO, 32);
    skipNewlines();
    std::string text = translateStatementList(depth);
    expect(TK_FIN, 33);
    next();
    return text;
}

// statements -> { statement NL {NL} }
std::string Parser::translateStatementList(int depth) {
    std::string text;
    while (startsStatement(token_)) {
        // The first statement's text becomes the list's, uncopied.
        if (text.empty()) text = translateStatement(depth);
        else text += translateStatement(depth);
        expect(TK_NEWLINE, 1);
        skipNewlines();
    }
    backend_.statementListEnd(depth);
    return text;
}

std::string Parser::translateStatement(int depth) {
    NestingGuard guard(*this);
    statementLine_ = scanner_.line;
    // A statement nested in another (the body of a si) has uses of its own.
    StatementUses outer;
    std::swap(outer, uses_);
    std::string text = translateStatementOfKind(depth);
    uses_ = std::move(outer);
    return text;
}

std::string Parser::translateStatementOfKind(int depth) {
    switch (token_) {
    case TK_IDENT: return translateAssignment(depth);
    case TK_SI: return translateSi(depth);
    case TK_MIENTRAS: return translateMientras(depth);
    case TK_PARA: return translatePara(depth);
    case TK_LLAMAR: return translateLlamar(depth);
    case TK_LEA: return translateLea(depth);
    case TK_ESCRIBA: return translateEscriba(depth);
    case TK_RETORNE: return translateRetorne(depth);
    case TK_ABRIR: return translateAbrir(depth);
    case TK_CERRAR: return translateCerrar(depth);
    case TK_LEER: return translateLeer(depth);
    case TK_ESCRIBIR: return translateEscribir(depth);
    case TK_REPITA: return translateRepita(depth);
    case TK_CASO: return translateCaso(depth);
    default: error(46);
    }
}

// The name of a statement's variable, then its selectors; `written`: the
// statement changes it.
VarRef Parser::readTargetVariable(bool written, bool inStatement) {
    expect(TK_IDENT, 2);
    std::string name = scanner_.lexeme;
    next();
    const VariableSymbol* var = findVisibleVariable(name);
    if (var == nullptr) error(22, name);
    if (written) noteWritten(var);
    return parseVariableRef(*var, inStatement);
}

// assignment -> varref "<-" expression
std::string Parser::translateAssignment(int depth) {
    // The assigned variable itself is written after the value is computed, in
    // both builds: a funcion in the value may change it (x <- f(x)).
    VarRef target = readTargetVariable(true, false);
    expect(TK_ASSIGN, 34);
    next();
    ExprResult value = parseExpression();
    if (!compatible(target.type, value.type)) error(35);
    return backend_.assignment(depth, target, value);
}

// si -> si expression entonces {NL} statements [sino {NL} statements] fin si
std::string Parser::translateSi(int depth) {
    next();
    ExprResult cond = parseExpression();
    if (cond.type.kind != TY_BOOLEANO) error(36);
    expect(TK_ENTONCES, 37);
    skipNewlines();
    std::string thenBody = translateStatementList(depth + 1);
    std::string elseBody;
    bool hasElse = token_ == TK_SINO;
    if (hasElse) {
        skipNewlines();
        elseBody = translateStatementList(depth + 1);
    }
    expect(TK_FIN_SI, 38);
    next();
    return backend_.ifStatement(depth, cond, thenBody, hasElse, elseBody);
}

// caso -> caso varref {NL} group {group} [sino ":" {NL} statements] fin caso
// group -> label {"," label} ":" {NL} statements
std::string Parser::translateCaso(int depth) {
    next();
    VarRef selector = readTargetVariable(false);
    int kind = selector.type.kind;
    if (kind != TY_ENTERO && kind != TY_REAL && kind != TY_CARACTER) error(39);
    skipNewlines();
    int bodyDepth = backend_.caseBodyDepth(depth);
    std::vector<CaseGroup> groups;
    bool hasElse = false;
    std::string elseBody;
    for (;;) {
        CaseGroup group;
        group.labels.push_back(translateCaseLabel(kind));
        while (token_ == TK_COMMA) {
            next();
            group.labels.push_back(translateCaseLabel(kind));
        }
        expect(TK_COLON, 15);
        skipNewlines();
        group.body = translateStatementList(bodyDepth);
        groups.push_back(std::move(group));
        if (token_ == TK_SINO) {
            next();
            expect(TK_COLON, 15);
            skipNewlines();
            hasElse = true;
            elseBody = translateStatementList(bodyDepth);
            expect(TK_FIN_CASO, 40);
            break;
        }
        if (token_ == TK_FIN_CASO) break;
    }
    next();
    return backend_.caseStatement(depth, selector, groups, hasElse, elseBody);
}

// label -> literal ["->" literal], literals of the selector's kind
CaseLabel Parser::translateCaseLabel(int selectorKind) {
    int literal = selectorKind == TY_ENTERO ? TK_INT_LIT : selectorKind == TY_REAL ? TK_REAL_LIT : TK_CHAR_LIT;
    CaseLabel label;
    expect(literal, 17);
    if (literal != TK_CHAR_LIT) checkNumberLiteral();
    label.low = scanner_.lexeme;
    next();
    if (token_ == TK_ARROW) {
        next();
        expect(literal, 17);
        if (literal != TK_CHAR_LIT) checkNumberLiteral();
        label.high = scanner_.lexeme;
        label.isRange = true;
        next();
    }
    return label;
}

// mientras -> mientras expression haga {NL} statements fin mientras
std::string Parser::translateMientras(int depth) {
    next();
    ExprResult cond = parseExpression();
    if (cond.type.kind != TY_BOOLEANO) error(41);
    expect(TK_HAGA, 42);
    skipNewlines();
    std::string body = translateStatementList(depth + 1);
    expect(TK_FIN_MIENTRAS, 43);
    next();
    return backend_.whileStatement(depth, cond, body);
}

// repita -> repita {NL} statements hasta expression
std::string Parser::translateRepita(int depth) {
    skipNewlines();
    std::string body = translateStatementList(depth + 1);
    expect(TK_HASTA, 44);
    next();
    ExprResult cond = parseExpression();
    if (cond.type.kind != TY_BOOLEANO) error(45);
    return backend_.repeatStatement(depth, body, cond);
}

// para -> para varref "<-" expression hasta expression haga {NL} statements fin para
std::string Parser::translatePara(int depth) {
    next();
    VarRef var = readTargetVariable();
    if (var.type.kind != TY_ENTERO) error(47);
    expect(TK_ASSIGN, 34);
    next();
    ExprResult from = parseExpression();
    expect(TK_HASTA, 44);
    next();
    ExprResult to = parseExpression();
    expect(TK_HAGA, 42);
    skipNewlines();
    std::string body = translateStatementList(depth + 1);
    expect(TK_FIN_PARA, 49);
    next();
    return backend_.forStatement(depth, var, from, to, body);
}

// lea -> lea varref {"," varref}
std::string Parser::translateLea(int depth) {
    std::string text;
    noteEffect();
    next();
    for (;;) {
        VarRef target = readTargetVariable();
        if (target.type.kind < TY_ENTERO || target.type.kind > TY_CADENA) error(50);
        text += backend_.readConsole(depth, target);
        if (token_ != TK_COMMA) return text;
        next();
    }
}

// escriba -> escriba expression {"," expression}
std::string Parser::translateEscriba(int depth) {
    std::vector<ExprResult> values;
    values.reserve(4);
    noteEffect();
    next();
    for (;;) {
        // The values are computed and written one after the other: a funcion in
        // one may change a variable the next one names.
        uses_ = StatementUses();
        ExprResult value = parseExpression();
        int kind = value.type.kind;
        if (kind == TY_ARREGLO || kind == TY_REGISTRO || kind == TY_ARCHIVO) error(51);
        values.push_back(std::move(value));
        if (token_ != TK_COMMA) break;
        next();
    }
    return backend_.writeConsole(depth, values);
}

// retorne -> retorne [expression]
std::string Parser::translateRetorne(int depth) {
    if (currentSubprogram_ == nullptr) error(52);
    const SubprogramSymbol& sub = *currentSubprogram_;
    returnSeen_ = true;
    next();
    if (token_ == TK_NEWLINE) {
        if (sub.isFunction()) error(53);
        return backend_.returnStatement(depth, sub, nullptr);
    }
    ExprResult value = parseExpression();
    if (!sub.isFunction()) error(54);
    if (!compatible(value.type, *sub.resultType)) error(55);
    return backend_.returnStatement(depth, sub, &value);
}

// The file variable of a file statement.
VarRef Parser::readFileVariable() {
    expect(TK_IDENT, 2);
    std::string name = scanner_.lexeme;
    next();
    VarRef file = parseVariableRef(name);
    if (file.type.kind != TY_ARCHIVO) error(57, name);
    return file;
}

// abrir -> abrir expression como varref [para mode ["," mode]]
std::string Parser::translateAbrir(int depth) {
    noteEffect();
    next();
    ExprResult fileName = parseExpression();
    if (fileName.type.kind != TY_CADENA) error(17);
    expect(TK_COMO, 56);
    next();
    VarRef file = readFileVariable();
    OpenMode mode = OpenMode::Default;
    if (token_ == TK_PARA) {
        next();
        if (token_ == TK_LECTURA) mode = OpenMode::Read;
        else if (token_ == TK_ESCRITURA) mode = OpenMode::Write;
        else error(58);
        next();
        if (token_ == TK_COMMA) {
            next();
            if (token_ != TK_LECTURA && token_ != TK_ESCRITURA) error(58);
            bool repeated = (token_ == TK_LECTURA) == (mode == OpenMode::Read);
            if (repeated) error(59);
            mode = mode == OpenMode::Read ? OpenMode::ReadWrite : OpenMode::WriteRead;
            next();
        }
    }
    return backend_.openFile(depth, fileName, file, mode);
}

// cerrar -> cerrar varref
std::string Parser::translateCerrar(int depth) {
    noteEffect();
    next();
    VarRef file = readFileVariable();
    return backend_.closeFile(depth, file);
}

// leer -> leer varref separator varref
std::string Parser::translateLeer(int depth) {
    noteEffect();
    next();
    VarRef file = readFileVariable();
    next();  // the separator, written as a comma, is not examined
    VarRef target = readTargetVariable();
    if (file.type.isTypedFile()) {
        if (!compatible(target.type, *file.type.fileElementType)) error(61);
    } else if (target.type.kind < TY_ENTERO || target.type.kind > TY_CADENA) {
        error(50);
    }
    return backend_.readFile(depth, file, target);
}

// escribir -> escribir varref separator expression
std::string Parser::translateEscribir(int depth) {
    noteEffect();
    next();
    VarRef file = readFileVariable();
    next();  // the separator
    ExprResult value = parseExpression();
    if (file.type.isTypedFile()) {
        if (!compatible(value.type, *file.type.fileElementType)) error(61);
    } else if (value.type.kind < TY_ENTERO || value.type.kind > TY_CADENA) {
        error(51);
    }
    return backend_.writeFile(depth, file, value);
}

// llamar -> llamar IDENT ["(" arguments ")"]
std::string Parser::translateLlamar(int depth) {
    next();
    std::string writtenName = scanner_.lexeme;
    const SubprogramSymbol* sub = symbols_.lookupSubprogram(writtenName);
    if (sub == nullptr) error(19, writtenName);
    next();
    CallArguments args = parseCallArguments(*sub);
    constructLine_ = statementLine_;
    std::string call = sub->isBuiltin ? backend_.builtinCall(*sub, args) : backend_.userCall(*sub, writtenName, args, false);
    return backend_.callStatement(depth, call);
}

}  // namespace frontend
