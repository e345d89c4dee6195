// The console part of the kit: the Borland-era calls on the shared console module.
#include <conio.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "kit/src/kit_state.h"
#include "platform/console.h"

namespace __pseudokit {
bool colorsChanged = false;
bool outputLineOpen = false;

void restoreConsole() {
    // A terminal keeps colours after the program ends; give the user back the plain ones.
    if (colorsChanged && console::outputIsTerminal()) {
        std::fputs("\x1b[0m", stdout);
        std::fflush(stdout);
    }
}
}  // namespace __pseudokit

int __pseudokit::consolePrintf(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    char small[256];
    int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return length;
    }
    std::string text;
    if (static_cast<size_t>(length) < sizeof small) {
        text.assign(small, length);
    } else {
        text.resize(length + 1);
        std::vsnprintf(&text[0], text.size(), format, again);
        text.resize(length);
    }
    va_end(again);

    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (!out.empty()) __pseudokit::outputLineOpen = out.back() != '\n';
    // The old console showed text at once; on a terminal do the same, so a program
    // that draws without line ends is seen while it runs.
    if (console::outputIsTerminal()) std::fflush(stdout);
    return length;
}

void clrscr() { console::clearScreen(); }

void gotoxy(int column, int row) { console::gotoXY(column, row); }

void textcolor(int color) {
    __pseudokit::colorsChanged = true;
    console::setForeground(color);
}

void textbackground(int color) {
    __pseudokit::colorsChanged = true;
    console::setBackground(color);
}

int getch() { return console::readKey(); }
