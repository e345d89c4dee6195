/*
 * Keeps whether the console expects UTF-8 and shows code page 1252 messages accordingly.
 * initConsoleEncoding reads the environment's locale once and then sets LC_CTYPE back to "C".
 * consoleText, printMessage and printLine rely on that flag being set first.
 */
#include "platform/messages.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdio>

#include "platform/console.h"

namespace platform {

namespace {

bool utf8Console = false;

}  // namespace

void initConsoleEncoding() {
    // When the environment names no usable locale, the flag stays false and LC_CTYPE is left as it
    // was.
    if (std::setlocale(LC_CTYPE, "") == nullptr) return;
    const char* codeset = nl_langinfo(CODESET);
    utf8Console = codeset != nullptr &&
                  (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
    // Everything else the tools do stays in the C locale.
    std::setlocale(LC_CTYPE, "C");
}

bool consoleIsUtf8() { return utf8Console; }

std::string consoleText(const std::string& cp1252) {
    return utf8Console ? cp1252ToUtf8(cp1252) : cp1252;
}

void printRaw(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void printMessage(const std::string& cp1252) { printRaw(consoleText(cp1252)); }

void printLine(const std::string& text) {
    // Only on a terminal does a missing line end get added; through a pipe the bytes go out
    // unchanged.
    if ((text.empty() || text.back() != '\n') && console::outputIsTerminal()) printRaw(text + "\n");
    else printRaw(text);
}

}  // namespace platform
