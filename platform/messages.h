#pragma once
// The tools' messages are kept as single-byte code page 1252 text. They are shown
// in the console's encoding: the very bytes in the C/POSIX locale, UTF-8 when the
// locale's character set is UTF-8.

#include <string>

#include "platform/encoding.h"  // cp1252ToUtf8

namespace platform {

// Reads the locale from the environment; call once at program start.
void initConsoleEncoding();
bool consoleIsUtf8();

// `cp1252` converted to the console's encoding.
std::string consoleText(const std::string& cp1252);

// Writes text that is already in the console's encoding to standard output and flushes.
void printRaw(const std::string& text);
// Writes a code page 1252 message in the console's encoding and flushes.
void printMessage(const std::string& cp1252);

// Writes a message that is already in the console's encoding and may lack a line
// end (the error line, pseudocpp's success line), and flushes. Through a pipe or
// into a file the bytes are exactly the message, as a program reading them
// expects; on a terminal one line end follows where the message has none, so the
// prompt that comes next starts a line of its own.
void printLine(const std::string& text);

}  // namespace platform
