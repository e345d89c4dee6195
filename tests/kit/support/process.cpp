/*
 * Helpers that run the programs under test and give back what they wrote. runProgram forks and
 * execs with standard input read from an in-memory file and standard output (and, if asked,
 * standard error) sent to a pipe that it reads to the end. runOnTerminal and runProgramOnTerminal
 * start the child on a fresh pseudo-terminal and hand it to driveTerminal. driveTerminal sends
 * each Typed entry once the output holds one more marker, and when the entry asks, once the
 * terminal has left line mode. startProgram starts a program in its own process group so that a
 * test can signal it later, reads its output with readAvailable and reaps it with waitForStatus;
 * the rest are polling, temporary-directory and file helpers.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace testsupport {

namespace {

// This retries when interrupted and returns the exit code, or 128 plus the signal number as a
// shell reports it, or -1 otherwise. waitForStatus gives the raw status instead.
int waitStatus(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// The pointers point into `argv`'s strings, so `argv` must outlive their use. The null at the end
// terminates the list for execv.
std::vector<char*> argvPointers(const std::vector<std::string>& argv) {
    std::vector<char*> pointers;
    for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// Reads what is available on `fd` into `out` within `timeoutMs`; false at end.
bool readSome(int fd, std::string& out, int timeoutMs) {
    struct pollfd p = {fd, POLLIN, 0};
    int ready = poll(&p, 1, timeoutMs);
    if (ready <= 0) return true;
    char buffer[4096];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        out.append(buffer, n);
        return true;
    }
    if (n < 0 && errno == EINTR) return true;
    return false;  // end of file, or EIO once the terminal's last user is gone
}

// The search goes on from one past each match, so matches may overlap: "aa" occurs twice in "aaa".
size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Entry i is sent only once the marker has appeared i + 1 times. If the entry asks for it, the
// terminal must also have left canonical mode. An entry with a signal sends that signal instead of
// text.
RunResult driveTerminal(pid_t child, int master, const std::vector<Typed>& keys,
                        const std::string& marker) {
    RunResult result;
    bool open = true;
    // Bounded so that a broken program fails the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (size_t i = 0; i < keys.size() && open; ++i) {
        for (;;) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("terminal wait");
            bool asked = countOf(result.output, marker) > i;
            struct termios mode;
            bool keyMode = tcgetattr(master, &mode) == 0 && !(mode.c_lflag & ICANON);
            if (asked && (keyMode || !keys[i].waitForKeyMode)) break;
            // Reads in 10 ms slices, so the marker count and the terminal mode are checked again
            // often.
            open = readSome(master, result.output, 10);
            if (!open) break;
        }
        if (open && keys[i].signal != 0) {
            kill(child, keys[i].signal);
        } else if (open && write(master, keys[i].text.data(), keys[i].text.size()) < 0) {
            open = false;
        }
    }
    while (open) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            break;
        }
        open = readSome(master, result.output, 100);
    }
    struct termios mode;
    // The mode is read before the master is closed, and counts as line mode only with both ICANON
    // and ECHO on.
    result.lineModeAtEnd = tcgetattr(master, &mode) == 0 && (mode.c_lflag & ICANON) && (mode.c_lflag & ECHO);
    close(master);
    result.status = waitStatus(child);
    return result;
}

}  // namespace

RunResult runProgram(const std::vector<std::string>& argv, const RunOptions& options) {
    // Empty input leaves the file empty, so the child sees end of file at once. dup2 onto 0 clears
    // close-on-exec for the child's copy.
    int input = memfd_create("input", MFD_CLOEXEC);
    if (input < 0) throw std::runtime_error("memfd_create");
    if (!options.input.empty() &&
        write(input, options.input.data(), options.input.size()) != static_cast<ssize_t>(options.input.size()))
        throw std::runtime_error("write input");
    // The offset is shared after fork, so without this rewind the child would start reading at the
    // end of the written input.
    lseek(input, 0, SEEK_SET);
    int pipeFds[2];
    // O_CLOEXEC keeps the original descriptors out of the executed program; only its dup'd 1 and 2
    // hold the write end.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    std::vector<char*> args = argvPointers(argv);
    pid_t child = fork();
    if (child == 0) {
        dup2(input, 0);
        dup2(pipeFds[1], 1);
        if (options.mergeErrors) dup2(pipeFds[1], 2);
        // 126 means the directory could not be entered and 127 means execv failed, as a shell
        // reports.
        if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(126);
        execv(args[0], args.data());
        _exit(127);
    }
    // Only once the parent's write end is closed does the read loop see end of file when the
    // child's copies close.
    close(pipeFds[1]);
    close(input);
    RunResult result;
    while (readSome(pipeFds[0], result.output, -1)) {
    }
    close(pipeFds[0]);
    result.status = waitStatus(child);
    return result;
}

RunResult runOnTerminal(const std::function<void()>& body, const std::vector<Typed>& keys,
                        const std::string& marker) {
    int master = -1;
    // The child gets the pseudo-terminal's slave as its standard streams and as its controlling
    // terminal; the parent keeps the master.
    pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child < 0) throw std::runtime_error("forkpty");
    if (child == 0) {
        body();
        std::fflush(stdout);
        _exit(0);
    }
    return driveTerminal(child, master, keys, marker);
}

RunResult runProgramOnTerminal(const std::vector<std::string>& argv, const std::vector<Typed>& keys,
                               const std::string& marker, const std::string& workingDirectory) {
    std::vector<char*> args = argvPointers(argv);
    int master = -1;
    pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child < 0) throw std::runtime_error("forkpty");
    if (child == 0) {
        if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(126);
        execv(args[0], args.data());
        _exit(127);
    }
    return driveTerminal(child, master, keys, marker);
}

Started startProgram(const std::vector<std::string>& argv, const StartOptions& options) {
    Started started;
    int pipeFds[2] = {-1, -1};
    // A pipe is made only when no output file is named; otherwise pipeFds stays -1 and
    // started.output is -1.
    if (options.outputFile.empty() && pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    std::vector<char*> args = argvPointers(argv);
    pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork");
    if (child == 0) {
        // The group is set in both child and parent (858), so it exists before either execv or a
        // kill to the negative pid.
        setpgid(0, 0);
        // As a shell starts a job: the signals the test may send take their ordinary effect.
        for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) signal(signalNumber, SIG_DFL);
        int in = open("/dev/null", O_RDONLY);
        int out = options.outputFile.empty() ? pipeFds[1]
                                             : open(options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(126);
        // putenv keeps the pointer itself. The strings in `options` stay alive in the child's copy
        // until execv copies the environment.
        for (const std::string& setting : options.environment) putenv(const_cast<char*>(setting.c_str()));
        execv(args[0], args.data());
        _exit(127);
    }
    setpgid(child, child);
    started.pid = child;
    if (pipeFds[1] >= 0) close(pipeFds[1]);
    started.output = pipeFds[0];
    return started;
}

bool readAvailable(int fd, std::string& out, int timeoutMs) { return readSome(fd, out, timeoutMs); }

// The raw wait status is returned so that callers can use WIFSIGNALED and WTERMSIG on it.
int waitForStatus(int pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return status;
}

// `ready` is tried before any sleep, then every 5 ms. The result is false only if the deadline
// passes while it is still false.
bool pollUntil(const std::function<bool()>& ready, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// mkdtemp makes a unique parent, and `name` becomes a directory inside it. removeTempDir deletes
// that parent, so it must be given a path from here.
std::string makeTempDir(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pseudo_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    std::string dir = pattern + "/" + name;
    std::filesystem::create_directories(dir);
    return dir;
}

void removeTempDir(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path(), ignored);
}

// A missing file reads as an empty string, which callers rely on when they poll for a file that
// may not exist yet.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// lstat does not follow links, so a dangling symbolic link still counts as existing.
bool fileExists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

}  // namespace testsupport
