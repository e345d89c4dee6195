#pragma once
// Running the tools and the programs they make under hostile conditions: every
// run has a time limit and a limit on the size of the files it writes, so a
// program that loops or floods its output ends as a failed test, not a stuck one.

#include <string>
#include <vector>

namespace hostile {

struct Run {
    int exitStatus = -1;  // -1 when killed by a signal
    int signal = 0;       // the signal that ended it, 0 when it ended by itself
    std::string out;
    std::string err;
};

// Starts argv[0] (a path) with the arguments, in `workingDir`, with `input` on
// standard input and exactly the environment `env`.
Run run(const std::vector<std::string>& argv, const std::string& workingDir, const std::string& input = "",
        const std::vector<std::string>& env = {"LANG=C"}, int seconds = 60);

// True when the run's standard error holds a report of a sanitizer.
bool sanitizerReported(const Run& r);

// One line that says how a run ended, for failure messages.
std::string describe(const Run& r);

// Translates `source` with pseudocpp in `dir` (as <name>.txt) and builds the C++
// with the kit under AddressSanitizer and UndefinedBehaviorSanitizer; the path of
// the executable. A failure to translate or build fails the test and gives "".
std::string buildProgram(const std::string& dir, const std::string& name, const std::string& source);

// The environment the built programs run with: the C locale; leaks are not
// faults here (a program that never closes its file is the user's choice).
const std::vector<std::string>& programEnvironment();

}  // namespace hostile
