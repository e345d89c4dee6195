#pragma once
// The C++ back end: writes each declaration as soon as it is complete, and the
// main function last. Generated text goes through emit, which writes every "%%"
// as one "%".

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "frontend/backend.h"

namespace cpp {

using namespace frontend;

enum class ProgramHead { Standard, WithoutTimeInclude };

// Whether the program checks, as it runs, its indexes against their ranges, its
// div and mod against a zero divisor and its reals made enteros against the
// entero range (the programs pseudoexe builds), or is the plain translation.
enum class Checks { None, RunTime };

// Names that cannot stand unchanged in the generated C++ (exact, case-sensitive).
bool isTargetReserved(const std::string& name);
// Names the headers of a generated program already declare (library functions,
// macros, std:: names such as time, y1, EOF or max), which a program cannot
// declare again at global scope (exact, case-sensitive).
bool isLibraryName(const std::string& name);

// The C++ name of every source name of one program (cpp_reserved.cpp). A name
// that clashes with the generated C++ gets another spelling; a name C++ keeps
// for itself (two underscores in a row, an underscore and a capital) loses those
// underscores. No two source names ever get the same C++ name.
//
// Names of different kinds never clash in the source. In C++ a subprogram and
// a program variable cannot share a name, so the subprogram takes the next free
// number (total -> total2); other meetings are written so that both names stay
// (a record type hidden by a variable or function is written "struct Punto").
class TargetNames {
public:
    const std::string& of(const std::string& name);
    const std::string& ofSubprogram(const std::string& name);
    void noteProgramVariable(const std::string& target) { programVariables_.insert(target); }

private:
    bool claim(const std::string& target, const std::string& owner);
    std::unordered_map<std::string, std::string> targets_;  // by spelling
    std::unordered_map<std::string, std::string> owners_;   // lower-cased C++ name -> lower-cased source name
    std::unordered_map<std::string, std::string> subprograms_;  // by spelling
    std::unordered_set<std::string> programVariables_;      // C++ names
};

namespace detail {
inline std::string_view piece(std::string_view text) { return text; }
// A string literal: its length is known where it is written, not counted.
template <size_t N>
std::string_view piece(const char (&literal)[N]) {
    return std::string_view(literal, N - 1);
}
inline char* put(char* at, std::string_view piece) {
    if (!piece.empty()) std::memcpy(at, piece.data(), piece.size());
    return at + piece.size();
}
}  // namespace detail

// Joins pieces of text (strings, views and string literals; a char array is
// taken for a literal) with a single allocation, each copied straight into place.
template <class... Pieces>
std::string cat(const Pieces&... pieces) {
    std::string text((detail::piece(pieces).size() + ...), '\0');
    char* at = text.data();
    ((at = detail::put(at, detail::piece(pieces))), ...);
    return text;
}

// Appends the pieces to `text` the same way (none may be a view into `text`).
template <class... Pieces>
void append(std::string& text, const Pieces&... pieces) {
    const size_t old = text.size();
    text.resize(old + (detail::piece(pieces).size() + ...));
    char* at = text.data() + old;
    ((at = detail::put(at, detail::piece(pieces))), ...);
}

// `n` TAB characters (none for n <= 0): the indentation of a statement at depth n.
std::string_view tabs(int n);

// Writes `text` to `out`, each "%%" as one "%".
void emit(std::FILE* out, const std::string& text);

class Translator : public Backend {
public:
    Translator(std::FILE* out, ProgramHead head, Checks checks = Checks::None)
        : out_(out), head_(head), checks_(checks == Checks::RunTime) {}

    // names and types
    std::string targetName(const std::string& name) override;
    // A subprogram's C++ name as it is called from where the translation is.
    std::string subprogramName(const SubprogramSymbol& sub) const;
    bool resolvesNamedTypes() const override { return true; }
    // Base text and declarator suffix of a type ("char" and "[21]" for cadena[20]).
    void cppTypeName(const TypeDescriptor& type, std::string& base, std::string& suffix) const;
    // Bytes the C++ object of this type occupies (struct padding included).
    std::int64_t cppSize(const TypeDescriptor& type) const;
    std::int64_t cppAlignment(const TypeDescriptor& type) const;

    // declarations (cpp_declarations.cpp)
    void beginProgram() override;
    void namedTypeDeclared(const NamedTypeSymbol&) override {}
    void recordBegin(const RecordTypeSymbol& record) override;
    void recordEnd(const RecordTypeSymbol& record) override;
    void declarationLineBegin(const TypeDescriptor& type, const RecordTypeSymbol* record) override;
    void declarator(const std::string& targetName) override;
    void declaratorSeparator() override;
    void declarationLineEnd() override;
    std::string parameterText(const ParamEntry& param, const std::string& targetName) override;
    void subprogramHeader(const SubprogramSymbol& sub, const std::vector<std::string>& params) override;
    void subprogramEnd(const SubprogramSymbol& sub, const std::string& body) override;
    void subprogramSeparator() override;
    void mainBegin() override;
    void mainEnd(const std::string& body) override;

