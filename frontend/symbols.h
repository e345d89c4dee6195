#pragma once
// The symbol table: every declared name of a translation, in 211 buckets keyed
// by the name without regard to letter case. Scope levels: 0 for the program,
// 1 inside the subprogram being translated.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "frontend/scanner.h"
#include "frontend/types.h"

namespace frontend {

enum SymbolKind : int {
    SYM_BASE = 1000,
    SYM_RECORD_TYPE = 1001,
    SYM_NAMED_TYPE = 1002,
    SYM_VARIABLE = 1003,
    SYM_SUBPROGRAM = 1004,
};

struct Symbol {
    explicit Symbol(std::string name) : name(std::move(name)) {}
    virtual ~Symbol() = default;
    virtual int kind() const { return SYM_BASE; }
    std::string name;  // as spelled at the declaration
    std::uint32_t serial = 0;  // its place in the order of creation
};

struct FieldEntry {
    std::string name;
    std::string targetName;
    TypeDescriptor type;
};

struct RecordTypeSymbol : Symbol {
    using Symbol::Symbol;
    int kind() const override { return SYM_RECORD_TYPE; }

    const FieldEntry* findField(const std::string& fieldName) const;
    void addField(FieldEntry field);

    std::string targetName;
    std::int64_t size = 0;  // sum of the sizes of the fields
    std::vector<FieldEntry> fields;
    // The fields as a build lays them out (see storageOf): where the last one
    // ends and the largest alignment among them.
    std::int64_t storageEnd = 0;
    std::int64_t storageAlignment = 1;

private:
    std::unordered_map<std::string, size_t, NameHash, NameEqual> fieldIndex_;  // name -> first field
};

struct NamedTypeSymbol : Symbol {
    using Symbol::Symbol;
    int kind() const override { return SYM_NAMED_TYPE; }
    TypeDescriptor type;
};

struct SubprogramSymbol;

struct VariableSymbol : Symbol {
    using Symbol::Symbol;
    int kind() const override { return SYM_VARIABLE; }
    int level = 0;  // first, beside the name, which a lookup reads with it
    std::string targetName;
    TypeDescriptor type;
    int parameter = -1;  // a parameter's place among those of its subprogram
    const SubprogramSymbol* subprogram = nullptr;  // a parameter's subprogram
    // A var parameter: it stands for the variable its caller gave.
    bool isVarParameter() const;
};

struct ParamEntry {
    bool byReference = false;
    std::string name;
    TypeDescriptor type;
    bool written = false;  // the body assigns it, reads into it or gives it to a var parameter
};

struct SubprogramSymbol : Symbol {
    using Symbol::Symbol;
    int kind() const override { return SYM_SUBPROGRAM; }
    bool isFunction() const { return resultType != nullptr; }

    bool isBuiltin = false;
    std::vector<ParamEntry> params;
    std::unique_ptr<TypeDescriptor> resultType;  // none for a procedimiento
    // What a call may change besides its var arguments, known once the body is read:
    // the program variables it writes, and those it names to read or to write,
    // itself or through the subprograms it calls.
    bool complete = false;
    bool writesProgramVariable(const VariableSymbol* var) const { return reaches(var, &SubprogramSymbol::written_); }
    bool writesSomeProgramVariable() const { return writesSome_; }
    bool namesProgramVariable(const VariableSymbol* var) const { return reaches(var, &SubprogramSymbol::named_); }
    // What its body does with the program variables; a call adds the callee's.
    void noteNamed(const VariableSymbol* var) { named_.add(var); }
    void noteWritten(const VariableSymbol* var);
    void noteCallee(const SubprogramSymbol& callee);
    // A call does more than give its result: it reads or writes the console or a
    // file, changes a program variable or a var argument, or draws a random
    // number, itself or through the subprograms it calls.
    bool hasEffects = false;
    // Taken as true for a call made while the body is being read.
    bool callHasEffects() const { return hasEffects || (!isBuiltin && !complete); }

private:
    // The program variables the body itself names or writes, with the range of
    // the serials of those it reaches through its callees too: a question about
    // a variable outside the range is answered at once. The reach through the
    // callees is walked when asked, never copied into each caller, so a chain of
    // calls costs its length, not its square.
    struct Reach {
        std::unordered_set<const VariableSymbol*> here;
        std::uint32_t low = UINT32_MAX, high = 0;
        void add(const VariableSymbol* var);
        void widen(const Reach& other);
        bool inRange(const VariableSymbol* var) const;
    };
    bool reaches(const VariableSymbol* var, Reach SubprogramSymbol::*which) const;

