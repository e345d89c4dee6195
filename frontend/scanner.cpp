/*
 * Turns source characters from the reader into tokens, one per nextToken call, and leaves the
 * token's text in lexeme and the current line number in line. Words go through scanWord, which
 * joins "fin" and the word after it into one closing keyword. Each word is then looked up in a
 * keyword index built at compile time from KeywordTable, ignoring case. Numbers, quoted literals,
 * comments and operators each have their own branch. Reaching the end sets atEnd_, so every later
 * call returns TK_EOF without reading.
 */
#include "frontend/scanner.h"

#include <cstring>

#include "frontend/diagnostics.h"

namespace frontend {

// Each row pairs a lowercase spelling with a token code; several spellings share one code ("fin"
// and "final"). When a word appears in more than one row, makeKeywordIndex keeps only its first
// row.
constexpr Keyword KeywordTable[51] = {
    {"arreglo", TK_ARREGLO},     {"de", TK_DE},
    {"entero", TK_ENTERO},       {"real", TK_REAL},
    {"caracter", TK_CARACTER},   {"booleano", TK_BOOLEANO},
    {"cadena", TK_CADENA},       {"funcion", TK_FUNCION},
    {"procedimiento", TK_PROCEDIMIENTO}, {"var", TK_VAR},
    {"inicio", TK_INICIO},       {"fin", TK_FIN},
    {"final", TK_FIN},           {"si", TK_SI},
    {"entonces", TK_ENTONCES},   {"sino", TK_SINO},
    {"fin si", TK_FIN_SI},       {"mientras", TK_MIENTRAS},
    {"haga", TK_HAGA},           {"fin mientras", TK_FIN_MIENTRAS},
    {"para", TK_PARA},           {"hasta", TK_HASTA},
    {"fin para", TK_FIN_PARA},   {"llamar", TK_LLAMAR},
    {"repita", TK_REPITA},       {"hasta", TK_HASTA},
    {"caso", TK_CASO},           {"fin caso", TK_FIN_CASO},
    {"o", TK_O},                 {"y", TK_MULOP},
    {"no", TK_NO},               {"div", TK_MULOP},
    {"mod", TK_MULOP},           {"lea", TK_LEA},
    {"escriba", TK_ESCRIBA},     {"retorne", TK_RETORNE},
    {"tipo", TK_TIPO},           {"es", TK_ES},
    {"registro", TK_REGISTRO},   {"fin registro", TK_FIN_REGISTRO},
    {"archivo", TK_ARCHIVO},     {"secuencial", TK_SECUENCIAL},
    {"abrir", TK_ABRIR},         {"como", TK_COMO},
    {"lectura", TK_LECTURA},     {"escritura", TK_ESCRITURA},
    {"cerrar", TK_CERRAR},       {"leer", TK_LEER},
    {"escribir", TK_ESCRIBIR},   {"verdadero", TK_VERDADERO},
    {"falso", TK_FALSO},
};

std::string lowerAscii(const std::string& s) {
    std::string out(s);
    for (char& c : out) c = toLowerAscii(c);
    return out;
}

namespace {

// The table's words in slots found from the length and the first and last
// letters (linear probing; the first row of a word wins, as in a scan of the
// table), laid out by the compiler, so that a word is looked up without
// building anything and compared once, with the keyword of its slot chain that
// has its length.
constexpr size_t kKeywordSlots = 256;
constexpr size_t kLongestKeyword = 13;  // "procedimiento", "fin registro"

// For "si" the length is 2, 's' is 115 and 'i' is 105, so the slot is (82 + 805 + 105) % 256 =
// 224.
constexpr size_t keywordSlot(size_t length, char first, char last) {
    return (length * 41 + static_cast<unsigned char>(first) * 7 + static_cast<unsigned char>(last)) % kKeywordSlots;
}

// A null slot ends a probe chain. The stored length lets a lookup skip slots holding words of
// another length without comparing characters.
struct KeywordIndex {
    const Keyword* slot[kKeywordSlots] = {};
    unsigned char length[kKeywordSlots] = {};
};

constexpr bool sameWord(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) ++a, ++b;
    return *a == *b;
}

// There are 51 rows and 256 slots, so probing always finds a free slot. When probing reaches a
// slot that already holds the same word, the later row is dropped.
constexpr KeywordIndex makeKeywordIndex() {
    KeywordIndex index;
    for (const Keyword& k : KeywordTable) {
        size_t n = 0;
        while (k.word[n] != '\0') ++n;
        size_t i = keywordSlot(n, k.word[0], k.word[n - 1]);
        while (index.slot[i] != nullptr && !sameWord(index.slot[i]->word, k.word)) i = (i + 1) % kKeywordSlots;
        if (index.slot[i] == nullptr) {
            index.slot[i] = &k;
            index.length[i] = static_cast<unsigned char>(n);
        }
    }
    return index;
}

constexpr KeywordIndex kKeywordIndex = makeKeywordIndex();

// Returns 0 when the word is not a keyword; scanWord depends on that. The first and last letters
// are lowercased before hashing, and each character before comparing, so "SI" and "Si" find the
// lowercase row for "si".
inline int findKeyword(const char* word, size_t n) {
    if (n == 0 || n > kLongestKeyword) return 0;
    for (size_t i = keywordSlot(n, toLowerAscii(word[0]), toLowerAscii(word[n - 1]));
         kKeywordIndex.slot[i] != nullptr; i = (i + 1) % kKeywordSlots) {
        if (kKeywordIndex.length[i] != n) continue;
        const char* k = kKeywordIndex.slot[i]->word;
        size_t j = 0;
        while (j < n && toLowerAscii(word[j]) == k[j]) ++j;
        if (j == n) return kKeywordIndex.slot[i]->code;
    }
    return 0;
}

}  // namespace

