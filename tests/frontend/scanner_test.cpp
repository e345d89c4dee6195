// Scanner: every token rule and the edge cases that decide what a program means.
// Each row is a source text and the tokens it gives, written as
// "NAME lexeme" (and "@n" once the line counter is n > 0), up to TK_EOF;
// or, for the lexical errors, "error CODE @line".

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "support/known.h"
#include "frontend/diagnostics.h"
#include "frontend/scanner.h"

namespace {

using frontend::Scanner;

// The token numbers the parsers rely on, with their names.
const std::map<int, std::string>& tokenNames() {
    // Each code the scanner returns is mapped to the name used in the expected rows, and codes
    // missing from this map print as "code N". Several words share a code: "y", "div" and "mod"
    // are all MULOP 286, and "fin" and "final" are both FIN 271.
    static const std::map<int, std::string> names = {
        {247, "ENTERO"}, {248, "REAL"}, {249, "CARACTER"}, {250, "BOOLEANO"}, {251, "IDENT"},
        {253, "ARREGLO"}, {254, "DE"}, {256, "NO"}, {257, "PROCEDIMIENTO"}, {258, "ADDOP"},
        {259, "CADENA"}, {260, "LBRACKET"}, {261, "RBRACKET"}, {262, "NEWLINE"}, {263, "COMMA"},
        {264, "FUNCION"}, {265, "COLON"}, {267, "LPAREN"}, {268, "RPAREN"}, {269, "VAR"},
        {270, "INICIO"}, {271, "FIN"}, {272, "ASSIGN"}, {273, "SI"}, {274, "ENTONCES"},
        {275, "SINO"}, {276, "FIN_SI"}, {277, "MIENTRAS"}, {278, "HAGA"}, {279, "FIN_MIENTRAS"},
        {280, "PARA"}, {281, "HASTA"}, {282, "FIN_PARA"}, {283, "LLAMAR"}, {284, "RELOP"},
        {285, "O"}, {286, "MULOP"}, {287, "STRING_LIT"}, {288, "CARET"}, {289, "LEA"},
        {290, "ESCRIBA"}, {291, "RETORNE"}, {292, "ARCHIVO"}, {293, "SECUENCIAL"}, {294, "TIPO"},
        {295, "ES"}, {296, "REGISTRO"}, {297, "FIN_REGISTRO"}, {298, "DOT"}, {299, "INT_LIT"},
        {300, "REAL_LIT"}, {301, "ABRIR"}, {302, "COMO"}, {303, "LECTURA"}, {304, "ESCRITURA"},
        {305, "VERDADERO"}, {306, "FALSO"}, {307, "CERRAR"}, {309, "LEER"}, {310, "ESCRIBIR"},
        {311, "CHAR_LIT"}, {312, "REPITA"}, {313, "CASO"}, {314, "FIN_CASO"}, {315, "ARROW"},
        {316, "EOF"}, {317, "INVALID"},
    };
    return names;
}

// Turns bytes into printable text so expected rows stay plain ASCII. Newline, CR and TAB become
// "\n", "\r" and "\t". Any other byte below 32 or from 127 up becomes "\xNN", so form feed prints
// as "\x0c".
std::string visible(const std::string& text) {
    std::string out;
    // Reading each byte as unsigned char keeps bytes of 128 and above from going negative, which
    // would skip the `c >= 127` branch.
    for (unsigned char c : text) {
        // The backslash is doubled so a literal backslash in a lexeme cannot be confused with an
        // escape that visible() writes; the row for "'\\'" expects "\\\\".
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 32 || c >= 127) {
            // Eight bytes hold the four characters of "\xNN" plus the terminating NUL.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else out += static_cast<char>(c);
    }
    return out;
}

// Scans `source` to the end and describes every token, or the lexical error.
std::string scan(const std::string& source) {
    // The copy gives fmemopen a non-const buffer. The stream reads straight from it, so `input`
    // must outlive `file`, which is closed below.
    std::string input = source;
    // fmemopen is POSIX. It gives the scanner a FILE that reads the source's bytes with no file on
    // disk.
    std::FILE* file = fmemopen(input.data(), input.size(), "r");
    Scanner scanner(file);
    std::string text;
    try {
        // The guard caps a run at 1000 tokens, so a scanner that never returns EOF fails the row
        // instead of hanging the test.
        for (int guard = 0; guard < 1000; ++guard) {
            int code = scanner.nextToken();
            auto name = tokenNames().find(code);
            if (!text.empty()) text += " | ";
            text += name == tokenNames().end() ? "code " + std::to_string(code) : name->second;
            // The EOF token is listed without a lexeme; every other token shows its lexeme through
            // visible().
            if (code != 316) text += " " + visible(scanner.lexeme);
            // "@n" appears only once the line counter has passed 0, which is why first-line tokens
            // in the rows carry no mark.
            if (scanner.line > 0) text += " @" + std::to_string(scanner.line);
            if (code == 316) break;
        }
    } catch (const frontend::TranslationError& e) {
        // A lexical error replaces the whole description, tokens already listed included. This is
        // why error rows hold only "error CODE @line".
        text = "error " + std::to_string(e.code) + " @" + std::to_string(e.line);
    }
    // The catch sits inside the function, so the stream is closed on the error path as well.
    std::fclose(file);
    return text;
}

// One table row: the source, its expected description, and an optional label. The label is passed
// to testsupport::skipKnown, and when that call returns true the row is skipped with the label as
// the reason.
struct ScanCase {
    const char* source;
    const char* tokens;
    const char* known = nullptr;
};

// googletest uses this to name a row by its source in escaped form rather than as raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << '"' << visible(c.source) << '"'; }

// The fixture is empty. Each INSTANTIATE_TEST_SUITE_P below runs GivesTheTokens once for each of
// its rows.
class ScannerTable : public testing::TestWithParam<ScanCase> {};

TEST_P(ScannerTable, GivesTheTokens) {
    const ScanCase& c = GetParam();
    if (testsupport::skipKnown(c.known)) GTEST_SKIP() << c.known;
    EXPECT_EQ(scan(c.source), c.tokens);
}

// The closing keywords are one token made of "fin", one blank and the word as written.
INSTANTIATE_TEST_SUITE_P(FinCompounds, ScannerTable, testing::Values(
    ScanCase{"fin si", "FIN_SI fin si | EOF"},
    ScanCase{"FIN SI", "FIN_SI fin SI | EOF"},
    ScanCase{"fin    Si", "FIN_SI fin Si | EOF"},
    ScanCase{"fin mientras", "FIN_MIENTRAS fin mientras | EOF"},
    ScanCase{"Fin Para", "FIN_PARA fin Para | EOF"},
    ScanCase{"fin registro", "FIN_REGISTRO fin registro | EOF"},
    ScanCase{"fin CASO", "FIN_CASO fin CASO | EOF"},
    ScanCase{"fin\tsi", "FIN fin | SI si | EOF"},
    ScanCase{"final", "FIN final | EOF"},
    ScanCase{"FINAL si", "FIN FINAL | SI si | EOF"},
    ScanCase{"fin si2", "FIN_SI fin si | INT_LIT 2 | EOF"},
    ScanCase{"fin si_x", "FIN_SI fin si | IDENT _x | EOF"},
    ScanCase{"fin x", "INVALID fin x | EOF"},
    ScanCase{"fin sino", "INVALID fin sino | EOF"},
    ScanCase{"fin   \n", "FIN fin | NEWLINE \\n @1 | EOF @1"},
    ScanCase{"fin 5", "FIN fin | INT_LIT 5 | EOF"},
    ScanCase{"fin", "FIN fin | EOF"},
    ScanCase{"finsi fin_si", "IDENT finsi | IDENT fin_si | EOF"}));

// "<-" is ASSIGN only when the two characters touch, so "a< -1" gives RELOP then ADDOP, and "- >"
// is two tokens where "->" is ARROW. "y", "div" and "mod" are MULOP in any case, while "o" and
// "no" have tokens of their own. A character outside the language becomes an INVALID token, not an
// error.
INSTANTIATE_TEST_SUITE_P(Operators, ScannerTable, testing::Values(
    ScanCase{"x<-1", "IDENT x | ASSIGN <- | INT_LIT 1 | EOF"},
    ScanCase{"a< -1", "IDENT a | RELOP < | ADDOP - | INT_LIT 1 | EOF"},
    ScanCase{"a<>b", "IDENT a | RELOP <> | IDENT b | EOF"},
    ScanCase{"a<=b>=c>d=e", "IDENT a | RELOP <= | IDENT b | RELOP >= | IDENT c | RELOP > | IDENT d | RELOP = | IDENT e | EOF"},
    ScanCase{"a>-1", "IDENT a | RELOP > | ADDOP - | INT_LIT 1 | EOF"},
    ScanCase{"1->5", "INT_LIT 1 | ARROW -> | INT_LIT 5 | EOF"},
    ScanCase{"- >", "ADDOP - | RELOP > | EOF"},
    ScanCase{"a/b", "IDENT a | MULOP / | IDENT b | EOF"},
    ScanCase{"+-*/^:.,()[]", "ADDOP + | ADDOP - | MULOP * | MULOP / | CARET ^ | COLON : | DOT . | COMMA , | "
                             "LPAREN ( | RPAREN ) | LBRACKET [ | RBRACKET ] | EOF"},
    ScanCase{"y Y div DIV mod Mod", "MULOP y | MULOP Y | MULOP div | MULOP DIV | MULOP mod | MULOP Mod | EOF"},
    ScanCase{"o O no NO", "O o | O O | NO no | NO NO | EOF"},
    ScanCase{"; { & % ! ~", "INVALID ; | INVALID { | INVALID & | INVALID % | INVALID ! | INVALID ~ | EOF"}));

// A number is digits, an optional "." with digits, an optional E with digits; only the "." makes it real.
INSTANTIATE_TEST_SUITE_P(Numbers, ScannerTable, testing::Values(
    ScanCase{"3.", "REAL_LIT 3. | EOF"},
    ScanCase{".5", "DOT . | INT_LIT 5 | EOF"},
    ScanCase{"2.5e3", "REAL_LIT 2.5e3 | EOF"},
    ScanCase{"1e-5", "INT_LIT 1e | ADDOP - | INT_LIT 5 | EOF"},
    ScanCase{"1E5", "INT_LIT 1E5 | EOF"},
    ScanCase{"1.2.3", "REAL_LIT 1.2 | DOT . | INT_LIT 3 | EOF"},
    ScanCase{"12abc", "INT_LIT 12 | IDENT abc | EOF"},
    ScanCase{"12e4x", "INT_LIT 12e4 | IDENT x | EOF"},
    ScanCase{"007", "INT_LIT 007 | EOF"},
    ScanCase{"3.E2", "REAL_LIT 3.E2 | EOF"}));

// An identifier starts with a letter or '_' and goes on with letters, digits and '_'. A byte
// beyond ASCII is not a letter: it ends the identifier and becomes an INVALID token of its own.
INSTANTIATE_TEST_SUITE_P(Words, ScannerTable, testing::Values(
    ScanCase{"_x1 Total_2", "IDENT _x1 | IDENT Total_2 | EOF"},
    ScanCase{"SI Mientras DIV", "SI SI | MIENTRAS Mientras | MULOP DIV | EOF"},
    ScanCase{"ca\xf1" "a", "IDENT ca | INVALID \\xf1 | IDENT a | EOF"},
    ScanCase{"\xe1rbol", "INVALID \\xe1 | IDENT rbol | EOF"}));

// A string lexeme excludes its quotes. A backslash is kept as it is, and comment marks inside
// quotes are plain text. A line end or end of file inside a literal is error 101 on the line where
// it is met. A character literal that is empty or longer than one character is error 102.
INSTANTIATE_TEST_SUITE_P(Literals, ScannerTable, testing::Values(
    ScanCase{"\"\"", "STRING_LIT  | EOF"},
    ScanCase{"\"it's /* not a comment */\"", "STRING_LIT it's /* not a comment */ | EOF"},
    ScanCase{"\"a\\n%\"", "STRING_LIT a\\\\n% | EOF"},
    ScanCase{"'a' '\"' '\\'", "CHAR_LIT a | CHAR_LIT \" | CHAR_LIT \\\\ | EOF"},
    ScanCase{"' '", "CHAR_LIT   | EOF"},
    ScanCase{"\"abc\ndef\"", "error 101 @0"},
    ScanCase{"x\n\"abc", "error 101 @1"},
    ScanCase{"'a\n'", "error 101 @0"},
    ScanCase{"''", "error 102 @0"},
    ScanCase{"\n\n'ab'", "error 102 @2"}));

INSTANTIATE_TEST_SUITE_P(Comments, ScannerTable, testing::Values(
    ScanCase{"a//b\nc", "IDENT a | NEWLINE / @1 | IDENT c @1 | EOF @1"},
    ScanCase{"a//b", "IDENT a | EOF"},
    ScanCase{"a/*x\ny\nz*/b", "IDENT a | IDENT b @2 | EOF @2"},
    ScanCase{"/**/a/***/b/* ** */c", "IDENT a | IDENT b | IDENT c | EOF"},
    ScanCase{"/*/ x */z", "IDENT z | EOF"},
    ScanCase{"/* abc", "error 100 @0"},
    ScanCase{"/*\n\n*", "error 100 @2"}));

// Windows text mode: CR before LF is not seen, byte 26 ends the file; blanks and TABs only are skipped.
INSTANTIATE_TEST_SUITE_P(LineEnds, ScannerTable, testing::Values(
    ScanCase{"a\r\nb\r\n", "IDENT a | NEWLINE \\n @1 | IDENT b @1 | NEWLINE \\n @2 | EOF @2"},
    ScanCase{"a\rb", "IDENT a | INVALID \\r | IDENT b | EOF"},
    ScanCase{"a\r\r\n", "IDENT a | INVALID \\r | NEWLINE \\n @1 | EOF @1"},
    ScanCase{"fin si\r\n", "FIN_SI fin si | NEWLINE \\n @1 | EOF @1"},
    ScanCase{"a\x1a b\nc", "IDENT a | EOF"},
    ScanCase{"\"ab\x1a\"", "error 101 @0"},
    ScanCase{"\t a \t", "IDENT a | EOF"},
    ScanCase{"a\fb\vc", "IDENT a | INVALID \\x0c | IDENT b | INVALID \\x0b | IDENT c | EOF"}));

// A source in UTF-8 (all of it valid, with a letter beyond ASCII or a byte-order
// mark) is read as code page 1252 letters, one byte each; any other is read byte
// by byte. A character the code page has not is error 104 on its line.
INSTANTIATE_TEST_SUITE_P(Encodings, ScannerTable, testing::Values(
    ScanCase{"'\xc3\xb1' \"a\xc3\xb1o\"", "CHAR_LIT \\xf1 | STRING_LIT a\\xf1o | EOF"},
    ScanCase{"'\xe2\x82\xac' '\xc5\xb8'", "CHAR_LIT \\x80 | CHAR_LIT \\x9f | EOF"},
    ScanCase{"a\n'\xc2\x81'", "error 104 @1"},  // a C1 control, also where the code page has no letter
    ScanCase{"\xef\xbb\xbfx\n'\xc3\xb1'", "IDENT x | NEWLINE \\n @1 | CHAR_LIT \\xf1 @1 | EOF @1"},
    ScanCase{"\xef\xbb\xbf\n\n''", "error 102 @2"},
    ScanCase{"\xef\xbb\xbf" "a", "IDENT a | EOF"},
    ScanCase{"'\xc3\xb1' '\xf1'", "error 102 @0"},  // not all UTF-8: "\xc3\xb1" is two letters
    ScanCase{"'\xc3\xb1' // \xc3\n\"\xc3\xb1\"", "error 102 @0"},
    ScanCase{"ca\xc3\xb1" "a", "IDENT ca | INVALID \\xf1 | IDENT a | EOF"},
    ScanCase{"a\r\n\"\xe6\xb1\x89\"", "error 104 @1"},
    ScanCase{"/* \xc3\xb1\n\n \xf0\x9f\x99\x82 */", "error 104 @2"},
    ScanCase{"x // \xe2\x86\x92", "error 104 @0"},
    ScanCase{"a \xc2\x80", "error 104 @0"},
    ScanCase{"\xed\xa0\x80 \xc0\xaf", "INVALID \\xed | INVALID \\xa0 | INVALID \\x80 | INVALID \\xc0 | INVALID \\xaf | EOF"}));

// Every keyword of the language, in any letter case.
TEST(Scanner, RecognisesEveryKeywordInAnyCase) {
    // Each keyword is listed with its expected code. Several share one: "final" is FIN, and "y",
    // "div" and "mod" are all MULOP.
    const std::pair<const char*, int> keywords[] = {
        {"arreglo", 253}, {"de", 254}, {"entero", 247}, {"real", 248}, {"caracter", 249},
        {"booleano", 250}, {"cadena", 259}, {"funcion", 264}, {"procedimiento", 257}, {"var", 269},
        {"inicio", 270}, {"fin", 271}, {"final", 271}, {"si", 273}, {"entonces", 274},
        {"sino", 275}, {"fin si", 276}, {"mientras", 277}, {"haga", 278}, {"fin mientras", 279},
        {"para", 280}, {"hasta", 281}, {"fin para", 282}, {"llamar", 283}, {"repita", 312},
        {"caso", 313}, {"fin caso", 314}, {"o", 285}, {"y", 286}, {"no", 256},
        {"div", 286}, {"mod", 286}, {"lea", 289}, {"escriba", 290}, {"retorne", 291},
        {"tipo", 294}, {"es", 295}, {"registro", 296}, {"fin registro", 297}, {"archivo", 292},
        {"secuencial", 293}, {"abrir", 301}, {"como", 302}, {"lectura", 303}, {"escritura", 304},
        {"cerrar", 307}, {"leer", 309}, {"escribir", 310}, {"verdadero", 305}, {"falso", 306},
    };
    for (const auto& [word, code] : keywords) {
        // The upper form shifts ASCII lowercase letters by 32, and the mixed form uppercases only
        // even positions. For example, "fin si" gives "FIN SI" and "FiN Si".
        std::string upper = word, mixed = word;
        for (size_t i = 0; i < upper.size(); ++i) {
            if (upper[i] >= 'a' && upper[i] <= 'z') upper[i] = static_cast<char>(upper[i] - 32);
            if (i % 2 == 0) mixed[i] = upper[i];
        }
        for (const std::string& w : {std::string(word), upper, mixed}) {
            // a closing keyword's lexeme is "fin", one blank and the word as written
            std::string lexeme = w.size() > 4 && w[3] == ' ' ? "fin " + w.substr(4) : w;
            EXPECT_EQ(scan(w), tokenNames().at(code) + " " + lexeme + " | EOF");
        }
    }
}

// After the end, each further call must still return EOF (316), so a caller that asks again after
// the end never reads past it.
TEST(Scanner, KeepsReturningEndOfFile) {
    std::string input = "x";
    std::FILE* file = fmemopen(input.data(), input.size(), "r");
    Scanner scanner(file);
    EXPECT_EQ(scanner.nextToken(), 251);
    EXPECT_EQ(scanner.nextToken(), 316);
    EXPECT_EQ(scanner.nextToken(), 316);
    EXPECT_EQ(scanner.nextToken(), 316);
    std::fclose(file);
}

TEST(Scanner, StartsWithEmptyLexemeAtLineZero) {
    Scanner scanner;
    EXPECT_EQ(scanner.lexeme, "");
    EXPECT_EQ(scanner.line, 0);
}

// A source far larger than any read buffer: line ends split across reads are still one newline.
TEST(Scanner, ReadsLongSourcesWithWindowsLineEnds) {
    std::string source;
    // This builds 100000 lines of "a\r\n", 300000 bytes in all. Each CR must vanish, leaving
    // exactly one IDENT and one NEWLINE per line and a final line count of 100000.
    for (int i = 0; i < 100000; ++i) source += "a\r\n";
    std::string input = source;
    std::FILE* file = fmemopen(input.data(), input.size(), "r");
    Scanner scanner(file);
    int idents = 0, newlines = 0, other = 0;
    // Any token other than IDENT or NEWLINE, such as INVALID for a stray CR, is counted in
    // `other`.
    for (int code = scanner.nextToken(); code != 316; code = scanner.nextToken()) {
        if (code == 251) ++idents;
        else if (code == 262) ++newlines;
        else ++other;
    }
    EXPECT_EQ(idents, 100000);
    EXPECT_EQ(newlines, 100000);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(scanner.line, 100000);
    std::fclose(file);
}

// Tokens read the same wherever the source's reading blocks happen to end.
TEST(Scanner, TokensCrossingReadBlocksStayWhole) {
    // The tail is 44 bytes long: the 'x' is at offset 40, CR LF at 41 and 42, and 'z' at 43.
    const std::string tail = "abcdefghij 1234.5e6 fin   si \"un texto\" x\r\nz";
    const std::string expected =
        "IDENT abcdefghij | REAL_LIT 1234.5e6 | FIN_SI fin si | STRING_LIT un texto | IDENT x | NEWLINE \\n @1 | "
        "IDENT z @1 | EOF @1";
    // The source is tried at two block sizes, 65536 and 131072 bytes.
    for (size_t block : {size_t(1) << 16, size_t(2) << 16}) {
        // Between 40 and 1 blanks before the block edge, that edge falls inside the tail at
        // offsets 40 down to 1. From `block` itself up to 7 blanks past it, the edge falls at or
        // before the tail's first byte, among the blanks. This way every token up to the 'x' is
        // split by the edge in some run.
        for (size_t at = block - 40; at < block + 8; ++at) {
            std::string description = scan(std::string(at, ' ') + tail);
            EXPECT_EQ(description, expected) << "starting at " << at;
        }
    }
}

}  // namespace
