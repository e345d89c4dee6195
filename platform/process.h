#pragma once
// Starting another program: always from an argument vector, never through a
// shell, so no character of a path can make it run anything else.

#include <string>
#include <vector>

namespace platform {

// Runs `program` with `args` (args[0] is the name the program sees) and waits
// for it. Returns its exit status, 127 when it could not be started, or -1 when
// it did not end normally.
//
// The program runs in a process group of its own, with everything it starts, so
// that a signal that ends this process (see interruption.h) reaches all of them
// and none goes on working after it: the signal is passed on to that group and
// the group waited for. The terminal's Ctrl+C thus reaches the program through
// this process only. Its output to the terminal is not held back for being
// outside the terminal's foreground group.
//
// With `errorOutput` other than -1, the program's standard error goes to that
// descriptor instead of this process's.
int runProgram(const std::string& program, const std::vector<std::string>& args, int errorOutput = -1);

}  // namespace platform
