#pragma once
// The interface between the shared parser and a target language.
//
// The parser reads the source, checks every construct and keeps the symbol
// table; it never writes target text itself. For every piece of text it asks
// its Backend, handing over the parts it has checked (expression results,
// variable references, nested statement texts). A back end either writes the
// text at once (C++) or collects it and writes the file at the end (Ada).

#include <string>
#include <string_view>
#include <vector>

#include "frontend/symbols.h"
#include "frontend/types.h"

namespace frontend {

class Parser;

// The target text of an expression and what the statement rules need to know of it.
struct ExprResult {
    int isVariable = 0;      // exactly one variable reference (also inside parentheses)
    int isLiteral = 0;       // a literal, a literal under a prefix operator, two joined cadena literals
    int precedence = 1;      // class of the text: 0 cadena operand .. 5 y/o on booleanos
    std::string text;        // for cadena and caracter literals: the bare characters, as the back end keeps them
    TypeDescriptor type;
    int binding = 0;         // back-end bookkeeping: how loosely the target text binds (0 = an operand)
    const VariableSymbol* variable = nullptr;  // with isVariable: the variable referred to
    std::string part;        // with isVariable: its selectors, as VarRef::part
    // What the order of evaluation can show (escriba writes its values in order):
    int hasEffect = 0;       // calls a subprogram whose call has effects (SubprogramSymbol::hasEffects)
    int mayStop = 0;         // back-end bookkeeping: the target text holds a run-time check that can stop the program
    // Back-end bookkeeping: what the back end knows of the target text (its own
    // bits, 0 when it knows nothing yet), so that an operator never reads the
    // texts of its operands again.
    int facts = 0;

    // While an operator's loop extends the result (a long sum), the texts that
    // go before `text` are kept apart, reversed, so that each new one is added
    // at the end and no term copies the text before it. The parser joins them
    // when the loop ends: outside the back end's operators `text` is whole.
    std::string openingsReversed;
    void open(std::string_view opening) { openingsReversed.append(opening.rbegin(), opening.rend()); }
    bool hasOpenings() const { return !openingsReversed.empty(); }
    size_t wholeSize() const { return openingsReversed.size() + text.size(); }
    void joinOpenings() {
        if (openingsReversed.empty()) return;
        std::string whole;
        whole.reserve(wholeSize());
        whole.append(openingsReversed.rbegin(), openingsReversed.rend());
        whole += text;
        text = std::move(whole);
        openingsReversed.clear();
    }
};

struct VarRef {
    std::string text;
    TypeDescriptor type;     // a fresh copy, named types followed
    std::string name;        // the variable's source name, for messages
    // The selectors after the name, empty for the whole variable: "[3]" for a
    // number written as the index, "[?]" for any other index, ".campo" (lower
    // case) for a field. Two parts of one variable with different texts and no
    // "?" are different storage.
    std::string part;
    int hasEffect = 0;       // as in ExprResult, for its indexes
    int mayStop = 0;
};

// One argument of a call, kept until the call's text is complete.
struct CallArguments {
    std::string listText;            // the arguments joined as the target writes them
    std::vector<ExprResult> results; // one per declared parameter that received an argument
    int mayStop = 0;                 // back-end bookkeeping: an argument's conversion can stop the program
};

// Access words of an abrir statement.
enum class OpenMode { Default, Read, Write, ReadWrite, WriteRead };

// A labelled group of a caso statement.
struct CaseLabel {
    std::string low, high;  // high empty for a single value
    bool isRange = false;
};
struct CaseGroup {
    std::vector<CaseLabel> labels;
    std::string body;
};

class Backend {
public:
    virtual ~Backend() = default;
    void attach(Parser* parser) { parser_ = parser; }

    // ---- names and types
    virtual std::string targetName(const std::string& name) = 0;
    // Called for every type keyword the type parser reads (entero, real, cadena...).
    virtual void typeKeywordSeen(int /*kind*/) {}
    // Whether the descriptor of a `tipo` name is replaced by its definition.
    virtual bool resolvesNamedTypes() const = 0;

