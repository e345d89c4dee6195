/*
 * Gives tests temporary directories that are removed recursively, whole-file reads and writes, and
 * runProgram. runProgram writes the input into a file in its own TempDir and then forks. The child
 * points the three standard streams at files there, changes to the working directory and calls
 * execve. The parent waits, reads the output files back, and the TempDir is removed when
 * runProgram returns.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace {

int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    // The pointers point into the strings, so those strings must stay unchanged while the pointers
    // are used; the trailing null ends the list for execve.
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/pseudotest.XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

// FTW_DEPTH visits a directory's entries before the directory itself, so each remove finds it
// already empty; FTW_PHYS removes symbolic links without following them.
TempDir::~TempDir() { nftw(path_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + path);
}

bool fileExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& env, const std::string& workingDir, const std::string& input) {
    // Standard streams go through files: no pipe can fill up and stall the child.
    TempDir streams;
    std::string inPath = streams / "stdin", outPath = streams / "stdout", errPath = streams / "stderr";
    writeFile(inPath, input);

    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp(env);
    // Everything the child needs is built before fork, so the child only opens files, calls dup2
    // and chdir, and then calls execve.
    std::vector<char*> argvPtrs = pointers(argv), envPtrs = pointers(envp);

    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        int in = open(inPath.c_str(), O_RDONLY);
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // 126 marks a failed setup and 127 a failed execve; _exit ends the child without running
        // the test process's exit handlers or flushing the stdio buffers it copied.
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
        if (!workingDir.empty() && chdir(workingDir.c_str()) != 0) _exit(126);
        execve(program.c_str(), argvPtrs.data(), envPtrs.data());
        _exit(127);
    }
    int status = 0;
    // waitpid is retried when a signal interrupts it.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    RunResult result;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

}  // namespace testsupport
