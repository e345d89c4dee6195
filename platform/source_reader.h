#pragma once
// Reads a source file the way a Windows text-mode stream delivers it, on every
// platform: a CR right before LF is dropped, and byte 26 (Ctrl+Z) ends the file.
// One character of pushback.
//
// The characters are those of code page 1252. A file written in UTF-8 (see
// detectEncoding) is decoded as it is loaded, so that "ñ" is one character here
// as in the generated program; a character the code page cannot hold is read as
// kUnmappable. The whole file is loaded at the first read, since whether it is
// UTF-8 is known only once every byte has been seen. A file longer than
// kMaxBytes (a device that never ends, such as /dev/zero) is not loaded: every
// read gives kTooLarge.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/encoding.h"

namespace platform {

class SourceReader {
public:
    static constexpr int kEnd = -1;
    static constexpr int kUnmappable = -3;
    static constexpr int kTooLarge = -4;
    // Three times the largest program the benchmark generates (1,000,000 lines).
    static constexpr size_t kMaxBytes = size_t{64} << 20;

    explicit SourceReader(std::FILE* file = nullptr) : file_(file) {}
    void bind(std::FILE* file) {
        file_ = file;
        pos_ = len_ = 0;
        loaded_ = false;
        tooLarge_ = false;
        pushed_ = kNone;
        unmappable_.clear();
        encoding_ = SourceEncoding::Ascii;
    }

    // The encoding the file is written in (loads it if no character was read yet).
    SourceEncoding encoding() {
        load();
        return encoding_;
    }

    // One character (0..255), kEnd or kUnmappable.
    int readChar() {
        if (pushed_ != kNone) { int c = pushed_; pushed_ = kNone; return c; }
        int c = rawChar();
        if (c == '\r') {
            int next = rawChar();
            if (next == '\n') return '\n';
            if (next != kEnd) --pos_;
        }
        return c;
    }
    void unreadChar(int c) { pushed_ = c; }

    // Appends to `out` the characters that follow while `accept` holds for them,
    // straight from the buffer; the first other character is left to readChar.
    // `accept` must refuse CR and every byte above 127 (an unmappable character
    // stands in the buffer as one of those).
    template <class Accept>
    void appendWhile(std::string& out, Accept accept) {
        if (pushed_ != kNone) {
            if (pushed_ < 0 || !accept(pushed_)) return;
            out += static_cast<char>(pushed_);
            pushed_ = kNone;
        }
        load();
        size_t start = pos_;
        while (pos_ < len_ && accept(static_cast<unsigned char>(buffer_[pos_]))) ++pos_;
        out.append(buffer_.data() + start, pos_ - start);
    }

private:
    static constexpr int kNone = -2;
    // Where a character the code page cannot hold stood; the byte is one the
    // code page leaves unassigned, so it is rare in any text.
    static constexpr char kPlaceholder = '\x81';

    int rawChar() {
        load();
        if (tooLarge_) return kTooLarge;
        if (pos_ == len_) return kEnd;
        int c = static_cast<unsigned char>(buffer_[pos_++]);
        if (c == static_cast<unsigned char>(kPlaceholder) && isUnmappable(pos_ - 1)) return kUnmappable;
        return c;
    }
    void load() {
        if (!loaded_) loadFile();
    }
    void loadFile();
    bool isUnmappable(size_t offset) const;

    std::FILE* file_;
    std::vector<char> buffer_;
    size_t pos_ = 0, len_ = 0;
    bool loaded_ = false;
    bool tooLarge_ = false;
    int pushed_ = kNone;
    SourceEncoding encoding_ = SourceEncoding::Ascii;
    std::vector<size_t> unmappable_;  // offsets of kUnmappable characters, ascending
};

}  // namespace platform
