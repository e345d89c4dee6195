// A var parameter is the variable itself. Where a program reaches one variable
// by two names during a call, the Ada text passes it by reference: the
// parameter is "aliased in out" and every variable given to it an aliased view
// (X'Unrestricted_Access.all); a value arreglo or registro that could change
// under the call is copied. Everywhere else the text is the plain one. Each
// row is a program and lines its Ada text must hold; the programs themselves
// run through both builds in the differential reproducers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ada_translation.h"

namespace {

// Program variables and the subprograms the rows call.
const char* const kDeclarations =
    "registro R\n"
    "entero a\n"
    "entero b\n"
    "fin registro\n"
    "entero x, z, g, i, j, k\n"
    "arreglo[3] de entero v\n"
    "arreglo[2] de cadena[5] nombres\n"
    "R reg\n"
    "procedimiento suma(var entero a, var entero b)\n"
    "inicio\n"
    "a <- a + b\n"
    "fin\n"
    "procedimiento usa_g(var entero n)\n"
    "inicio\n"
    "g <- n\n"
    "fin\n"
    "procedimiento pasa(var entero m)\n"
    "inicio\n"
    "llamar usa_g(m)\n"
    "fin\n"
    "procedimiento parte(var arreglo[3] de entero w, var entero e)\n"
    "inicio\n"
    "fin\n"
    "procedimiento mira(var arreglo[3] de entero w, arreglo[3] de entero copia)\n"
    "inicio\n"
    "fin\n"
    "procedimiento cambiar(var cadena[5] s, var cadena[5] t)\n"
    "inicio\n"
    "fin\n";

struct Case {
    const char* statements;
    std::vector<std::string> lines;  // each a whole line of the Ada text
};

class AdaAliasing : public testing::TestWithParam<Case> {};

TEST_P(AdaAliasing, PassesByReferenceOnlyWhereTwoNamesMeet) {
    const Case& c = GetParam();
    adatest::Translation t = adatest::translateAda(adatest::program(kDeclarations, c.statements));
    ASSERT_EQ(t.error, "");
    for (const std::string& line : c.lines)
        EXPECT_NE(t.output.find("\n" + line + "\n"), std::string::npos) << line << "\n---\n" << t.output;
}

INSTANTIATE_TEST_SUITE_P(Rows, AdaAliasing, testing::Values(
    // nothing shared: the text of any program without aliasing
    Case{"llamar suma(x, z)\nllamar suma(reg.a, reg.b)\nllamar suma(v[1], v[2])\nllamar usa_g(x)\n"
         "llamar cambiar(nombres[1], nombres[2])\n",
         {"procedure suma(a: in out Integer; b: in out Integer) is", "\tsuma(x, z);", "\tsuma(reg.a, reg.b);",
          "\tsuma(v(1), v(2));", "procedure usa_g(n: in out Integer) is", "\tusa_g(x);",
          "procedure cambiar(s: in out String; t: in out String) is", "\tcambiar(nombres(1), nombres(2));",
          "procedure mira(w: in out Xemo_Arreglo_1; copia:Xemo_Arreglo_1) is",
          "procedure parte(w: in out Xemo_Arreglo_1; e: in out Integer) is"}},
    // one variable given twice: every call of the procedure passes aliased views
    Case{"llamar suma(x, z)\nllamar suma(x, x)\n",
         {"procedure suma(a: aliased in out Integer; b: aliased in out Integer) is",
          "\tsuma(x'Unrestricted_Access.all, z'Unrestricted_Access.all);",
          "\tsuma(x'Unrestricted_Access.all, x'Unrestricted_Access.all);"}},
    Case{"llamar suma(v[i], v[j])\n", {"\tsuma(v(i)'Unrestricted_Access.all, v(j)'Unrestricted_Access.all);"}},
    Case{"llamar suma(reg.a, reg.a)\n", {"\tsuma(reg.a'Unrestricted_Access.all, reg.a'Unrestricted_Access.all);"}},
    // a program variable the procedure names, also through a var parameter given on
    Case{"llamar usa_g(g)\n", {"procedure usa_g(n: aliased in out Integer) is", "\tusa_g(g'Unrestricted_Access.all);",
                               "procedure pasa(m: in out Integer) is"}},
    Case{"llamar pasa(g)\n", {"procedure usa_g(n: aliased in out Integer) is",
                              "procedure pasa(m: aliased in out Integer) is", "\tusa_g(m'Unrestricted_Access.all);",
                              "\tpasa(g'Unrestricted_Access.all);"}},
    // an arreglo and one of its numbers
    Case{"llamar parte(v, v[k])\n",
         {"procedure parte(w: aliased in out Xemo_Arreglo_1; e: aliased in out Integer) is",
          "\tparte(Xemo_Arreglo_1(v)'Unrestricted_Access.all, v(k)'Unrestricted_Access.all);"}},
    // a value arreglo of the variable a var parameter changes is the callee's copy
    Case{"llamar mira(v, v)\n", {"procedure mira(w: in out Xemo_Arreglo_1; Xemo_Param_copia:Xemo_Arreglo_1) is",
                                 "\tcopia : Xemo_Arreglo_1 := Xemo_Param_copia;"}},
    // a cadena parameter is a String, which is always passed by reference
    Case{"llamar cambiar(nombres[i], nombres[i])\n",
         {"procedure cambiar(s: in out String; t: in out String) is", "\tcambiar(nombres(i), nombres(i));"}}));

}  // namespace
