// One program end to end, as a user builds it both ways: translated with
// pseudoada, built with the README's gnatmake command and the kit's Ada units,
// run with a fixed standard input; its output is compared with the expected
// output and with that of the C++ build (pseudoexe) of the same program. Real
// numbers written on the console have ten decimals in the C++ build and six in
// the Ada one: there they are compared as numbers. The Ada build may end with
// one more line end, the one Ada.Text_IO writes at exit after an unfinished line.
//
//   ada_program_check --pseudoada P --gnatmake G --kit DIR [--pseudoexe E]
//                     --source prog.txt [--input prog.in] [--expected prog.out]
//                     [--exchange base]
//
// With --exchange, the program writes files when run with base.write as its
// input and reads them back with base.in: a file written by either build is
// read back by either, with the same result.

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

using testsupport::RunResult;
using testsupport::TempDir;

std::vector<std::string> environment() {
    const char* path = std::getenv("PATH");
    return {std::string("PATH=") + (path ? path : "/usr/bin:/bin"), "LANG=C"};
}

bool isDigitAt(const std::string& s, size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

bool digitsFollow(const std::string& s, size_t point, size_t count) {
    for (size_t k = 1; k <= count; ++k)
        if (!isDigitAt(s, point + k)) return false;
    return true;
}

// The outputs agree: byte for byte, but for console reals, whose decimals are
// compared as numbers (the C++ build's ten against the Ada build's six), and the
// line end Ada.Text_IO may add at the very end. A real may stand right before
// other digits, so the decimals are counted, not delimited.
bool sameOutput(const std::string& cpp, std::string ada) {
    if (cpp == ada) return true;
    if (!ada.empty() && ada.back() == '\n' && (cpp.empty() || cpp.back() != '\n')) ada.pop_back();
    size_t i = 0, j = 0;
    while (i < cpp.size() && j < ada.size()) {
        if (cpp[i] == '.' && ada[j] == '.' && isDigitAt(cpp, i - 1) && digitsFollow(cpp, i, 10) &&
            digitsFollow(ada, j, 6)) {
            long long tenths = std::stoll(cpp.substr(i + 1, 10));
            long long sixths = std::stoll(ada.substr(j + 1, 6));
            if (std::llabs(tenths - sixths * 10000) > 10000) return false;
            i += 11;
            j += 7;
            continue;
        }
        if (cpp[i] != ada[j]) return false;
        ++i;
        ++j;
    }
    return i == cpp.size() && j == ada.size();
}

std::string baseName(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

int fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> opt;
    for (int i = 1; i + 1 < argc; i += 2) opt[argv[i]] = argv[i + 1];
    for (const char* required : {"--pseudoada", "--gnatmake", "--kit", "--source"})
        if (!opt.count(required)) return fail(std::string("missing ") + required);
    std::string source = testsupport::readFile(opt["--source"]);
    std::string input = opt.count("--input") ? testsupport::readFile(opt["--input"]) : "";
    std::string name = baseName(opt["--source"]);
    TempDir dir;
    std::vector<std::string> env = environment();

    // The Ada build.
    testsupport::writeFile(dir / (name + ".txt"), source);
    RunResult tr = testsupport::runProgram(opt["--pseudoada"], {name + ".txt"}, env, dir.path());
    if (tr.exitStatus != 0 || tr.out != "Archivo " + name + ".adb ha sido generado con exito\n")
        return fail("pseudoada: " + tr.out);
    RunResult build = testsupport::runProgram(
        opt["--gnatmake"], {"-q", "-eI1", "-o", name, "-I" + opt["--kit"], name + ".adb"}, env, dir.path());
    if (build.exitStatus != 0)
        return fail("gnatmake:\n" + build.out + build.err + "\n" + testsupport::readFile(dir / (name + ".adb")));
    RunResult ada = testsupport::runProgram(dir / name, {}, env, dir.path(), input);
    if (ada.exitStatus != 0) return fail("the Ada program ended with " + std::to_string(ada.exitStatus) + ":\n" + ada.err);

    int status = 0;
    if (opt.count("--expected")) {
        std::string expected = testsupport::readFile(opt["--expected"]);
        if (!sameOutput(expected, ada.out)) {
            std::fprintf(stderr, "--- expected\n%s\n--- Ada\n%s\n", expected.c_str(), ada.out.c_str());
            status = 1;
        }
    }

    // The C++ build of the same program, in a directory of its own.
    if (!opt.count("--pseudoexe")) return status;
    TempDir cdir;
    testsupport::writeFile(cdir / (name + ".txt"), source);
    RunResult exe = testsupport::runProgram(opt["--pseudoexe"], {name + ".txt"}, env, cdir.path());
    if (exe.out != "Ejecutable generado con exito\n") return fail("pseudoexe: " + exe.out + exe.err);
    RunResult cpp = testsupport::runProgram(cdir / (name + ".exe"), {}, env, cdir.path(), input);
    if (!sameOutput(cpp.out, ada.out)) {
        std::fprintf(stderr, "--- C++ build\n%s\n--- Ada build\n%s\n", cpp.out.c_str(), ada.out.c_str());
        status = 1;
    }

    if (opt.count("--exchange")) {
        std::string writing = testsupport::readFile(opt["--exchange"] + ".write");
        const std::string programs[2] = {dir / name, cdir / (name + ".exe")};
        const char* builds[2] = {"Ada", "C++"};
        std::string read[2][2];  // [writer][reader]
        for (int w = 0; w < 2; ++w) {
            for (int r = 0; r < 2; ++r) {
                TempDir shared;
                testsupport::runProgram(programs[w], {}, env, shared.path(), writing);
                read[w][r] = testsupport::runProgram(programs[r], {}, env, shared.path(), input).out;
            }
        }
        for (int w = 0; w < 2; ++w) {
            if (sameOutput(read[w][1], read[w][0])) continue;
            std::fprintf(stderr, "--- written by the %s build, read by the C++ build\n%s\n--- read by the Ada build\n%s\n",
                         builds[w], read[w][1].c_str(), read[w][0].c_str());
            status = 1;
        }
        for (int r = 0; r < 2; ++r) {
            if (read[0][r] == read[1][r]) continue;
            std::fprintf(stderr, "--- read by the %s build, written by the Ada build\n%s\n--- written by the C++ build\n%s\n",
                         builds[r], read[0][r].c_str(), read[1][r].c_str());
            status = 1;
        }
    }
    return status;
}
