/*
 * Runs a program as a child process with its standard streams redirected to files in a temporary
 * folder, under a time limit and a file size limit, and gathers how it ended and what it wrote.
 * run is the base of the rest: sanitizerReported and describe read the Run it returns.
 * buildProgram calls run twice in order, first pseudocpp on the source, then the host compiler on
 * the generated C++, and stops with an empty path at the first failure.
 */
#include "hostile_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <csignal>
#include <stdexcept>

#include "support/run_program.h"

namespace hostile {

namespace {

// Builds the null-terminated array execve needs; the pointers point into `strings`, so those
// strings must stay alive and unchanged until exec.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

Run run(const std::vector<std::string>& argv, const std::string& workingDir, const std::string& input,
        const std::vector<std::string>& env, int seconds) {
    // The standard streams are files, so no pipe can fill up and stall the child.
    testsupport::TempDir streams;
    const std::string inPath = streams / "in", outPath = streams / "out", errPath = streams / "err";
    testsupport::writeFile(inPath, input);
    // Copies give pointers() non-const strings, and everything the child needs is built before
    // fork, so the child only opens, redirects, sets limits and execs.
    std::vector<std::string> args(argv), envs(env);
    std::vector<char*> argvPtrs = pointers(args), envPtrs = pointers(envs);

    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        int in = open(inPath.c_str(), O_RDONLY);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Status 126 marks a failure to set up before exec and 127 a failed execve; the caller
        // sees both as ordinary exit statuses.
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
        if (!workingDir.empty() && chdir(workingDir.c_str()) != 0) _exit(126);
        // The limits outlive exec: SIGALRM ends a program that runs too long,
        // SIGXFSZ one that writes more than 64 MB into a file.
        const rlim_t maxFile = 64 << 20;
        struct rlimit fileLimit = {maxFile, maxFile};
        setrlimit(RLIMIT_FSIZE, &fileLimit);
        // A `seconds` of 0 sets no alarm, so the run has no time limit.
        alarm(static_cast<unsigned>(seconds));
        execve(argvPtrs[0], argvPtrs.data(), envPtrs.data());
        _exit(127);
    }
    int status = 0;
    // A wait interrupted by a signal is retried; any other error is thrown.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("waitpid");
    Run result;
    // If the child neither exited nor was killed by a signal, exitStatus stays -1 and signal stays
    // 0.
    if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.out = testsupport::readFile(outPath);
    result.err = testsupport::readFile(errPath);
    return result;
}

bool sanitizerReported(const Run& r) {
    for (const char* mark : {"AddressSanitizer", "UndefinedBehaviorSanitizer", "runtime error:", "LeakSanitizer"})
        if (r.err.find(mark) != std::string::npos) return true;
    return false;
}

std::string describe(const Run& r) {
    // SIGALRM is checked first because it is the alarm that run sets, so that death is reported as
    // a timeout.
    std::string text = r.signal == SIGALRM ? "timed out"
                       : r.signal != 0     ? "killed by signal " + std::to_string(r.signal)
                                           : "exit status " + std::to_string(r.exitStatus);
    // Standard error is cut to its first 4000 characters to keep failure messages short.
    if (!r.err.empty()) text += "; standard error:\n" + r.err.substr(0, 4000);
    return text;
}

const std::vector<std::string>& programEnvironment() {
    static const std::vector<std::string> env = {
        "LANG=C", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0",
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"};
    return env;
}

std::string buildProgram(const std::string& dir, const std::string& name, const std::string& source) {
    const std::string sourcePath = dir + "/" + name + ".txt";
    testsupport::writeFile(sourcePath, source);
    // pseudocpp runs in `dir`, and the compile step below expects it to leave `<name>.cpp` there.
    Run translated = run({PSEUDOCPP_PATH, sourcePath}, dir);
    if (translated.exitStatus != 0) {
        ADD_FAILURE() << name << " does not translate: " << translated.out << "\n" << describe(translated);
        return "";
    }
    const std::string exe = dir + "/" + name + ".exe";
    // What bcc32.exe does in a sanitizer build, with the kit compiled the same way.
    Run built = run({HOST_CXX, "-std=gnu++17", "-fwrapv", "-funsigned-char", "-g", "-fsanitize=address,undefined", "-fno-omit-frame-pointer",
                     "-fno-sanitize-recover=undefined", "-I" KIT_INCLUDE_DIR, "-x", "c++", dir + "/" + name + ".cpp",
                     "-x", "none", "-o", exe, SANITIZED_KIT_LIBRARY},
                    dir, "", {std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin")}, 300);
    if (built.exitStatus != 0) {
        ADD_FAILURE() << name << " does not build:\n" << describe(built) << built.out;
        return "";
    }
    return exe;
}

}  // namespace hostile
