#pragma once
// Text encodings. Inside the tools and inside a generated program every character
// is one byte of code page 1252, as the language counts them. A source file may be
// written in UTF-8 instead: it is decoded to code page 1252 as it is read, and
// the generated file is written back in UTF-8, so the learner reads it in the
// same editor.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

enum class SourceEncoding {
    Ascii,        // nothing above byte 127: the same text in either encoding
    Cp1252,       // any other text that is not UTF-8
    Utf8,         // valid UTF-8 holding at least one character above 127
    Utf8WithBom,  // valid UTF-8 after a byte-order mark
};

// The encoding of a text from its bytes: UTF-8 when it begins with a byte-order
// mark or holds a character above 127, and all of it is valid UTF-8; otherwise
// code page 1252 (ASCII when every byte is below 128).
SourceEncoding detectEncoding(const char* text, size_t size);

inline bool isUtf8(SourceEncoding encoding) {
    return encoding == SourceEncoding::Utf8 || encoding == SourceEncoding::Utf8WithBom;
}

// Decodes valid UTF-8 text in place to code page 1252 (the byte-order mark, if
// any, is dropped) and returns the new size. A character that code page 1252
// cannot hold (the C1 controls among them) becomes byte `placeholder`, and its
// offset in the decoded text is added to `unmappable`.
size_t decodeUtf8ToCp1252(char* text, size_t size, char placeholder, std::vector<size_t>& unmappable);

// Code page 1252 text in UTF-8. The five bytes the code page leaves unassigned
// stand for the C1 control of the same number, so that every byte has a character.
std::string cp1252ToUtf8(const std::string& cp1252);

// The line a C++ text may begin with (after the byte-order mark of a UTF-8 text)
// to name the encoding it is written in: "// codificacion: cp1252\n" for code
// page 1252 and ASCII text, "// codificacion: utf-8\n" for UTF-8. Once the
// comments of the source are gone the C++ text's bytes may look like either.
std::string encodingLine(SourceEncoding encoding);

// The encoding `text` names in such a first line, and the size of that line
// with its line end in `lineSize`; false, and nothing set, without one.
bool encodingNamed(const char* text, size_t size, SourceEncoding& encoding, size_t& lineSize);

// Code page 1252 text written to `out` in `encoding`: converted to UTF-8, after a
// byte-order mark for Utf8WithBom. Closing the stream flushes `out` and leaves it
// open. For the other encodings the bytes pass as they are, and `out` itself is
// returned.
std::FILE* openEncodedOutput(std::FILE* out, SourceEncoding encoding);

// Owns the stream openEncodedOutput gives, and closes it when the scope ends.
class EncodedOutput {
public:
    EncodedOutput(std::FILE* out, SourceEncoding encoding)
        : out_(out), file_(openEncodedOutput(out, encoding)) {}
    ~EncodedOutput() {
        if (file_ != nullptr && file_ != out_) std::fclose(file_);
    }
    EncodedOutput(const EncodedOutput&) = delete;
    EncodedOutput& operator=(const EncodedOutput&) = delete;

    // The stream to write to; never null (the plain stream when no conversion
    // stream could be made, which only happens without memory).
    std::FILE* file() const { return file_ != nullptr ? file_ : out_; }

private:
    std::FILE* out_;
    std::FILE* file_;
};

}  // namespace platform
