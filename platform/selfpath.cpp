/*
 * Finds the running program's file by reading the /proc/self/exe link; a failed read gives an
 * empty path.
 */
#include "platform/selfpath.h"

#include <unistd.h>

#include <vector>

namespace platform {

std::string programFilePath() {
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return std::string();
        // A full buffer may hold a cut-off target.
        if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace platform
