// Console line input for generated programs.
#include <stdio.h>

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

}  // namespace __pseudokit
