/*
 * Tells whether the locale's character set is UTF-8 and folds UTF-8 text into code page 1252.
 * decideUtf8 briefly adopts the environment's LC_CTYPE to read its codeset, then puts back the
 * locale that was in force. localeIsUtf8 keeps that answer for the rest of the run.
 * fromUtf8OrCp1252 walks the text with decodeUtf8, turning each well-formed multibyte sequence
 * into one byte and copying every other byte as it is.
 */
#include "platform/console_encoding.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <string>

#include "platform/cp1252.h"

namespace console {

namespace {

bool decideUtf8() {
    const char* previous = std::setlocale(LC_CTYPE, nullptr);
    // Copied at once, because the string setlocale returns may be overwritten by the next
    // setlocale call.
    std::string saved = previous != nullptr ? previous : "C";
    bool utf8 = false;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        const char* codeset = nl_langinfo(CODESET);
        utf8 = codeset != nullptr && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
    }
    std::setlocale(LC_CTYPE, saved.c_str());
    return utf8;
}

}  // namespace

bool localeIsUtf8() {
    // A function-local static, so decideUtf8 runs only at the first call, and later locale changes
    // never alter the answer.
    static const bool utf8 = decideUtf8();
    return utf8;
}

int decodeUtf8(const unsigned char* text, std::size_t size, unsigned char& byte) {
    if (size == 0) return 0;
    unsigned code;
    int length = cp1252::utf8Sequence(text, size, code);
    // An ASCII byte gives 0, so the caller copies it as it is; `byte` is written only for lengths
    // above 1.
    if (length == 1) return 0;  // an ASCII byte is no multibyte sequence
    if (length > 1) {
        int mapped = cp1252::byteOf(code);
        byte = mapped < 0 ? '?' : static_cast<unsigned char>(mapped);
    }
    return length;
}

std::string fromUtf8OrCp1252(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        unsigned char byte;
        // For "é" as C3 A9, utf8Sequence gives length 2 and code 0xE9, and byteOf gives byte 0xE9:
        // two bytes become one.
        int length = decodeUtf8(bytes + i, text.size() - i, byte);
        if (length > 0) {
            out += static_cast<char>(byte);
            i += static_cast<std::size_t>(length);
        } else {
            // Covers a stray byte and a sequence cut short at the end (-1); both stay as they are.
            out += text[i++];
        }
    }
    return out;
}

}  // namespace console
