#pragma once
// The scanner: source characters in, token codes out, one token of lookahead
// for the parsers. `lexeme` holds the text of the last token and `line` the
// number of line ends read so far, which every error line reports.

#include <cstdio>
#include <string>

#include "frontend/tokens.h"
#include "platform/source_reader.h"

namespace frontend {

struct Keyword {
    const char* word;
    int code;
};
// The 51 reserved words, in their fixed search order.
extern const Keyword KeywordTable[51];

// The token code of `word` when it is a keyword (any letter case), else 0.
int keywordCode(const std::string& word);
int keywordCode(const char* word, size_t length);

inline bool isLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool isDigit(int c) { return c >= '0' && c <= '9'; }
inline char toLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
inline bool equalsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (toLowerAscii(a[i]) != toLowerAscii(b[i])) return false;
    return true;
}
std::string lowerAscii(const std::string& s);

// Hashing and equality of names without regard to letter case, for indexes keyed by names.
struct NameHash {
    size_t operator()(const std::string& s) const noexcept {
        size_t h = 1469598103934665603ull;
        for (char c : s) h = (h ^ static_cast<unsigned char>(toLowerAscii(c))) * 1099511628211ull;
        return h;
    }
};
struct NameEqual {
    bool operator()(const std::string& a, const std::string& b) const { return equalsIgnoreCase(a, b); }
};

class Scanner {
public:
    explicit Scanner(std::FILE* input = nullptr) : reader_(input) {}
    void bind(std::FILE* input) { reader_.bind(input); }

    int nextToken();

    // The encoding the source is written in; the generated file is written in it too.
    platform::SourceEncoding sourceEncoding() { return reader_.encoding(); }

    std::string lexeme;
    int line = 0;

private:
    // A character of the source; one that code page 1252 cannot hold ends the
    // translation on its own line.
    int readChar() {
        int c = reader_.readChar();
        if (c == platform::SourceReader::kUnmappable) reportUnmappable();
        if (c == platform::SourceReader::kTooLarge) reportTooLarge();
        return c;
    }
    [[noreturn]] void reportUnmappable() const;
    [[noreturn]] void reportTooLarge() const;
    void unreadChar(int c) { reader_.unreadChar(c); }
    int scanWord();  // the first character is already in lexeme
    int scanNumber();
    void scanQuoted(int quote);
    void skipBlockComment();

    platform::SourceReader reader_;
    bool atEnd_ = false;
};

}  // namespace frontend
