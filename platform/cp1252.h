#pragma once
// Code page 1252 against Unicode, and the UTF-8 form of its characters: the one
// table and the one UTF-8 reader behind the source files (platform/encoding) and
// the console of the tools, the kit and the runtime library (platform/console_encoding).

#include <cstddef>
#include <string>

namespace cp1252 {

// Code points of the bytes 0x80..0x9F; the five bytes the code page leaves
// unassigned stand for the C1 control of the same number, so that every byte
// has a character.
inline constexpr unsigned short kHighCodePoints[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The code point of a byte.
constexpr unsigned codePoint(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighCodePoints[byte - 0x80] : byte;
}

// The byte of a code point; -1 when the code page has no such character. The
// five C1 controls of the unassigned bytes give those bytes.
inline int byteOf(unsigned code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
    for (int i = 0; i < 32; ++i)
        if (kHighCodePoints[i] == code) return 0x80 + i;
    return -1;
}

// Appends a code point of the Basic Multilingual Plane (every character of the
// code page is one) in UTF-8.
inline void appendUtf8(std::string& out, unsigned code) {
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

// Appends `size` bytes of code page 1252 text in UTF-8.
inline void appendAsUtf8(std::string& out, const char* text, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) appendUtf8(out, codePoint(static_cast<unsigned char>(text[i])));
}

// The UTF-8 character at `text` (at most `size` bytes, at least one): its length
// (1 for an ASCII byte, 2 to 4 for a well-formed sequence) with its code point
// in `code`; 0 when the bytes there are no character (a stray or malformed
// byte, an overlong form, a surrogate, a code point beyond U+10FFFF); -1 when
// they begin a well-formed sequence that `size` cuts short.
inline int utf8Sequence(const unsigned char* text, std::size_t size, unsigned& code) {
    unsigned char lead = text[0];
    int length;
    // The second byte's range rules out overlong forms, surrogates and code
    // points beyond U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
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
    return length;
}

}  // namespace cp1252
