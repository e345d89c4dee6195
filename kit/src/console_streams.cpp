// The program's standard streams in the user's encoding. Inside the program a
// character is one byte of code page 1252; in a UTF-8 locale the console shows
// and types UTF-8. Rather than converting in each call that writes or reads
// (cprintf, gets, cin, scanf, getchar, the run-time error line), stdin, stdout
// and stderr become C streams that convert where the bytes meet file
// descriptors 0, 1 and 2. In any other locale bytes pass unchanged. Standard
// output is the kit's own in every locale: an unbuffered C stream that hands
// its bytes to the kit's console output, which holds them (console_output.cpp).
#include <stdio.h>

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "kit/src/kit_state.h"
#include "platform/console.h"
#include "platform/console_encoding.h"
#include "platform/cp1252.h"

namespace __pseudokit {

namespace {

int descriptorOf(void* cookie) { return static_cast<int>(reinterpret_cast<std::intptr_t>(cookie)); }

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Code page 1252 out, UTF-8 to the descriptor.
ssize_t writeUtf8(void* cookie, const char* data, size_t size) {
    std::string text;
    cp1252::appendAsUtf8(text, data, size);
    return writeAll(descriptorOf(cookie), text.data(), text.size()) ? static_cast<ssize_t>(size) : -1;
}

// Standard output: to the kit's console output, in UTF-8 in a UTF-8 locale.
ssize_t appendToConsole(void*, const char* data, size_t size) {
    if (console::localeIsUtf8()) {
        std::string text;
        cp1252::appendAsUtf8(text, data, size);
        appendOutput(text.data(), text.size());
    } else {
        appendOutput(data, size);
    }
    return static_cast<ssize_t>(size);
}

// The start of a UTF-8 sequence that the last read cut short, kept for the next.
unsigned char carried[4];
size_t carriedCount = 0;

// UTF-8 from descriptor 0, code page 1252 in: each well-formed sequence gives its
// byte ('?' for a character the code page lacks); any other byte stays itself,
// so text typed or piped in code page 1252 reads as before.
ssize_t readCp1252(void*, char* buffer, size_t size) {
    unsigned char raw[BUFSIZ + sizeof carried];
    for (;;) {
        std::memcpy(raw, carried, carriedCount);
        size_t room = size > carriedCount ? size - carriedCount : 1;
        if (room > BUFSIZ) room = BUFSIZ;
        ssize_t n;
        do {
            n = ::read(STDIN_FILENO, raw + carriedCount, room);
        } while (n < 0 && errno == EINTR);
        if (n < 0) return -1;
        const bool ended = n == 0;
        const size_t total = carriedCount + static_cast<size_t>(n);
        carriedCount = 0;
        size_t out = 0;
        for (size_t i = 0; i < total;) {
            unsigned char byte;
            int length = console::decodeUtf8(raw + i, total - i, byte);
            if (length < 0 && !ended) {
                carriedCount = total - i;
                std::memcpy(carried, raw + i, carriedCount);
                break;
            }
            if (length > 0) {
                buffer[out++] = static_cast<char>(byte);
                i += static_cast<size_t>(length);
            } else {
                buffer[out++] = static_cast<char>(raw[i++]);
            }
        }
        // Only the start of a sequence came: wait for the rest of it.
        if (out > 0 || ended) return static_cast<ssize_t>(out);
    }
}

FILE* convertingStream(int fd, const char* mode, cookie_io_functions_t functions) {
    return fopencookie(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd)), mode, functions);
}

}  // namespace

void setUpConsoleEncoding() {
    setUpConsoleOutput();
    cookie_io_functions_t console = {nullptr, appendToConsole, nullptr, nullptr};
    FILE* out = convertingStream(STDOUT_FILENO, "w", console);
    if (out != nullptr) {
        // The console output holds the bytes; the stream holds none of them.
        setvbuf(out, nullptr, _IONBF, 0);
        stdout = out;
    }
    if (!console::localeIsUtf8()) return;
    cookie_io_functions_t output = {nullptr, writeUtf8, nullptr, nullptr};
    cookie_io_functions_t input = {readCp1252, nullptr, nullptr, nullptr};
    FILE* err = convertingStream(STDERR_FILENO, "w", output);
    FILE* in = convertingStream(STDIN_FILENO, "r", input);
    if (err == nullptr || in == nullptr) return;
    // The buffering the C library gives these standard streams: standard error
    // at once, a terminal's lines as they end.
    setvbuf(err, nullptr, _IONBF, 0);
    setvbuf(in, nullptr, isatty(STDIN_FILENO) == 1 ? _IOLBF : _IOFBF, BUFSIZ);
    stderr = err;
    stdin = in;
    console::setStandardInputConverted();
}

}  // namespace __pseudokit