    // statements (cpp_statements.cpp)
    std::string assignment(int depth, const VarRef& target, const ExprResult& value) override;
    std::string ifStatement(int depth, const ExprResult& cond, const std::string& thenBody, bool hasElse,
                            const std::string& elseBody) override;
    int caseBodyDepth(int depth) const override { return depth + 1; }
    std::string caseStatement(int depth, const VarRef& selector, const std::vector<CaseGroup>& groups,
                              bool hasElse, const std::string& elseBody) override;
    std::string whileStatement(int depth, const ExprResult& cond, const std::string& body) override;
    std::string repeatStatement(int depth, const std::string& body, const ExprResult& cond) override;
    std::string forStatement(int depth, const VarRef& var, const ExprResult& from, const ExprResult& to,
                             const std::string& body) override;
    std::string readConsole(int depth, const VarRef& target) override;
    std::string writeConsole(int depth, const std::vector<ExprResult>& values) override;
    std::string returnStatement(int depth, const SubprogramSymbol& sub, const ExprResult* value) override;
    std::string openFile(int depth, const ExprResult& fileName, const VarRef& file, OpenMode mode) override;
    std::string closeFile(int depth, const VarRef& file) override;
    std::string readFile(int depth, const VarRef& file, const VarRef& target) override;
    std::string writeFile(int depth, const VarRef& file, const ExprResult& value) override;
    std::string callStatement(int depth, const std::string& callText) override;
    std::string checkedFile(const std::string& fileText, const std::string& name, bool inExpression = false) const;

    // expressions, references and calls (cpp_expressions.cpp)
    std::string literalText(int token, const std::string& lexeme) override;
    void negate(ExprResult& operand) override;
    void logicalNot(ExprResult& operand) override;
    void unaryPlus(ExprResult& operand) override;
    void power(ExprResult& left, const ExprResult& right) override;
    void multiplicative(const std::string& op, ExprResult& left, ExprResult right) override;
    void additive(const std::string& op, ExprResult& left, ExprResult right) override;
    void concatenation(ExprResult& left, const ExprResult& right) override;
    void relational(const std::string& op, ExprResult& left, const ExprResult& right) override;
    void indexGroup(VarRef& ref, const std::vector<ExprResult>& indexes) override;
    void fieldSelector(VarRef& ref, const FieldEntry& field) override;
    void appendArgument(CallArguments& args, const ExprResult& arg, const ParamEntry& param,
                        const SubprogramSymbol& sub) override;
    std::string userCall(const SubprogramSymbol& sub, const std::string& writtenName, const CallArguments& args,
                         bool inExpression) override;
    std::string builtinCall(const SubprogramSymbol& sub, const CallArguments& args) override;
    void callResult(const SubprogramSymbol& sub, ExprResult& result) override;

    // Text pieces shared by the statement and expression rules.
    static std::string charLiteral(const std::string& ch);     // 'x', escaped where C++ needs it
    static std::string decimalText(const std::string& lexeme);  // an entero literal in plain decimal
    static std::string stringLiteral(const std::string& text); // "..." around a literal's text
    static std::string cadenaLiteralText(const std::string& lexeme);  // a cadena literal's text inside quotes
    // A cadena value as a C string: the array, the quoted literal, or c_str() of a string object.
    static std::string cString(const ExprResult& value);
    // A value written where a C++ value of its kind is expected: literals quoted.
    static std::string valueText(const ExprResult& value);

private:
    void emit(const std::string& text) { cpp::emit(out_, text); }
    void clearAuxiliaryFlags() { intTempDeclared_ = floatTempDeclared_ = boolBufferDeclared_ = 0; }
    void statementListEnd(int depth) override;
    bool needsOwnCopy(const ExprResult& arg, const ParamEntry& param, const SubprogramSymbol& sub,
                      const CallArguments* call = nullptr) const;
    bool mayShareWithVarArgument(const ExprResult& arg, const SubprogramSymbol& sub, const CallArguments& call) const;
    std::string argumentText(const ExprResult& arg, const ParamEntry& param, const SubprogramSymbol& sub,
                             const CallArguments* call, int line);
    std::string typedWrite(int depth, const std::string& file, const ExprResult& value,
                           const TypeDescriptor& element);
    std::string typedRead(int depth, const std::string& file, const VarRef& target, const TypeDescriptor& element);
    // Checked forms (see the kit's pseudokit_checks.h).
    std::string checkedSubscript(const ExprResult& index, std::int64_t last, const std::string& name,
                                 const std::string& lastText) const;
    static bool literalInside(const ExprResult& index, std::int64_t last);
    bool isCadenaParameter(const VarRef& ref) const;
    void enteroCheck(const char* macro, ExprResult& left, const std::string& right, bool operandsCallNothing) const;
    std::string checkedEntero(const std::string& realText, int line = -1) const;
    bool checksConversion(const ExprResult& arg, const ParamEntry& param) const;
    void quotientCheck(ExprResult& left, const std::string& divisor, bool operandsCallNothing) const;

    std::FILE* out_;
    ProgramHead head_;
    bool checks_;
    // Each auxiliary declaration: 0 when not declared in scope, else the depth of
    // the statement list that holds it (it goes out of scope with that list).
    int intTempDeclared_ = 0;
    int floatTempDeclared_ = 0;
    int boolBufferDeclared_ = 0;
    std::string lineSuffix_;  // declarator suffix of the declaration line being written
    // The declaration line being written declares pointers (text files): every
    // name after the first carries its own "*".
    bool pointerLine_ = false;
    bool firstDeclarator_ = true;
    bool inDeclarationLine_ = false;
    bool inRecord_ = false;
    mutable TargetNames names_;
    // C++ names declared so far that hide a struct or a function of the same name:
    // program variables, subprograms, and the parameters and locals of the
    // subprogram being written.
    std::unordered_set<std::string> programNames_;
    std::unordered_set<std::string> localNames_;
};

}  // namespace cpp
