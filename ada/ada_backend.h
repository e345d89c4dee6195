#pragma once
// The Ada back end: it collects the text of every part of the program and writes
// the file when the main block is complete, because the context clauses at the
// top depend on what the whole program uses.
//
// The generated program must mean what the source means, as the C++ build runs
// it. Where Ada needs a declaration the source does not write (a named type for an
// array component, a cadena subtype, a file package), the back end declares it
// once, at procedure level, right before the first declaration that needs it.
// Operations Ada lacks or does otherwise (console readings, C-style files, bitwise
// y/o, powers with negative or real exponents) are the kit's Ada units (kit/ada):
// a program names them with a context clause, and with a one-line renaming where
// its own call (Get(V)) must reach the kit rather than Ada.Text_IO.

#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>
#include <string>
#include <vector>

#include "frontend/backend.h"
#include "platform/encoding.h"

namespace ada {

using namespace frontend;

// Names that cannot stand unchanged in the generated Ada (compared without regard
// to case): Ada's reserved words and the names the generated text itself uses.
bool isAdaReserved(const std::string& name);

// A valid Ada identifier for any source name; distinct source names (compared
// without regard to case) give distinct results that never collide with the
// names the generated text introduces ("Xemo_" and "Pkg_Arch_" names).
std::string adaIdentifier(const std::string& name);

// The procedure name for a source file's base name: the base name itself when it
// is a valid Ada identifier, otherwise a readable identifier made from it; never
// the name of a unit of GNAT's library or of the kit.
std::string adaProgramName(const std::string& baseName);

// Whether a lower-case name is a top-level unit of GNAT's library or the name of
// one of their files (gnat_library_names.inc).
bool isGnatLibraryName(const std::string& lower);

// The console readings a program makes: each gets a renaming of the kit's
// reading, so that the program's Get(V) reaches it.
enum ConsoleRead : unsigned {
    READ_INTEGER = 1u << 0,
    READ_REAL = 1u << 1,
    READ_CHARACTER = 1u << 2,
    READ_BOOLEAN = 1u << 3,
    READ_CADENA = 1u << 4,
};

// The console writings of text that may hold letters beyond ASCII (a caracter or
// cadena that is not an ASCII literal): each gets a renaming of the kit's Put,
// which writes them in the user's encoding.
enum ConsoleWrite : unsigned {
    WRITE_CHARACTER = 1u << 0,
    WRITE_CADENA = 1u << 1,
};

// Lines longer than GNAT reads are broken where Ada allows a line break:
// between lexical elements, and inside a string literal split with "&".
// Shorter lines are kept as they are.
constexpr size_t kLongestAdaLine = 32765;  // the longest line GNAT reads, without its line end
std::string withLongLinesBroken(const std::string& text, size_t longest = kLongestAdaLine);

class AdaBackend : public Backend {
public:
    // `encoding`: the source's, in which `out` writes the file.
    AdaBackend(std::FILE* out, const std::string& programName,
               platform::SourceEncoding encoding = platform::SourceEncoding::Ascii);

    // names (ada_names.cpp) and types (ada_types.cpp)
    std::string targetName(const std::string& name) override;
    void typeKeywordSeen(int kind) override;
    bool resolvesNamedTypes() const override { return false; }

    // declarations and the program skeleton (ada_declarations.cpp)
    void beginProgram() override;
    void namedTypeDeclared(const NamedTypeSymbol& type) override;
    void recordBegin(const RecordTypeSymbol& record) override;
    void recordEnd(const RecordTypeSymbol& record) override;
    void declarationLineBegin(const TypeDescriptor& type, const RecordTypeSymbol* record) override;
    void declarator(const std::string& targetName) override;
    void declaratorSeparator() override {}
    void declarationLineEnd() override;
    void programVariablesEnd() override;
    std::string parameterText(const ParamEntry& param, const std::string& targetName) override;
    void subprogramHeader(const SubprogramSymbol& sub, const std::vector<std::string>& params) override;
    void subprogramEnd(const SubprogramSymbol& sub, const std::string& body) override;
    void subprogramSeparator() override;
    void mainBegin() override {}
    void mainEnd(const std::string& body) override;

    // statements (ada_statements.cpp)
    std::string assignment(int depth, const VarRef& target, const ExprResult& value) override;
    std::string ifStatement(int depth, const ExprResult& cond, const std::string& thenBody, bool hasElse,
                            const std::string& elseBody) override;
    int caseBodyDepth(int depth) const override { return depth + 2; }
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

