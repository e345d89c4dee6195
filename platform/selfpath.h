#pragma once
#include <string>

namespace platform {
// Full path of the running program file; empty if it cannot be found.
std::string programFilePath();
}
