// The real entry point. Generated programs write `void main()`, which conio.h
// renames to __pseudokit_main; this main sets up the console (its encoding, its
// output and the signals that end a program), runs it, writes out the console
// and ends with status 0.
#include <cstdio>

#include "kit/src/kit_state.h"

void __pseudokit_main();

int main() {
    __pseudokit::setUpConsoleEncoding();
    __pseudokit_main();
    __pseudokit::restoreConsole();
    return 0;
}
