#pragma once
// A tool ended by a signal (Ctrl+C, SIGTERM, a closed terminal, SIGQUIT) leaves
// nothing half done: the program it runs (runProgram) gets the same signal and is
// waited for, with everything that program started; the files the tool is writing
// are removed; then the tool ends by that signal, as the shell expects of it
// (Ctrl+C shows as status 130). The handler does only what is safe in a signal
// handler: the paths are copied before any signal can need them.

#include <string>

namespace platform {

// Takes over SIGINT, SIGTERM, SIGHUP and SIGQUIT for the rest of the run; a
// signal ignored when the tool started (a background job) stays ignored. Called
// once, before the first file is watched.
void endCleanlyOnSignals();

// `path` is removed should a signal end the tool, until forgetOnSignal is given
// the number this returns (-1 when the path cannot be watched).
int removeOnSignal(const std::string& path);
void forgetOnSignal(int watched);

// Holds the four signals back while it lives, for the few steps that must not be
// cut in two: creating a file and watching it, putting an output in its place
// and forgetting it. A signal that comes meanwhile is handled when it ends.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

    struct Mask {
        alignas(8) unsigned char bytes[128];
    };

private:
    Mask saved_;  // the signal mask before (a sigset_t)
};

// For runProgram: the process group of the program it is running, which a
// signal is passed on to; 0 when none runs.
void setRunningProgramGroup(int group);

}  // namespace platform
