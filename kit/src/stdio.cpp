// Console line input for generated programs, and texts of char arrays.
#include <stdio.h>

#include <string>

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

}  // namespace __pseudokit
