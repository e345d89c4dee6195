// The real entry point. Generated programs write `void main()`, which conio.h
// renames to __pseudokit_main; this main sets up the console's encoding, runs
// it and ends with status 0.
#include <cstdio>

#include "kit/src/kit_state.h"

void __pseudokit_main();

int main() {
    __pseudokit::setUpConsoleEncoding();
    __pseudokit_main();
    __pseudokit::restoreConsole();
    std::fflush(stdout);
    return 0;
}
