// Measures the translators on generated programs of growing size: wall time,
// lines per second and peak memory of one run each, in a child process.
//
//   translator_bench <translator> [lines...]     (default 10000 100000 1000000)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_programs.h"

namespace {

// Result of one translator run: status is the child's exit status, or -1 when it did not end by
// exiting; peakKiB is the ru_maxrss that wait4 reports for that child.
struct Run {
    double seconds = 0;
    long peakKiB = 0;
    int status = -1;
};

// Times from before the fork to after the wait, so fork and exec are counted; the child gets the
// source path as its only argument and its output is discarded.
Run runTranslator(const std::string& translator, const std::string& source) {
    Run run;
    auto start = std::chrono::steady_clock::now();
    // Flushed first: freopen in the child closes its copy of stdout, which would write the
    // parent's pending table text a second time.
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        execl(translator.c_str(), translator.c_str(), source.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit skips the inherited stdio buffers.
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <traductor> [lineas...]\n", argv[0]);
        return 2;
    }
    std::string translator = argv[1];
    std::vector<long> sizes;
    for (int i = 2; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
    if (sizes.empty()) sizes = {10000, 100000, 1000000};

    char dir[] = "/tmp/pseudobenchXXXXXX";
    if (mkdtemp(dir) == nullptr) return 2;
    std::printf("%-10s %10s %12s %14s %12s\n", "lines", "seconds", "lines/s", "peak KiB", "status");
    for (long lines : sizes) {
        std::string path = std::string(dir) + "/bench" + std::to_string(lines) + ".txt";
        // The count of lines in the generated text may differ from the requested one, so the table
        // and the rate use the newlines counted.
        std::string program = bench::generatePrograms(lines).source;
        long actual = 0;
        for (char c : program) actual += c == '\n';
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(program.data(), 1, program.size(), f);
        std::fclose(f);
        Run run = runTranslator(translator, path);
        std::printf("%-10ld %10.3f %12.0f %14ld %12d\n", actual, run.seconds, actual / run.seconds, run.peakKiB,
                    run.status);
        if (run.status != 0 || std::getenv("BENCH_KEEP")) std::printf("(%s left for inspection)\n", path.c_str()); else std::remove(path.c_str());
        // Drops ".txt": for bench10000.txt, bench10000.cpp and bench10000.adb are removed if
        // present.
        std::string out = path.substr(0, path.size() - 4);
        std::remove((out + ".cpp").c_str());
        std::remove((out + ".adb").c_str());
    }

    return 0;
}
