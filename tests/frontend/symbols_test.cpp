// Symbol table: the bucket hash, scope levels, lookups by kind, removal of a
// level, record fields, and a table of 100,000 names.

#include <gtest/gtest.h>

#include <string>

#include "frontend/builtins.h"
#include "frontend/symbols.h"

namespace {

using namespace frontend;

// Creates a variable through the table, gives it the same target name, an entero type and the
// given level, then inserts it under its name, so tests compare lookups against the returned
// pointer.
VariableSymbol* addVariable(SymbolTable& table, const std::string& name, int level) {
    auto* v = table.create<VariableSymbol>(name);
    v->targetName = name;
    v->type = TypeDescriptor::entero();
    v->level = level;
    table.insertSymbol(name, v);
    return v;
}

TEST(SymbolTable, HashesNamesIntoTheirBuckets) {
    // Each row pairs a name with the bucket it must land in. The mixed-case pairs ("a"/"A" and the
    // two Contador spellings) show that case does not change the bucket, and "dw" sharing 97 with
    // "a" gives the other tests a known collision.
    const std::pair<const char*, unsigned> rows[] = {
        {"", 0},
        {"a", 97},
        {"A", 97},
        {"ab", 64},
        {"dw", 97},
        {"xyz", 205},
        {"fda", 19},
        {"limpiar_pantalla", 112},
        {"inicializar_aleatorio", 67},
        {"Contador_Total_De_Alumnos", 166},
        {"cONTADOR_tOTAL_dE_aLUMNOS", 166},
        {"ZZZZZZZZZZZZZZZZ", 202},
        {"\xe9", 187},  // bytes of 128 and above count as negative
    };
    // Streaming the name into the failure message tells which row broke when the loop fails.
    for (const auto& [name, bucket] : rows) EXPECT_EQ(hashName(name), bucket) << name;
}

TEST(SymbolTable, FindsVariablesByNameAndLevel) {
    SymbolTable table;
    VariableSymbol* global = addVariable(table, "Total", 0);
    VariableSymbol* local = addVariable(table, "total", 1);
    VariableSymbol* neighbour = addVariable(table, "dw", 0);  // same bucket as "a"
    // "a" goes into the same bucket after "dw", so finding it means walking past a neighbour whose
    // name differs.
    VariableSymbol* a = addVariable(table, "a", 1);

    // Lookups ignore case but need the exact level: "total" at level 2 finds nothing rather than
    // falling back to level 1 or 0.
    EXPECT_EQ(table.lookupVariable("TOTAL", 0), global);
    EXPECT_EQ(table.lookupVariable("total", 1), local);
    EXPECT_EQ(table.lookupVariable("total", 2), nullptr);
    EXPECT_EQ(table.lookupVariable("DW", 0), neighbour);
    EXPECT_EQ(table.lookupVariable("dw", 1), nullptr);
    EXPECT_EQ(table.lookupVariable("A", 1), a);
    EXPECT_EQ(table.lookupVariable("a", 0), nullptr);
    // A longer name that starts with a stored one is not a match, so names compare whole.
    EXPECT_EQ(table.lookupVariable("totals", 0), nullptr);
}

// Inserting a name that is already there, in any case, keeps the earlier symbol reachable, and
// lookups stop at the first inserted match.
TEST(SymbolTable, TheOldestMatchWins) {
    SymbolTable table;
    VariableSymbol* first = addVariable(table, "x", 0);
    addVariable(table, "X", 0);
    // "x" and "X" are the same name at the same level, so the second never hides the first.
    EXPECT_EQ(table.lookupVariable("x", 0), first);

    auto* record = table.create<RecordTypeSymbol>("Punto");
    table.insertSymbol("Punto", record);
    table.insertSymbol("PUNTO", table.create<RecordTypeSymbol>("PUNTO"));
    // Kind lookups follow the same rule: "Punto" was inserted before "PUNTO", so "punto" finds the
    // first record.
    EXPECT_EQ(table.lookupByKind(SYM_RECORD_TYPE, "punto"), record);
}

// One name is stored under four kinds at once, and each kind-specific lookup must pick its own
// symbol out of the shared bucket.
TEST(SymbolTable, LooksUpTypesAndSubprogramsByKind) {
    SymbolTable table;
    VariableSymbol* variable = addVariable(table, "Dato", 0);
    auto* record = table.create<RecordTypeSymbol>("Dato");
    table.insertSymbol("Dato", record);
    auto* named = table.create<NamedTypeSymbol>("dato");
    table.insertSymbol("dato", named);
    auto* sub = table.create<SubprogramSymbol>("DATO");
    table.insertSymbol("DATO", sub);

    EXPECT_EQ(table.lookupByKind(SYM_RECORD_TYPE, "dato"), record);
    EXPECT_EQ(table.lookupByKind(SYM_NAMED_TYPE, "DATO"), named);
    EXPECT_EQ(table.lookupByKind(SYM_SUBPROGRAM, "Dato"), sub);
    // Variables and the base kind are never found this way.
    EXPECT_EQ(table.lookupByKind(SYM_VARIABLE, "Dato"), nullptr);
    EXPECT_EQ(table.lookupByKind(SYM_BASE, "Dato"), nullptr);
    // The variable with that name is still found, but only through the level-aware lookup.
    EXPECT_EQ(table.lookupVariable("dato", 0), variable);
    EXPECT_EQ(table.lookupByKind(SYM_SUBPROGRAM, "otro"), nullptr);
}

// Level 1 holds three variables whose names are shared with a level-0 variable, a subprogram, a
// record and, for "a", a bucket neighbour. None of those may be unlinked along with them.
TEST(SymbolTable, RemovingALevelUnlinksOnlyItsVariables) {
    SymbolTable table;
    VariableSymbol* global = addVariable(table, "n", 0);
    addVariable(table, "n", 1);
    addVariable(table, "i", 1);
    addVariable(table, "a", 1);
    VariableSymbol* sameBucket = addVariable(table, "dw", 0);
    auto* sub = table.create<SubprogramSymbol>("i");
    table.insertSymbol("i", sub);
    auto* record = table.create<RecordTypeSymbol>("a");
    table.insertSymbol("a", record);

    // After this call no level-1 variable is reachable, but everything else in the same buckets
    // must still be linked.
    table.removeLevel(1);
    EXPECT_EQ(table.lookupVariable("n", 1), nullptr);
    EXPECT_EQ(table.lookupVariable("i", 1), nullptr);
    EXPECT_EQ(table.lookupVariable("a", 1), nullptr);
    EXPECT_EQ(table.lookupVariable("n", 0), global);
    EXPECT_EQ(table.lookupVariable("dw", 0), sameBucket);
    EXPECT_EQ(table.lookupByKind(SYM_SUBPROGRAM, "i"), sub);
    EXPECT_EQ(table.lookupByKind(SYM_RECORD_TYPE, "a"), record);

    // The level can be filled and emptied again, subprogram after subprogram.
    VariableSymbol* again = addVariable(table, "n", 1);
    // A level can be reused after removal, as happens when one subprogram's locals are cleared
    // before the next one's are declared.
    EXPECT_EQ(table.lookupVariable("n", 1), again);
    table.removeLevel(1);
    EXPECT_EQ(table.lookupVariable("n", 1), nullptr);
    EXPECT_EQ(table.lookupVariable("n", 0), global);
}

// Fields are searched by name without regard to case. With "edad" and "EDAD" both declared, the
// earlier one wins.
TEST(SymbolTable, FindsRecordFieldsInDeclarationOrder) {
    SymbolTable table;
    auto* record = table.create<RecordTypeSymbol>("Persona");
    record->addField(FieldEntry{"Nombre", "Nombre", TypeDescriptor::cadena(21)});
    record->addField(FieldEntry{"edad", "edad", TypeDescriptor::entero()});
    record->addField(FieldEntry{"EDAD", "EDAD", TypeDescriptor::real()});

    // ASSERT stops the test before the next line dereferences a null field.
    ASSERT_NE(record->findField("NOMBRE"), nullptr);
    EXPECT_EQ(record->findField("NOMBRE")->name, "Nombre");
    ASSERT_NE(record->findField("Edad"), nullptr);
    EXPECT_EQ(record->findField("Edad")->name, "edad");
    EXPECT_EQ(record->findField("apellido"), nullptr);
    // A record's size is the sum of the sizes of its fields.
    EXPECT_EQ(record->size, 21 + 4 + 4);
}

// 100,000 globals "v0"…"v99999" at level 0 and the same names in capitals at level 1 put many
// symbols in each bucket. Lowercase lookups at level 1 reach the capitalised locals only through
// case folding.
TEST(SymbolTable, StaysCorrectWithAHundredThousandNames) {
    SymbolTable table;
    const int count = 100000;
    std::vector<VariableSymbol*> globals, locals;
    for (int i = 0; i < count; ++i) globals.push_back(addVariable(table, "v" + std::to_string(i), 0));
    for (int i = 0; i < count; ++i) locals.push_back(addVariable(table, "V" + std::to_string(i), 1));
    // Stepping by 997 samples 101 names (0, 997, … 99700) instead of all of them.
    for (int i = 0; i < count; i += 997) {
        EXPECT_EQ(table.lookupVariable("v" + std::to_string(i), 0), globals[i]);
        EXPECT_EQ(table.lookupVariable("v" + std::to_string(i), 1), locals[i]);
    }
    // This must unlink all 100,000 locals while leaving every global in place.
    table.removeLevel(1);
    int found = 0, gone = 0;
    for (int i = 0; i < count; ++i) {
        std::string name = "v" + std::to_string(i);
        // Counting matches, instead of asserting per name, keeps a failure to two lines rather
        // than up to 200,000.
        found += table.lookupVariable(name, 0) == globals[i];
        gone += table.lookupVariable(name, 1) == nullptr;
    }
    EXPECT_EQ(found, count);
    EXPECT_EQ(gone, count);
}

// The sixteen built-in routines, as every translator registers them.
TEST(Builtins, RegistersTheCatalogue) {
    // kind and size describe the parameter's type, and fileMode is compared only for archivo
    // parameters.
    struct Param { const char* name; int kind; int size; int fileMode; };
    // resultKind 0 marks a routine with no result, which must have a null resultType.
    struct Row { const char* name; int resultKind; int resultSize; std::vector<Param> params; };
    const Row rows[] = {
        {"fda", TY_BOOLEANO, 1, {{"archivo", TY_ARCHIVO, 4, 0}}},
        {"ir_a_inicio", 0, 0, {{"archivo", TY_ARCHIVO, 4, 0}}},
        {"ir_a_fin", 0, 0, {{"archivo", TY_ARCHIVO, 4, 0}}},
        {"ir_a", 0, 0, {{"archivo", TY_ARCHIVO, 4, 101}, {"posicion", TY_ENTERO, 4, 0}}},
        {"posicion_actual", TY_ENTERO, 4, {{"archivo", TY_ARCHIVO, 4, 101}}},
        {"limpiar_pantalla", 0, 0, {}},
        {"posicionar_cursor", 0, 0, {{"columna", TY_ENTERO, 4, 0}, {"linea", TY_ENTERO, 4, 0}}},
        {"color_fondo", 0, 0, {{"color", TY_ENTERO, 4, 0}}},
        {"color_texto", 0, 0, {{"color", TY_ENTERO, 4, 0}}},
        {"car", TY_CARACTER, 1, {{"valor_ascii", TY_ENTERO, 4, 0}}},
        {"valor_ascii", TY_ENTERO, 4, {{"caracter", TY_CARACTER, 1, 0}}},
        {"obtener_caracter", TY_CARACTER, 1, {}},
        {"longitud", TY_ENTERO, 4, {{"cadena", TY_CADENA, 0, 0}}},
        {"nueva_linea", 0, 0, {}},
        {"aleatorio", TY_REAL, 4, {}},
        {"inicializar_aleatorio", 0, 0, {}},
    };
    SymbolTable table;
    registerBuiltins(table);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The cast is needed because lookupByKind returns the base symbol type.
        auto* sub = static_cast<SubprogramSymbol*>(table.lookupByKind(SYM_SUBPROGRAM, row.name));
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->name, row.name);
        EXPECT_TRUE(sub->isBuiltin);
        if (row.resultKind == 0) {
            EXPECT_EQ(sub->resultType, nullptr);
        } else {
            ASSERT_NE(sub->resultType, nullptr);
            EXPECT_EQ(sub->resultType->kind, row.resultKind);
            EXPECT_EQ(sub->resultType->size, row.resultSize);
        }
        // ASSERT keeps the loop below from indexing past the end of sub->params.
        ASSERT_EQ(sub->params.size(), row.params.size());
        for (size_t i = 0; i < row.params.size(); ++i) {
            const ParamEntry& p = sub->params[i];
            EXPECT_EQ(p.name, row.params[i].name);
            // No built-in takes a parameter by reference.
            EXPECT_FALSE(p.byReference);
            EXPECT_EQ(p.type.kind, row.params[i].kind);
            EXPECT_EQ(p.type.size, row.params[i].size);
            // For file parameters the mode must match the row and no element type may be attached.
            if (p.type.kind == TY_ARCHIVO) {
                EXPECT_EQ(p.type.fileMode, row.params[i].fileMode);
                EXPECT_EQ(p.type.fileElementType, nullptr);
            }
        }
    }
}

}  // namespace