    Reach named_, written_;
    bool writesSome_ = false;
    std::vector<const SubprogramSymbol*> callees_;  // each once
    std::unordered_set<const SubprogramSymbol*> calleeIndex_;
    mutable unsigned visit_ = 0;  // the walk that last met it
};

// The bucket of a name: the classic shift-and-fold hash, modulo 211.
unsigned hashName(const std::string& name);
constexpr unsigned kBucketCount = 211;

class SymbolTable {
public:
    // Takes ownership; symbols live until the table is destroyed.
    template <class T>
    T* create(std::string name) {
        auto symbol = std::make_unique<T>(std::move(name));
        T* raw = symbol.get();
        raw->serial = static_cast<std::uint32_t>(owned_.size());
        owned_.push_back(std::move(symbol));
        return raw;
    }

    // Appends the symbol at the end of its bucket. No duplicate check.
    void insertSymbol(const std::string& name, Symbol* symbol);

    // The oldest variable of that name (any case) at exactly that level.
    VariableSymbol* lookupVariable(const std::string& name, int level) const;
    // The oldest symbol of that kind and name; only types and subprograms are found.
    Symbol* lookupByKind(int kind, const std::string& name) const;
    RecordTypeSymbol* lookupRecordType(const std::string& name) const;
    NamedTypeSymbol* lookupNamedType(const std::string& name) const;
    SubprogramSymbol* lookupSubprogram(const std::string& name) const;

    // Unlinks every variable of that level; other symbols stay.
    void removeLevel(int level);

    static unsigned bucketOf(const std::string& name) { return hashName(name); }

    // Keeps a type descriptor for the rest of the run (element types of arrays and files).
    const TypeDescriptor* keepType(TypeDescriptor type) {
        types_.push_back(std::move(type));
        return &types_.back();
    }

private:
    using Chain = std::vector<Symbol*>;  // one name's entries, oldest first

    // The entries of one name in a bucket keep their order of insertion, which
    // is all a scan of the bucket could observe; so the table is indexed by the
    // name without regard to case directly, and a program with very many names
    // keeps its lookups fast. `bucketOf` still tells the bucket of a name.
    struct NameChain {
        std::string name;  // as first inserted
        Chain symbols;
    };
    // Open addressing with linear probing over a power-of-two number of slots,
    // each keeping its name's full hash so that names are compared only when
    // the hashes agree, and the oldest symbol of its chain, so that a lookup of
    // a name with one symbol reads the slot and the symbol and nothing else.
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    struct Slot {
        std::uint64_t hash = 0;
        Symbol* first = nullptr;  // the chain's front, or null when it is empty
        std::uint32_t chain = kEmpty;
    };

    // The oldest symbol of that name for which `accept` holds.
    template <class Accept>
    Symbol* find(const std::string& name, Accept accept) const;
    Slot& slotFor(const std::string& name);  // with a chain made when missing
    std::size_t findSlot(const std::string& name, std::uint64_t hash) const;
    void grow();

    std::vector<Slot> slots_ = std::vector<Slot>(64);
    std::vector<NameChain> chains_;
    std::vector<std::pair<std::string, VariableSymbol*>> scoped_;  // variables of level > 0
    std::deque<std::unique_ptr<Symbol>> owned_;
    std::deque<TypeDescriptor> types_;
};

}  // namespace frontend
