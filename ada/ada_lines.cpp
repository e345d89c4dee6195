// Lines too long for GNAT. A source line becomes one line of Ada text, and a
// 40,000-character literal or a sum of 15,000 terms makes a line GNAT does not
// read. Such a line is broken where Ada allows: at a blank between lexical
// elements, or inside a string literal, closed there and joined with "&" to
// the rest. Every piece after the first is indented one step more. GNAT
// measures a line in columns, a TAB reaching the next multiple of 8; the
// generated text has TABs only at the start of its lines.

#include <algorithm>
#include <cctype>

#include "ada/ada_backend.h"

namespace ada {

namespace {

bool endsName(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ')'; }

constexpr size_t kTabWidth = 8;
// A literal is split this many columns before the limit, so that what follows
// it up to the next blank (its closing parenthesis, a semicolon) fits.
constexpr size_t kRoomAfterLiteral = 16;

size_t columns(const std::string& text, size_t start, size_t end) {
    size_t tabs = 0;
    while (start + tabs < end && text[start + tabs] == '\t') ++tabs;
    return end - start + tabs * (kTabWidth - 1);
}

std::string brokenLine(const std::string& line, size_t longest) {
    size_t tabs = line.find_first_not_of('\t');
    const std::string continuation = "\n" + std::string(tabs == std::string::npos ? 0 : tabs, '\t') + "\t";
    std::string out;
    out.reserve(line.size() + line.size() / longest * (continuation.size() + 4));
    size_t lineStart = 0;              // where the current piece starts in `out`
    size_t blank = std::string::npos;  // the last blank of the piece outside literals
    bool inString = false;
    auto length = [&] { return columns(out, lineStart, out.size()); };

    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // The unit to copy: a character, a doubled quote inside a string, a
        // character literal, or a comment to the end of the line.
        size_t unit = 1;
        if (inString && c == '"' && i + 1 < line.size() && line[i + 1] == '"') unit = 2;
        else if (!inString && c == '\'' && !(i > 0 && endsName(line[i - 1])) && i + 2 < line.size()) unit = 3;
        else if (!inString && c == '-' && i + 1 < line.size() && line[i + 1] == '-') unit = line.size() - i;

        // Room for the unit; inside a literal also for the quote that closes it
        // and what follows.
        size_t needed = unit + (inString ? 1 + kRoomAfterLiteral : 0);
        if (length() + needed > longest) {
            if (blank != std::string::npos) {
                out.replace(blank, 1, continuation);
                lineStart = blank + 1;
                blank = std::string::npos;
            }
            if (length() + needed > longest && inString && c != '"') {
                out += '"';
                lineStart = out.size() + 1;
                out += continuation + "& \"";
                blank = std::string::npos;
            }
        }
        if (!inString && c == ' ') blank = out.size();
        if (unit == 1 && c == '"') inString = !inString;
        out.append(line, i, unit);
        i += unit - 1;
    }
    return out;
}

}  // namespace

std::string withLongLinesBroken(const std::string& text, size_t longest) {
    std::string out;
    size_t copied = 0;  // text before this is in `out`
    for (size_t start = 0; start < text.size();) {
        size_t end = std::min(text.find('\n', start), text.size());
        if (columns(text, start, end) > longest) {
            out.append(text, copied, start - copied);
            out += brokenLine(text.substr(start, end - start), longest);
            copied = end;
        }
        start = end + 1;
    }
    if (copied == 0) return text;
    out.append(text, copied, std::string::npos);
    return out;
}

}  // namespace ada
