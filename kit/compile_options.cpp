#include "kit/compile_options.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "platform/encoding.h"

namespace kit {

std::vector<std::string> compilerOptions() {
    // An entero is 32 bits and its arithmetic wraps around, as on the platform the
    // programs were written for; in C++ an overflow would be undefined, and a
    // learner's sum or factorial may well overflow. A caracter is a code from 0 to
    // 255, so two caracteres order as the letters of two cadenas do (strcmp
    // compares them unsigned) and valor_ascii is never negative.
    std::vector<std::string> options = {PSEUDO_HOST_CXX, "-std=gnu++17", "-fwrapv", "-funsigned-char"};
#ifdef PSEUDO_PROGRAM_SANITIZE
    // The kit library was built with the sanitizers, so the programs are too.
    for (const char* flag : {"-fsanitize=address,undefined", "-fno-omit-frame-pointer",
                             "-fno-sanitize-recover=undefined"})
        options.push_back(flag);
#endif
    return options;
}

std::vector<std::string> linkOptions() {
#ifdef PSEUDO_PROGRAM_LINKER
    // A linker that does the same job in half the time, where the build found it.
    return {"-fuse-ld=" PSEUDO_PROGRAM_LINKER};
#else
    return {};
#endif
}

namespace {

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The first `size` bytes of `path` (fewer if it is shorter).
std::string readHead(const std::string& path, size_t size) {
    std::ifstream in(path, std::ios::binary);
    std::string head(size, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return head;
}

// The longest line that can name an encoding, with a byte-order mark before it.
constexpr size_t kEncodingLineRoom = 64;

// Whether `source` begins with exactly `prefix`, after the byte-order mark of a
// UTF-8 text and the line that names its encoding if it has them, reading no
// more of it than that.
bool beginsWith(const std::string& source, const std::string& prefix) {
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";
    std::string head = readHead(source, prefix.size() + kEncodingLineRoom);
    platform::SourceEncoding named;
    size_t lineSize = 0;
    if (head.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) head.erase(0, kByteOrderMark.size());
    if (platform::encodingNamed(head.data(), head.size(), named, lineSize)) head.erase(0, lineSize);
    return head.compare(0, prefix.size(), prefix) == 0 && head.size() >= prefix.size();
}

bool modificationTime(const std::string& path, struct timespec& time) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return false;
    time = info.st_mtim;
    return true;
}

bool newer(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

}  // namespace

bool preludeIsCurrent(const std::string& kitDir, const char* compiledName) {
    struct timespec compiled;
    if (!modificationTime(kitDir + compiledName, compiled)) return false;
    std::ifstream deps(kitDir + kPreludeDependencies);
    std::string file;
    int listed = 0;
    while (std::getline(deps, file)) {
        if (file.empty()) continue;
        struct timespec changed;
        if (!modificationTime(file[0] == '/' ? file : kitDir + file, changed) || newer(changed, compiled))
            return false;
        ++listed;
    }
    return listed > 0;
}

std::vector<std::string> charsetOptions(const std::string& source) {
    // The translator knows the source's encoding and names it in the first line;
    // without that line it is told from the bytes.
    platform::SourceEncoding encoding;
    size_t lineSize;
    const std::string head = readHead(source, kEncodingLineRoom);
    if (!platform::encodingNamed(head.data(), head.size(), encoding, lineSize)) {
        std::string text;
        if (!readFile(source, text)) return {};
        encoding = platform::detectEncoding(text.data(), text.size());
    }
    switch (encoding) {
    // Code page 1252 text is compiled as it always was: read without conversion,
    // every byte of a literal stays the byte it is, also the five the code page
    // leaves unassigned, for which the compiler's converter has no character.
    case platform::SourceEncoding::Ascii:
    case platform::SourceEncoding::Cp1252: return {};
    case platform::SourceEncoding::Utf8:
    case platform::SourceEncoding::Utf8WithBom: return {"-finput-charset=UTF-8", executionCharsetOptions()[0]};
    }
    return {};
}

std::vector<std::string> executionCharsetOptions() { return {"-fexec-charset=CP1252"}; }

std::vector<std::string> preludeOptions(const std::string& kitDir, const std::string& source) {
    const bool cp1252 = !charsetOptions(source).empty();
    const char* header = cp1252 ? kPreludeHeaderCp1252 : kPreludeHeader;
    std::string prelude;
    if (!readFile(kitDir + header, prelude) || prelude.empty() || !beginsWith(source, prelude) ||
        !preludeIsCurrent(kitDir, cp1252 ? kPreludeCompiledCp1252 : kPreludeCompiled))
        return {};
    return {"-include", kitDir + header};
}

}  // namespace kit
