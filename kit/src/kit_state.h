#pragma once
// What the kit's real main and its run-time checks need from the console part.

namespace __pseudokit {
void restoreConsole();
// The program's last text on standard output did not end its line.
extern bool outputLineOpen;
// In a UTF-8 locale, standard input, output and error convert between the
// program's code page 1252 and UTF-8; called once, before the program runs.
void setUpConsoleEncoding();
}
