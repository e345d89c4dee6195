// C++ text of names, types, the program skeleton and declarations.

#include <cstring>

#include "cpp/translator.h"
#include "frontend/parser.h"

namespace cpp {

void emit(std::FILE* out, const std::string& text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* start = begin;
    for (const char* p = begin; p < end;) {
        p = static_cast<const char*>(std::memchr(p, '%', static_cast<size_t>(end - p)));
        if (p == nullptr) break;
        if (p + 1 < end && p[1] == '%') {
            std::fwrite(start, 1, static_cast<size_t>(p + 1 - start), out);
            start = p + 2;
            p += 2;
        } else {
            ++p;
        }
    }
    if (start < end) std::fwrite(start, 1, static_cast<size_t>(end - start), out);
}

std::string Translator::targetName(const std::string& name) {
    const std::string& target = names_.of(name);
    if (inDeclarationLine_ && !inRecord_ && parser_->level() == 0) names_.noteProgramVariable(target);
    return target;
}

std::string Translator::subprogramName(const SubprogramSymbol& sub) const {
    const std::string& name = names_.ofSubprogram(sub.name);
    // A parameter or local of this name hides the function: call the program's one.
    return localNames_.count(name) ? "::" + name : name;
}

void Translator::cppTypeName(const TypeDescriptor& type, std::string& base, std::string& suffix) const {
    switch (type.kind) {
    case TY_ENTERO: base = "int"; break;
    case TY_REAL: base = "float"; break;
    case TY_CARACTER: base = "char"; break;
    case TY_BOOLEANO: base = "bool"; break;
    case TY_CADENA:
        base = "char";
        suffix += "[" + std::to_string(type.size) + "]";
        break;
    case TY_ARREGLO:
        for (std::int64_t d : type.dims) suffix += "[" + std::to_string(d) + "]";
        cppTypeName(*type.elementType, base, suffix);
        break;
    case TY_REGISTRO: {
        const RecordTypeSymbol* record = parser_->symbols().lookupRecordType(type.typeName);
        base = record ? record->targetName : type.typeName;
        // A variable or function of the same name, declared before, hides the struct.
        if (programNames_.count(base) || localNames_.count(base)) base.insert(0, "struct ");
        break;
    }
    case TY_ARCHIVO: base = type.fileMode == FILE_TIPADO ? "int" : "FILE*"; break;
    default: base = type.typeName; break;
    }
}

// Records are C++ structs, laid out with the natural alignment of their fields;
// every size the program writes (copies, typed files, record positions) is the
// size of the object itself, so records always move whole.
std::int64_t Translator::cppAlignment(const TypeDescriptor& type) const {
    switch (type.kind) {
    case TY_ENTERO: case TY_REAL: return 4;
    case TY_ARCHIVO: return type.fileMode == FILE_TIPADO ? 4 : static_cast<std::int64_t>(alignof(void*));
    case TY_ARREGLO: return cppAlignment(*type.elementType);
    case TY_REGISTRO: {
        std::int64_t align = 1;
        if (const RecordTypeSymbol* record = parser_->symbols().lookupRecordType(type.typeName))
            for (const FieldEntry& f : record->fields) align = std::max(align, cppAlignment(f.type));
        return align;
    }
    default: return 1;
    }
}

std::int64_t Translator::cppSize(const TypeDescriptor& type) const {
    switch (type.kind) {
    case TY_ARCHIVO: return type.fileMode == FILE_TIPADO ? 4 : static_cast<std::int64_t>(sizeof(void*));
    case TY_ARREGLO: {
        std::int64_t size = cppSize(*type.elementType);
        for (std::int64_t d : type.dims) size = multiplySizes(size, d);
        return size;
    }
    case TY_REGISTRO: {
        const RecordTypeSymbol* record = parser_->symbols().lookupRecordType(type.typeName);
        if (record == nullptr) return type.size;
        std::int64_t offset = 0, align = 1;
        for (const FieldEntry& f : record->fields) {
            std::int64_t a = cppAlignment(f.type);
            align = std::max(align, a);
            offset = (offset + a - 1) / a * a + cppSize(f.type);
        }
        if (record->fields.empty()) return 1;  // an empty struct still occupies one byte
        return (offset + align - 1) / align * align;
    }
    default: return type.size;
    }
}

// program -> the fixed head, declarations, subprograms, "void main() {" block "}"
void Translator::beginProgram() {
    clearAuxiliaryFlags();
    emit("#include <stdio.h>\n");
    emit("#include <conio.h>\n");
    emit("#include <stdlib.h>\n");
    emit("#include <math.h>\n");
    emit("#include <io.h>\n");
    emit("#include <fcntl.h>\n");
    if (head_ == ProgramHead::Standard) emit("#include <time.h>\n");
    emit("#include <sys/stat.h>\n");
    emit("#include <sys/types.h>\n");
    emit("#include <string>\n");
    emit("#include <iostream>\n");
    emit("using namespace std;\n\n");
}

void Translator::recordBegin(const RecordTypeSymbol& record) {
    inRecord_ = true;
    emit("struct " + record.targetName + " {\n");
}

void Translator::recordEnd(const RecordTypeSymbol&) {
    inRecord_ = false;
    emit("};\n");
}

void Translator::declarationLineBegin(const TypeDescriptor& type, const RecordTypeSymbol* record) {
    std::string base;
    lineSuffix_.clear();
    inDeclarationLine_ = true;
    cppTypeName(type, base, lineSuffix_);
    pointerLine_ = !base.empty() && base.back() == '*';
    firstDeclarator_ = true;
    if (record != nullptr || parser_->currentSubprogram() != nullptr) emit("\t");
    emit(base + " ");
}

// A declared name hides a struct of its name from the next declaration line on.
void Translator::declarator(const std::string& targetName) {
    if (!inRecord_) (parser_->level() == 0 ? programNames_ : localNames_).insert(targetName);
    emit((pointerLine_ && !firstDeclarator_ ? "*" : "") + targetName + lineSuffix_);
    firstDeclarator_ = false;
}

void Translator::declaratorSeparator() { emit(", "); }

void Translator::declarationLineEnd() {
    inDeclarationLine_ = false;
    emit(";\n");
}

std::string Translator::parameterText(const ParamEntry& param, const std::string& targetName) {
    std::string base, suffix;
    cppTypeName(param.type, base, suffix);
    bool byAddress = param.type.kind == TY_ARREGLO || param.type.kind == TY_CADENA;
    localNames_.insert(targetName);
    return base + (param.byReference && !byAddress ? "& " : " ") + targetName + suffix;
}

void Translator::subprogramHeader(const SubprogramSymbol& sub, const std::vector<std::string>& params) {
    std::string list;
    for (size_t i = 0; i < params.size(); ++i) list += (i ? ", " : "") + params[i];
    std::string result = "void";
    if (sub.isFunction()) {
        std::string suffix;
        cppTypeName(*sub.resultType, result, suffix);
        // A cadena result is returned as a string object: a char cannot hold the text.
        if (sub.resultType->kind == TY_CADENA) result = "string";
        // An arreglo result travels in the kit's wrapper: a C++ function cannot return an array.
        if (sub.resultType->kind == TY_ARREGLO) result = "__pseudokit::Arreglo<" + result + suffix + ">";
    }
    // A subprogram named like a C++ word is renamed as variables are (delete -> DELETE).
    const std::string& name = names_.ofSubprogram(sub.name);
    emit(result + " " + name + "(" + list + ") {\n");
    programNames_.insert(name);
    clearAuxiliaryFlags();
}

void Translator::subprogramEnd(const SubprogramSymbol&, const std::string& body) {
    emit(body);
    emit("}\n");
    localNames_.clear();
}

void Translator::subprogramSeparator() { emit("\n"); }

void Translator::mainBegin() {
    emit("void main() {\n");
    clearAuxiliaryFlags();
}

void Translator::mainEnd(const std::string& body) {
    emit(body);
    emit("}\n");
}

}  // namespace cpp
