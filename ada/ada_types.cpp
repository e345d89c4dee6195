// Ada text of types, and the declarations Ada needs where the source writes a
// type in place: a named array type for an array that is a component, an
// element or a parameter; a cadena subtype and a file package for a typed file.
// Each is declared once, at procedure level, before the first declaration that
// needs it. Array types are shared by shape, so arrays of the same shape can be
// assigned and passed to each other.

#include "ada/ada_backend.h"
#include "frontend/parser.h"

namespace ada {

void AdaBackend::typeKeywordSeen(int kind) {
    if (kind == TY_ENTERO) usesIntegerIO_ = true;
    else if (kind == TY_REAL) usesFloatIO_ = true;
    else if (kind == TY_CADENA) usesStrings_ = true;
}

TypeDescriptor AdaBackend::resolved(const TypeDescriptor& type) const { return parser_->resolved(type); }

std::string AdaBackend::takePrerequisites() {
    std::string text;
    text.swap(prerequisites_);
    return text;
}

// A key that tells types apart as Ada must: named types are followed, so a
// `tipo` of entero and entero share one key.
std::string AdaBackend::typeKey(const TypeDescriptor& type) const {
    TypeDescriptor t = resolved(type);
    switch (t.kind) {
    case TY_ENTERO: return "I";
    case TY_REAL: return "F";
    case TY_CARACTER: return "C";
    case TY_BOOLEANO: return "B";
    case TY_CADENA: return "S" + std::to_string(t.size);
    case TY_ARREGLO: {
        std::string key = "A(";
        for (size_t i = 0; i < t.dims.size(); ++i) key += (i ? "," : "") + std::to_string(t.dims[i]);
        return key + ")" + typeKey(*t.elementType);
    }
    case TY_REGISTRO: return "R" + lowerAscii(t.typeName) + ";";
    case TY_ARCHIVO: return t.fileMode == FILE_TIPADO && t.fileElementType ? "D" + typeKey(*t.fileElementType) : "T";
    default: return "?" + t.typeName;
    }
}

std::string AdaBackend::adaTypeName(const TypeDescriptor& type) {
    switch (type.kind) {
    case TY_ENTERO: return "Integer";
    case TY_REAL: return "Float";
    case TY_CARACTER: return "Character";
    case TY_BOOLEANO: return "Boolean";
    case TY_CADENA: return "string(1.." + std::to_string(type.size) + ")";
    case TY_ARREGLO: {
        std::string text = "array(";
        for (size_t i = 0; i < type.dims.size(); ++i) text += (i ? ",1.." : "1..") + std::to_string(type.dims[i]);
        return text + ") of " + componentTypeName(*type.elementType);
    }
    case TY_REGISTRO: {
        const RecordTypeSymbol* record = parser_->symbols().lookupRecordType(type.typeName);
        return record ? record->targetName : adaIdentifier(type.typeName);
    }
    case TY_NOMBRADO: return adaIdentifier(type.typeName);
    case TY_ARCHIVO:
        if (type.fileMode == FILE_TIPADO && type.fileElementType) return filePackage(*type.fileElementType) + ".FILE_TYPE";
        return textFileType();
    default: return "Integer";
    }
}

std::string AdaBackend::componentTypeName(const TypeDescriptor& type) {
    if (type.kind == TY_ARREGLO) return canonicalArray(type);
    return adaTypeName(type);
}

std::string AdaBackend::subtypeMark(const TypeDescriptor& type) {
    if (type.kind == TY_ARREGLO) return canonicalArray(type);
    if (type.kind == TY_CADENA) return cadenaSubtype(type.size);
    return adaTypeName(type);
}

std::string AdaBackend::parameterTypeName(const TypeDescriptor& type) {
    if (resolved(type).kind == TY_CADENA) return "String";
    return subtypeMark(type);
}

std::string AdaBackend::canonicalArray(const TypeDescriptor& arrayType) {
    std::string key = typeKey(arrayType);
    auto it = arrayTypes_.find(key);
    if (it != arrayTypes_.end()) return it->second;
    TypeDescriptor t = resolved(arrayType);
    std::string definition = adaTypeName(t);  // declares what the element needs first
    std::string name = "Xemo_Arreglo_" + std::to_string(++arrayTypeCount_);
    arrayTypes_[key] = name;
    declareBeforeItem("type " + name + " is " + definition + ";\n");
    return name;
}

std::string AdaBackend::cadenaSubtype(std::int64_t size) {
    auto it = cadenaSubtypes_.find(size);
    if (it != cadenaSubtypes_.end()) return it->second;
    std::string name = "Xemo_Cadena_" + std::to_string(size);
    cadenaSubtypes_[size] = name;
    declareBeforeItem("subtype " + name + " is String(1.." + std::to_string(size) + ");\n");
    return name;
}

// One package of typed-file operations per element type, named after it.
std::string AdaBackend::filePackage(const TypeDescriptor& elementType) {
    std::string key = typeKey(elementType);
    auto it = filePackages_.find(key);
    if (it != filePackages_.end()) return it->second;
    std::string element = subtypeMark(resolved(elementType));
    std::string name = "Pkg_Arch_" + element;
    filePackages_[key] = name;
    usesRecordFiles_ = true;
    declareBeforeItem("package " + name + " is new Pseudo.Archivos.Directos(" + element + ");\nuse " + name + ";\n");
    return name;
}

std::string AdaBackend::textFileType() {
    usesTextFiles_ = true;
    return "Text_File";
}

}  // namespace ada
