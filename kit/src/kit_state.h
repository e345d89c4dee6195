#pragma once
// What the kit's parts need from one another: the real main, the run-time
// checks, the console calls and the standard streams.

#include <cstddef>

namespace __pseudokit {
// The source line of the last call made (see pseudokit_checks.h).
extern int callLine;
// The program's last text on standard output did not end its line.
extern bool outputLineOpen;
// In a UTF-8 locale, standard input, output and error convert between the
// program's code page 1252 and UTF-8; standard output, in every locale, is held
// by the kit (see console_output.cpp). Called once, before the program runs.
void setUpConsoleEncoding();

// The console output held by the kit (console_output.cpp).
// Called once by setUpConsoleEncoding: takes over the signals that end a program.
void setUpConsoleOutput();
// Appends bytes as they go to descriptor 1.
void appendOutput(const char* data, std::size_t size);
void flushOutput();
// The program set a colour on a terminal, which its end must undo.
void noteColoursChanged();
// The way out of the console, for every end of the program: everything held
// is written, then the terminal's own colours again. A signal's handler does
// the same.
void restoreConsole();
}
