#include "frontend/scanner.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "frontend/diagnostics.h"

namespace frontend {

const Keyword KeywordTable[51] = {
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

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (toLowerAscii(a[i]) != toLowerAscii(b[i])) return false;
    return true;
}

std::string lowerAscii(const std::string& s) {
    std::string out(s);
    for (char& c : out) c = toLowerAscii(c);
    return out;
}

int keywordCode(const std::string& word) {
    // The table's words in 128 slots by a hash of the lowered word (linear
    // probing; the first row of a word wins, as in a scan of the table); the word
    // is lowered into a small buffer, hashed on the way, and compared once.
    constexpr size_t kLongest = 13;  // "procedimiento", "fin registro"
    constexpr size_t kSlots = 128;
    auto hashOf = [](const char* text, size_t n) {
        std::uint32_t h = 2166136261u;
        for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(text[i])) * 16777619u;
        return h;
    };
    static const std::array<const Keyword*, kSlots> slots = [&] {
        std::array<const Keyword*, kSlots> table{};
        for (const Keyword& k : KeywordTable) {
            size_t i = hashOf(k.word, std::strlen(k.word)) % kSlots;
            while (table[i] != nullptr && std::strcmp(table[i]->word, k.word) != 0) i = (i + 1) % kSlots;
            if (table[i] == nullptr) table[i] = &k;
        }
        return table;
    }();
    size_t n = word.size();
    if (n == 0 || n > kLongest) return 0;
    char lowered[kLongest];
    for (size_t i = 0; i < n; ++i) {
        char c = toLowerAscii(word[i]);
        if (!((c >= 'a' && c <= 'z') || c == ' ')) return 0;  // keywords are letters only
        lowered[i] = c;
    }
    for (size_t i = hashOf(lowered, n) % kSlots; slots[i] != nullptr; i = (i + 1) % kSlots)
        if (std::strncmp(slots[i]->word, lowered, n) == 0 && slots[i]->word[n] == '\0') return slots[i]->code;
    return 0;
}

int Scanner::nextToken() {
    if (atEnd_) { lexeme.clear(); return TK_EOF; }
    for (;;) {
        int c = readChar();
        if (c == ' ' || c == '\t') continue;
        lexeme.clear();
        lexeme += static_cast<char>(c);
        if (c == '/') {
            int a = readChar();
            if (a == '*') {
                skipBlockComment();
                continue;
            }
            if (a == '/') {
                do c = readChar(); while (c != '\n' && c != platform::SourceReader::kEnd);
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
            if (n == '=' || n == '>' || n == '-') lexeme += static_cast<char>(n);
            else unreadChar(n);
            return lexeme == "<-" ? TK_ASSIGN : TK_RELOP;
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
        case platform::SourceReader::kEnd:
            atEnd_ = true;
            lexeme.clear();
            return TK_EOF;
        default:
            return TK_INVALID;
        }
    }
}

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
    if (c == ' ' && lexeme.size() == 3 && toLowerAscii(lexeme[0]) == 'f' && toLowerAscii(lexeme[1]) == 'i' &&
        toLowerAscii(lexeme[2]) == 'n') {
        // Closing keywords: "fin si", "fin mientras", ... are one token.
        while (c == ' ') c = readChar();
        std::string word;
        while (isLetter(c)) { word += static_cast<char>(c); c = readChar(); }
        if (!word.empty()) lexeme = "fin " + word;
    }
    unreadChar(c);
    if (int code = keywordCode(lexeme)) return code;
    return lexeme.find(' ') != std::string::npos ? TK_INVALID : TK_IDENT;
}

}  // namespace frontend
