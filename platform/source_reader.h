#pragma once
// Reads a source file the way a Windows text-mode stream delivers it, on every
// platform: a CR right before LF is dropped, and byte 26 (Ctrl+Z) ends the file.
// Buffered in large blocks; one character of pushback.

#include <cstdio>
#include <string>
#include <vector>

namespace platform {

class SourceReader {
public:
    static constexpr int kEnd = -1;

    explicit SourceReader(std::FILE* file = nullptr) : file_(file) {}
    void bind(std::FILE* file) { file_ = file; pos_ = len_ = 0; ended_ = false; pushed_ = kNone; }

    // One character (0..255) or kEnd.
    int readChar() {
        if (pushed_ != kNone) { int c = pushed_; pushed_ = kNone; return c; }
        int c = rawChar();
        if (c == '\r') {
            int next = rawChar();
            if (next == '\n') return '\n';
            if (next != kEnd) unraw();
        }
        return c;
    }
    void unreadChar(int c) { pushed_ = c; }

    // Appends to `out` the characters that follow while `accept` holds for them,
    // straight from the buffer; the first other character is left to readChar.
    // `accept` must refuse CR and byte 26, which text mode treats specially.
    template <class Accept>
    void appendWhile(std::string& out, Accept accept) {
        if (pushed_ != kNone) {
            if (pushed_ == kEnd || !accept(pushed_)) return;
            out += static_cast<char>(pushed_);
            pushed_ = kNone;
        }
        for (;;) {
            size_t start = pos_;
            while (pos_ < len_ && accept(static_cast<unsigned char>(buffer_[pos_]))) ++pos_;
            out.append(buffer_.data() + start, pos_ - start);
            if (pos_ < len_ || ended_ || !fill()) return;
        }
    }

private:
    static constexpr int kNone = -2;

    int rawChar() {
        if (ended_) return kEnd;
        if (pos_ == len_ && !fill()) return kEnd;
        int c = static_cast<unsigned char>(buffer_[pos_++]);
        if (c == 26) { ended_ = true; return kEnd; }
        return c;
    }
    void unraw() { --pos_; }  // only right after a successful rawChar
    bool fill();

    std::FILE* file_;
    std::vector<char> buffer_ = std::vector<char>(1 << 16);
    size_t pos_ = 0, len_ = 0;
    bool ended_ = false;
    int pushed_ = kNone;
};

}  // namespace platform
