// Ada text of the program skeleton, type and variable declarations and
// subprograms, and the file written at the end.

#include "ada/ada_backend.h"
#include "frontend/parser.h"

namespace ada {

namespace {

std::string joined(const std::vector<std::string>& items, const char* separator) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) text += (i ? separator : "") + items[i];
    return text;
}

std::string orNull(const std::string& statements, int depth) {
    return statements.empty() ? Parser::indent(depth) + "null;\n" : statements;
}

}  // namespace

AdaBackend::AdaBackend(std::FILE* out, const std::string& programName, platform::SourceEncoding encoding)
    : out_(out),
      programName_(adaProgramName(programName)),
      fileIsPantallaBody_(lowerAscii(programName) == "pantalla"),
      encoding_(encoding) {}

namespace {

// A UTF-8 file: GNAT reads it as UTF-8 after a byte-order mark or this pragma,
// so that 'ñ' is the one Character it stands for.
const char kReadAsUtf8[] = "pragma Wide_Character_Encoding(UTF8);\n";
// ... and after the program, GNAT's default again: the encoding in force at the
// end of the file is the one the program's own text input and output use, and
// there every Character is one byte, as the program counts them.
const char kBytesAtRunTime[] = "pragma Wide_Character_Encoding(BRACKETS);\n";

}  // namespace

// The first context clause is written at once; the rest of the file waits for
// the end of the main block, so a translation error leaves only this line.
void AdaBackend::beginProgram() {
    static const char kTextIO[] = "with Ada.Text_IO; use Ada.Text_IO;\n";
    if (encoding_ == platform::SourceEncoding::Utf8) std::fwrite(kReadAsUtf8, 1, sizeof kReadAsUtf8 - 1, out_);
    std::fwrite(kTextIO, 1, sizeof kTextIO - 1, out_);
    usesIntegerIO_ = usesFloatIO_ = usesStrings_ = usesRandom_ = usesScreen_ = false;
}

// tipo X es T: a subtype, so that its values mix with those of T. An array type
// is a type of its own, shared with every array of its shape.
std::string AdaBackend::namedTypeText(const NamedTypeSymbol& named) {
    std::string name = adaIdentifier(named.name);
    const TypeDescriptor& type = named.type;
    if (type.kind == TY_ARREGLO) {
        std::string key = typeKey(type);
        auto it = arrayTypes_.find(key);
        if (it != arrayTypes_.end()) return "subtype " + name + " is " + it->second + ";\n";
        std::string definition = adaTypeName(type);
        arrayTypes_[key] = name;
        return "type " + name + " is " + definition + ";\n";
    }
    return "subtype " + name + " is " + adaTypeName(type) + ";\n";
}

void AdaBackend::namedTypeDeclared(const NamedTypeSymbol& type) {
    programNames_[lowerAscii(adaIdentifier(type.name))] = std::string();
    std::string text = namedTypeText(type);
    types_ += takePrerequisites() + text;
}

void AdaBackend::recordBegin(const RecordTypeSymbol& record) {
    record_ = &record;
    recordFieldNames_.clear();
    recordText_ = "type " + record.targetName + " is record\n";
}

void AdaBackend::recordEnd(const RecordTypeSymbol& record) {
    if (record.fields.empty()) recordText_ += "\tnull;\n";
    recordText_ += "end record;\n";
    types_ += takePrerequisites() + recordText_;
    record_ = nullptr;
}

void AdaBackend::declarationLineBegin(const TypeDescriptor& type, const RecordTypeSymbol*) {
    inDeclarationLine_ = true;
    lineType_ = type;
    lineNames_.clear();
}

void AdaBackend::declarator(const std::string& targetName) {
    lineNames_.push_back(targetName);
    // An array written in place is a type of its own in Ada: whole-array copies
    // to and from such a variable go element by element.
    if (lineType_.kind == TY_ARREGLO && record_ == nullptr)
        anonymousArrays_[parser_->level() > 0 ? 1 : 0].insert(lowerAscii(targetName));
}

// The value a program's variable starts with, as a global variable of the C++
// build does: zeros, empty cadenas. Empty for a record (its components have
// these values as defaults) and a file (closed by default), and for an array of them.
std::string AdaBackend::zeroValue(const TypeDescriptor& type) const {
    TypeDescriptor t = resolved(type);
    switch (t.kind) {
    case TY_ENTERO: return "0";
    case TY_REAL: return "0.0";
    case TY_CARACTER: return "Character'Val(0)";
    case TY_BOOLEANO: return "False";
    case TY_CADENA: return "(others => Character'Val(0))";
    case TY_ARREGLO: {
        std::string value = t.elementType ? zeroValue(*t.elementType) : std::string();
        for (size_t i = 0; i < t.dims.size() && !value.empty(); ++i) value = "(others => " + value + ")";
        return value;
    }
    default: return std::string();
    }
}

