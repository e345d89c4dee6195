// The console part of the kit: the Borland-era calls on the shared console module.
#include <conio.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "kit/src/kit_state.h"
#include "platform/console.h"

namespace __pseudokit {
bool outputLineOpen = false;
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
    // Into the kit's console output, which shows it at once on a terminal, as the
    // old console did, so a program that draws without line ends is seen while it runs.
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (!out.empty()) __pseudokit::outputLineOpen = out.back() != '\n';
    return length;
}

void clrscr() { console::clearScreen(); }

void gotoxy(int column, int row) { console::gotoXY(column, row); }

void textcolor(int color) {
    __pseudokit::noteColoursChanged();
    console::setForeground(color);
}

void textbackground(int color) {
    __pseudokit::noteColoursChanged();
    console::setBackground(color);
}

int getch() { return console::readKey(); }
