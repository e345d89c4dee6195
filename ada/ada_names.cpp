// Names in the generated Ada: reserved words, valid identifiers for every source
// name, the procedure name, and distinct names where the source lets a variable,
// a type and a subprogram share one name (Ada has one name space for them).

#include <unordered_set>

#include "ada/ada_backend.h"
#include "frontend/parser.h"

namespace ada {

namespace {

// Ada's reserved words, then the names the generated text calls or declares
// without qualification: a source name equal to one of them would hide it.
const std::unordered_set<std::string>& reservedWords() {
    static const std::unordered_set<std::string> words = {
        "abort", "abs", "abstract", "accept", "access", "aliased", "all", "and", "array", "at",
        "begin", "body", "case", "constant", "declare", "delay", "delta", "digits", "do", "else",
        "elsif", "end", "entry", "exception", "exit", "for", "function", "generic", "goto", "if",
        "in", "interface", "is", "limited", "loop", "mod", "new", "not", "null", "of", "or",
        "others", "out", "overriding", "package", "parallel", "pragma", "private", "procedure",
        "protected", "raise", "range", "record", "rem", "renames", "requeue", "return", "reverse",
        "select", "separate", "some", "subtype", "synchronized", "tagged", "task", "terminate",
        "then", "type", "until", "use", "when", "while", "with", "xor",
        // predefined types and the operations of the packages the program names
        "string", "character", "integer", "float", "boolean", "true", "false", "put", "get",
        "get_line", "getch", "clear_screen", "goto_xy", "set_foreground", "set_background",
        "color_type", "get_key", "new_line", "head", "index", "to_set", "random", "generator",
        "reset", "random_gen", "open", "close", "read", "write", "set_index", "size",
        "end_of_file", "file_type", "in_file", "out_file", "inout_file", "outin_file",
        // what a program sees of the kit's files (use Pseudo.Archivos)
        "text_file", "record_file", "open_mode", "go_to_end",
        // names of packages: a variable named like one would hide the package
        "ada", "pantalla", "pseudo", "interfaces", "system", "standard",
    };
    return words;
}

bool isAdaIdentifier(const std::string& name) {
    if (name.empty() || !isLetter(static_cast<unsigned char>(name[0])) || name.back() == '_') return false;
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (!isLetter(c) && !isDigit(c) && c != '_') return false;
        if (c == '_' && name[i + 1] == '_') return false;
    }
    return true;
}

bool startsWith(const std::string& lower, const char* prefix) { return lower.rfind(prefix, 0) == 0; }

}  // namespace

bool isAdaReserved(const std::string& name) { return reservedWords().count(lowerAscii(name)) != 0; }

// The top-level units of GNAT's library and their files' names: a main
// procedure of one of these names would be taken for that unit.
bool isGnatLibraryName(const std::string& lower) {
    static const std::unordered_set<std::string> names = {
#include "ada/gnat_library_names.inc"
    };
    return names.count(lower) != 0;
}

// Three disjoint forms keep distinct names distinct:
//  - a name that is not an Ada identifier (a leading or trailing "_", "__") becomes
//    "U_0" followed by the name with every "_" written "_0";
//  - a name that starts like the generated names ("Xemo_", "Pkg_Arch_") or like
//    the form before it ("U_") gets the prefix "U_";
//  - a reserved word gets "_1" appended, and so does a reserved word already
//    followed by "_1"s, so `loop` and `loop_1` stay apart.
std::string adaIdentifier(const std::string& name) {
    if (!isAdaIdentifier(name)) {
        std::string escaped = "U_0";
        for (char c : name) {
            unsigned char u = static_cast<unsigned char>(c);
            if (c == '_' || !(isLetter(u) || isDigit(u))) escaped += "_0";
            else escaped += c;
        }
        return escaped;
    }
    std::string lower = lowerAscii(name);
    std::string result = name;
    if (startsWith(lower, "u_") || startsWith(lower, "xemo_") || startsWith(lower, "pkg_arch_")) result = "U_" + name;
    std::string stem = lower;
    while (stem.size() > 2 && stem.compare(stem.size() - 2, 2, "_1") == 0) stem.resize(stem.size() - 2);
    if (reservedWords().count(stem) != 0) result += "_1";
    return result;
}

