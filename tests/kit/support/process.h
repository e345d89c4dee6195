#pragma once
// Running programs from tests: with a fixed standard input and captured output,
// or on a pseudo-terminal with keys typed one at a time.

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct RunResult {
    int status = -1;     // exit status, or 128 + signal number
    std::string output;  // standard output (and standard error when merged)
    bool lineModeAtEnd = false;  // on a terminal: it was left with line input and echo
};

struct RunOptions {
    std::string input;             // standard input
    std::string workingDirectory;  // empty: the test's own
    bool mergeErrors = true;       // standard error into `output`
};

// Starts argv[0] (a path, not searched) with the arguments, waits for it.
RunResult runProgram(const std::vector<std::string>& argv, const RunOptions& options = {});

// Text typed on a terminal: a key for a program waiting for one key (the terminal
// then is in key mode, without canonical input), or a line for one that reads lines.
struct Typed {
    std::string text;
    bool waitForKeyMode = true;
    int signal = 0;  // when not 0, sent to the program instead of typing the text
};

// Runs `body` in a child process whose standard input, output and error are a new
// pseudo-terminal (also its controlling terminal). For each typed text: waits until
// the child has written `marker` once more (and, for a key, has put the terminal
// in key mode), then types it. Returns what the terminal showed.
RunResult runOnTerminal(const std::function<void()>& body, const std::vector<Typed>& keys,
                        const std::string& marker = "?");

// The same for a program file.
RunResult runProgramOnTerminal(const std::vector<std::string>& argv,
                               const std::vector<Typed>& keys,
                               const std::string& marker = "?",
                               const std::string& workingDirectory = "");

// A program started without waiting for it, in a process group of its own (so
// that a test can signal the group, as a terminal's Ctrl+C does, or the program
// alone), with standard input empty and standard output and error to a file or
// to a pipe.
struct StartOptions {
    std::string outputFile;                // empty: a pipe, read through `output`
    std::string workingDirectory;          // empty: the test's own
    std::vector<std::string> environment;  // NAME=value settings added to the test's
};
struct Started {
    int pid = -1;
    int output = -1;  // the pipe's reading end, when there is one
};
Started startProgram(const std::vector<std::string>& argv, const StartOptions& options);

// Reads what `fd` has within `timeoutMs` into `out`; false at its end.
bool readAvailable(int fd, std::string& out, int timeoutMs);

// Waits for a started program; its wait status as waitpid gives it.
int waitForStatus(int pid);

// Calls `ready` every few milliseconds until it is true (true) or `seconds` pass (false).
bool pollUntil(const std::function<bool()>& ready, double seconds);

// A new empty directory under the system's temporary directory; `name` may hold
// any characters except '/'.
std::string makeTempDir(const std::string& name);
// Removes a directory made by makeTempDir, with everything in it.
void removeTempDir(const std::string& path);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
bool fileExists(const std::string& path);

}  // namespace testsupport