// names : type;  (fields and locals after one TAB). Program variables and
// fields start at zero, as the C++ build's global variables do.
void AdaBackend::declarationLineEnd() {
    inDeclarationLine_ = false;
    bool field = record_ != nullptr;
    bool local = !field && parser_->currentSubprogram() != nullptr;
    TypeDescriptor definition = resolved(lineType_);
    std::string type;
    if (definition.isTypedFile()) type = filePackage(*definition.fileElementType) + ".FILE_TYPE";
    else type = field ? componentTypeName(lineType_) : adaTypeName(lineType_);
    std::string zero = local ? std::string() : zeroValue(lineType_);
    if (!zero.empty()) type += " := " + zero;
    std::string text = std::string(field || local ? "\t" : "") + joined(lineNames_, ", ") + " : " + type + ";\n";
    if (field) recordText_ += text;
    else if (local) sub_.locals += text;
    else variables_ += takePrerequisites() + text;
}

void AdaBackend::programVariablesEnd() { variables_ += takePrerequisites() + "\n"; }

// The header is written when the body is known (subprogramEnd): a value
// parameter that the body assigns becomes a local copy of the argument.
std::string AdaBackend::parameterText(const ParamEntry& param, const std::string& targetName) {
    std::string type = parameterTypeName(param.type);
    return targetName + (param.byReference ? ": in out " : ":") + type;
}

void AdaBackend::subprogramHeader(const SubprogramSymbol& sub, const std::vector<std::string>&) {
    sub_.symbol = &sub;
    sub_.adaName = subprogramName(sub);
}

// A cadena value parameter is always copied into storage of its own, so the
// body reads it like any cadena variable; other value parameters are copied
// only when the body assigns them (Ada's "in" parameters are constants).
bool AdaBackend::isParameterCopied(const ParamEntry& param, const std::string& target) const {
    if (param.byReference) return false;
    return resolved(param.type).kind == TY_CADENA || sub_.written.count(lowerAscii(target)) != 0;
}

std::string AdaBackend::parameterDeclaration(const ParamEntry& param, const std::string& target, bool copied) {
    std::string type = parameterTypeName(param.type);
    if (param.byReference) return target + ": in out " + type;
    return (copied ? "Xemo_Param_" + target : target) + ":" + type;
}

// function name(params) return T is / procedure name(params) is, the copies of
// parameters, the locals, the body.
void AdaBackend::subprogramEnd(const SubprogramSymbol& sub, const std::string& body) {
    std::vector<std::string> params;
    std::string copies;
    std::vector<ParameterMarkers>& markers = parameterMarkers_[&sub];
    markers.assign(sub.params.size(), ParameterMarkers());
    for (size_t i = 0; i < sub.params.size(); ++i) {
        const ParamEntry& param = sub.params[i];
        const VariableSymbol* var = parser_->symbols().lookupVariable(param.name, 1);
        std::string target = var ? var->targetName : adaIdentifier(param.name);
        bool copied = isParameterCopied(param, target);
        std::string declaration = parameterDeclaration(param, target, copied);
        TypeDescriptor type = resolved(param.type);
        ParameterMarkers& m = markers[i];
        if (param.byReference && type.kind != TY_CADENA) {
            // Passed by reference where the program may reach its variable by another name.
            m.aliased = static_cast<int>(deferred_.size());
            declaration = target + ": " + deferredText() + "in out " + parameterTypeName(param.type);
        } else if (!copied && (type.kind == TY_ARREGLO || type.kind == TY_REGISTRO)) {
            // Copied where its variable may change while the subprogram runs.
            m.copyName = static_cast<int>(deferred_.size());
            declaration = deferredText() + declaration;
            m.copyLine = static_cast<int>(deferred_.size());
            copies += deferredText();
            m.copyText = "\t" + target + " : " + parameterTypeName(param.type) + " := Xemo_Param_" + target + ";\n";
        }
        params.push_back(declaration);
        if (!copied) continue;
        if (type.kind == TY_CADENA) {
            // Storage of the declared size at least, and for the whole argument
            // with its character of value 0 after it.
            std::string argument = "Xemo_Param_" + target;
            copies += "\t" + target + " : String := Head(" + argument + ", Integer'Max(" +
                      std::to_string(type.size) + ", " + argument + "'Length + 1), " + "Character'Val(0));\n";
        } else {
            copies += "\t" + target + " : " + parameterTypeName(param.type) + " := Xemo_Param_" + target + ";\n";
        }
    }
    const std::string& name = sub_.adaName;
    std::string list = params.empty() ? std::string() : "(" + joined(params, "; ") + ")";
    std::string head;
    if (sub.isFunction()) {
        head = "function " + name + list + " return " + parameterTypeName(*sub.resultType) + " is\n";
        checksCanFail_ = true;  // a function may end without retorne
    } else head = "procedure " + name + list + " is\n";
    std::string text = head + copies + sub_.locals + "begin\n" + orNull(body, 1) + "end " + name + ";\n";
    subprograms_ += takePrerequisites() + text;
    sub_ = SubprogramState();
    localNames_.clear();
    anonymousArrays_[1].clear();
}

