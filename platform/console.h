#pragma once
// The console as the language's programs know it (clear, cursor, colours, one key
// at a time), on a POSIX terminal: ANSI escape sequences for the screen and termios
// for the keyboard. Shared by the runtime library and the kit that generated C++
// programs link with.
//
// Output goes through C stdio's standard output, so a program's text and these
// calls stay in order and the program can be piped. Escape sequences are written
// only when standard output is a terminal: piped output carries none of them.

namespace console {

// Standard output is a terminal.
bool outputIsTerminal();

// Clears the screen and puts the cursor at the top left corner.
void clearScreen();

// Moves the cursor; column and row count from 1. A column or row below 1 is
// ignored, as the original console ignored positions off the screen.
void gotoXY(int column, int row);

// Console colour numbers 0..15 in the Windows order: 0 black, 1 blue, 2 green,
// 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8 dark grey, 9..15 their
// bright forms. Only the low four bits of a number count (17 is 1, -1 is 15),
// as when the number is stored in a console attribute.
void setForeground(int color);
void setBackground(int color);

// A console attribute byte: low nibble foreground, next nibble background; higher
// bits are ignored.
void setAttribute(int attribute);

// One key: on a terminal without echo and without waiting for Enter (Enter gives
// 13, as the original console did); otherwise one character of standard input.
// -1 at the end of the input. Pending standard output is flushed first. In a
// UTF-8 locale a letter typed as UTF-8 is its one code page 1252 byte ('?' for
// a character the code page lacks), as are the keys of a terminal.
int readKey();

// Standard input already gives code page 1252 (the kit converts it below the C
// stream), so readKey takes its bytes as they come when it is not a terminal.
void setStandardInputConverted();

// For a program's own handler of a signal that ends it (the kit's): while a key
// is being read, gives the terminal back the mode it had (line input, echo).
// Safe in a signal handler. Without such a handler, readKey guards the signals
// itself.
void restoreTerminalMode();

// CR LF to the terminal device rather than to standard output (so it does not
// enter a pipe); without a terminal, a line end on standard output.
void writeTerminalNewline();

}  // namespace console
