#pragma once
// The shared parser: one recursive-descent pass over the source language with
// every check, symbol-table effect and error of the language. It asks its
// Backend for all target text (see backend.h).

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "frontend/backend.h"
#include "frontend/diagnostics.h"
#include "frontend/scanner.h"
#include "frontend/symbols.h"

namespace frontend {

// Deepest nesting of statements and expressions taken before error 103; far
// beyond any real program, and well inside the stack.
constexpr int kMaxNesting = 400;

class Parser {
public:
    Parser(Scanner& scanner, Backend& backend);

    // Enters the built-in routines, then translates the whole program.
    void translateProgramFile();

    SymbolTable& symbols() { return symbols_; }
    const SymbolTable& symbols() const { return symbols_; }
    int level() const { return level_; }
    const SubprogramSymbol* currentSubprogram() const { return currentSubprogram_; }
    int line() const { return scanner_.line; }
    // Source lines for the checks a generated program makes while it runs: the
    // line of the statement being translated, and the line of the operator or
    // index group whose text the back end is being asked for.
    int statementLine() const { return statementLine_; }
    int constructLine() const { return constructLine_; }

    // Services shared with the back ends.
    static std::string indent(int n) { return n > 0 ? std::string(n, '\t') : std::string(); }
    bool compatible(const TypeDescriptor& a, const TypeDescriptor& b) const { return typesCompatible(a, b, symbols_); }
    TypeDescriptor resolved(const TypeDescriptor& t) const { return resolveNamedType(t, symbols_); }
    const TypeDescriptor& definition(const TypeDescriptor& t) const { return typeDefinition(t, symbols_); }
    bool sameNumberKinds(const TypeDescriptor& a, const TypeDescriptor& b) const;
    bool sameElements(const TypeDescriptor& a, const TypeDescriptor& b) const;

private:
    // token plumbing
    void next() { token_ = scanner_.nextToken(); }
    void skipNewlines();
    void expect(int tok, int errorCode) { if (token_ != tok) error(errorCode); }
    // The current number literal is one the language's values hold, or error 109.
    void checkNumberLiteral();
    [[noreturn]] void error(int code) { reportError(code, scanner_.line); }
    [[noreturn]] void error(int code, const std::string& arg) { reportError(code, scanner_.line, arg); }
    [[noreturn]] void error(int code, const std::string& a, const std::string& b) { reportError(code, scanner_.line, a, b); }

    struct NestingGuard {
        explicit NestingGuard(Parser& p);
        ~NestingGuard() { --parser.nesting_; }
        Parser& parser;
    };

    // declarations (parser_declarations.cpp)
    void translateProgram();
    void translateTypeDeclarations();
    void translateTypeDeclaration();
    void translateVariableDeclarations(RecordTypeSymbol* record);
    void translateDeclarationLine(RecordTypeSymbol* record);
    void translateDeclarator(const TypeDescriptor& type, RecordTypeSymbol* record);
    void translateSubprograms();
    void translateSubprogram();
    SubprogramSymbol* translateSubprogramHeader();
    std::vector<std::string> translateParameterList(SubprogramSymbol* sub);
    ParamEntry translateParameter(std::string& targetName);
    TypeDescriptor parseType();

    // statements (parser_statements.cpp)
    std::string translateBlock(int depth);
    std::string translateStatementList(int depth);
    std::string translateStatement(int depth);
    std::string translateStatementOfKind(int depth);
    std::string translateAssignment(int depth);
    std::string translateSi(int depth);
    std::string translateCaso(int depth);
    CaseLabel translateCaseLabel(int selectorKind);
    std::string translateMientras(int depth);
    std::string translateRepita(int depth);
    std::string translatePara(int depth);
    std::string translateLea(int depth);
    std::string translateEscriba(int depth);
    std::string translateRetorne(int depth);
    std::string translateAbrir(int depth);
    std::string translateCerrar(int depth);
    std::string translateLeer(int depth);
    std::string translateEscribir(int depth);
    std::string translateLlamar(int depth);
    VarRef readFileVariable();
    VarRef readTargetVariable(bool written = true, bool inStatement = true);
    void noteWritten(const VariableSymbol* var);
    void noteCall(const SubprogramSymbol& sub);
    // `inStatement` false: the name does not count among the statement's uses.
    void noteNamed(const VariableSymbol* var, bool inStatement = true);
    void noteChangedByFunction(const std::vector<const VariableSymbol*>& changed, size_t callStart);
    void noteEffect();

    // expressions, references and calls (parser_expressions.cpp)
    ExprResult parseExpression();
    ExprResult parseAdditive();
    ExprResult parseMultiplicative();
    ExprResult parsePower();
    ExprResult parsePrimary();
    ExprResult parseFunctionCall(const std::string& name);
    VarRef parseVariableRef(const std::string& name);
    VarRef parseVariableRef(const VariableSymbol& var, bool inStatement = true);
    void parseIndexGroup(VarRef& ref, const std::string& nameForError);
    void parseFieldSelector(VarRef& ref);
    const VariableSymbol* findVisibleVariable(const std::string& name) const;
    CallArguments parseArguments(const SubprogramSymbol& sub);
    CallArguments parseCallArguments(const SubprogramSymbol& sub);

    Scanner& scanner_;
    Backend& backend_;
    SymbolTable symbols_;
    int token_ = TK_EOF;
    int level_ = 0;
    SubprogramSymbol* currentSubprogram_ = nullptr;
    int nesting_ = 0;
    int statementLine_ = 0;
    int constructLine_ = 0;
    bool returnSeen_ = false;  // a retorne in the body of the current subprogram
    // Bytes that the program's variables, and the current subprogram's locals,
    // take so far; the storage of the declaration line's type, and whether it
    // is too large in itself (error 110).
    std::int64_t programStorage_ = 0;
    std::int64_t localStorage_ = 0;
    Storage lineStorage_;
    bool lineTypeTooLarge_ = false;
    // The variables the statement being read names (its own expressions and
    // variables, not those of the statements nested in it), and those a funcion
    // called in it changes through a var parameter. A variable may not be both:
    // the two builds would read it before or after the call (error 106).
    struct StatementUses {
        std::unordered_map<const VariableSymbol*, size_t> firstNamed;  // where each was first named
        size_t namedCount = 0;
        std::unordered_set<const VariableSymbol*> changedByFunction;
    };
    StatementUses uses_;
};

}  // namespace frontend