// A base name like the generated names ("Xemo_...") gets "P_" in front, as one
// starting with a digit does; one that names a unit of GNAT's library or of the
// kit gets "_1" after it, as a reserved word does.
std::string adaProgramName(const std::string& baseName) {
    std::string lower = lowerAscii(baseName);
    if (startsWith(lower, "xemo_") || startsWith(lower, "pkg_arch_")) return adaProgramName("P_" + baseName);
    auto taken = [](const std::string& name) { return isAdaReserved(name) || isGnatLibraryName(lowerAscii(name)); };
    if (isAdaIdentifier(baseName)) return taken(baseName) ? baseName + "_1" : baseName;
    // Spaces, hyphens and other characters become "_"; a leading digit gets "P_".
    std::string name;
    for (char c : baseName) {
        unsigned char u = static_cast<unsigned char>(c);
        bool keep = isLetter(u) || isDigit(u);
        if (keep) name += c;
        else if (!name.empty() && name.back() != '_') name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    if (name.empty()) return "Programa";
    if (isDigit(static_cast<unsigned char>(name[0]))) name = "P_" + name;
    return taken(name) ? name + "_1" : name;
}

// The parser asks for the target name of record types, record fields, variables
// and parameters; which one it is follows from where the parser is: inside a
// declaration line it is a field (a record is open) or a variable, outside one a
// parameter (inside a subprogram header) or a record type.
std::string AdaBackend::targetName(const std::string& name) {
    if (inDeclarationLine_) return variableName(name, record_ != nullptr);
    if (parser_->level() > 0) return variableName(name, false);
    std::string type = adaIdentifier(name);
    programNames_[lowerAscii(type)] = std::string();
    return type;
}

// A variable may share its source name with a type or a subprogram; in Ada it
// takes another name. A variable of a subprogram may hide a program variable of
// the same source name (as in the source), but nothing else.
std::string AdaBackend::variableName(const std::string& name, bool isField) {
    std::string result = adaIdentifier(name);
    std::string lower = lowerAscii(result);
    if (isField) {
        auto taken = [&] {
            return recordFieldNames_.count(lower) || programNames_.count(lower) ||
                   lower == lowerAscii(record_->targetName);
        };
        while (taken()) {
            result += "_2";
            lower += "_2";
        }
        recordFieldNames_.insert(lower);
        return result;
    }
    std::string source = lowerAscii(name);
    if (parser_->level() == 0) {
        while (!programNames_.try_emplace(lower, source).second) {
            result += "_2";
            lower += "_2";
        }
        return result;
    }
    auto taken = [&] {
        if (localNames_.count(lower)) return true;
        auto it = programNames_.find(lower);
        return it != programNames_.end() && it->second != source;
    };
    while (taken()) {
        result += "_2";
        lower += "_2";
    }
    localNames_[lower] = !inDeclarationLine_;
    return result;
}

// A subprogram's name must differ from every program-level name and from its own
// parameters (which would hide it from its body).
std::string AdaBackend::subprogramName(const SubprogramSymbol& sub) {
    auto it = subprogramNames_.find(&sub);
    if (it != subprogramNames_.end()) return it->second;
    std::string result = adaIdentifier(sub.name);
    while (programNames_.count(lowerAscii(result)) || localNames_.count(lowerAscii(result))) result += "_3";
    programNames_[lowerAscii(result)] = std::string();
    subprogramNames_[&sub] = result;
    return result;
}

bool AdaBackend::isParameterName(const std::string& adaName) const {
    auto it = localNames_.find(lowerAscii(adaName));
    return it != localNames_.end() && it->second;
}

}  // namespace ada
