// Every input the fuzzers found a fault with is kept under
// fuzz/regressions/<target>/ and replayed here with that target's check, in
// every build (the sanitizer build catches what the fuzzer's sanitizers caught).
// A reproducer of a fault not mended yet has a file <name>.known beside it whose
// text starts "KNOWN:"; it is skipped with that reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz/checks.h"
#include "support/known.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;

using Check = void (*)(const std::uint8_t*, std::size_t);

const std::map<std::string, Check>& checks() {
    static const std::map<std::string, Check> table = {
        {"fuzz_scanner", fuzzcheck::scanner},
        {"fuzz_cpp_translate", fuzzcheck::cppTranslation},
        {"fuzz_zelb", fuzzcheck::zelbRoutines},
        {"fuzz_kit_files", fuzzcheck::kitFiles},
#ifdef PSEUDO_FUZZ_HAVE_ADA
        {"fuzz_ada_translate", fuzzcheck::adaTranslation},
        {"fuzz_translators_agree", fuzzcheck::translatorsAgree},
#endif
    };
    return table;
}

struct Reproducer {
    std::string target;
    std::string path;
};

void PrintTo(const Reproducer& r, std::ostream* os) { *os << r.target << "/" << fs::path(r.path).filename().string(); }

std::vector<Reproducer> reproducers() {
    std::vector<Reproducer> found;
    if (!fs::is_directory(REGRESSIONS_DIR)) return found;
    for (const auto& targetDir : fs::directory_iterator(REGRESSIONS_DIR)) {
        if (!targetDir.is_directory()) continue;
        for (const auto& file : fs::directory_iterator(targetDir.path())) {
            if (!file.is_regular_file() || file.path().extension() == ".known") continue;
            found.push_back({targetDir.path().filename().string(), file.path().string()});
        }
    }
    return found;
}

// Test names may hold letters, digits and '_' only.
std::string testName(const testing::TestParamInfo<Reproducer>& info) {
    std::string name = info.param.target + "_" + fs::path(info.param.path).filename().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class FuzzRegression : public testing::TestWithParam<Reproducer> {};

TEST_P(FuzzRegression, IsHandled) {
    const Reproducer& r = GetParam();
    const std::string known = testsupport::readFile(r.path + ".known");
    if (testsupport::skipKnown(known.empty() ? nullptr : known.c_str())) GTEST_SKIP() << known;
    auto check = checks().find(r.target);
    if (check == checks().end()) GTEST_SKIP() << "no check for " << r.target << " in this build";
    const std::string bytes = testsupport::readFile(r.path);
    // A fault aborts the process with the check's message or a sanitizer report.
    check->second(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Saved, FuzzRegression, testing::ValuesIn(reproducers()), testName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzRegression);

}  // namespace
