#pragma once
// Starting a program as a user does: an argument vector, a chosen environment,
// a working directory and standard input; its exit status and standard output back.

#include <string>
#include <vector>

namespace testsupport {

struct RunResult {
    int exitStatus = -1;  // -1 when the program did not end normally
    std::string out;
    std::string err;
};

// `env` is the whole environment of the program ("NAME=value" entries).
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& env, const std::string& workingDir,
                     const std::string& input = "");

// A fresh directory, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);
bool fileExists(const std::string& path);

}  // namespace testsupport
