// make_prelude: a build step. Writes the kit's prelude.h, the include lines that
// every program pseudoexe generates begins with (taken from the translator
// itself, so the two cannot drift apart), precompiles it with the options
// bcc32.exe compiles programs with, and lists the files it was compiled from.
//
//   make_prelude <kit directory>/
//
// Also leaves prelude.h.d, the same list in make's form, for the build system.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cpp/cpp_translator.h"
#include "kit/compile_options.h"
#include "platform/process.h"

namespace {

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "make_prelude: %s\n", message.c_str());
    std::exit(1);
}

// The leading include lines of a generated program.
std::string generatedIncludes() {
    static const char program[] = "inicio\nfin\n";
    std::FILE* source = fmemopen(const_cast<char*>(program), sizeof program - 1, "rb");
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    if (source == nullptr || out == nullptr) fail("no memory");
    cpp::translateProgramFile(source, out, cpp::ProgramHead::WithoutTimeInclude);
    std::fclose(source);
    std::fclose(out);
    std::istringstream lines(std::string(text, size));
    std::free(text);
    std::string includes, line;
    while (std::getline(lines, line) && line.rfind("#include", 0) == 0) includes += line + "\n";
    return includes;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) fail("cannot write " + path);
}

// The prerequisites of a make rule as the compiler writes it ("target: a b \\\n c").
std::vector<std::string> prerequisites(const std::string& rule) {
    std::vector<std::string> files;
    size_t colon = rule.find(": ");
    if (colon == std::string::npos) fail("unexpected dependency file");
    std::string file;
    for (size_t i = colon + 2; i < rule.size(); ++i) {
        char c = rule[i];
        if (c == '\\' && i + 1 < rule.size() && rule[i + 1] == '\n') {
            ++i;
        } else if (c == '\\' && i + 1 < rule.size() && (rule[i + 1] == ' ' || rule[i + 1] == '#')) {
            file += rule[++i];
        } else if (c == '$' && i + 1 < rule.size() && rule[i + 1] == '$') {
            file += rule[++i];
        } else if (c == ' ' || c == '\n' || c == '\t') {
            if (!file.empty()) files.push_back(file);
            file.clear();
        } else {
            file += c;
        }
    }
    if (!file.empty()) files.push_back(file);
    return files;
}

// The two compiled preludes: for programs of ASCII text, and for those with
// letters beyond it, which are compiled with an execution character set of their own.
struct Variant {
    const char* header;
    const char* compiled;
    std::vector<std::string> options;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]).back() != '/') fail("usage: make_prelude <kit directory>/");
    const std::string kit = argv[1];
    const Variant variants[] = {{kit::kPreludeHeader, kit::kPreludeCompiled, {}},
                                {kit::kPreludeHeaderCp1252, kit::kPreludeCompiledCp1252, kit::executionCharsetOptions()}};
    const std::string compiled = kit + kit::kPreludeCompiled;

    std::string includes = generatedIncludes();
    if (includes.empty()) fail("the generated programs begin with no include line");
    std::string options;
    for (const Variant& variant : variants) {
        for (const std::string& arg : kit::compilerOptions()) options += arg + "\n";
        for (const std::string& arg : variant.options) options += arg + "\n";
    }
    // Nothing to do when the same lines were precompiled with the same options and
    // no file they were compiled from has changed since (a change to the
    // translator rebuilds this program, seldom its include lines).
    const std::string optionsFile = kit + "prelude.h.options";
    bool current = readFile(optionsFile) == options;
    for (const Variant& variant : variants)
        current = current && readFile(kit + variant.header) == includes && kit::preludeIsCurrent(kit, variant.compiled);
    if (current) return 0;

    const std::string partialRule = kit + "prelude.h.d.part";
    for (const Variant& variant : variants) {
        const std::string header = kit + variant.header;
        // Left untouched when unchanged, so that it stays older than what was compiled from it.
        if (readFile(header) != includes) writeFile(header, includes);
        // Written beside and renamed, so that bcc32.exe never sees half a file.
        std::vector<std::string> args = kit::compilerOptions();
        args.insert(args.end(), variant.options.begin(), variant.options.end());
        args.insert(args.end(), {"-I" + kit + "include", "-x", "c++-header", header, "-o", kit + variant.compiled + ".part"});
        // Both are compiled from the same files: the first lists them.
        if (&variant == &variants[0]) args.insert(args.end(), {"-MD", "-MF", partialRule, "-MT", compiled});
        if (platform::runProgram(args[0], args) != 0) fail("the compiler could not precompile " + header);
    }
    writeFile(optionsFile, options);

    // For bcc32.exe every file, the kit's own relative to the kit so that the list
    // holds after installation; for the build system the files it does not write.
    std::string list, rule = compiled + ":";
    for (const std::string& file : prerequisites(readFile(partialRule))) {
        list += (file.compare(0, kit.size(), kit) == 0 ? file.substr(kit.size()) : file) + "\n";
        if (file == kit + kit::kPreludeHeader) continue;
        rule += " \\\n ";
        for (char c : file) rule += c == ' ' ? std::string("\\ ") : c == '$' ? std::string("$$") : std::string(1, c);
    }
    writeFile(kit + kit::kPreludeDependencies, list);
    writeFile(kit + "prelude.h.d", rule + "\n");
    std::remove(partialRule.c_str());
    // The one that bcc32.exe's build depends on last.
    for (size_t i = std::size(variants); i-- > 0;) {
        const std::string target = kit + variants[i].compiled;
        if (std::rename((target + ".part").c_str(), target.c_str()) != 0) fail("cannot write " + target);
    }
    return 0;
}
