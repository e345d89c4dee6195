// The real entry point. Generated programs write `void main()`, which conio.h
// renames to __pseudokit_main; this main sets up the console (its encoding, its
// output and the signals that end a program), runs it, writes out its files and
// the console and ends with status 0, or 1 when they could not be written.
#include <cstdio>

#include "kit/src/kit_state.h"

void __pseudokit_main();

int main() {
    __pseudokit::openStandardDescriptors();
    __pseudokit::setUpConsoleEncoding();
    __pseudokit_main();
    __pseudokit::finishFiles();
    __pseudokit::restoreConsole();
    // What was held to the end goes out last: a refused write is still the program's.
    if (__pseudokit::consoleFailed()) __pseudokit::consoleNotWritten();
    return 0;
}
