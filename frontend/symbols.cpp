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

std::size_t SymbolTable::findSlot(const std::string& name, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].chain != kEmpty &&
           !(slots_[i].hash == hash && equalsIgnoreCase(chains_[slots_[i].chain].name, name)))
        i = (i + 1) & mask;
    return i;
}

const SymbolTable::Chain* SymbolTable::chainOf(const std::string& name) const {
    const Slot& slot = slots_[findSlot(name, NameHash()(name))];
    return slot.chain == kEmpty ? nullptr : &chains_[slot.chain].symbols;
}

SymbolTable::Chain& SymbolTable::chainFor(const std::string& name) {
    const std::uint64_t hash = NameHash()(name);
    std::size_t i = findSlot(name, hash);
    if (slots_[i].chain == kEmpty) {
        // At most half the slots are taken, so probes stay short.
        if ((chains_.size() + 1) * 2 > slots_.size()) {
            grow();
            i = findSlot(name, hash);
        }
        slots_[i] = Slot{hash, static_cast<std::uint32_t>(chains_.size())};
        chains_.push_back(NameChain{name, {}});
    }
    return chains_[slots_[i].chain].symbols;
}

void SymbolTable::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.chain == kEmpty) continue;
        std::size_t i = slot.hash & mask;
        while (slots_[i].chain != kEmpty) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

void SymbolTable::insertSymbol(const std::string& name, Symbol* symbol) {
    if (symbol->kind() == SYM_VARIABLE && static_cast<VariableSymbol*>(symbol)->level > 0)
        scoped_.emplace_back(name, static_cast<VariableSymbol*>(symbol));
    chainFor(name).push_back(symbol);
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
        for (NameChain& entry : chains_) {
            Chain& chain = entry.symbols;
            chain.erase(std::remove_if(chain.begin(), chain.end(),
                                       [level](Symbol* s) {
                                           return s->kind() == SYM_VARIABLE &&
                                                  static_cast<VariableSymbol*>(s)->level == level;
                                       }),
                        chain.end());
        }
        return;
    }
    auto keep = scoped_.begin();
    for (auto& entry : scoped_) {
        if (entry.second->level != level) { *keep++ = entry; continue; }
        Chain& chain = chainFor(entry.first);
        chain.erase(std::find(chain.begin(), chain.end(), entry.second));
    }
    scoped_.erase(keep, scoped_.end());
}

}  // namespace frontend