void AdaBackend::subprogramSeparator() { subprograms_ += "\n"; }

void AdaBackend::mainEnd(const std::string& body) { writeProgram(body); }

// The clauses in the order of the specified ones, the kit's files in the place
// of Ada.Direct_IO, and the kit's other units after Pantalla.
std::string AdaBackend::contextClauses() const {
    std::string text;
    if (usesIntegerIO_) text += "with Ada.Integer_Text_IO; use Ada.Integer_Text_IO;\n";
    if (usesFloatIO_) text += "with Ada.Float_Text_IO; use Ada.Float_Text_IO;\n";
    if (usesStrings_) {
        text += "with Ada.Strings; use Ada.Strings;\n";
        text += "with Ada.Strings.Maps; use Ada.Strings.Maps;\n";
        text += "with Ada.Strings.Fixed; use Ada.Strings.Fixed;\n";
    }
    // The file modes of both kinds of file are those of Pseudo.Archivos.
    if (usesRecordFiles_) text += "with Pseudo.Archivos.Directos; use Pseudo.Archivos;\n";
    else if (usesTextFiles_) text += "with Pseudo.Archivos; use Pseudo.Archivos;\n";
    if (usesRandom_) text += "with Ada.Numerics.Float_Random; use Ada.Numerics.Float_Random;\n";
    // GNAT takes a file pantalla.adb for the body of the unit Pantalla, so that a
    // program in that file names the screen by the unit Pantalla renames.
    if (usesScreen_ && fileIsPantallaBody_) text += "with Pseudo.Pantalla; use Pseudo.Pantalla;\n";
    else if (usesScreen_) text += "with Pantalla; use Pantalla;\n";
    if (consoleReads_ != 0 || consoleWrites_ != 0) text += "with Pseudo.Consola;\n";
    if (usesNumbers_) text += "with Pseudo.Numeros;\n";
    if (checksCanFail_) text += "with Pseudo.Errores;\n";
    return text;
}

// A program's Get(V) of the console would be Ada.Text_IO's (or the numeric
// packages'): a renaming declared in the procedure hides those and reaches the
// kit's reading instead. The same for Put(X) of a caracter or cadena, so that
// the kit writes it in the user's encoding.
std::string AdaBackend::kitRenamings() const {
    static const struct {
        unsigned read;
        const char* text;
    } renamings[] = {
        {READ_INTEGER, "procedure Get(Item : out Integer; Width : Ada.Text_IO.Field := 0) renames Pseudo.Consola.Get;\n"},
        {READ_REAL, "procedure Get(Item : out Float; Width : Ada.Text_IO.Field := 0) renames Pseudo.Consola.Get;\n"},
        {READ_CHARACTER, "procedure Get(Item : out Character) renames Pseudo.Consola.Get;\n"},
        {READ_BOOLEAN, "procedure Get(Item : out Boolean) renames Pseudo.Consola.Get;\n"},
        {READ_CADENA, "procedure Get_Line(Item : in out String; Size : Integer) renames Pseudo.Consola.Get_Line;\n"},
    };
    std::string text;
    for (const auto& r : renamings)
        if (consoleReads_ & r.read) text += r.text;
    if (consoleWrites_ & WRITE_CHARACTER) text += "procedure Put(Item : Character) renames Pseudo.Consola.Put;\n";
    if (consoleWrites_ & WRITE_CADENA) text += "procedure Put(Item : String) renames Pseudo.Consola.Put;\n";
    return text;
}

// The file after its first line: the other context clauses, an empty line, the
// procedure with the renamings of the kit's readings, the types, the random
// generator, the program's variables and an empty line, each subprogram and an
// empty line, and the main block.
void AdaBackend::writeProgram(const std::string& mainBody) {
    std::string mainPrerequisites = takePrerequisites();
    planAliasing();
    // Written piece by piece: the parts are large, and a copy of them all is not
    // needed. A line GNAT would not read is broken.
    // GNAT measures a line in bytes: in UTF-8 a letter of a literal may take two.
    const size_t longest = platform::isUtf8(encoding_) ? kLongestAdaLine / 2 : kLongestAdaLine;
    auto write = [this, longest](const std::string& text) {
        std::string lines = withLongLinesBroken(resolvedText(text), longest);
        std::fwrite(lines.data(), 1, lines.size(), out_);
    };
    write(contextClauses());
    write("\nprocedure " + programName_ + " is\n");
    write(kitRenamings());
    write(types_);
    if (usesRandom_) write("Random_Gen : Generator;\n");
    write(variables_);
    write(subprograms_);
    write(mainPrerequisites);
    write("begin --principal\n");
    if (mainBody.empty()) write("\tnull;\n");
    else write(mainBody);
    write("end " + programName_ + ";\n");
    if (platform::isUtf8(encoding_)) write(kBytesAtRunTime);
}

}  // namespace ada
