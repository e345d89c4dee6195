#include "frontend/symbols.h"

#include <algorithm>

#include "frontend/scanner.h"

namespace frontend {

unsigned hashName(const std::string& name) {
    std::uint32_t h = 0;
    for (char c : name) {
        // The lowered byte counts as a signed 8-bit value.
        h = (h << 2) + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(toLowerAscii(c))));
        std::uint32_t g = h & 0xF0000000u;
        if (g != 0) h = h ^ g ^ (g >> 12);
    }
    return h % kBucketCount;
}

const FieldEntry* RecordTypeSymbol::findField(const std::string& fieldName) const {
    auto it = fieldIndex_.find(fieldName);
    return it == fieldIndex_.end() ? nullptr : &fields[it->second];
}

void RecordTypeSymbol::addField(FieldEntry field) {
    size += field.type.size;
    fieldIndex_.emplace(field.name, fields.size());
    fields.push_back(std::move(field));
}

const SymbolTable::Chain* SymbolTable::chainOf(const std::string& name) const {
    auto it = chains_.find(name);
    return it == chains_.end() ? nullptr : &it->second;
}

void SymbolTable::insertSymbol(const std::string& name, Symbol* symbol) {
    const std::string& key = name;
    if (symbol->kind() == SYM_VARIABLE && static_cast<VariableSymbol*>(symbol)->level > 0)
        scoped_.emplace_back(key, static_cast<VariableSymbol*>(symbol));
    chains_[key].push_back(symbol);
}

VariableSymbol* SymbolTable::lookupVariable(const std::string& name, int level) const {
    if (const Chain* chain = chainOf(name))
        for (Symbol* s : *chain)
            if (s->kind() == SYM_VARIABLE && static_cast<VariableSymbol*>(s)->level == level)
                return static_cast<VariableSymbol*>(s);
    return nullptr;
}

Symbol* SymbolTable::lookupByKind(int kind, const std::string& name) const {
    if (kind != SYM_RECORD_TYPE && kind != SYM_NAMED_TYPE && kind != SYM_SUBPROGRAM) return nullptr;
    if (const Chain* chain = chainOf(name))
        for (Symbol* s : *chain)
            if (s->kind() == kind) return s;
    return nullptr;
}

RecordTypeSymbol* SymbolTable::lookupRecordType(const std::string& name) const {
    return static_cast<RecordTypeSymbol*>(lookupByKind(SYM_RECORD_TYPE, name));
}
NamedTypeSymbol* SymbolTable::lookupNamedType(const std::string& name) const {
    return static_cast<NamedTypeSymbol*>(lookupByKind(SYM_NAMED_TYPE, name));
}
SubprogramSymbol* SymbolTable::lookupSubprogram(const std::string& name) const {
    return static_cast<SubprogramSymbol*>(lookupByKind(SYM_SUBPROGRAM, name));
}

void SymbolTable::removeLevel(int level) {
    if (level <= 0) {
        // Program-level variables are never removed by the translators; walk everything.
        for (auto& [key, chain] : chains_)
                chain.erase(std::remove_if(chain.begin(), chain.end(),
                                           [level](Symbol* s) {
                                               return s->kind() == SYM_VARIABLE &&
                                                      static_cast<VariableSymbol*>(s)->level == level;
                                           }),
                            chain.end());
        return;
    }
    auto keep = scoped_.begin();
    for (auto& entry : scoped_) {
        if (entry.second->level != level) { *keep++ = entry; continue; }
        Chain& chain = chains_[entry.first];
        chain.erase(std::find(chain.begin(), chain.end(), entry.second));
    }
    scoped_.erase(keep, scoped_.end());
}

}  // namespace frontend
