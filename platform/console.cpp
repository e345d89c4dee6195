#include "platform/console.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/console_encoding.h"

namespace console {

namespace {

// ANSI colour index of each Windows colour number 0..7 (Windows: bit 0 blue,
// bit 1 green, bit 2 red; ANSI: bit 0 red, bit 1 green, bit 2 blue).
const int kAnsiColor[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void writeEscape(const char* text) {
    if (!outputIsTerminal()) return;
    std::fputs(text, stdout);
    std::fflush(stdout);
}

// ANSI code for a colour: 30..37 / 90..97 for the foreground, 40..47 / 100..107
// for the background.
int ansiCode(int color, bool background) {
    int c = color & 0x0F;
    int base = (c & 8) ? 90 : 30;
    if (background) base += 10;
    return base + kAnsiColor[c & 7];
}

void writeColor(int color, bool background) {
    char text[16];
    std::snprintf(text, sizeof text, "\x1b[%dm", ansiCode(color, background));
    writeEscape(text);
}

// Bytes of the last key read from the terminal that are still to be handed out
// (a key such as an arrow sends several bytes at once).
unsigned char pendingKey[16];
int pendingCount = 0;
int pendingNext = 0;

bool inputConverted = false;

// The bytes of one read from the terminal with each UTF-8 letter made its code
// page 1252 byte; an arrow key's escape sequence is ASCII and stays as it is.
int toCp1252(unsigned char* bytes, int count) {
    int out = 0;
    for (int i = 0; i < count;) {
        unsigned char byte;
        int length = decodeUtf8(bytes + i, static_cast<std::size_t>(count - i), byte);
        if (length > 0) {
            bytes[out++] = byte;
            i += length;
        } else {
            bytes[out++] = bytes[i++];
        }
    }
    return out;
}

// One character of a standard input that is not a terminal: in a UTF-8 locale a
// UTF-8 sequence is read whole and gives its code page 1252 byte.
int readInputCharacter() {
    int c = std::fgetc(stdin);
    if (c == EOF) return -1;
    if (inputConverted || c < 0xC2 || c > 0xF4 || !localeIsUtf8()) return c;
    unsigned char bytes[4] = {static_cast<unsigned char>(c)};
    std::size_t count = 1;
    for (;;) {
        unsigned char byte;
        int length = decodeUtf8(bytes, count, byte);
        if (length > 0) return byte;
        int next = length < 0 ? std::fgetc(stdin) : EOF;
        if (next == EOF) break;
        bytes[count++] = static_cast<unsigned char>(next);
    }
    // Not a sequence: the first byte counts alone, the others are read next.
    while (count > 1) std::ungetc(bytes[--count], stdin);
    return c;
}

// While the terminal is in key mode, a signal that ends the program must give the
// user back a terminal that echoes.
struct termios savedTerminal;
// The terminal is in key mode, and savedTerminal is what it was before.
volatile sig_atomic_t inKeyMode = 0;
const int kEndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
struct sigaction previousActions[4];
bool handlerInstalled[4];

extern "C" void restoreTerminalAndDie(int signalNumber) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

void guardSignals() {
    for (int i = 0; i < 4; ++i) {
        handlerInstalled[i] = false;
        if (sigaction(kEndingSignals[i], nullptr, &previousActions[i]) != 0) continue;
        // A program (or host) that handles the signal itself keeps its handler.
        if (previousActions[i].sa_handler != SIG_DFL) continue;
        struct sigaction action = {};
        action.sa_handler = restoreTerminalAndDie;
        sigemptyset(&action.sa_mask);
        handlerInstalled[i] = sigaction(kEndingSignals[i], &action, nullptr) == 0;
    }
}

void releaseSignals() {
    for (int i = 0; i < 4; ++i)
        if (handlerInstalled[i]) sigaction(kEndingSignals[i], &previousActions[i], nullptr);
}

int readTerminalKey() {
    if (pendingNext < pendingCount) return pendingKey[pendingNext++];
    struct termios keyMode;
    if (tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return -1;
    keyMode = savedTerminal;
    keyMode.c_lflag &= ~(ICANON | ECHO);
    keyMode.c_iflag &= ~ICRNL;  // Enter arrives as 13
    keyMode.c_cc[VMIN] = 1;
    keyMode.c_cc[VTIME] = 0;
    guardSignals();
    inKeyMode = 1;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &keyMode) != 0) {
        inKeyMode = 0;
        releaseSignals();
        return -1;
    }
    ssize_t n;
    do {
        n = read(STDIN_FILENO, pendingKey, sizeof pendingKey);
    } while (n < 0 && errno == EINTR);
    tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    inKeyMode = 0;
    releaseSignals();
    if (n <= 0) return -1;
    pendingCount = static_cast<int>(n);
    if (localeIsUtf8()) pendingCount = toCp1252(pendingKey, pendingCount);
    pendingNext = 1;
    return pendingKey[0];
}

}  // namespace

bool outputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

void clearScreen() { writeEscape("\x1b[2J\x1b[H"); }

void gotoXY(int column, int row) {
    if (column < 1 || row < 1) return;
    char text[32];
    std::snprintf(text, sizeof text, "\x1b[%d;%dH", row, column);
    writeEscape(text);
}

void setForeground(int color) { writeColor(color, false); }

void setBackground(int color) { writeColor(color, true); }

void setAttribute(int attribute) {
    char text[32];
    std::snprintf(text, sizeof text, "\x1b[%d;%dm", ansiCode(attribute, false),
                  ansiCode(attribute >> 4, true));
    writeEscape(text);
}

int readKey() {
    std::fflush(stdout);
    if (isatty(STDIN_FILENO) == 1) return readTerminalKey();
    return readInputCharacter();
}

void setStandardInputConverted() { inputConverted = true; }

void restoreTerminalMode() {
    if (inKeyMode) tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
}

void writeTerminalNewline() {
    std::fflush(stdout);
    int fd = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        ssize_t written;
        do {
            written = write(fd, "\r\n", 2);
        } while (written < 0 && errno == EINTR);
        close(fd);
        if (written == 2) return;
    }
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

}  // namespace console
