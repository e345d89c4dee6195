// fuzz_seeds: gathers the seed programs of the translator fuzz targets.
//     fuzz_seeds <output dir> <file>...
// A source program (any file but C++) is a seed as it is. From C++ test sources
// the string literals are taken (adjacent literals joined, escapes decoded): one
// that holds a whole program is a seed as it is; a shorter one, such as a row of
// a statement table, is put in a main block after the file's declarations, so it
// reaches the translator with its names declared. Seeds are named by a hash of
// their bytes, so running it again adds nothing twice.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The literal starting after the opening quote at `at`; `at` ends after the closing quote.
std::string decodeLiteral(const std::string& src, std::size_t& at) {
    std::string out;
    while (at < src.size() && src[at] != '"') {
        char c = src[at++];
        if (c != '\\' || at >= src.size()) {
            out += c;
            continue;
        }
        char e = src[at++];
        switch (e) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '0': out += '\0'; break;
        case 'x': {
            int value = 0;
            while (at < src.size() && hexValue(src[at]) >= 0) value = value * 16 + hexValue(src[at++]);
            out += static_cast<char>(value);
            break;
        }
        default: out += e; break;  // \" \\ \'
        }
    }
    ++at;
    return out;
}

// Runs of adjacent string literals; character literals and comments are stepped over.
std::vector<std::string> literals(const std::string& src) {
    std::vector<std::string> found;
    std::size_t at = 0;
    bool joining = false;
    while (at < src.size()) {
        char c = src[at];
        if (c == '"' && (at == 0 || src[at - 1] != 'R')) {
            ++at;
            std::string text = decodeLiteral(src, at);
            if (joining) found.back() += text;
            else found.push_back(text);
            joining = true;
        } else if (c == '\'') {
            at += (at + 1 < src.size() && src[at + 1] == '\\') ? 4 : 3;
            joining = false;
        } else if (src.compare(at, 2, "//") == 0) {
            at = src.find('\n', at);
            if (at == std::string::npos) at = src.size();
        } else if (src.compare(at, 2, "/*") == 0) {
            at = src.find("*/", at);
            at = at == std::string::npos ? src.size() : at + 2;
        } else {
            if (c != ' ' && c != '\n' && c != '\t' && c != '\r') joining = false;
            ++at;
        }
    }
    return found;
}

bool isProgram(const std::string& text) { return text.find("inicio") != std::string::npos; }

std::uint64_t hash(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

void writeSeed(const std::string& dir, const std::string& text) {
    char name[32];
    std::snprintf(name, sizeof name, "/%016llx", static_cast<unsigned long long>(hash(text)));
    std::ofstream(dir + name, std::ios::binary) << text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: fuzz_seeds <carpeta> <archivo>...\n");
        return 1;
    }
    const std::string dir = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string path = argv[i];
        const std::string content = readAll(path);
        if (!endsWith(path, ".cpp") && !endsWith(path, ".h")) {
            writeSeed(dir, content);
            continue;
        }
        const std::vector<std::string> found = literals(content);
        // The file's declarations: its longest literal with line ends and no main block.
        std::string declarations;
        for (const std::string& text : found)
            if (!isProgram(text) && text.find('\n') != std::string::npos && text.size() > declarations.size())
                declarations = text;
        if (!declarations.empty() && declarations.back() != '\n') declarations += '\n';
        for (const std::string& text : found) {
            if (isProgram(text)) writeSeed(dir, text);
            else if (text.size() >= 3) writeSeed(dir, declarations + "inicio\n" + text + "\nfin\n");
        }
    }
    return 0;
}