    // ---- program skeleton and declarations
    virtual void beginProgram() = 0;
    virtual void namedTypeDeclared(const NamedTypeSymbol& type) = 0;
    virtual void recordBegin(const RecordTypeSymbol& record) = 0;
    virtual void recordEnd(const RecordTypeSymbol& record) = 0;
    // A declaration line: fields (record set), locals (inside a subprogram) or program variables.
    virtual void declarationLineBegin(const TypeDescriptor& type, const RecordTypeSymbol* record) = 0;
    virtual void declarator(const std::string& targetName) = 0;
    virtual void declaratorSeparator() = 0;
    virtual void declarationLineEnd() = 0;
    virtual void programVariablesEnd() {}
    virtual std::string parameterText(const ParamEntry& param, const std::string& targetName) = 0;
    virtual void subprogramHeader(const SubprogramSymbol& sub, const std::vector<std::string>& params) = 0;
    virtual void subprogramBodyBegin(const SubprogramSymbol& sub) { (void)sub; }
    virtual void subprogramEnd(const SubprogramSymbol& sub, const std::string& body) = 0;
    virtual void subprogramSeparator() = 0;
    virtual void mainBegin() = 0;
    virtual void mainEnd(const std::string& body) = 0;

    // ---- statements (each returns complete lines at the given depth)
    virtual std::string assignment(int depth, const VarRef& target, const ExprResult& value) = 0;
    virtual std::string ifStatement(int depth, const ExprResult& cond, const std::string& thenBody,
                                    bool hasElse, const std::string& elseBody) = 0;
    virtual int caseBodyDepth(int depth) const = 0;
    virtual std::string caseStatement(int depth, const VarRef& selector, const std::vector<CaseGroup>& groups,
                                      bool hasElse, const std::string& elseBody) = 0;
    virtual std::string whileStatement(int depth, const ExprResult& cond, const std::string& body) = 0;
    virtual std::string repeatStatement(int depth, const std::string& body, const ExprResult& cond) = 0;
    virtual std::string forStatement(int depth, const VarRef& var, const ExprResult& from, const ExprResult& to,
                                     const std::string& body) = 0;
    virtual std::string readConsole(int depth, const VarRef& target) = 0;
    virtual std::string writeConsole(int depth, const std::vector<ExprResult>& values) = 0;
    virtual std::string returnStatement(int depth, const SubprogramSymbol& sub, const ExprResult* value) = 0;
    virtual std::string openFile(int depth, const ExprResult& fileName, const VarRef& file, OpenMode mode) = 0;
    virtual std::string closeFile(int depth, const VarRef& file) = 0;
    virtual std::string readFile(int depth, const VarRef& file, const VarRef& target) = 0;
    virtual std::string writeFile(int depth, const VarRef& file, const ExprResult& value) = 0;
    virtual std::string callStatement(int depth, const std::string& callText) = 0;
    // A statement list at that depth has ended: what its statements declared is out of scope.
    virtual void statementListEnd(int depth) { (void)depth; }

    // ---- expressions: each sets text, precedence and binding of `left` (the result)
    virtual std::string literalText(int token, const std::string& lexeme) = 0;
    virtual void negate(ExprResult& operand) = 0;
    virtual void logicalNot(ExprResult& operand) = 0;
    virtual void unaryPlus(ExprResult& operand) = 0;
    virtual void power(ExprResult& left, const ExprResult& right) = 0;
    // `op` is the lower-case operator: "*", "/", "div", "mod", "y", "+", "-", "o".
    virtual void multiplicative(const std::string& op, ExprResult& left, ExprResult right) = 0;
    virtual void additive(const std::string& op, ExprResult& left, ExprResult right) = 0;
    virtual void concatenation(ExprResult& left, const ExprResult& right) = 0;
    virtual void relational(const std::string& op, ExprResult& left, const ExprResult& right) = 0;

    // ---- variable references
    virtual void indexGroup(VarRef& ref, const std::vector<ExprResult>& indexes) = 0;
    virtual void fieldSelector(VarRef& ref, const FieldEntry& field) = 0;
    // The name error 23 reports for an index after a field selection.
    virtual std::string indexedFieldName(const VarRef& ref, const FieldEntry& field) const {
        (void)field;
        return ref.text;
    }
    virtual void variableResult(ExprResult& result) { (void)result; }

    // ---- calls
    virtual void appendArgument(CallArguments& args, const ExprResult& arg, const ParamEntry& param,
                                const SubprogramSymbol& sub) = 0;
    // `writtenName` is the name as spelled at the call.
    virtual std::string userCall(const SubprogramSymbol& sub, const std::string& writtenName, const CallArguments& args,
                                 bool inExpression) = 0;
    virtual std::string builtinCall(const SubprogramSymbol& sub, const CallArguments& args) = 0;
    // Adjusts the result of a function call in an expression (type, class, binding).
    virtual void callResult(const SubprogramSymbol& sub, ExprResult& result) { (void)sub; (void)result; }

protected:
    Parser* parser_ = nullptr;
};

}  // namespace frontend
