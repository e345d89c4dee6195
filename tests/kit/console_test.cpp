// The console module on a real pseudo-terminal and on pipes.
#include "platform/console.h"

#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/process.h"

namespace {

using testsupport::runOnTerminal;

// Runs `body` with standard output on a pipe (and no terminal at all).
std::string outputWithoutTerminal(void (*body)()) {
    // The child writes into fds[1] and the parent reads fds[0] until the child's copy of that end
    // is gone.
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t child = fork();
    if (child == 0) {
        // A new session has no controlling terminal, so the console module cannot reach a terminal
        // device at all, not even through /dev/tty.
        setsid();  // no controlling terminal
        dup2(fds[1], 1);
        body();
        // _exit skips stdio's flushing, so text still buffered by printf would be lost without
        // this flush.
        std::fflush(stdout);
        _exit(0);
    }
    // The parent's write end must be closed, or read would never return 0 and the loop would block
    // after the child ends.
    close(fds[1]);
    std::string out;
    char buffer[256];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, n);
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return out;
}

// Plain letters come before and after the console calls, so the run on a pipe ("ab") shows that
// only the console calls go silent there.
void drawEverything() {
    std::printf("a");
    console::clearScreen();
    console::gotoXY(3, 7);
    console::setForeground(12);
    console::setBackground(1);
    console::setAttribute(0x1E);
    console::gotoXY(0, 5);
    std::printf("b");
}

TEST(ConsoleOutput, EscapeSequencesOnlyOnATerminal) {
    auto shown = runOnTerminal(drawEverything, {});
    // gotoXY(3, 7) comes out as row 7, column 3, and gotoXY(0, 5) adds nothing. setAttribute(0x1E)
    // packs both colours: its low four bits, 14, give foreground 93, and its high four bits, 1,
    // give background 44.
    EXPECT_EQ(shown.output, "a\x1b[2J\x1b[H\x1b[7;3H\x1b[91m\x1b[44m\x1b[93;44mb");
    EXPECT_EQ(outputWithoutTerminal(drawEverything), "ab");
}

TEST(ConsoleOutput, WindowsColourNumbersMapToAnsi) {
    // Windows order (blue, green, cyan, red, magenta, brown, grey) against ANSI's.
    const struct { int color; const char* foreground; const char* background; } cases[] = {
        {0, "30", "40"},  {1, "34", "44"},  {2, "32", "42"},  {3, "36", "46"},
        {4, "31", "41"},  {5, "35", "45"},  {6, "33", "43"},  {7, "37", "47"},
        {8, "90", "100"}, {9, "94", "104"}, {10, "92", "102"}, {11, "96", "106"},
        {12, "91", "101"}, {13, "95", "105"}, {14, "93", "103"}, {15, "97", "107"},
        {17, "34", "44"}, {-1, "97", "107"}, {128 + 4, "31", "41"},
    };
    // Each colour runs in its own terminal child, so no state left by one case can reach the next.
    // The last three rows show that only the low four bits count: 17 acts as 1, -1 (all bits set)
    // acts as 15, and 128 + 4 acts as 4.
    for (const auto& c : cases) {
        int color = c.color;
        auto shown = runOnTerminal([color] {
            console::setForeground(color);
            console::setBackground(color);
        }, {});
        EXPECT_EQ(shown.output, std::string("\x1b[") + c.foreground + "m\x1b[" + c.background + "m")
            << "colour " << c.color;
    }
}

void readThreeKeys() {
    for (int i = 0; i < 3; ++i) {
        std::printf("?");
        int key = console::readKey();
        struct termios mode;
        tcgetattr(0, &mode);
        // Line mode, echo and CR-to-NL translation must all be on again after each readKey;
        // otherwise " raw" marks the key.
        bool restored = (mode.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO) && (mode.c_iflag & ICRNL);
        std::printf("[%d%s]", key, restored ? "" : " raw");
    }
}

TEST(ConsoleInput, KeysOnATerminalNeedNoEnterAndAreNotEchoed) {
    // The three keys are typed one at a time, so each readKey call has exactly one key waiting for
    // it.
    auto shown = runOnTerminal(readThreeKeys, {{"x"}, {"\r"}, {"\x01"}});
    // Enter arrives as 13; nothing typed is echoed; the terminal is restored each time.
    EXPECT_EQ(shown.output, "?[120]?[13]?[1]");
    EXPECT_EQ(shown.status, 0);
}

TEST(ConsoleInput, AKeyOfSeveralBytesIsHandedOutByteByByte) {
    // All three bytes go out in one write, and readKey still returns them one per call.
    auto shown = runOnTerminal(readThreeKeys, {{"\x1b[A"}});
    EXPECT_EQ(shown.output, "?[27]?[91]?[65]");
}

// With a pipe as input, readKey takes only 'a' (97) and leaves "b\n" for fgets. With the pipe then
// at its end, the next readKey gives -1.
TEST(ConsoleInput, PipedInputGivesOneByteAndKeepsTheRestForStdio) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The write end is closed at once, so the child sees end of file after these three bytes.
    ASSERT_EQ(write(fds[1], "ab\n", 3), 3);
    close(fds[1]);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t child = fork();
    if (child == 0) {
        // Without a terminal, readKey must take its path for non-terminal input.
        setsid();
        dup2(fds[0], 0);
        dup2(out[1], 1);
        int first = console::readKey();
        char rest[8] = "";
        std::fgets(rest, sizeof rest, stdin);
        int end = console::readKey();
        std::printf("%d|%s|%d", first, rest, end);
        std::fflush(stdout);
        _exit(0);
    }
    close(fds[0]);
    close(out[1]);
    std::string text;
    char buffer[64];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, n);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(text, "97|b\n|-1");
}

// On a terminal the newline goes to the terminal device as CR LF, and the pseudo-terminal's output
// processing turns its LF into CR LF again. On a pipe it is a plain "\n" on standard output.
TEST(ConsoleNewline, GoesToTheTerminalDeviceOrElseToStandardOutput) {
    auto shown = runOnTerminal([] {
        std::printf("x");
        console::writeTerminalNewline();
        std::printf("y");
    }, {});
    // The terminal turns the LF of CR LF into CR LF again.
    EXPECT_EQ(shown.output, "x\r\r\ny");
    EXPECT_EQ(outputWithoutTerminal([] {
        std::printf("x");
        console::writeTerminalNewline();
        std::printf("y");
    }), "x\ny");
}

}  // namespace
