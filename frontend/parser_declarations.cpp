// Program skeleton, type and variable declarations, subprograms, type specifications.

#include <algorithm>

#include "frontend/parser.h"

namespace frontend {

namespace {

// Whether a token can begin a declaration line. An identifier counts, as the name of a declared
// named or record type. Any other token ends a run of declaration lines.
bool startsDeclarationLine(int token) {
    switch (token) {
    case TK_ENTERO: case TK_REAL: case TK_CARACTER: case TK_BOOLEANO:
    case TK_CADENA: case TK_ARREGLO: case TK_IDENT:
        return true;
    default:
        return false;
    }
}

}  // namespace

// program -> {typedecl NL} {declline NL} {subprogram NL} block
void Parser::translateProgram() {
    level_ = 0;
    currentSubprogram_ = nullptr;
    // `token_` starts as TK_EOF, and `skipNewlines` reads at least once, so this reads the first
    // token and passes any blank lines before it.
    skipNewlines();
    // The back end receives the parts in source order. The program's variables are closed before
    // the subprograms, and the main block comes last.
    backend_.beginProgram();
    translateTypeDeclarations();
    translateVariableDeclarations(nullptr);
    backend_.programVariablesEnd();
    translateSubprograms();
    backend_.mainBegin();
    std::string body = translateBlock(1);
    backend_.mainEnd(body);
}

// typedecls -> { (tipo ... | registro ...) NL {NL} }
void Parser::translateTypeDeclarations() {
    // Each declaration must end its line (error 1). `skipNewlines` then steps past that line end
    // and any blank lines after it.
    while (token_ == TK_TIPO || token_ == TK_REGISTRO) {
        translateTypeDeclaration();
        expect(TK_NEWLINE, 1);
        skipNewlines();
    }
}

// typedecl -> tipo IDENT es type | registro IDENT {NL} {declline NL} fin registro
void Parser::translateTypeDeclaration() {
    bool isRecord = token_ == TK_REGISTRO;
    next();
    expect(TK_IDENT, 2);
    std::string name = scanner_.lexeme;
    // A name already used by either kind of type is refused (error 3), whether it belongs to a
    // `tipo` or a `registro`.
    if (symbols_.lookupNamedType(name) || symbols_.lookupRecordType(name)) error(3, name);

    if (isRecord) {
        auto* record = symbols_.create<RecordTypeSymbol>(name);
        record->targetName = backend_.targetName(name);
        // Steps past the record's name and any line ends, so its fields begin on the lines that
        // follow.
        skipNewlines();
        backend_.recordBegin(*record);
        // A non-null record makes each declarator a field of it, not a variable.
        translateVariableDeclarations(record);
        backend_.recordEnd(*record);
        expect(TK_FIN_REGISTRO, 5);
        next();
        // Entered only now: a field cannot have the type of its own record.
        symbols_.insertSymbol(name, record);
        return;
    }

    // The symbol is entered only after its type is parsed, so `tipo t es t` finds no type `t` and
    // gives error 11.
    auto* named = symbols_.create<NamedTypeSymbol>(name);
    // This is the line of the name, kept for error 110. By the time that error is checked,
    // `parseType` has read further.
    const int line = scanner_.line;
    next();
    expect(TK_ES, 4);
    next();
    named->type = parseType();
    if (exceedsStorage(named->type, symbols_)) reportError(ERR_STORAGE_TOO_LARGE, line, name);
    backend_.namedTypeDeclared(*named);
    symbols_.insertSymbol(name, named);
}

// decls -> { declline NL {NL} }
void Parser::translateVariableDeclarations(RecordTypeSymbol* record) {
    while (startsDeclarationLine(token_)) {
        translateDeclarationLine(record);
        expect(TK_NEWLINE, 1);
        skipNewlines();
    }
}

// declline -> type declarator {"," declarator}
void Parser::translateDeclarationLine(RecordTypeSymbol* record) {
    TypeDescriptor type = parseType();
    // Worked out once per line and shared by every declarator on it through these members.
    lineStorage_ = storageOf(type, symbols_);
    lineTypeTooLarge_ = exceedsStorage(type, symbols_);
    backend_.declarationLineBegin(type, record);
    translateDeclarator(type, record);
    // `translateDeclarator` leaves the identifier as the current token. For `entero a, b`, this
    // step reaches the comma, the loop reads `b`, and a later step reaches the line end.
    next();
    while (token_ == TK_COMMA) {
        next();
        backend_.declaratorSeparator();
        translateDeclarator(type, record);
        next();
    }
    backend_.declarationLineEnd();
}

// declarator -> IDENT
// A record, the program's variables together and one subprogram's locals
// together stay within kMaxStorage: the declarator that passes it is the error.
void Parser::translateDeclarator(const TypeDescriptor& type, RecordTypeSymbol* record) {
    expect(TK_IDENT, 2);
    // This reference to the lexeme holds only while no token is read, and `translateDeclarator`
    // reads none.
    const std::string& name = scanner_.lexeme;
    std::string target = backend_.targetName(name);
    if (record != nullptr) {
        if (record->findField(name)) error(13, name);
        record->addField(FieldEntry{name, target, type});
        // The record's end and alignment take in each field as it comes. The size is checked after
        // adding, so the field that crosses `kMaxStorage` is the one reported.
        record->storageEnd = storageAfterField(record->storageEnd, lineStorage_);
        record->storageAlignment = std::max(record->storageAlignment, lineStorage_.alignment);
        if (lineTypeTooLarge_ || recordStorage(*record).size > kMaxStorage)
            error(ERR_STORAGE_TOO_LARGE, name);
    } else {
        // Only the current level is searched. A local may share a program variable's name, and
        // `findVisibleVariable` then finds the local first.
        if (symbols_.lookupVariable(name, level_)) error(13, name);
        // Program variables add to `programStorage_`. Locals add to `localStorage_`, which each
        // subprogram resets to 0.
        std::int64_t& storage = level_ == 0 ? programStorage_ : localStorage_;
        storage += lineStorage_.size;
        if (lineTypeTooLarge_ || storage > kMaxStorage) error(ERR_STORAGE_TOO_LARGE, name);
        auto* var = symbols_.create<VariableSymbol>(name);
        var->targetName = target;
        var->type = type;
        var->level = level_;
        symbols_.insertSymbol(name, var);
    }
    // Reached only once every check of the declarator has passed.
    backend_.declarator(target);
}

// subprograms -> { subprogram NL {NL} }
void Parser::translateSubprograms() {
    while (token_ == TK_FUNCION || token_ == TK_PROCEDIMIENTO) {
        translateSubprogram();
        expect(TK_NEWLINE, 1);
        skipNewlines();
        backend_.subprogramSeparator();
    }
}

// subprogram -> header {NL} {declline NL} inicio {NL} statements fin
void Parser::translateSubprogram() {
    // Parameters and locals live at level 1. `removeLevel(1)` drops them when the subprogram ends.
    level_ = 1;
    localStorage_ = 0;
    SubprogramSymbol* sub = translateSubprogramHeader();
    currentSubprogram_ = sub;
    // Entered before the body, so that the body can call it.
    symbols_.insertSymbol(sub->name, sub);
    skipNewlines();
    backend_.subprogramBodyBegin(*sub);
    // Locals share level 1 with the parameters, so a local named like a parameter gives error 13.
    translateVariableDeclarations(nullptr);
    // The body's block, read here so that a funcion that never returns a value
    // is reported at its closing fin: it would return garbage, or not compile.
    returnSeen_ = false;
    expect(TK_INICIO, 32);
    skipNewlines();
    std::string body = translateStatementList(1);
    expect(TK_FIN, 33);
    if (sub->isFunction() && !returnSeen_) error(53);
    next();
    // Marked complete only once its body has been read in full.
    sub->complete = true;
    backend_.subprogramEnd(*sub, body);
    symbols_.removeLevel(1);
    level_ = 0;
    currentSubprogram_ = nullptr;
}

// header -> funcion IDENT [params] ":" type | procedimiento IDENT [params]
SubprogramSymbol* Parser::translateSubprogramHeader() {
    bool isFunction = token_ == TK_FUNCION;
    next();
    expect(TK_IDENT, 2);
    std::string name = scanner_.lexeme;
    if (symbols_.lookupSubprogram(name)) error(14, name);
    auto* sub = symbols_.create<SubprogramSymbol>(name);
    next();
    // Parameters are read before the result type, so they are entered at level 1 before anything
    // after the colon.
    std::vector<std::string> params = translateParameterList(sub);
    if (isFunction) {
        expect(TK_COLON, 15);
        const int line = scanner_.line;
        next();
        sub->resultType = std::make_unique<TypeDescriptor>(parseType());
        if (exceedsStorage(*sub->resultType, symbols_)) reportError(ERR_STORAGE_TOO_LARGE, line, name);
    }
    backend_.subprogramHeader(*sub, params);
    return sub;
}

// params -> "(" param {"," param} ")"
std::vector<std::string> Parser::translateParameterList(SubprogramSymbol* sub) {
    std::vector<std::string> texts;
    // Without a parenthesis the subprogram has no parameters, and an empty list is returned.
    if (token_ != TK_LPAREN) return texts;
    next();
    for (;;) {
        std::string target;
        ParamEntry param = translateParameter(target);
        // This finds the symbol that `translateParameter` has just entered. Its index is the
        // parameter's position: the third parameter gets 2, which `noteWritten` uses to index
        // `sub->params`.
        VariableSymbol* symbol = symbols_.lookupVariable(param.name, level_);
        symbol->parameter = static_cast<int>(sub->params.size());
        symbol->subprogram = sub;
        // The text is asked for before the entry is moved into `sub->params`.
        texts.push_back(backend_.parameterText(param, target));
        sub->params.push_back(std::move(param));
        if (token_ != TK_COMMA) break;
        next();
    }
    expect(TK_RPAREN, 16);
    next();
    return texts;
}

// param -> [var] type IDENT
ParamEntry Parser::translateParameter(std::string& targetName) {
    ParamEntry param;
    if (token_ == TK_VAR) {
        param.byReference = true;
        next();
    }
    param.type = parseType();
    expect(TK_IDENT, 2);
    param.name = scanner_.lexeme;
    if (exceedsStorage(param.type, symbols_)) error(ERR_STORAGE_TOO_LARGE, param.name);
    next();
    // This is checked after `next()`, so error 13 names the line of the token after the name.
    if (symbols_.lookupVariable(param.name, level_)) error(13, param.name);
    auto* var = symbols_.create<VariableSymbol>(param.name);
    // The back end's name is set on the symbol and handed back to the caller through `targetName`.
    targetName = var->targetName = backend_.targetName(param.name);
    var->type = param.type;
    var->level = level_;
    symbols_.insertSymbol(param.name, var);
    return param;
}

// type -> entero | real | caracter | booleano | cadena "[" INT "]"
//       | arreglo "[" INT {"," bound} "]" de type | archivo (secuencial | de type) | IDENT
TypeDescriptor Parser::parseType() {
    // Counts the recursion of nested types such as `arreglo [2] de arreglo [2] de ...` against
    // `kMaxNesting`.
    NestingGuard guard(*this);
    TypeDescriptor t;
    switch (token_) {
    case TK_ENTERO: t = TypeDescriptor::entero(); break;
    case TK_REAL: t = TypeDescriptor::real(); break;
    case TK_CARACTER: t = TypeDescriptor::caracter(); break;
    case TK_BOOLEANO: t = TypeDescriptor::booleano(); break;
    case TK_CADENA: {
        // `cadena` returns early, so it reports its keyword here instead of at the end.
        backend_.typeKeywordSeen(TY_CADENA);
        next();
        expect(TK_LBRACKET, 6);
        next();
        expect(TK_INT_LIT, 7);
        std::int64_t length = leadingInteger(scanner_.lexeme);
        next();
        expect(TK_RBRACKET, 8);
        next();
        // One byte is added to the length: `cadena [20]` has size 21, just as a string literal's
        // type takes its length plus 1.
        return TypeDescriptor::cadena(length + 1);
    }
    case TK_ARREGLO: {
        next();
        expect(TK_LBRACKET, 6);
        next();
        expect(TK_INT_LIT, 7);
        t.kind = TY_ARREGLO;
        t.dims.push_back(leadingInteger(scanner_.lexeme));
        next();
        while (token_ == TK_COMMA) {
            next();  // the bound is taken as it stands; a non-number counts as 0
            t.dims.push_back(leadingInteger(scanner_.lexeme));
            next();
        }
        expect(TK_RBRACKET, 8);
        next();
        expect(TK_DE, 9);
        next();
        TypeDescriptor element = parseType();
        std::int64_t size = element.size;
        // The element's size is multiplied by each bound in turn. With an element of size 4,
        // `arreglo [10, 5]` gives 4 * 10 = 40, then 40 * 5 = 200.
        for (std::int64_t d : t.dims) size = multiplySizes(size, d);
        t.size = size;
        // `arreglo` returns without a keyword call of its own. Only its element's `parseType`
        // reports one.
        t.elementType = symbols_.keepType(std::move(element));
        return t;
    }
    case TK_ARCHIVO:
        next();
        t.kind = TY_ARCHIVO;
        // The `archivo` value's storage is 4 bytes, whatever its mode. An `archivo` followed by
        // neither `secuencial` nor `de` gives error 10.
        t.size = 4;
        if (token_ == TK_SECUENCIAL) {
            t.fileMode = FILE_SECUENCIAL;
            next();
        } else if (token_ == TK_DE) {
            t.fileMode = FILE_TIPADO;
            next();
            t.fileElementType = symbols_.keepType(parseType());
        } else {
            error(10);
        }
        return t;
    case TK_IDENT: {
        const std::string& name = scanner_.lexeme;
        // Record types are looked up before named types, and the record's size is copied into the
        // descriptor.
        if (const RecordTypeSymbol* record = symbols_.lookupRecordType(name)) {
            t.kind = TY_REGISTRO;
            t.typeName = record->name;
            t.size = record->size;
        } else if (const NamedTypeSymbol* named = symbols_.lookupNamedType(name)) {
            t.kind = TY_NOMBRADO;
            t.typeName = named->name;
            t.size = named->type.size;
            // For a back end that resolves named types, `tipo edad es entero` makes `edad x` an
            // `entero`. Otherwise `x` keeps `TY_NOMBRADO` with the name `edad`.
            if (backend_.resolvesNamedTypes()) t = named->type;
        } else {
            error(11, name);
        }
        next();
        return t;
    }
    default:
        error(12);
    }
    // Only the four simple types reach this point, since every other case returns or raises an
    // error.
    backend_.typeKeywordSeen(t.kind);
    next();
    return t;
}

}  // namespace frontend
