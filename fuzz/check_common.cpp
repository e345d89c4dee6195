/*
 * Turns fuzz input into a read-only stream (SourceBytes), gives one shared sink for translated
 * text, and tests a TranslationError against its message template and the input's line count from
 * lineEnds; any broken rule ends the process through fuzzFailure.
 */
#include "fuzz/check_common.h"

#include <cstdlib>

#include "fuzz/checks.h"
#include "platform/messages.h"

namespace fuzzcheck {

void fuzzFailure(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    // Flushing before abort keeps the message, since abort does not flush streams.
    std::fflush(stderr);
    std::abort();
}

SourceBytes::SourceBytes(const std::uint8_t* data, std::size_t size) : bytes_(data, data + size) {
    // fmemopen needs a buffer of its own; an empty one still gives a stream at its end.
    bytes_.push_back('\0');
    file_ = fmemopen(bytes_.data(), size, "rb");
    if (file_ == nullptr) fuzzFailure("fmemopen");
}

SourceBytes::~SourceBytes() { std::fclose(file_); }

std::FILE* discardingOutput() {
    // Opened once on the first call and shared by every later caller; it is never closed.
    static std::FILE* sink = [] {
        std::FILE* file = std::fopen("/dev/null", "wb");
        if (file == nullptr) fuzzFailure("/dev/null");
        return file;
    }();
    return sink;
}

int lineEnds(const std::uint8_t* data, std::size_t size) {
    int count = 0;
    // Counting stops at the first byte 26: for the bytes 'a', LF, 'b', LF, 26, LF the result is 2.
    for (std::size_t i = 0; i < size && data[i] != 26; ++i)
        if (data[i] == '\n') ++count;
    return count;
}

void checkError(const frontend::TranslationError& error, const std::uint8_t* data, std::size_t size) {
    const std::string message = frontend::messageTemplate(error.code);
    if (message.empty()) fuzzFailure("an error code without a message");
    if (error.line < 0 || error.line > lineEnds(data, size)) fuzzFailure("an error line outside the source");
    std::size_t places = 0;
    // Searching again from at + 2 counts places that do not overlap: a template "%s y %s" gives 2,
    // so args must hold exactly 2 names.
    for (std::size_t at = message.find("%s"); at != std::string::npos; at = message.find("%s", at + 2)) ++places;
    if (places != error.args.size()) fuzzFailure("an error with the wrong number of names for its message");
    if (frontend::errorLine(error).empty() || frontend::consoleErrorLine(error).empty())
        fuzzFailure("an empty error line");
}

}  // namespace fuzzcheck
