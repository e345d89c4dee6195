#include "platform/encoding.h"

#include <cstring>

namespace platform {

namespace {

// Code points of bytes 0x80..0x9F; the five unassigned bytes map to their C1 control.
const unsigned short kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

const char kByteOrderMark[] = "\xEF\xBB\xBF";

bool beginsWithByteOrderMark(const char* text, size_t size) {
    return size >= 3 && std::memcmp(text, kByteOrderMark, 3) == 0;
}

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

// The length of the well-formed UTF-8 sequence at `p` and its code point; 0 when
// the bytes there are no such sequence (overlong forms and surrogates included).
size_t utf8Sequence(const unsigned char* p, const unsigned char* end, unsigned& code) {
    unsigned char b = p[0];
    size_t length;
    unsigned least;
    if (b < 0x80) { code = b; return 1; }
    if (b >= 0xC2 && b <= 0xDF) { length = 2; code = b & 0x1F; least = 0x80; }
    else if (b >= 0xE0 && b <= 0xEF) { length = 3; code = b & 0x0F; least = 0x800; }
    else if (b >= 0xF0 && b <= 0xF4) { length = 4; code = b & 0x07; least = 0x10000; }
    else return 0;
    if (static_cast<size_t>(end - p) < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// The code page 1252 byte of a code point, or -1 when the code page has none.
// The C1 controls are none of its characters, also the five whose bytes it
// leaves unassigned: the compiler's converter has no character for those bytes.
int cp1252Byte(unsigned code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
    if (code < 0xA0) return -1;
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == code) return 0x80 + i;
    return -1;
}

}  // namespace

SourceEncoding detectEncoding(const char* text, size_t size) {
    const bool mark = beginsWithByteOrderMark(text, size);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text) + (mark ? 3 : 0);
    const unsigned char* end = reinterpret_cast<const unsigned char*>(text) + size;
    bool high = mark;
    while (p < end) {
        // ASCII runs are the common case.
        if (*p < 0x80) { ++p; continue; }
        unsigned code;
        size_t length = utf8Sequence(p, end, code);
        if (length == 0) return SourceEncoding::Cp1252;
        high = true;
        p += length;
    }
    if (mark) return SourceEncoding::Utf8WithBom;
    return high ? SourceEncoding::Utf8 : SourceEncoding::Ascii;
}

size_t decodeUtf8ToCp1252(char* text, size_t size, char placeholder, std::vector<size_t>& unmappable) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = p + size;
    if (beginsWithByteOrderMark(text, size)) p += 3;
    size_t out = 0;
    while (p < end) {
        unsigned code;
        size_t length = utf8Sequence(p, end, code);
        if (length == 0) length = 1, code = *p;  // not for valid text; kept as the byte it is
        int byte = cp1252Byte(code);
        if (byte < 0) {
            unmappable.push_back(out);
            byte = static_cast<unsigned char>(placeholder);
        }
        text[out++] = static_cast<char>(byte);
        p += length;
    }
    return out;
}

void appendCp1252AsUtf8(std::string& out, const char* cp1252, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        unsigned char c = static_cast<unsigned char>(cp1252[i]);
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0xA0) appendUtf8(out, kHighControls[c - 0x80]);
        else appendUtf8(out, c);
    }
}

std::string cp1252ToUtf8(const std::string& cp1252) {
    std::string out;
    out.reserve(cp1252.size() + 8);
    appendCp1252AsUtf8(out, cp1252.data(), cp1252.size());
    return out;
}

namespace {

ssize_t writeAsUtf8(void* cookie, const char* data, size_t size) {
    std::string text;
    text.reserve(size + size / 8 + 8);
    appendCp1252AsUtf8(text, data, size);
    std::FILE* out = static_cast<std::FILE*>(cookie);
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) return 0;  // an error for the stream
    return static_cast<ssize_t>(size);
}

int flushOnClose(void* cookie) { return std::fflush(static_cast<std::FILE*>(cookie)) == 0 ? 0 : -1; }

}  // namespace

std::FILE* openEncodedOutput(std::FILE* out, SourceEncoding encoding) {
    if (!isUtf8(encoding)) return out;
    if (encoding == SourceEncoding::Utf8WithBom) std::fwrite(kByteOrderMark, 1, 3, out);
    cookie_io_functions_t functions = {};
    functions.write = writeAsUtf8;
    functions.close = flushOnClose;
    return fopencookie(out, "w", functions);
}

}  // namespace platform
