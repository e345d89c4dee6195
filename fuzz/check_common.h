#pragma once
// Helpers shared by the checks: the input as a source file, and the promises
// every translation error keeps.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "frontend/diagnostics.h"

namespace fuzzcheck {

// The bytes as a read-only stream, the way a translator reads its source file.
class SourceBytes {
public:
    SourceBytes(const std::uint8_t* data, std::size_t size);
    ~SourceBytes();
    SourceBytes(const SourceBytes&) = delete;
    SourceBytes& operator=(const SourceBytes&) = delete;
    std::FILE* file() const { return file_; }

private:
    std::vector<char> bytes_;
    std::FILE* file_;
};

// A stream that takes the translated text and forgets it.
std::FILE* discardingOutput();

// The number of line ends a translator can count in the bytes: LF bytes before
// the first byte 26, which ends a source file.
int lineEnds(const std::uint8_t* data, std::size_t size);

// An error names a known code, a line within the source, and exactly as many
// names as its message has places for; its line can be shown in either encoding.
void checkError(const frontend::TranslationError& error, const std::uint8_t* data, std::size_t size);

}  // namespace fuzzcheck
