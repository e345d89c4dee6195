#include "platform/interruption.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
bool takenOver[4];

// A tool writes few files at a time: the temporary C++ file, an object file
// and the executable being linked.
constexpr int kWatchedFiles = 4;
constexpr std::size_t kPathRoom = 4096;
char watchedPaths[kWatchedFiles][kPathRoom];
volatile sig_atomic_t watchedInUse[kWatchedFiles];

std::atomic<int> runningGroup{0};
static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");
static_assert(sizeof(sigset_t) <= sizeof(SignalsHeld::Mask), "SignalsHeld keeps a sigset_t");

sigset_t endingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signalNumber : kEndingSignals) sigaddset(&set, signalNumber);
    return set;
}

void endBySignal(int signalNumber) {
    // From here on a signal takes its ordinary effect: a second Ctrl+C ends the
    // tool at once should the program it runs not end.
    for (int i = 0; i < 4; ++i)
        if (takenOver[i]) signal(kEndingSignals[i], SIG_DFL);
    const sigset_t set = endingSignals();
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    const int group = runningGroup.load();
    if (group > 0) {
        kill(-group, signalNumber);
        // The program, and what it started and left to this process.
        int status;
        while (waitpid(-1, &status, 0) > 0 || errno == EINTR) {
        }
    }
    // Nothing writes the files any more.
    for (int i = 0; i < kWatchedFiles; ++i)
        if (watchedInUse[i]) unlink(watchedPaths[i]);
    raise(signalNumber);
}

}  // namespace

void endCleanlyOnSignals() {
    for (int i = 0; i < 4; ++i) {
        struct sigaction current;
        if (sigaction(kEndingSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction action = {};
        action.sa_handler = endBySignal;
        // One signal at a time: a second waits until the handler lets it through.
        action.sa_mask = endingSignals();
        takenOver[i] = sigaction(kEndingSignals[i], &action, nullptr) == 0;
    }
}

int removeOnSignal(const std::string& path) {
    if (path.size() >= kPathRoom) return -1;
    for (int i = 0; i < kWatchedFiles; ++i) {
        if (watchedInUse[i]) continue;
        path.copy(watchedPaths[i], path.size());
        watchedPaths[i][path.size()] = '\0';
        // The whole path is in place before the handler may read it.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        watchedInUse[i] = 1;
        return i;
    }
    return -1;
}

void forgetOnSignal(int watched) {
    if (watched >= 0 && watched < kWatchedFiles) watchedInUse[watched] = 0;
}

SignalsHeld::SignalsHeld() {
    const sigset_t set = endingSignals();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &set, &before);
    std::memcpy(saved_.bytes, &before, sizeof before);
}

SignalsHeld::~SignalsHeld() {
    sigset_t before;
    std::memcpy(&before, saved_.bytes, sizeof before);
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

void setRunningProgramGroup(int group) { runningGroup.store(group); }

}  // namespace platform
