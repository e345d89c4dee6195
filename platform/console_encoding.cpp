#include "platform/console_encoding.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <string>

namespace console {

namespace {

// Code points of the bytes 0x80..0x9F; the five bytes the code page leaves
// unassigned stand for the C1 control of the same number.
const unsigned short kHighCodes[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool decideUtf8() {
    const char* previous = std::setlocale(LC_CTYPE, nullptr);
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
    static const bool utf8 = decideUtf8();
    return utf8;
}

void appendUtf8(std::string& out, const char* cp1252, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        unsigned char c = static_cast<unsigned char>(cp1252[i]);
        unsigned code = c < 0x80 ? c : c < 0xA0 ? kHighCodes[c - 0x80] : c;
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
}

unsigned char cp1252FromCodePoint(unsigned codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<unsigned char>(codePoint);
    for (unsigned i = 0; i < 32; ++i)
        if (kHighCodes[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

int decodeUtf8(const unsigned char* text, std::size_t size, unsigned char& byte) {
    if (size == 0) return 0;
    unsigned char lead = text[0];
    int length;
    unsigned code;
    // The second byte's range rules out overlong forms, surrogates and code
    // points beyond U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if (static_cast<std::size_t>(i) >= size) return -1;
        unsigned char c = text[i];
        if (i == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF)) return 0;
        code = (code << 6) | (c & 0x3F);
    }
    byte = cp1252FromCodePoint(code);
    return length;
}

std::string fromUtf8OrCp1252(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        unsigned char byte;
        int length = decodeUtf8(bytes + i, text.size() - i, byte);
        if (length > 0) {
            out += static_cast<char>(byte);
            i += static_cast<std::size_t>(length);
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace console
