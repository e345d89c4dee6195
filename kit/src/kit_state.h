#pragma once
// What the kit's parts need from one another: the real main, the run-time
// checks, the console calls and the standard streams.

#include <cstddef>

namespace __pseudokit {
// The source line of the last call made (see pseudokit_checks.h).
extern int callLine;
// Stops the program as a failed check does: everything written out, then on
// standard error "Error de ejecucion, Linea=<line>, " and the text (without
// the line part for a line below 0), status 1.
[[noreturn]] __attribute__((format(printf, 2, 3))) void stopProgram(int line, const char* format, ...);
// Writes out what the program's text files hold, at its end.
void finishFiles();
// The console could not be written: the output is dropped, and the program
// stops at once (outside a signal's handler) with its line.
[[noreturn]] void consoleNotWritten();
// The console refused a write since the program started.
bool consoleFailed();
// Descriptors 0, 1 and 2 that the program was started without are opened on
// /dev/null for reading, so that no file the program opens becomes its console
// and a write to them still fails as to a closed descriptor.
void openStandardDescriptors();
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
