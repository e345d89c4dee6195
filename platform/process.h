#pragma once
// Starting another program: always from an argument vector, never through a
// shell, so no character of a path can make it run anything else.

#include <string>
#include <vector>

namespace platform {

// Runs `program` with `args` (args[0] is the name the program sees) and waits
// for it. Returns its exit status, 127 when it could not be started, or -1 when
// it did not end normally.
int runProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace platform
