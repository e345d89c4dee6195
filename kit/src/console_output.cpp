// The program's console output, held by the kit rather than by the C library,
// so that nothing the program wrote is lost when a signal ends it: Ctrl+C,
// SIGTERM (what ends a program that runs too long), a closed terminal or SIGQUIT.
// Whatever reaches standard output (cprintf, the console module's escape
// sequences) is appended here in the bytes that go to descriptor 1. On a
// terminal it goes out at once, as the old console showed text at once; to a file
// or a pipe it goes out in blocks. When such a signal comes, the handler writes
// what is still held with write(2), gives the terminal back its mode and its
// colours and ends the program by that same signal (the shell shows 130 for
// Ctrl+C). The handler calls nothing but what is safe in a signal handler: no
// stdio, no allocation.
//
// An output that takes nothing (a full disk, /dev/full, a standard output the
// program was started without, a pipe whose reader is gone while SIGPIPE is
// ignored) stops the program with a run-time error, status 1; its text is
// dropped from then on. SIGPIPE keeps its own action: by default a program
// whose reader has gone ends by it, quietly, at that write.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "kit/src/kit_state.h"
#include "platform/console.h"

namespace __pseudokit {

namespace {

// Text waits at [held, end) of the buffer. Appending copies bytes after `end`
// and then moves `end`, so a handler that lands in the middle of an append
// finds complete text before `end` and writes exactly that. Only a flush moves
// `held`; while it runs the handler leaves the writing to it (a write(2) the
// signal cut short has written bytes the flush has not yet counted).
char buffer[16384];
std::atomic<std::size_t> held{0};
std::atomic<std::size_t> end{0};
static_assert(std::atomic<std::size_t>::is_always_lock_free, "read in a signal handler");
volatile sig_atomic_t flushing = 0;
volatile sig_atomic_t signalDuringFlush = 0;

bool writeThrough = false;
// The output refused a write.
volatile sig_atomic_t outputFailed = 0;
bool failureReported = false;
volatile sig_atomic_t coloursToRestore = 0;

const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
bool takenOver[4];

[[noreturn]] void endBySignal(int signalNumber);
void finishOutput();

bool writeAll(const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(STDOUT_FILENO, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes what is held, moving `held` past each part written. A signal that
// comes meanwhile is answered after the write it cut short has been counted.
void writeHeld() {
    for (;;) {
        const std::size_t from = held.load(), to = end.load();
        if (from >= to) break;
        if (outputFailed) {
            held.store(to);
            continue;
        }
        ssize_t n = ::write(STDOUT_FILENO, buffer + from, to - from);
        if (n > 0) {
            held.store(from + static_cast<std::size_t>(n));
        } else if (n < 0 && errno != EINTR) {
            held.store(to);  // a closed or broken output takes nothing more
            outputFailed = 1;
        }
        if (signalDuringFlush) endBySignal(signalDuringFlush);
    }
    // Empty: `end` goes back first, so a handler never sees old text as held.
    end.store(0);
    held.store(0);
}

// Runs `write` so that a signal cannot cut it in two: one that arrives
// meanwhile is only noted, and ends the program once `write` is done.
template <class Write> void uninterrupted(Write write) {
    flushing = 1;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    write();
    std::atomic_signal_fence(std::memory_order_seq_cst);
    flushing = 0;
    if (signalDuringFlush) endBySignal(signalDuringFlush);
}

// A flush while the program runs: a refused write stops it.
void flush() {
    uninterrupted(writeHeld);
    if (outputFailed && !failureReported) consoleNotWritten();
}

// A function of this file alone: no name of the kit's that a program's variable could meet.
void onEndingSignal(int signalNumber) {
    if (flushing) {
        signalDuringFlush = signalNumber;
        return;
    }
    endBySignal(signalNumber);
}

// The way out for a signal: from the handler, or from a flush it interrupted.
void endBySignal(int signalNumber) {
    signalDuringFlush = 0;
    // A second signal from here on ends the program at once (should the output
    // take nothing more, a reader that has stopped reading).
    for (int i = 0; i < 4; ++i)
        if (takenOver[i]) signal(kEndingSignals[i], SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    for (int ending : kEndingSignals) sigaddset(&set, ending);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    console::restoreTerminalMode();
    finishOutput();
    raise(signalNumber);
    std::_Exit(128 + signalNumber);
}

void finishOutput() {
    writeHeld();
    // A terminal keeps colours after the program ends; give the user back the plain ones.
    if (coloursToRestore) {
        coloursToRestore = 0;
        writeAll("\x1b[0m", 4);
    }
}

// An endless recursion ends on the guard page below the stack, where no
// function can run: the handler runs on a stack of its own, writes out the
// console and one line, with write(2) alone, and ends the program with status 1
// as a failed check does. Any other fault writes out the console too, then
// ends the program as it always has.
alignas(16) char faultStack[64 * 1024];
char* stackTop = nullptr;
std::size_t stackLimit = 0;

// "Error de ejecucion, Linea=<line>, memoria agotada\n", or without the line
// when no call has been made.
std::size_t exhaustionLine(char* text, int line) {
    std::size_t n = 0;
    auto put = [&](const char* piece) {
        while (*piece != '\0') text[n++] = *piece++;
    };
    put("Error de ejecucion, ");
    if (line >= 0) {
        put("Linea=");
        char digits[12];
        int count = 0;
        do digits[count++] = static_cast<char>('0' + line % 10);
        while ((line /= 10) > 0);
        while (count > 0) text[n++] = digits[--count];
        put(", ");
    }
    put("memoria agotada\n");
    return n;
}

void onFault(int signalNumber, siginfo_t* info, void*) {
    const char* address = static_cast<const char*>(info->si_addr);
    const bool stackExhausted = stackTop != nullptr && address < stackTop &&
                                static_cast<std::size_t>(stackTop - address) <= stackLimit + 1024 * 1024;
    console::restoreTerminalMode();
    finishOutput();
    if (!stackExhausted) {
        // The fault happens again once the handler returns, and ends the program.
        signal(signalNumber, SIG_DFL);
        return;
    }
    char line[64];
    if (outputLineOpen && isatty(STDOUT_FILENO) == 1 && isatty(STDERR_FILENO) == 1) line[0] = '\n';
    else line[0] = '\0';
    const std::size_t start = line[0] == '\n' ? 1 : 0;
    const std::size_t size = start + exhaustionLine(line + start, callLine);
    for (std::size_t done = 0; done < size;) {
        ssize_t n = ::write(STDERR_FILENO, line + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    std::_Exit(1);
}

void setUpFaultHandler() {
    char here;
    stackTop = &here;
    struct rlimit limit;
    // Without a limit the stack still ends somewhere: a generous guess.
    stackLimit = getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                     ? static_cast<std::size_t>(limit.rlim_cur)
                     : static_cast<std::size_t>(1) << 30;
    stack_t alternate = {};
    alternate.ss_sp = faultStack;
    alternate.ss_size = sizeof faultStack;
    if (sigaltstack(&alternate, nullptr) != 0) return;
    struct sigaction action = {};
    action.sa_sigaction = onFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int ending : kEndingSignals) sigaddset(&action.sa_mask, ending);
    sigaction(SIGSEGV, &action, nullptr);
    sigaction(SIGBUS, &action, nullptr);
}

}  // namespace

int callLine = -1;

void appendOutput(const char* data, std::size_t size) {
    if (outputFailed) return;
    while (size > 0) {
        std::size_t at = end.load();
        if (at == sizeof buffer) {
            flush();
            at = 0;
        }
        const std::size_t part = size < sizeof buffer - at ? size : sizeof buffer - at;
        std::memcpy(buffer + at, data, part);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        end.store(at + part);
        data += part;
        size -= part;
    }
    if (writeThrough) flush();
}

void flushOutput() { flush(); }

void noteColoursChanged() {
    if (console::outputIsTerminal()) coloursToRestore = 1;
}

void restoreConsole() { uninterrupted(finishOutput); }

bool consoleFailed() { return outputFailed != 0; }

void consoleNotWritten() {
    failureReported = true;
    outputFailed = 1;
    stopProgram(-1, "no se pudo escribir en la salida estandar");
}

void openStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // Opened for reading only: a write to it fails as to a closed descriptor.
        const int null = open("/dev/null", O_RDONLY);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            ::close(null);
        }
    }
}

void setUpConsoleOutput() {
    writeThrough = isatty(STDOUT_FILENO) == 1;
    // An exit by any other way still writes what was held.
    std::atexit(flushOutput);
    setUpFaultHandler();
    for (int i = 0; i < 4; ++i) {
        struct sigaction current;
        // A signal ignored when the program started (a background job) stays ignored.
        if (sigaction(kEndingSignals[i], nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
        struct sigaction action = {};
        action.sa_handler = onEndingSignal;
        // One at a time: a second signal waits until the first lets it through.
        sigemptyset(&action.sa_mask);
        for (int ending : kEndingSignals) sigaddset(&action.sa_mask, ending);
        takenOver[i] = sigaction(kEndingSignals[i], &action, nullptr) == 0;
    }
}

}  // namespace __pseudokit
