#include <string>
#include <string_view>
#include <unordered_set>

#include "cpp/translator.h"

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
        "std", "cout", "cin", "cprintf", "gets",
    };
    return words.count(name) != 0;
}

bool isLibraryName(const std::string& name) {
    static const std::unordered_set<std::string_view> names = {
#include "cpp/cpp_library_names.inc"
    };
    return names.count(name) != 0;
}

}  // namespace cpp
