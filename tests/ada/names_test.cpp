// Names in the generated Ada: every source name becomes a valid Ada identifier,
// distinct names stay distinct, and a variable, a type and a subprogram that
// share a source name (the source keeps them apart, Ada does not) get names of
// their own.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ada/ada_backend.h"
#include "ada_translation.h"

namespace {

using adatest::declarationsOrError;

TEST(AdaNames, Identifiers) {
    struct Case {
        const char* source;
        const char* ada;
    };
    const Case cases[] = {
        {"contador", "contador"}, {"nota_1", "nota_1"},  {"range", "range_1"},   {"Range", "Range_1"},
        {"range_1", "range_1_1"}, {"LOOP", "LOOP_1"},    {"put", "put_1"},       {"Integer", "Integer_1"},
        {"_x", "U_0_0x"},         {"x_", "U_0x_0"},      {"a__b", "U_0a_0_0b"},  {"u_x", "U_u_x"},
        {"Xemo_Cadena", "U_Xemo_Cadena"}, {"pkg_arch_x", "U_pkg_arch_x"}, {"Ada", "Ada_1"},
    };
    for (const Case& c : cases) EXPECT_EQ(ada::adaIdentifier(c.source), c.ada) << c.source;
}

TEST(AdaNames, DistinctNamesStayDistinct) {
    const char* names[] = {"loop", "loop_1", "loop_1_1", "_x", "U_0_0x", "x_", "U_0x_0", "a__b", "a_0_0b",
                           "xemo_a", "U_xemo_a", "u_U_xemo_a", "range", "range_1", "Range_1_1", "nota_1", "nota"};
    std::set<std::string> seen;
    for (const char* n : names) {
        std::string lower;
        for (char c : ada::adaIdentifier(n)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(seen.insert(lower).second) << n << " -> " << lower;
    }
}

TEST(AdaNames, ProgramNames) {
    struct Case {
        const char* base;
        const char* procedure;
    };
    const Case cases[] = {
        {"Suma", "Suma"},           {"hola-mundo", "hola_mundo"}, {"mi programa", "mi_programa"},
        {"2suma", "P_2suma"},       {"a.b", "a_b"},               {"loop", "loop_1"},
        {"ada", "ada_1"},           {"--", "Programa"},           {"_x_", "x"},
        {"xemo_prueba", "P_xemo_prueba"},
        // units of GNAT's library and of the kit, and their files' names
        {"calendar", "calendar_1"}, {"Text_IO", "Text_IO_1"},   {"direct-io", "direct_io_1"},
        {"gnat", "gnat_1"},         {"unchconv", "unchconv_1"}, {"pantalla", "pantalla_1"},
        {"pseudo", "pseudo_1"},
    };
    for (const Case& c : cases) EXPECT_EQ(ada::adaProgramName(c.base), c.procedure) << c.base;
}

TEST(AdaNames, KindsSharingASourceName) {
    // A variable named like its record type, a field named like a type.
    EXPECT_EQ(declarationsOrError("tipo Edad es entero\nregistro Persona\nEdad edad\nfin registro\n"
                                  "Persona persona, persona_2\ninicio\nfin\n"),
              "subtype Edad is Integer;\ntype Persona is record\n\tedad_2 : Edad := 0;\nend record;\n"
              "persona_2, persona_2_2 : Persona;\n\n");
    // A subprogram named like a program variable, a parameter named like its subprogram.
    EXPECT_EQ(declarationsOrError("entero total\nfuncion total(entero n): entero\ninicio\nretorne n\nfin\n"
                                  "funcion f(entero f): entero\ninicio\nretorne f(1)\nfin\ninicio\nfin\n"),
              "total : Integer := 0;\n\nfunction total_3(n:Integer) return Integer is\nbegin\n\treturn (n);\n"
              "end total_3;\n\nfunction f_3(f:Integer) return Integer is\nbegin\n\treturn (f_3(1));\nend f_3;\n\n");
    // A local may hide a program variable of its own name, nothing else.
    EXPECT_EQ(declarationsOrError("registro R\nentero x\nfin registro\nentero n, r\n"
                                  "procedimiento p\nentero n, r, p\ninicio\nfin\ninicio\nfin\n"),
              "type R is record\n\tx : Integer := 0;\nend record;\nn, r_2 : Integer := 0;\n\n"
              "procedure p is\n\tn, r_2, p_2 : Integer;\nbegin\n\tnull;\nend p;\n\n");
}

}  // namespace
