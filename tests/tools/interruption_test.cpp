// A translation ended by a signal (Ctrl+C, SIGTERM) while pseudocpp or
// pseudoada writes its output leaves nothing beside the source: neither the
// half-written file nor an output; the tool ends by that signal.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lines enough that the translation is still being written when the signal comes.
void writeLongProgram(const fs::path& path) {
    std::ofstream out(path);
    out << "entero x\ninicio\n";
    for (int i = 0; i < 1000000; ++i) out << "   x <- x + 1\n";
    out << "fin\n";
}

bool holdsHalfWrittenFile(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind(".pseudo_", 0) == 0) return true;
    return false;
}

std::vector<std::string> entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    return names;
}

TEST(Interruption, ATranslationEndedBySignalLeavesNothing) {
    const struct {
        const char* tool;
    } tools[] = {{PSEUDOCPP_PATH}, {PSEUDOADA_PATH}};
    fs::path dir = fs::temp_directory_path() / ("interrupcion_" + std::to_string(getpid()));
    fs::create_directories(dir);
    writeLongProgram(dir / "prog.txt");
    for (const auto& t : tools) {
        for (int signalNumber : {SIGINT, SIGTERM}) {
            pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                // The tool starts as from a shell's foreground: both signals end it.
                std::signal(SIGINT, SIG_DFL);
                std::signal(SIGTERM, SIG_DFL);
                sigset_t none;
                sigemptyset(&none);
                sigprocmask(SIG_SETMASK, &none, nullptr);
                if (chdir(dir.c_str()) != 0) _exit(127);
                std::freopen("/dev/null", "w", stdout);
                execl(t.tool, t.tool, "prog.txt", static_cast<char*>(nullptr));
                _exit(127);
            }
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!holdsHalfWrittenFile(dir) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            kill(pid, signalNumber);
            int status = 0;
            ASSERT_EQ(waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << t.tool << " " << status;
            EXPECT_EQ(entries(dir), std::vector<std::string>{"prog.txt"}) << t.tool << " " << signalNumber;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