int keywordCode(const char* word, size_t n) { return findKeyword(word, n); }

int keywordCode(const std::string& word) { return keywordCode(word.data(), word.size()); }

int Scanner::nextToken() {
    // Once the end has been seen, nothing more is read, so repeated calls keep returning TK_EOF.
    if (atEnd_) { lexeme.clear(); return TK_EOF; }
    for (;;) {
        int c = readChar();
        if (c == ' ' || c == '\t') continue;
        lexeme.clear();
        lexeme += static_cast<char>(c);
        // A slash starts a block comment, starts a line comment, or is the division operator;
        // after a lone slash the next character is put back.
        if (c == '/') {
            int a = readChar();
            if (a == '*') {
                skipBlockComment();
                continue;
            }
            if (a == '/') {
                do c = readChar(); while (c != '\n' && c != platform::SourceReader::kEnd);
                // A line comment still ends its line, so the parser sees the NEWLINE it needs
                // after a statement.
                if (c == '\n') { ++line; return TK_NEWLINE; }
                // end of file: falls through to the classification below
            } else {
                unreadChar(a);
                return TK_MULOP;
            }
        }
        if (c == '\n') { ++line; return TK_NEWLINE; }

        if (isLetter(c) || c == '_') return scanWord();
        if (isDigit(c)) return scanNumber();
        switch (c) {
        case '"':
            scanQuoted('"');
            return TK_STRING_LIT;
        case '\'':
            scanQuoted('\'');
            // scanQuoted leaves only the characters between the quotes, so a character literal
            // must hold exactly one, as in 'a'.
            if (lexeme.size() != 1) reportError(102, line);
            return TK_CHAR_LIT;
        case '>': {
            int n = readChar();
            if (n == '=') lexeme = ">=";
            else unreadChar(n);
            return TK_RELOP;
        }
        case '<': {
            int n = readChar();
            // The second character can make "<=", "<>" or the assignment "<-". Any other character
            // is put back and the token is "<".
            if (n == '=' || n == '>' || n == '-') lexeme += static_cast<char>(n);
            else unreadChar(n);
            return n == '-' ? TK_ASSIGN : TK_RELOP;
        }
        case '=': return TK_RELOP;
        case '-': {
            int n = readChar();
            if (n == '>') { lexeme = "->"; return TK_ARROW; }
            unreadChar(n);
            return TK_ADDOP;
        }
        case '+': return TK_ADDOP;
        case '*': return TK_MULOP;
        case '^': return TK_CARET;
        case ':': return TK_COLON;
        case '.': return TK_DOT;
        case ',': return TK_COMMA;
        case '(': return TK_LPAREN;
        case ')': return TK_RPAREN;
        case '[': return TK_LBRACKET;
        case ']': return TK_RBRACKET;
        // The lexeme would still hold the end marker's character, so it is cleared.
        case platform::SourceReader::kEnd:
            atEnd_ = true;
            lexeme.clear();
            return TK_EOF;
        default:
            return TK_INVALID;
        }
    }
}

