// The speed a learner feels, in one run:
//  (a) pseudoexe from a small source program to its executable, against gcc
//      compiling and linking a C hello world: the best of several runs each,
//      taken in turns so that both see the same load on the machine;
//  (b) instructions (valgrind's callgrind, which a loaded machine does not
//      disturb) of pseudocpp, pseudoada and `luac5.4 -p` on the same generated
//      program, the Lua one written with the same statements.
//
//   speed_bench [runs] [lines]      (default 7 runs, 100000 lines)
//
// The translators are the ones beside this program; gcc, valgrind and luac5.4
// are looked up on the PATH. A part whose tools are missing is skipped with a note.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_programs.h"

namespace {

struct Outcome {
    int status = -1;      // exit status, -1 when it did not end normally
    double seconds = 0;
    std::string errors;   // what it wrote to standard error
};

// Runs `args` (looked up on the PATH) in `dir` with standard output discarded.
Outcome run(const std::vector<std::string>& args, const std::string& dir) {
    Outcome outcome;
    int errPipe[2];
    if (pipe(errPipe) != 0) return outcome;
    std::fflush(stdout);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(errPipe[0]);
        if (chdir(dir.c_str()) != 0) _exit(127);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(errPipe[1]);
    char chunk[4096];
    ssize_t n;
    while ((n = read(errPipe[0], chunk, sizeof chunk)) > 0) outcome.errors.append(chunk, static_cast<size_t>(n));
    close(errPipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

bool onPath(const std::string& program, const std::string& dir, const char* versionFlag = "--version") {
    return run({program, versionFlag}, dir).status == 0;
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string directoryOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// (a) Seconds from source to executable, pseudoexe against gcc.
void endToEnd(const std::string& bin, const std::string& dir, int runs) {
    std::printf("(a) de programa fuente a ejecutable, mejor de %d (segundos)\n", runs);
    if (!onPath("gcc", dir)) {
        std::printf("    gcc no esta en el PATH: se omite\n");
        return;
    }
    writeFile(dir + "/ejemplo.txt", readFile(BENCH_EXAMPLE));
    writeFile(dir + "/hello.c", "#include <stdio.h>\n\nint main(void) {\n    puts(\"hello\");\n    return 0;\n}\n");
    double bestExe = 1e9, bestGcc = 1e9;
    for (int i = 0; i < runs; ++i) {
        Outcome exe = run({bin + "pseudoexe", dir + "/ejemplo.txt"}, dir);
        Outcome gcc = run({"gcc", "hello.c", "-o", "hello"}, dir);
        if (exe.status != 0 || gcc.status != 0) {
            std::printf("    fallo: pseudoexe %d, gcc %d\n%s%s", exe.status, gcc.status, exe.errors.c_str(),
                        gcc.errors.c_str());
            return;
        }
        bestExe = std::min(bestExe, exe.seconds);
        bestGcc = std::min(bestGcc, gcc.seconds);
    }
    std::printf("    %-34s %8.3f\n", "pseudoexe ejemplo.txt", bestExe);
    std::printf("    %-34s %8.3f\n", "gcc hello.c -o hello", bestGcc);
    std::printf("    %-34s %8.2fx\n", "pseudoexe / gcc", bestExe / bestGcc);
}

// Instructions callgrind counts for `args`, or -1 (with the reason printed).
long long instructions(const std::vector<std::string>& args, const std::string& dir, const std::string& profile) {
    std::vector<std::string> command = {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile};
    command.insert(command.end(), args.begin(), args.end());
    Outcome outcome = run(command, dir);
    const std::string mark = "Collected : ";
    size_t at = outcome.errors.rfind(mark);
    if (outcome.status != 0 || at == std::string::npos) {
        std::printf("    %s termino con estado %d\n%s", args[0].c_str(), outcome.status, outcome.errors.c_str());
        return -1;
    }
    return std::atoll(outcome.errors.c_str() + at + mark.size());
}

// (b) Instructions of the translators and of luac on the same statements.
void translatorCost(const std::string& bin, const std::string& dir, long lines) {
    bench::BenchPrograms programs = bench::generatePrograms(lines);
    long actual = static_cast<long>(std::count(programs.source.begin(), programs.source.end(), '\n'));
    std::printf("(b) instrucciones al traducir un programa de %ld lineas (callgrind)\n", actual);
    if (!onPath("valgrind", dir)) {
        std::printf("    valgrind no esta en el PATH: se omite\n");
        return;
    }
    writeFile(dir + "/bench.txt", programs.source);
    writeFile(dir + "/bench.lua", programs.lua);
    const bool keep = std::getenv("BENCH_KEEP") != nullptr;
    struct Tool {
        const char* label;
        std::vector<std::string> args;
    };
    std::vector<Tool> tools = {{"pseudocpp", {bin + "pseudocpp", "bench.txt"}},
                               {"pseudoada", {bin + "pseudoada", "bench.txt"}}};
    if (onPath("luac5.4", dir, "-v")) tools.push_back({"luac5.4 -p", {"luac5.4", "-p", "bench.lua"}});
    else std::printf("    luac5.4 no esta en el PATH: sin referencia\n");
    std::vector<long long> counts;
    for (const Tool& tool : tools) {
        std::string profile = dir + "/callgrind." + tool.args[0].substr(tool.args[0].rfind('/') + 1);
        counts.push_back(instructions(tool.args, dir, profile));
    }
    long long reference = tools.size() == 3 ? counts[2] : -1;
    for (size_t i = 0; i < tools.size(); ++i) {
        if (counts[i] < 0) continue;
        std::printf("    %-12s %14lld  %8.0f por linea", tools[i].label, counts[i],
                    static_cast<double>(counts[i]) / static_cast<double>(actual));
        if (reference > 0 && i < 2) std::printf("  %6.2fx luac", static_cast<double>(counts[i]) / reference);
        std::printf("\n");
    }
    if (keep) std::printf("    perfiles en %s/callgrind.*\n", dir.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    long lines = argc > 2 ? std::atol(argv[2]) : 100000;
    if (runs < 1 || lines < 1) {
        std::fprintf(stderr, "uso: %s [corridas] [lineas]\n", argv[0]);
        return 2;
    }
    char self[4096];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return 2;
    const std::string bin = directoryOf(std::string(self, static_cast<size_t>(length)));

    char dir[] = "/tmp/pseudospeedXXXXXX";
    if (mkdtemp(dir) == nullptr) return 2;
    endToEnd(bin, dir, runs);
    translatorCost(bin, dir, lines);
    if (std::getenv("BENCH_KEEP") == nullptr) std::filesystem::remove_all(dir);
    else std::printf("(archivos en %s)\n", dir);
    return 0;
}
