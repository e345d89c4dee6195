#include "platform/messages.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdio>

namespace platform {

namespace {

bool utf8Console = false;

// Code points of bytes 0x80..0x9F; the five unassigned bytes map to their C1 control.
const unsigned short kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

void initConsoleEncoding() {
    if (std::setlocale(LC_CTYPE, "") == nullptr) return;
    const char* codeset = nl_langinfo(CODESET);
    utf8Console = codeset != nullptr &&
                  (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
    // Everything else the tools do stays in the C locale.
    std::setlocale(LC_CTYPE, "C");
}

bool consoleIsUtf8() { return utf8Console; }

std::string cp1252ToUtf8(const std::string& cp1252) {
    std::string out;
    out.reserve(cp1252.size() + 8);
    for (unsigned char c : cp1252) {
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0xA0) appendUtf8(out, kHighControls[c - 0x80]);
        else appendUtf8(out, c);
    }
    return out;
}

std::string consoleText(const std::string& cp1252) {
    return utf8Console ? cp1252ToUtf8(cp1252) : cp1252;
}

void printRaw(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void printMessage(const std::string& cp1252) { printRaw(consoleText(cp1252)); }

}  // namespace platform
