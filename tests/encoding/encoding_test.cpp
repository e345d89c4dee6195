// Spanish letters in a source program: 'ñ' is one caracter and "año" three,
// whether the source is saved as UTF-8 (with or without a byte-order mark) or as
// code page 1252. The generated .cpp and .adb are written in the source's
// encoding, and both builds, run in the C locale, write the very same code page
// 1252 bytes.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

using testsupport::readFile;
using testsupport::RunResult;
using testsupport::TempDir;
using testsupport::writeFile;

const std::string kBom = "\xEF\xBB\xBF";

// The code page 1252 bytes of the few letters these programs use (this file is UTF-8).
std::string toCp1252(const std::string& utf8) {
    static const std::map<std::string, char> letters = {
        {"ñ", '\xF1'}, {"Ñ", '\xD1'}, {"á", '\xE1'}, {"é", '\xE9'}, {"ú", '\xFA'}, {"ü", '\xFC'},
        {"¿", '\xBF'}, {"¡", '\xA1'}, {"€", '\x80'}, {"“", '\x93'}, {"”", '\x94'},
    };
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        bool found = false;
        for (const auto& [letter, byte] : letters) {
            if (utf8.compare(i, letter.size(), letter) == 0) {
                out += byte;
                i += letter.size();
                found = true;
                break;
            }
        }
        if (!found) {
            EXPECT_LT(static_cast<unsigned char>(utf8[i]), 0x80) << "add the letter to the table";
            out += utf8[i++];
        }
    }
    return out;
}

enum class Saved { Utf8, Utf8WithBom, Cp1252 };

std::string saved(const std::string& utf8, Saved as) {
    switch (as) {
    case Saved::Utf8: return utf8;
    case Saved::Utf8WithBom: return kBom + utf8;
    case Saved::Cp1252: return toCp1252(utf8);
    }
    return utf8;
}

const char* name(Saved as) {
    switch (as) {
    case Saved::Utf8: return "UTF-8";
    case Saved::Utf8WithBom: return "UTF-8 con BOM";
    case Saved::Cp1252: return "CP1252";
    }
    return "";
}

void PrintTo(Saved as, std::ostream* os) { *os << name(as); }

std::vector<std::string> localeC() {
    const char* path = std::getenv("PATH");
    return {std::string("PATH=") + (path ? path : "/usr/bin:/bin"), "LC_ALL=C", "LANG=C"};
}

RunResult run(const std::string& program, const std::vector<std::string>& args, const TempDir& dir) {
    return testsupport::runProgram(program, args, localeC(), dir.path());
}

// Letters beyond ASCII in literals, comparisons, caso labels, longitud, indexing
// and escriba. Orderings compare letters beyond ASCII only with each other.
const std::string kProgram =
    "// Letras del español: ñ, á, ü, ¿, ¡ y €.\n"
    "caracter c, d\n"
    "cadena[10] s\n"
    "cadena[5] t\n"
    "entero i\n"
    "inicio\n"
    "   c <- 'ñ'\n"
    "   s <- \"año\"\n"
    "   escriba \"¿Cuántos años? ¡Pingüino! \", c, longitud(s), longitud(\"€“”\")\n"
    "   llamar nueva_linea\n"
    "   escriba s[2], s[3], s[1]\n"
    "   llamar nueva_linea\n"
    "   si (c = 'ñ') y (s = \"año\") y (s[2] = c) entonces\n"
    "      escriba \"iguales\"\n"
    "   fin si\n"
    "   si (c > 'á') y (s > \"aáb\") y (s < \"añz\") entonces\n"
    "      escriba \" ordenadas\"\n"
    "   fin si\n"
    "   caso c\n"
    "      'a' -> 'z': escriba \" ascii\"\n"
    "      'á' -> 'ú': escriba \" acentuada\"\n"
    "   fin caso\n"
    "   d <- '€'\n"
    "   caso d\n"
    "      'ñ', '€': escriba \" euro\"\n"
    "   sino:\n"
    "      escriba \" otro\"\n"
    "   fin caso\n"
    "   llamar nueva_linea\n"
    "   t <- \"Ñandú€\"\n"
    "   escriba t, longitud(t), \"€\", '€'\n"
    "   llamar nueva_linea\n"
    "   para i <- 1 hasta longitud(s) haga\n"
    "      escriba s[i], \"|\"\n"
    "   fin para\n"
    "   llamar nueva_linea\n"
    "fin\n";

const std::string kOutput =
    "¿Cuántos años? ¡Pingüino! ñ33\n"
    "ñoa\n"
    "iguales ordenadas acentuada euro\n"
    "Ñandú5€€\n"
    "a|ñ|o|\n";

class SavedAs : public ::testing::TestWithParam<Saved> {};

