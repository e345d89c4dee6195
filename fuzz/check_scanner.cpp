/*
 * Runs the scanner over the input until its end token, failing if it returns more tokens than the
 * bytes allow, if its line count goes backwards or past the input's line ends, if a token follows
 * the end, or if a thrown error is not one of the four lexical codes or breaks checkError's rules.
 */
#include "fuzz/check_common.h"
#include "fuzz/checks.h"
#include "frontend/scanner.h"

namespace fuzzcheck {

void scanner(const std::uint8_t* data, std::size_t size) {
    SourceBytes source(data, size);
    frontend::Scanner scanner(source.file());
    const int maxLine = lineEnds(data, size);
    int lastLine = 0;
    try {
        // Every token but the end takes at least one byte of the input.
        for (std::size_t tokens = 0;; ++tokens) {
            if (tokens > size + 1) fuzzFailure("the scanner returns tokens without reading");
            int token = scanner.nextToken();
            if (scanner.line < lastLine || scanner.line > maxLine) fuzzFailure("the line count left the source");
            lastLine = scanner.line;
            if (token == frontend::TK_EOF) break;
        }
        // Asking again after the end must give the end once more.
        if (scanner.nextToken() != frontend::TK_EOF) fuzzFailure("a token after the end");
    } catch (const frontend::TranslationError& error) {
        if (error.code != frontend::ERR_COMMENT_NOT_CLOSED && error.code != frontend::ERR_LITERAL_NOT_CLOSED &&
            error.code != frontend::ERR_BAD_CHAR_LITERAL && error.code != frontend::ERR_UNMAPPABLE_CHARACTER)
            fuzzFailure("the scanner reported an error that is not lexical");
        checkError(error, data, size);
    }
}

}  // namespace fuzzcheck
