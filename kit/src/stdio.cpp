// Console line input for generated programs, texts of char arrays, and the
// encoding of text files.
#include <stdio.h>

#include <cstdarg>
#include <string>

#include "platform/console_encoding.h"
#include "platform/cp1252.h"

namespace __pseudokit {

char* readLine(char* dest, __SIZE_TYPE__ capacity) {
    __SIZE_TYPE__ length = 0;
    bool readAny = false;
    bool lastStoredIsCr = false;
    int c;
    while ((c = getchar()) != EOF) {
        readAny = true;
        if (c == '\n') break;
        if (capacity == 0 || length + 1 < capacity) {
            dest[length++] = static_cast<char>(c);
            lastStoredIsCr = c == '\r';
        } else {
            lastStoredIsCr = false;
        }
    }
    // A line end typed on Windows (CR LF) counts as one line end.
    if (c == '\n' && lastStoredIsCr) --length;
    dest[length] = '\0';
    return readAny ? dest : nullptr;
}

const char* terminatedCopy(const char* text, __SIZE_TYPE__ size) {
    static std::string copies[64];
    static unsigned next = 0;
    std::string& copy = copies[next++ % 64];
    copy.assign(text, size);
    return copy.c_str();
}

int readTextCharacter(FILE* stream) {
    int c = getc(stream);
    if (c < 0xC2 || c > 0xF4) return c;
    unsigned char bytes[4] = {static_cast<unsigned char>(c)};
    __SIZE_TYPE__ count = 1;
    for (;;) {
        unsigned char byte;
        int length = console::decodeUtf8(bytes, count, byte);
        if (length > 0) return byte;
        int next = length < 0 ? getc(stream) : EOF;
        if (next == EOF) break;
        bytes[count++] = static_cast<unsigned char>(next);
    }
    // Not a UTF-8 sequence: the first byte is a character alone, the others
    // are read next.
    while (count > 1) ungetc(bytes[--count], stream);
    return c;
}

int printToTextFile(FILE* stream, const char* format, ...) {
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
    if (static_cast<__SIZE_TYPE__>(length) < sizeof small) {
        text.assign(small, static_cast<__SIZE_TYPE__>(length));
    } else {
        text.resize(static_cast<__SIZE_TYPE__>(length) + 1);
        std::vsnprintf(&text[0], text.size(), format, again);
        text.resize(static_cast<__SIZE_TYPE__>(length));
    }
    va_end(again);
    // The console's own streams convert below the C stream already.
    if (console::localeIsUtf8() && stream != stdout && stream != stderr) {
        std::string utf8;
        cp1252::appendAsUtf8(utf8, text.data(), text.size());
        text.swap(utf8);
    }
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) return -1;
    return length;
}

}  // namespace __pseudokit