// The generated files carry the literals in the source's encoding.
TEST_P(SavedAs, GeneratedTextIsInTheSourcesEncoding) {
    const Saved as = GetParam();
    TempDir dir;
    writeFile(dir / "letras.txt", saved(kProgram, as));

    RunResult cpp = run(PSEUDOCPP_PATH, {"letras.txt"}, dir);
    ASSERT_EQ(cpp.exitStatus, 0) << cpp.out;
    const std::string cppText = readFile(dir / "letras.cpp");
    EXPECT_EQ(cppText.compare(0, 3, kBom) == 0, as == Saved::Utf8WithBom);
    const Saved literals = as == Saved::Cp1252 ? Saved::Cp1252 : Saved::Utf8;
    for (const char* text : {"\"¿Cuántos años? ¡Pingüino! %c%d%d\"", "strncpy(t, \"Ñandú€\", 6);"})
        EXPECT_NE(cppText.find(saved(text, literals)), std::string::npos) << text << "\n" << cppText;

    RunResult ada = run(PSEUDOADA_PATH, {"letras.txt"}, dir);
    ASSERT_EQ(ada.exitStatus, 0) << ada.out;
    const std::string adaText = readFile(dir / "letras.adb");
    const std::string readAsUtf8 = "pragma Wide_Character_Encoding(UTF8);\n";
    const std::string bytesAtRunTime = "end letras;\npragma Wide_Character_Encoding(BRACKETS);\n";
    switch (as) {
    case Saved::Utf8:
        EXPECT_EQ(adaText.compare(0, readAsUtf8.size(), readAsUtf8), 0) << adaText;
        break;
    case Saved::Utf8WithBom:
        EXPECT_EQ(adaText.compare(0, 3 + 4, kBom + "with"), 0) << adaText;
        break;
    case Saved::Cp1252:
        EXPECT_EQ(adaText.compare(0, 4, "with"), 0) << adaText;
        break;
    }
    const bool utf8 = as != Saved::Cp1252;
    EXPECT_EQ(adaText.size() >= bytesAtRunTime.size() &&
                  adaText.compare(adaText.size() - bytesAtRunTime.size(), bytesAtRunTime.size(), bytesAtRunTime) == 0,
              utf8)
        << adaText;
    // The euro sign is no Character to GNAT reading UTF-8: it is spelled as its byte there.
    if (utf8) {
        EXPECT_NE(adaText.find("d := Character'Val(128);"), std::string::npos) << adaText;
        EXPECT_NE(adaText.find("\"\xC3\x91" "and\xC3\xBA\" & Character'Val(128)"), std::string::npos) << adaText;
        EXPECT_NE(adaText.find("\"\" & Character'Val(128)"), std::string::npos) << adaText;
    } else {
        EXPECT_NE(adaText.find("d := '\x80';"), std::string::npos) << adaText;
        EXPECT_NE(adaText.find("\"\xD1" "and\xFA\x80\""), std::string::npos) << adaText;
    }
}

// Built through the kit and through GNAT, run in the C locale: every character
// is one code page 1252 byte, in both builds alike.
TEST_P(SavedAs, BothBuildsWriteCp1252Bytes) {
    const Saved as = GetParam();
    const std::string expected = toCp1252(kOutput);
    if (std::string(PSEUDOEXE_PATH).empty()) {
        ADD_FAILURE() << "pseudoexe is not built";
    } else {
        TempDir dir;
        writeFile(dir / "letras.txt", saved(kProgram, as));
        RunResult build = run(PSEUDOEXE_PATH, {"letras.txt"}, dir);
        ASSERT_EQ(build.exitStatus, 0) << build.out << build.err;
        RunResult program = run(dir / "letras.exe", {}, dir);
        EXPECT_EQ(program.exitStatus, 0);
        EXPECT_EQ(program.out, expected) << name(as);
    }
    if (std::string(GNATMAKE_PATH).empty()) GTEST_SKIP() << "gnatmake not found";
    TempDir dir;
    writeFile(dir / "letras.txt", saved(kProgram, as));
    RunResult translation = run(PSEUDOADA_PATH, {"letras.txt"}, dir);
    ASSERT_EQ(translation.exitStatus, 0) << translation.out;
    RunResult build = run(GNATMAKE_PATH, {"-q", "-eI1", "-o", "letras", std::string("-I") + ADA_KIT_DIR, "letras.adb"}, dir);
    ASSERT_EQ(build.exitStatus, 0) << build.out << build.err << readFile(dir / "letras.adb");
    RunResult program = run(dir / "letras", {}, dir);
    EXPECT_EQ(program.exitStatus, 0);
    EXPECT_EQ(program.out, expected) << name(as);
}

INSTANTIATE_TEST_SUITE_P(Letras, SavedAs, ::testing::Values(Saved::Utf8, Saved::Utf8WithBom, Saved::Cp1252),
                         [](const ::testing::TestParamInfo<Saved>& info) {
                             switch (info.param) {
                             case Saved::Utf8: return "Utf8";
                             case Saved::Utf8WithBom: return "Utf8WithBom";
                             case Saved::Cp1252: return "Cp1252";
                             }
                             return "";
                         });

