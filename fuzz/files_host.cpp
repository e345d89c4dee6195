#include "fuzz/files_host.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "fuzz/checks.h"
#include "kit/src/kit_state.h"

// The kit's stop, for the programs the check plays: the same line the kit
// writes, handed to the check instead of written, so that one process can see
// every stop. The rest of the kit is its own code, unchanged.
namespace __pseudokit {
void stopProgram(int line, const char* format, ...) {
    std::string text = line >= 0 ? "Error de ejecucion, Linea=" + std::to_string(line) + ", " : "Error de ejecucion, ";
    char message[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    throw fuzzcheck::ProgramStopped{text + message};
}
}  // namespace __pseudokit

namespace fuzzcheck {

std::string makeScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kit_files_XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) fuzzFailure("mkdtemp");
    return pattern;
}

// The folder holds plain files only (the check makes no folders in it).
void removeScratchFolder(const std::string& folder) {
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") unlink((folder + "/" + name).c_str());
        }
        closedir(dir);
    }
    if (rmdir(folder.c_str()) != 0) fuzzFailure("rmdir of the scratch folder");
}

std::string fileBytes(const std::string& path) {
    std::string bytes;
    int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) return bytes;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return bytes;
}

bool fileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool haveFullDevice() {
    static const bool have = [] {
        int fd = open("/dev/full", O_WRONLY);
        if (fd < 0) return false;
        const bool refuses = write(fd, "x", 1) < 0;
        close(fd);
        return refuses;
    }();
    return have;
}

}  // namespace fuzzcheck
