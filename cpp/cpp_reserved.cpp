#include <string>
#include <string_view>
#include <unordered_set>

#include "cpp/translator.h"
#include "frontend/scanner.h"

namespace cpp {

bool isTargetReserved(const std::string& name) {
    static const std::unordered_set<std::string> words = {
        "__asm", "_asm", "asm", "auto", "__automated", "bool", "break", "case", "catch", "__cdecl",
        "_cdecl", "cdecl", "char", "class", "__classid", "__closure", "const", "const_cast",
        "continue", "__declspec", "dllexport", "dllimport", "naked", "noreturn", "nothrow",
        "novtable", "property", "selectary", "thread", "uuid", "default", "delete", "__dispid",
        "do", "double", "dynamic_cast", "else", "enum", "__except", "explicit", "__export",
        "_export", "export", "extern", "false", "__fastcall", "_fastcall", "__finally", "float",
        "for", "friend", "goto", "if", "__import", "_import", "__inline", "inline", "int",
        "__int16", "__int32", "__int64", "__int8", "long", "__msfastcall", "__msreturn", "mutable",
        "namespace", "new", "operator", "__pascal", "_pascal", "private", "__property", "protected",
        "public", "published", "register", "reinterpret_cast", "return", "__rtti", "short",
        "signed", "sizeof", "static_cast", "__stdcall", "_stdcall", "struct", "switch", "template",
        "this", "__thread", "throw", "true", "__try", "try", "typedef", "typeid", "typename",
        "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "string",
        "std", "cout", "cin", "cprintf", "gets", "typeof",
        // the kit library's own names, which the program is linked with
        "restoreTerminalAndDie",
        // the generated program's own auxiliary names
        "nBoolToRead_997373", "cSkip_997373", "pBuf_XEMO", "recToRead_997373", "nIntToWrite_997373",
        "nFloatToWrite_997373", "recToWrite_997373",
    };
    return words.count(name) != 0;
}

bool isLibraryName(const std::string& name) {
    static const std::unordered_set<std::string_view> names = {
#include "cpp/cpp_library_names.inc"
    };
    return names.count(name) != 0;
}

namespace {

// A name C++ keeps for its compiler and library (macros such as __LINE__ or
// _GNU_SOURCE, the kit's own __pseudokit names): two underscores in a row, or an
// underscore and a capital at the start.
bool isReservedIdentifier(const std::string& name) {
    return name.find("__") != std::string::npos || (name.size() > 1 && name[0] == '_' && name[1] >= 'A' && name[1] <= 'Z');
}

// The name without its leading underscores and with one underscore for each run
// of them: never reserved. ("__LINE__" -> "LINE_", "_Total" -> "Total").
std::string withoutReservedUnderscores(const std::string& name) {
    std::string plain;
    for (char c : name)
        if (c != '_' || (!plain.empty() && plain.back() != '_')) plain += c;
    if (plain.empty() || (plain[0] >= '0' && plain[0] <= '9')) plain.insert(0, "N");
    return plain;
}

// A reserved word is written in capitals. So is a name the program's headers
// already declare, unless that is the same name or another declared one (EOF,
// NAN): then it is written with one capital (Eof, Nan). Either way it is a
// spelling of the same source name. A name C++ reserves, as it is or once in
// capitals (_exit, _EXIT), first loses its reserved underscores.
std::string spelling(const std::string& name) {
    if (isReservedIdentifier(name)) return spelling(withoutReservedUnderscores(name));
    const bool reserved = isTargetReserved(name);
    if (!reserved && !isLibraryName(name)) return name;
    std::string upper(name);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (isReservedIdentifier(upper)) return spelling(withoutReservedUnderscores(name));
    if (reserved || (upper != name && !isLibraryName(upper))) return upper;
    std::string capitalized(name);
    bool first = true;
    for (char& c : capitalized) {
        if (first && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        if (!first && c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != '_') first = false;
    }
    return capitalized;
}

}  // namespace

// The spelling rules keep every other name within its own source name (any
// spelling of a source name is that name); only a reserved name becomes another
// name's spelling ("__x" and "x"), and then the later of the two is numbered.
const std::string& TargetNames::of(const std::string& name) {
    auto known = targets_.find(name);
    if (known != targets_.end()) return known->second;
    const std::string owner = frontend::lowerAscii(name);
    const std::string base = spelling(name);
    std::string target = base;
    for (int n = 2; !claim(target, owner); ++n) target = base + std::to_string(n);
    return targets_.emplace(name, target).first->second;
}

const std::string& TargetNames::ofSubprogram(const std::string& name) {
    auto known = subprograms_.find(name);
    if (known != subprograms_.end()) return known->second;
    const std::string owner = frontend::lowerAscii(name);
    const std::string base = spelling(name);
    std::string target = base;
    for (int n = 2; !claim(target, owner) || programVariables_.count(target); ++n) target = base + std::to_string(n);
    return subprograms_.emplace(name, target).first->second;
}

// Takes `target` for the source name `owner` unless another source name has it or
// the generated program's headers do.
bool TargetNames::claim(const std::string& target, const std::string& owner) {
    const std::string key = frontend::lowerAscii(target);
    auto taken = owners_.find(key);
    if (taken != owners_.end()) return taken->second == owner;
    if (spelling(target) != target) return false;
    owners_.emplace(key, owner);
    return true;
}

}  // namespace cpp
