#include "kit/compile_options.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>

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

// Whether `source` begins with exactly `prefix`, reading no more of it than that.
bool beginsWith(const std::string& source, const std::string& prefix) {
    std::ifstream in(source, std::ios::binary);
    std::string head(prefix.size(), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    return static_cast<size_t>(in.gcount()) == prefix.size() && head == prefix;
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

bool preludeIsCurrent(const std::string& kitDir) {
    struct timespec compiled;
    if (!modificationTime(kitDir + kPreludeCompiled, compiled)) return false;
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

std::vector<std::string> preludeOptions(const std::string& kitDir, const std::string& source) {
    std::string prelude;
    if (!readFile(kitDir + kPreludeHeader, prelude) || prelude.empty() || !beginsWith(source, prelude) ||
        !preludeIsCurrent(kitDir))
        return {};
    return {"-include", kitDir + kPreludeHeader};
}

}  // namespace kit