// GNAT measures a line in bytes, and in UTF-8 a letter takes two: a line of
// 20,000 letters is broken where one of 20,000 ASCII characters is not.
TEST(LongLines, OfLettersInUtf8BuildWithGnat) {
    if (std::string(GNATMAKE_PATH).empty()) GTEST_SKIP() << "gnatmake not found";
    std::string letters;
    for (int i = 0; i < 20000; ++i) letters += "ñ";
    TempDir dir;
    writeFile(dir / "larga.txt", "inicio\n   escriba \"" + letters + "\"\n   llamar nueva_linea\nfin\n");
    RunResult translation = run(PSEUDOADA_PATH, {"larga.txt"}, dir);
    ASSERT_EQ(translation.exitStatus, 0) << translation.out;
    RunResult build = run(GNATMAKE_PATH, {"-q", "-eI1", "-o", "larga", std::string("-I") + ADA_KIT_DIR, "larga.adb"}, dir);
    ASSERT_EQ(build.exitStatus, 0) << build.out << build.err;
    EXPECT_EQ(run(dir / "larga", {}, dir).out, toCp1252(letters) + "\n");
}

// Translation errors: numbers and lines as in any source; a character code page
// 1252 cannot hold is error 104 on its own line. Each row is translated by both
// translators, which must agree.
struct ErrorRow {
    const char* what;
    std::string source;  // the file's bytes
    std::string line;    // what the translators print (in the C locale)
};

const std::string kUnmappable = "Caracter no admitido: no existe en la pagina de codigos 1252";

const ErrorRow kErrorRows[] = {
    {"a Chinese character in a literal", "cadena[5] s\ninicio\n   s <- \"汉字\"\nfin\n",
     "Error: 104, Linea=2, " + kUnmappable},
    {"an emoji in a comment, after a letter the code page holds",
     "// Programa ñ\ninicio\n   escriba \"año\" // listo 🙂\nfin\n", "Error: 104, Linea=2, " + kUnmappable},
    {"a character in a block comment spanning lines", "/* uno\n dos → tres */\ninicio\nfin\n",
     "Error: 104, Linea=1, " + kUnmappable},
    {"an earlier error comes first", "inicio\n   x <- 1\n   escriba \"汉\"\nfin\n",
     "Error: 22, Linea=1, Variable x no ha sido declarada"},
    {"two letters in a caracter literal", "caracter c\ninicio\n   c <- 'ñá'\nfin\n",
     "Error: 102, Linea=2, Un literal de caracter debe tener exactamente un caracter"},
    {"the byte-order mark is no character of line 0",
     kBom + "caracter c\ninicio\n   c <- 'ññ'\nfin\n",
     "Error: 102, Linea=2, Un literal de caracter debe tener exactamente un caracter"},
    {"the byte-order mark on the line of an error", kBom + "entero 5\ninicio\nfin\n",
     "Error: 2, Linea=0, Se esperaba un identificador"},
    {"one byte that is not UTF-8 makes the whole file code page 1252, where UTF-8 'ñ' is two letters",
     "// ca\xF1" "on\ncaracter c\ninicio\n   c <- 'ñ'\nfin\n",
     "Error: 102, Linea=3, Un literal de caracter debe tener exactamente un caracter"},
    {"a letter in a name is still no letter of a name", "entero año\ninicio\nfin\n",
     "Error: 1, Linea=0, Se esperaba fin de linea"},
};

TEST(SourceEncodingErrors, NumbersAndLines) {
    for (const ErrorRow& row : kErrorRows) {
        for (const char* translator : {PSEUDOCPP_PATH, PSEUDOADA_PATH}) {
            TempDir dir;
            writeFile(dir / "prog.txt", row.source);
            RunResult r = run(translator, {"prog.txt"}, dir);
            EXPECT_EQ(r.exitStatus, 1) << row.what;
            EXPECT_EQ(r.out, row.line) << row.what << " (" << translator << ")";
        }
    }
}

// A character code page 1252 holds, in every form a learner may type it, is
// no error in either encoding.
TEST(SourceEncodingErrors, LettersOfTheCodePageTranslate) {
    const std::string source = "caracter c\ninicio\n   c <- 'ñ'\n   c <- 'Ÿ'\n   c <- '‰'\n   escriba \"ÿ€—…\", c\nfin\n";
    for (const std::string& bytes : {source, kBom + source}) {
        TempDir dir;
        writeFile(dir / "prog.txt", bytes);
        for (const char* translator : {PSEUDOCPP_PATH, PSEUDOADA_PATH}) {
            RunResult r = run(translator, {"prog.txt"}, dir);
            EXPECT_EQ(r.exitStatus, 0) << r.out;
        }
    }
}

}  // namespace
