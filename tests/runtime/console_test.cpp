// Console routines, each run in a child process on a pseudo-terminal of its
// own: what reaches the terminal is compared byte for byte, and keys are typed
// into it.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console.h"
#include "tests/runtime/test_library.h"

namespace {

// Generous bounds on waiting for a child that misbehaves (blocks waiting for a
// line end, say), so a fault fails the test instead of hanging it.
constexpr int kPatienceMilliseconds = 20000;
constexpr int kStep = 10;

struct TerminalRun {
    std::string output;  // every byte the child wrote to the terminal
};

// A result cell that the parent can read after a child has written it.
class SharedCell {
public:
    SharedCell()
        : bytes_(static_cast<unsigned char*>(
              mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
        std::memset(bytes_, kUntouched, kSize);
    }
    ~SharedCell() { munmap(bytes_, kSize); }
    SharedCell(const SharedCell&) = delete;
    SharedCell& operator=(const SharedCell&) = delete;

    void* address() const { return bytes_; }
    int character() const { return bytes_[0]; }
    bool onlyFirstByteWritten() const {
        for (std::size_t i = 1; i < kSize; ++i) {
            if (bytes_[i] != kUntouched) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr std::size_t kSize = 16;
    static constexpr unsigned char kUntouched = 0xEE;
    unsigned char* bytes_;
};

// Has the terminal left line mode (a key is being read)?
bool inKeyMode(int master) {
    struct termios mode;
    return tcgetattr(master, &mode) == 0 && (mode.c_lflag & ICANON) == 0;
}

// Runs body in a child whose standard streams and controlling terminal are a
// new pseudo-terminal with output processing off (bytes arrive as written).
// When keys is not empty it is typed once the child's terminal has left line
// mode.
TerminalRun runInTerminal(const std::function<void()>& body, const std::string& keys = "") {
    TerminalRun run;
    std::fflush(nullptr);
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child < 0) {
        ADD_FAILURE() << "forkpty: " << std::strerror(errno);
        return run;
    }
    if (child == 0) {
        struct termios mode;
        tcgetattr(STDIN_FILENO, &mode);
        mode.c_oflag &= ~OPOST;
        tcsetattr(STDIN_FILENO, TCSANOW, &mode);
        // The child is a copy of this test program: whatever happens, it must
        // end here rather than go on running tests.
        int status = 0;
        try {
            body();
        } catch (...) {
            status = 1;
        }
        std::fflush(nullptr);
        _exit(status);
    }

    int waited = 0;
    if (!keys.empty()) {
        while (!inKeyMode(master) && waited < kPatienceMilliseconds) {
            poll(nullptr, 0, kStep);
            waited += kStep;
        }
        EXPECT_TRUE(inKeyMode(master)) << "the terminal never left line mode";
        EXPECT_EQ(write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
    for (;;) {
        struct pollfd ready = {master, POLLIN, 0};
        const int events = poll(&ready, 1, kPatienceMilliseconds);
        if (events <= 0) {
            ADD_FAILURE() << "the child neither wrote nor ended";
            kill(child, SIGKILL);
            break;
        }
        char buffer[256];
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) {
            break;  // the child closed the terminal: EIO
        }
        run.output.append(buffer, static_cast<std::size_t>(n));
    }
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed, status " << status;
    return run;
}

// What a console procedure writes, called with entero arguments.
std::string terminalBytesOf(const char* name, const std::vector<std::int32_t>& numbers) {
    return runInTerminal([&] {
               ArgumentBlock block;
               for (const std::int32_t& number : numbers) {
                   block.add(&number);
               }
               callProcedure(name, &block);
           })
        .output;
}

// What the console module itself writes for a request.
std::string terminalBytesOf(const std::function<void()>& request) {
    return runInTerminal(request).output;
}

TEST(ConsoleTest, WritesTheEscapeSequencesOfTheEdgeCases) {
    EXPECT_EQ(terminalBytesOf("limpiar_pantalla", {}), "\x1b[2J\x1b[H");
    EXPECT_EQ(terminalBytesOf("posicionar_cursor", {1, 1}), "\x1b[1;1H");  // top left corner
    EXPECT_EQ(terminalBytesOf("color_texto", {17}), "\x1b[34;40m");       // attribute 1: blue on black
    EXPECT_EQ(terminalBytesOf("color_fondo", {2}), "\x1b[30;42m");        // attribute 32: black on green
}

TEST(ConsoleTest, ColourNumbersBecomeWholeAttributes) {
    const struct {
        const char* routine;
        std::int32_t colour;
        int attribute;
    } cases[] = {
        {"color_texto", 0, 0x00},   {"color_texto", 4, 0x04},   {"color_texto", 15, 0x0F},
        {"color_texto", 16, 0x00},  {"color_texto", 17, 0x01},  {"color_texto", 255, 0x0F},
        {"color_texto", -1, 0x0F},  {"color_texto", -16, 0x00}, {"color_texto", -17, 0x0F},
        {"color_fondo", 2, 0x20},   {"color_fondo", 15, 0xF0},  {"color_fondo", 18, 0x20},
        {"color_fondo", -1, 0xF0},  {"color_fondo", -14, 0x20},
    };
    for (const auto& c : cases) {
        const std::string expected = terminalBytesOf([&] { console::setAttribute(c.attribute); });
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(terminalBytesOf(c.routine, {c.colour}), expected) << c.routine << "(" << c.colour << ")";
    }
}

TEST(ConsoleTest, PosicionarCursorReadsTheLow16BitsOfEachNumber) {
    const struct {
        std::int32_t column, line;
        int expectedColumn, expectedLine;
    } cases[] = {
        {10, 5, 10, 5},
        {80, 25, 80, 25},
        {65536 + 3, 131072 + 7, 3, 7},  // high bits ignored
        {0, 5, 0, 5},                   // off the screen: ignored by the console
        {65535, 1, -1, 1},              // low 16 bits read as a signed number
    };
    for (const auto& c : cases) {
        const std::string expected = terminalBytesOf([&] { console::gotoXY(c.expectedColumn, c.expectedLine); });
        EXPECT_EQ(terminalBytesOf("posicionar_cursor", {c.column, c.line}), expected)
            << "posicionar_cursor(" << c.column << ", " << c.line << ")";
    }
}

TEST(ConsoleTest, NuevaLineaWritesCarriageReturnLineFeedToTheTerminal) {
    // Standard output leads elsewhere: the line end still reaches the terminal.
    const TerminalRun run = runInTerminal([] {
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDOUT_FILENO);
        callProcedure("nueva_linea", nullptr);
    });
    EXPECT_EQ(run.output, "\r\n");
}

TEST(ConsoleTest, ObtenerCaracterReadsOneKeyWithoutEchoOrEnter) {
    const struct {
        std::string typed;
        int character;
    } cases[] = {{"x", 'x'}, {"\xf1", 0xF1}, {"\r", 13}, {" ", ' '}};
    for (const auto& c : cases) {
        SharedCell cell;
        const TerminalRun run = runInTerminal([&] { zelbRoutine("obtener_caracter")(nullptr, cell.address()); }, c.typed);
        EXPECT_EQ(cell.character(), c.character) << "typed " << int(static_cast<unsigned char>(c.typed[0]));
        EXPECT_TRUE(cell.onlyFirstByteWritten());
        EXPECT_EQ(run.output, "") << "the key was echoed";
    }
}

TEST(ConsoleTest, ObtenerCaracterReadsALetterTypedInTheLocalesEncoding) {
    // In a UTF-8 locale a letter typed as UTF-8 is its code page 1252 byte ('?'
    // when the code page lacks it); in the C locale the key's first byte comes.
    const struct {
        const char* locale;
        std::string typed;
        int character;
    } cases[] = {
        {"C.UTF-8", "\xc3\xb1", 0xF1},      // ñ
        {"C.UTF-8", "\xe2\x82\xac", 0x80},  // €
        {"C.UTF-8", "\xc2\xbf", 0xBF},      // ¿
        {"C.UTF-8", "\xe4\xb8\xad", '?'},   // a letter beyond the code page
        {"C.UTF-8", "\xf1", 0xF1},          // code page 1252 typed: the byte itself
        {"C", "\xc3\xb1", 0xC3},
    };
    for (const auto& c : cases) {
        SharedCell cell;
        runInTerminal(
            [&] {
                setenv("LC_ALL", c.locale, 1);
                zelbRoutine("obtener_caracter")(nullptr, cell.address());
            },
            c.typed);
        EXPECT_EQ(cell.character(), c.character) << c.locale << ", typed " << c.typed;
        EXPECT_TRUE(cell.onlyFirstByteWritten());
    }
}

TEST(ConsoleTest, ObtenerCaracterAtTheEndOfTheInputAnswersCodeZero) {
    SharedCell cell;
    runInTerminal([&] {
        const int nothing = open("/dev/null", O_RDONLY);
        dup2(nothing, STDIN_FILENO);
        zelbRoutine("obtener_caracter")(nullptr, cell.address());
    });
    EXPECT_EQ(cell.character(), 0);
    EXPECT_TRUE(cell.onlyFirstByteWritten());
}

}  // namespace
