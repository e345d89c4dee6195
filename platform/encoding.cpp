/*
 * Decides whether source text is ASCII, code page 1252 or UTF-8 and converts between UTF-8 and
 * code page 1252. Sources are decoded in place, and generated text is written back through a stdio
 * cookie stream that re-encodes every write. A first line "// codificacion: …" can name the
 * encoding explicitly: encodingLine writes it and encodingNamed reads it back.
 */
#include "platform/encoding.h"

#include <algorithm>
#include <cstring>

#include "platform/cp1252.h"

namespace platform {

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

// Fewer than three bytes never hold the UTF-8 byte-order mark.
bool beginsWithByteOrderMark(const char* text, size_t size) {
    return size >= 3 && std::memcmp(text, kByteOrderMark, 3) == 0;
}

// The code page 1252 byte of a code point, or -1 when the code page has none.
// The C1 controls are none of its characters, also the five whose bytes it
// leaves unassigned: the compiler's converter has no character for those bytes.
int sourceByte(unsigned code) {
    // The C1 range is refused before byteOf, which would otherwise give back the five unassigned
    // bytes for their C1 controls.
    if (code >= 0x80 && code < 0xA0) return -1;
    return cp1252::byteOf(code);
}

}  // namespace

SourceEncoding detectEncoding(const char* text, size_t size) {
    const bool mark = beginsWithByteOrderMark(text, size);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text) + (mark ? 3 : 0);
    const unsigned char* end = reinterpret_cast<const unsigned char*>(text) + size;
    // Starts true with a mark, so a marked text holding only ASCII still counts as UTF-8.
    bool high = mark;
    while (p < end) {
        // ASCII runs are the common case.
        if (*p < 0x80) { ++p; continue; }
        unsigned code;
        int length = cp1252::utf8Sequence(p, static_cast<size_t>(end - p), code);
        // Any invalid sequence, one cut short at the end too, makes the whole text code page 1252.
        // A lone 0xE9 followed by a letter is a three-byte lead whose second byte is out of range,
        // so it gives 0.
        if (length <= 0) return SourceEncoding::Cp1252;
        high = true;
        p += length;
    }
    if (mark) return SourceEncoding::Utf8WithBom;
    return high ? SourceEncoding::Utf8 : SourceEncoding::Ascii;
}

// Decoding in place works because each sequence yields exactly one byte, so the write position
// never gets ahead of the read position.
size_t decodeUtf8ToCp1252(char* text, size_t size, char placeholder, std::vector<size_t>& unmappable) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = p + size;
    if (beginsWithByteOrderMark(text, size)) p += 3;
    size_t out = 0;
    while (p < end) {
        unsigned code;
        int length = cp1252::utf8Sequence(p, static_cast<size_t>(end - p), code);
        if (length <= 0) length = 1, code = *p;  // not for valid text; kept as the byte it is
        int byte = sourceByte(code);
        if (byte < 0) {
            // The offset is recorded in the decoded text before the placeholder is written there.
            unmappable.push_back(out);
            byte = static_cast<unsigned char>(placeholder);
        }
        text[out++] = static_cast<char>(byte);
        p += length;
    }
    return out;
}

namespace {

const char kEncodingLineStart[] = "// codificacion: ";
const char kCp1252Name[] = "cp1252";
const char kUtf8Name[] = "utf-8";

}  // namespace

std::string encodingLine(SourceEncoding encoding) {
    // ASCII and Cp1252 both get the cp1252 name.
    return std::string(kEncodingLineStart) + (isUtf8(encoding) ? kUtf8Name : kCp1252Name) + "\n";
}

bool encodingNamed(const char* text, size_t size, SourceEncoding& encoding, size_t& lineSize) {
    const bool mark = beginsWithByteOrderMark(text, size);
    const size_t start = mark ? 3 : 0;
    // At most 32 bytes after the mark, clamped for short texts; the longer line, "// codificacion:
    // cp1252\n", is 24 bytes, so either fits.
    const std::string head(text + std::min(start, size), text + std::min(start + 32, size));
    const SourceEncoding utf8 = mark ? SourceEncoding::Utf8WithBom : SourceEncoding::Utf8;
    const struct {
        const char* name;
        SourceEncoding encoding;
    } named[] = {{kCp1252Name, SourceEncoding::Cp1252}, {kUtf8Name, utf8}};
    for (const auto& candidate : named) {
        const std::string line = std::string(kEncodingLineStart) + candidate.name + "\n";
        // When the text is shorter than the line, compare is nonzero, so a truncated line names
        // nothing.
        if (head.compare(0, line.size(), line) != 0) continue;
        encoding = candidate.encoding;
        // lineSize counts the line alone, not the three bytes of a mark before it.
        lineSize = line.size();
        return true;
    }
    return false;
}

std::string cp1252ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 8);
    cp1252::appendAsUtf8(out, text.data(), text.size());
    return out;
}

namespace {

ssize_t writeAsUtf8(void* cookie, const char* data, size_t size) {
    std::string text;
    text.reserve(size + size / 8 + 8);
    cp1252::appendAsUtf8(text, data, size);
    std::FILE* out = static_cast<std::FILE*>(cookie);
    // A short write returns 0, which the cookie stream takes as an error. Otherwise it reports
    // `size`, the code page 1252 bytes it was given, not the larger UTF-8 count.
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) return 0;  // an error for the stream
    return static_cast<ssize_t>(size);
}

// Only flushes `out` and never closes it; the caller still owns that stream.
int flushOnClose(void* cookie) { return std::fflush(static_cast<std::FILE*>(cookie)) == 0 ? 0 : -1; }

}  // namespace

std::FILE* openEncodedOutput(std::FILE* out, SourceEncoding encoding) {
    if (!isUtf8(encoding)) return out;
    if (encoding == SourceEncoding::Utf8WithBom) std::fwrite(kByteOrderMark, 1, 3, out);
    cookie_io_functions_t functions = {};
    functions.write = writeAsUtf8;
    functions.close = flushOnClose;
    // May return null; EncodedOutput then falls back to `out`.
    return fopencookie(out, "w", functions);
}

}  // namespace platform