    // expressions, references and calls (ada_expressions.cpp)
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
    std::string indexedFieldName(const VarRef& ref, const FieldEntry& field) const override;
    void appendArgument(CallArguments& args, const ExprResult& arg, const ParamEntry& param,
                        const SubprogramSymbol& sub) override;
    std::string userCall(const SubprogramSymbol& sub, const std::string& writtenName, const CallArguments& args,
                         bool inExpression) override;
    std::string builtinCall(const SubprogramSymbol& sub, const CallArguments& args) override;
    void callResult(const SubprogramSymbol& sub, ExprResult& result) override;

    // ---- Ada text of types (ada_types.cpp)
    // The type as a declaration of objects writes it: arrays in place.
    std::string adaTypeName(const TypeDescriptor& type);
    // The type as a record component or an array element: arrays by name.
    std::string componentTypeName(const TypeDescriptor& type);
    // A name for the type (parameters, results, package actuals): every type by name.
    std::string subtypeMark(const TypeDescriptor& type);
    // The type of a parameter: a cadena is the unconstrained String.
    std::string parameterTypeName(const TypeDescriptor& type);
    // The definition behind named types.
    TypeDescriptor resolved(const TypeDescriptor& type) const;

    // ---- values (ada_expressions.cpp)
    std::string stringLiteral(const std::string& text) const;  // "..." with control characters spelled out
    std::string charLiteral(const std::string& ch) const;      // 'x', or Character'Val(n)
    bool spelledOut(unsigned char c) const;                   // a character a literal cannot show
    // The Ada value of an expression: literals quoted, a cadena variable as its text.
    std::string valueText(const ExprResult& value) const;
    // The value converted to the kind of `target` (entero <-> real, with the C
    // truncation towards zero), otherwise as valueText.
    std::string convertedValue(const ExprResult& value, const TypeDescriptor& target) const;
    // The text of a cadena held in storage: the characters before the first of value 0.
    static std::string cadenaSlice(const std::string& storage);

private:
    // The subprogram being translated.
    struct SubprogramState {
        const SubprogramSymbol* symbol = nullptr;
        std::string adaName;
        std::string locals;
        std::set<std::string> written;  // lower-case Ada names of level-1 variables assigned in the body
    };

    // names (ada_names.cpp)
    std::string variableName(const std::string& name, bool isField);
    std::string subprogramName(const SubprogramSymbol& sub);

    // declarations Ada needs and the source does not write (ada_types.cpp)
    std::string typeKey(const TypeDescriptor& type) const;
    std::string canonicalArray(const TypeDescriptor& arrayType);
    std::string cadenaSubtype(std::int64_t size);
    std::string filePackage(const TypeDescriptor& elementType);
    std::string textFileType();
    void declareBeforeItem(const std::string& text) { prerequisites_ += text; }
    std::string takePrerequisites();

    // declarations (ada_declarations.cpp)
    std::string zeroValue(const TypeDescriptor& type) const;
    std::string namedTypeText(const NamedTypeSymbol& type);
    std::string parameterDeclaration(const ParamEntry& param, const std::string& target, bool copied);
    bool isParameterCopied(const ParamEntry& param, const std::string& target) const;
    std::string contextClauses() const;
    std::string kitRenamings() const;
    void writeProgram(const std::string& mainBody);

    // statements (ada_statements.cpp)
    std::string assignValue(int depth, const std::string& target, const TypeDescriptor& targetType,
                            bool targetAnonymous, bool dynamicStorage, const ExprResult& value);
    std::string copyArray(int depth, const std::string& target, const TypeDescriptor& targetType,
                          const std::string& source, const TypeDescriptor& sourceType, int loopLevel);
    std::string cadenaStore(const std::string& target, std::int64_t targetSize, bool dynamicStorage,
                            const ExprResult& value);
    std::string typedFileRead(int depth, const VarRef& file, const VarRef& target);
    std::string typedFileWrite(int depth, const VarRef& file, const ExprResult& value);
    std::string caseChain(int depth, const VarRef& selector, const std::vector<CaseGroup>& groups, bool hasElse,
                          const std::string& elseBody);
    void noteWrite(const std::string& designator);

    // expressions (ada_expressions.cpp)
    std::string numericToFloat(const ExprResult& value) const;
    std::string asInteger(const ExprResult& value) const;
    std::string argumentText(const ExprResult& arg, const ParamEntry& param, const SubprogramSymbol& sub);