void Scanner::reportUnmappable() const { reportError(ERR_UNMAPPABLE_CHARACTER, line); }

void Scanner::reportTooLarge() const { reportError(ERR_SOURCE_TOO_LARGE, line); }

void Scanner::skipBlockComment() {
    for (;;) {
        int c = readChar();
        if (c == platform::SourceReader::kEnd) reportError(100, line);
        if (c == '\n') { ++line; continue; }
        if (c != '*') continue;
        int n = readChar();
        if (n == '/') return;
        unreadChar(n);  // "**/" still ends the comment
    }
}

void Scanner::scanQuoted(int quote) {
    lexeme.clear();
    for (;;) {
        int c = readChar();
        if (c == '\n' || c == platform::SourceReader::kEnd) {
            // The newline is left unread so the line number stays the literal's own.
            reportError(101, line);
        }
        if (c == quote) return;
        lexeme += static_cast<char>(c);
    }
}

// The first digit is already in lexeme. Only a '.' makes the literal real: "3.5" gives
// TK_REAL_LIT, while "12e3" gives TK_INT_LIT with lexeme "12e3". No sign is taken after the
// exponent letter, so "1e-5" stops at "1e".
int Scanner::scanNumber() {
    reader_.appendWhile(lexeme, isDigit);
    int c = readChar();
    bool real = false;
    if (c == '.') {
        real = true;
        lexeme += '.';
        c = readChar();
        while (isDigit(c)) { lexeme += static_cast<char>(c); c = readChar(); }
    }
    if (c == 'E' || c == 'e') {
        lexeme += static_cast<char>(c);
        c = readChar();
        while (isDigit(c)) { lexeme += static_cast<char>(c); c = readChar(); }
    }
    unreadChar(c);
    return real ? TK_REAL_LIT : TK_INT_LIT;
}

int Scanner::scanWord() {
    reader_.appendWhile(lexeme, [](int c) { return isLetter(c) || isDigit(c) || c == '_'; });
    int c = readChar();
    bool closing = false;
    // Only spaces, not tabs, may separate "fin" from the next word. Any number of spaces collapses
    // to one: "fin   si" becomes the lexeme "fin si", which is TK_FIN_SI. The second word takes
    // letters only.
    if (c == ' ' && lexeme.size() == 3 && toLowerAscii(lexeme[0]) == 'f' && toLowerAscii(lexeme[1]) == 'i' &&
        toLowerAscii(lexeme[2]) == 'n') {
        // Closing keywords: "fin si", "fin mientras", ... are one token.
        while (c == ' ') c = readChar();
        if (isLetter(c)) {
            closing = true;
            lexeme = "fin ";
            lexeme += static_cast<char>(c);
            reader_.appendWhile(lexeme, isLetter);
            c = readChar();
        }
    }
    unreadChar(c);
    if (int code = findKeyword(lexeme.data(), lexeme.size())) return code;
    // A joined "fin x" that is no keyword gives TK_INVALID rather than an identifier.
    return closing ? TK_INVALID : TK_IDENT;
}

}  // namespace frontend
