#include "platform/process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <cerrno>
#include <cstdio>

#include "platform/interruption.h"

namespace platform {

int runProgram(const std::string& program, const std::vector<std::string>& args, int errorOutput) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
#ifdef __linux__
    // What the program starts and leaves behind (a compiler's own passes) becomes
    // ours to wait for, so an interruption can wait for every one of them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
#endif
    pid_t child;
    {
        // The group is known to the signal handler before any signal can need it.
        SignalsHeld held;
        child = fork();
        if (child == 0) {
            // This process's handling is not the program's: it gets the ordinary one
            // (an ignored signal stays ignored). The signals are still held here.
            for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
                struct sigaction current;
                if (sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
                    signal(signalNumber, SIG_DFL);
            }
            // Outside the foreground group, writing to the terminal would stop the
            // program where the terminal is set to stop background output.
            signal(SIGTTOU, SIG_IGN);
            setpgid(0, 0);
        } else if (child > 0) {
            setpgid(child, child);
            setRunningProgramGroup(child);
        }
    }
    if (child < 0) return 127;
    if (child == 0) {
        if (errorOutput >= 0 && dup2(errorOutput, 2) < 0) _exit(127);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The program stays a zombie, its group still its own, until it is no longer
    // the running one: a signal never reaches a group that could be another's.
    siginfo_t info;
    while (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) < 0) {
        if (errno != EINTR) break;
    }
    setRunningProgramGroup(0);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace platform
