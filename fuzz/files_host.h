#pragma once
// What the check of the kit's files needs from outside the program it plays:
// the kit's stop made observable, and the files looked at with the system's
// own calls (the check itself is compiled with the kit's headers, as a
// generated program is, where read, close and fopen are the kit's).

#include <string>

namespace fuzzcheck {

// The kit stopped the program: its whole line on standard error, as the kit
// writes it. In the fuzz targets and the replay of their reproducers the kit's
// stopProgram throws this instead of ending the process.
struct ProgramStopped {
    std::string line;
};

// A new, empty folder under TMPDIR (or /tmp), and its removal with what it holds.
std::string makeScratchFolder();
void removeScratchFolder(const std::string& folder);

// The bytes of a file, and whether it is there.
std::string fileBytes(const std::string& path);
bool fileExists(const std::string& path);

// /dev/full, a file that takes no write, when this system has one.
bool haveFullDevice();

}  // namespace fuzzcheck
