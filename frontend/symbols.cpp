/*
 * Keeps the declared symbols in an open-addressed table of per-name chains, and records for each
 * subprogram which program variables it names or writes. insertSymbol links a symbol under its
 * name through slotFor, which makes a chain the first time a name is seen. Lookups go through
 * find, which checks a slot's oldest symbol before the rest of its chain. removeLevel reaches
 * level-1 variables through scoped_, and reaches walks the callee graph on demand.
 */
#include "frontend/symbols.h"

#include <algorithm>

#include "frontend/scanner.h"

namespace frontend {

// A variable already in the set changes nothing; a first add of serial 7 to an empty Reach gives
// low 7 and high 7.
void SubprogramSymbol::Reach::add(const VariableSymbol* var) {
    if (!here.insert(var).second) return;
    low = std::min(low, var->serial);
    high = std::max(high, var->serial);
}

void SubprogramSymbol::Reach::widen(const Reach& other) {
    low = std::min(low, other.low);
    high = std::max(high, other.high);
}

bool VariableSymbol::isVarParameter() const {
    return subprogram != nullptr && subprogram->params[static_cast<size_t>(parameter)].byReference;
}

// The default Reach has low UINT32_MAX and high 0, so no serial fits and an untouched Reach
// answers false at once.
bool SubprogramSymbol::Reach::inRange(const VariableSymbol* var) const {
    return var->serial >= low && var->serial <= high;
}

void SubprogramSymbol::noteWritten(const VariableSymbol* var) {
    written_.add(var);
    writesSome_ = true;
}

// A call of itself or of a callee already noted is ignored, so callees_ holds each callee once;
// the callee's ranges are merged as they stand at this call.
void SubprogramSymbol::noteCallee(const SubprogramSymbol& callee) {
    if (&callee == this || !calleeIndex_.insert(&callee).second) return;
    callees_.push_back(&callee);
    named_.widen(callee.named_);
    written_.widen(callee.written_);
    writesSome_ |= callee.writesSome_;
}

// A walk over the callees, each met once, skipping those whose range leaves
// the variable out.
bool SubprogramSymbol::reaches(const VariableSymbol* var, Reach SubprogramSymbol::*which) const {
    if (var == nullptr || !(this->*which).inRange(var)) return false;
    // Each walk takes a fresh number, so marks never need clearing; `this` is stamped first, so a
    // cycle of calls back to it stops.
    static thread_local unsigned walks = 0;
    const unsigned walk = ++walks;
    std::vector<const SubprogramSymbol*> pending{this};
    visit_ = walk;
    while (!pending.empty()) {
        const SubprogramSymbol* sub = pending.back();
        pending.pop_back();
        if ((sub->*which).here.count(var)) return true;
        for (const SubprogramSymbol* callee : sub->callees_) {
            // A callee whose range leaves the variable out is not pushed, nor are the subprograms
            // reached only through it.
            if (callee->visit_ == walk || !(callee->*which).inRange(var)) continue;
            callee->visit_ = walk;
            pending.push_back(callee);
        }
    }
    return false;
}

// Each lowered byte is added to the hash shifted left by 2; filled top four bits are folded lower
// and cleared, keeping h below 2^28 after each character.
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
    // Indexed before the push, so the stored position is the new field's; emplace keeps an
    // existing entry, so a repeated name finds its first field.
    fieldIndex_.emplace(field.name, fields.size());
    fields.push_back(std::move(field));
}

// Probes from the home slot until the name's slot or an empty one; at most half the slots are
// taken, so an empty slot always ends the loop.
std::size_t SymbolTable::findSlot(const std::string& name, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    for (;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.chain == kEmpty) return i;
        if (slot.hash != hash) continue;
        // A chain emptied by removeLevel has no first symbol, so the name kept with the chain is
        // compared instead.
        const std::string& held = slot.first != nullptr ? slot.first->name : chains_[slot.chain].name;
        if (equalsIgnoreCase(held, name)) return i;
    }
}

template <class Accept>
Symbol* SymbolTable::find(const std::string& name, Accept accept) const {
    const Slot& slot = slots_[findSlot(name, NameHash()(name))];
    if (slot.first == nullptr) return nullptr;
    if (accept(slot.first)) return slot.first;
    const Chain& chain = chains_[slot.chain].symbols;
    for (size_t i = 1; i < chain.size(); ++i)
        if (accept(chain[i])) return chain[i];
    return nullptr;
}

SymbolTable::Slot& SymbolTable::slotFor(const std::string& name) {
    const std::uint64_t hash = NameHash()(name);
    std::size_t i = findSlot(name, hash);
    if (slots_[i].chain == kEmpty) {
        // At most half the slots are taken, so probes stay short.
        if ((chains_.size() + 1) * 2 > slots_.size()) {
            grow();
            // Growing moves slots, so the free slot is found again; with 64 slots, the 33rd name
            // gives 66 > 64 and the table doubles to 128.
            i = findSlot(name, hash);
        }
        slots_[i] = Slot{hash, nullptr, static_cast<std::uint32_t>(chains_.size())};
        chains_.push_back(NameChain{name, {}});
    }
    return slots_[i];
}

void SymbolTable::grow() {
    // After the swap slots_ is the doubled, empty array; entries are placed by stored hash alone,
    // since their names already differ, and chain indexes stay the same.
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
    // Listed in scoped_ so removeLevel can find them without scanning every slot.
    if (symbol->kind() == SYM_VARIABLE && static_cast<VariableSymbol*>(symbol)->level > 0)
        scoped_.emplace_back(name, static_cast<VariableSymbol*>(symbol));
    Slot& slot = slotFor(name);
    Chain& chain = chains_[slot.chain].symbols;
    chain.push_back(symbol);
    slot.first = chain.front();
}

VariableSymbol* SymbolTable::lookupVariable(const std::string& name, int level) const {
    return static_cast<VariableSymbol*>(find(name, [level](const Symbol* s) {
        return s->kind() == SYM_VARIABLE && static_cast<const VariableSymbol*>(s)->level == level;
    }));
}

Symbol* SymbolTable::lookupByKind(int kind, const std::string& name) const {
    if (kind != SYM_RECORD_TYPE && kind != SYM_NAMED_TYPE && kind != SYM_SUBPROGRAM) return nullptr;
    return find(name, [kind](const Symbol* s) { return s->kind() == kind; });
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
    auto ofLevel = [level](Symbol* s) {
        return s->kind() == SYM_VARIABLE && static_cast<VariableSymbol*>(s)->level == level;
    };
    auto removeFrom = [&](Slot& slot, Symbol* only) {
        Chain& chain = chains_[slot.chain].symbols;
        // Erases only that exact symbol, keeping the order of other entries of the name; with no
        // symbol given, every variable of the level goes.
        if (only != nullptr) chain.erase(std::find(chain.begin(), chain.end(), only));
        else chain.erase(std::remove_if(chain.begin(), chain.end(), ofLevel), chain.end());
        slot.first = chain.empty() ? nullptr : chain.front();
    };
    if (level <= 0) {
        // Program-level variables are never removed by the translators; walk everything.
        for (Slot& slot : slots_)
            if (slot.chain != kEmpty) removeFrom(slot, nullptr);
        return;
    }
    // Entries of other levels are moved down to `keep`, the rest unlinked, and the tail erased.
    auto keep = scoped_.begin();
    for (auto& entry : scoped_) {
        if (entry.second->level != level) { *keep++ = entry; continue; }
        removeFrom(slotFor(entry.first), entry.second);
    }
    scoped_.erase(keep, scoped_.end());
}

}  // namespace frontend