    // ---- variables a program may reach by two names (ada_aliasing.cpp)
    // Ada passes a number, caracter or booleano given to an "in out" parameter
    // as a copy it gives back at the end, and GNAT a small arreglo or registro
    // too; a var parameter is the variable itself. Where the difference could
    // show (the subprogram also names the variable, or one call gives one
    // variable twice), the parameter is declared "aliased in out" (passed by
    // reference) and each variable given to it is written X'Unrestricted_Access.all
    // (an aliased view of X, legal also for a part of an arreglo and for two
    // names of one variable); a value parameter of an arreglo or registro that
    // could change under it is copied at the start of the body. Those choices
    // need every call of the program: the text holds a marker for each, and
    // the markers are replaced when the file is written.
    std::string deferredText(const std::string& fallback = std::string());
    std::string resolvedText(const std::string& text) const;
    void noteCallArguments(const SubprogramSymbol& sub, const CallArguments& args);
    void planAliasing();

    // Entero arithmetic whose check can fail (Pseudo.Errores).
    static bool betweenNumbers(const ExprResult& left, const ExprResult& right);
    void noteEnteroArithmetic(const ExprResult& left, const ExprResult& right, bool numbers);

    // What is known about designators (variable references).
    bool isAnonymousArray(const std::string& designator) const;
    bool hasDynamicStorage(const std::string& designator, const TypeDescriptor& type) const;
    bool isParameterName(const std::string& adaName) const;

    std::FILE* out_;
    std::string programName_;
    bool fileIsPantallaBody_;  // the program's file is pantalla.adb
    platform::SourceEncoding encoding_;

    // Context clauses, set by what the program uses.
    bool usesIntegerIO_ = false;
    bool usesFloatIO_ = false;
    bool usesStrings_ = false;
    bool usesRandom_ = false;
    bool usesScreen_ = false;
    bool usesTextFiles_ = false;    // Pseudo.Archivos
    bool usesRecordFiles_ = false;  // Pseudo.Archivos.Directos
    bool usesNumbers_ = false;      // Pseudo.Numeros
    // Pseudo.Errores: an index, a division, entero arithmetic, a real made an
    // entero or a function, whose check can fail while the program runs (set
    // by const conversions too).
    mutable bool checksCanFail_ = false;
    unsigned consoleReads_ = 0;     // Pseudo.Consola, a ConsoleRead set
    unsigned consoleWrites_ = 0;    // Pseudo.Consola, a ConsoleWrite set

    // The parts of the file.
    std::string types_;
    std::string variables_;
    std::string subprograms_;
    std::string prerequisites_;  // declarations needed by the item being translated

    // Declarations Ada needs and the source does not write, declared once each.
    std::map<std::string, std::string> arrayTypes_;        // type key -> Ada name
    std::map<std::int64_t, std::string> cadenaSubtypes_;   // size -> Ada name
    std::map<std::string, std::string> filePackages_;      // element type key -> package name
    int arrayTypeCount_ = 0;

    // The record and the declaration line being translated.
    const RecordTypeSymbol* record_ = nullptr;
    std::string recordText_;
    std::set<std::string> recordFieldNames_;
    bool inDeclarationLine_ = false;
    TypeDescriptor lineType_;
    std::vector<std::string> lineNames_;

    // Variables declared with an array type written in place (lower-case Ada names).
    std::set<std::string> anonymousArrays_[2];
    // Ada names taken at procedure level (lower case) -> the lower-case source name
    // of the variable that has it, empty for a type or a subprogram.
    std::unordered_map<std::string, std::string> programNames_;
    // Level-1 variables of the subprogram being translated (lower-case Ada name -> is a parameter).
    std::unordered_map<std::string, bool> localNames_;
    std::unordered_map<const SubprogramSymbol*, std::string> subprogramNames_;
    SubprogramState sub_;

    // Deferred texts: marker n of the text stands for deferred_[n].
    std::vector<std::string> deferred_;
    struct ParameterMarkers {
        int aliased = -1;    // "aliased " before the mode of a var parameter
        int copyName = -1;   // "Xemo_Param_" before the name of a value parameter, with
        int copyLine = -1;   // the line of its copy in the body
        std::string copyText;
    };
    std::map<const SubprogramSymbol*, std::vector<ParameterMarkers>> parameterMarkers_;
    struct ArgumentUse {
        const VariableSymbol* root = nullptr;  // a variable argument's variable
        std::string part;                      // its selectors (ExprResult::part)
        int suffix = -1;                       // marker after a var argument's text
    };
    struct CallUse {
        const SubprogramSymbol* callee;
        const SubprogramSymbol* caller;  // null in the main block
        std::vector<ArgumentUse> args;
    };
    std::vector<CallUse> calls_;
    std::vector<int> pendingSuffixes_;  // of the arguments of the calls being read

    // A function called by llamar: its call stands in a declaration of a discarded result.
    const SubprogramSymbol* functionStatement_ = nullptr;
};

}  // namespace ada
