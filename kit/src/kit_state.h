#pragma once
// What the kit's real main and its run-time checks need from the console part.

namespace __pseudokit {
void restoreConsole();
// The program's last text on standard output did not end its line.
extern bool outputLineOpen;
}
