// The precompiled prelude: when bcc32.exe takes it, that the compiler does too,
// and that a program built without it, or with one the compiler refuses, is the
// same program.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cpp/cpp_translator.h"
#include "kit/compile_options.h"
#include "support/process.h"

namespace {

using testsupport::readFile;
using testsupport::runProgram;
using testsupport::writeFile;

// Sets a file's modification time to `seconds` after the epoch.
void setTime(const std::string& path, long seconds) {
    // Access and modification times both get `seconds`, and flag 0 follows a symbolic link to its
    // target.
    struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

class Prelude : public ::testing::Test {
protected:
    void SetUp() override { dir = testsupport::makeTempDir("prelude"); }
    void TearDown() override { testsupport::removeTempDir(dir); }
    std::string dir;
};

// preludeOptions(kit, source) returns {"-include", kit + "prelude.h"} only in the "fits" case.
// Every other case changes one condition and must return an empty list.
TEST_F(Prelude, TakenOnlyWhenTheSourceBeginsWithItAndItIsCurrent) {
    // The trailing separator matters because the test, and the expected options, join names
    // straight onto this path.
    const std::string kit = dir + "/kit/";
    ASSERT_EQ(mkdir(kit.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((kit + "include").c_str(), 0755), 0);
    const std::string fits = dir + "/fits.cpp", other = dir + "/other.cpp", shorter = dir + "/shorter.cpp";
    writeFile(fits, "#include <a.h>\n#include <b.h>\nint x;\n");
    writeFile(other, "#include <a.h>\n#include <c.h>\nint x;\n");
    writeFile(shorter, "#include <a.h>\n");
    const std::vector<std::string> taken = {"-include", kit + "prelude.h"};

    // The dependency text lists one path per line, relative to the kit or absolute. `compiled`
    // says whether a prelude.h.gch exists, and `headerNewer` puts include/h.h after that file's
    // time.
    struct Case {
        const char* what;
        std::string prelude, deps, source;
        bool compiled = true, headerNewer = false;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"fits", "#include <a.h>\n#include <b.h>\n", "prelude.h\ninclude/h.h\n" + fits + "\n", fits, true, false, taken},
        {"other text", "#include <a.h>\n#include <b.h>\n", "prelude.h\n", other, true, false, {}},
        {"source shorter than the prelude", "#include <a.h>\n#include <b.h>\n", "prelude.h\n", shorter, true, false, {}},
        {"empty prelude", "", "prelude.h\n", fits, true, false, {}},
        {"nothing compiled", "#include <a.h>\n", "prelude.h\n", fits, false, false, {}},
        {"a header changed since", "#include <a.h>\n", "prelude.h\ninclude/h.h\n", fits, true, true, {}},
        {"a listed file is gone", "#include <a.h>\n", "prelude.h\n" + dir + "/gone.h\n", fits, true, false, {}},
        {"no files listed", "#include <a.h>\n", "", fits, true, false, {}},
    };
    for (const Case& c : cases) {
        writeFile(kit + "prelude.h", c.prelude);
        writeFile(kit + "include/h.h", "");
        writeFile(kit + "prelude.deps", c.deps);
        // This removes the previous case's compiled file, so "nothing compiled" really has none;
        // std::remove on a missing file only fails quietly.
        std::remove((kit + "prelude.h.gch").c_str());
        setTime(kit + "prelude.h", 1000);
        setTime(kit + "include/h.h", c.headerNewer ? 3000 : 1000);
        setTime(fits, 1000);
        // The compiled file is written after the other files' times are set, and is dated 2000,
        // later than any of them except a newer header.
        if (c.compiled) {
            writeFile(kit + "prelude.h.gch", "compiled");
            setTime(kit + "prelude.h.gch", 2000);
        }
        EXPECT_EQ(kit::preludeOptions(kit, c.source), c.expected) << c.what;
    }
}

#ifdef KIT_PRELUDE

// The C++ text pseudoexe compiles for `source` (with `line`, the line that names its encoding).
std::string generated(const std::string& source, cpp::EncodingLine line = cpp::EncodingLine::Omitted) {
    // fmemopen wants a non-const buffer, but "rb" only reads it. open_memstream fills `text` and
    // `size` only after fclose, and the buffer then belongs to the caller, hence the free.
    std::FILE* in = fmemopen(const_cast<char*>(source.data()), source.size(), "rb");
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    cpp::translateProgramFile(in, out, cpp::ProgramHead::WithoutTimeInclude, cpp::Checks::None, line);
    std::fclose(in);
    std::fclose(out);
    // The string is built from `size`, not from a terminating zero, so every byte of the output is
    // kept.
    std::string result(text, size);
    std::free(text);
    return result;
}

const std::string kKit = KIT_DIR;  // with its trailing separator
// The program reads n and prints n lines, multiplying r by 1.5 each time. With input 3 it gives
// 1.5, 2.25 and 3.375, as the expected text in the next test shows.
const char kProgram[] =
    "entero n, i\n"
    "real r\n"
    "inicio\n"
    "   lea n\n"
    "   r <- 1\n"
    "   para i <- 1 hasta n haga\n"
    "      r <- r * 1.5\n"
    "      escriba i, \": \", r, \" \", \"a\" + \"b\"\n"
    "      llamar nueva_linea\n"
    "   fin para\n"
    "fin\n";

TEST_F(Prelude, TheBuiltKitsPreludeIsTakenByBcc32AndByTheCompiler) {
    // A UTF-8 text with letters beyond ASCII has its own execution character
    // set, and with it its own compiled prelude; code page 1252 text compiles as
    // ASCII text does.
    // The line that names the encoding comes before the prelude's text, and
    // decides over the bytes.
    struct Case {
        const char* what;
        std::string program;
        const char* compiled;
        cpp::EncodingLine line = cpp::EncodingLine::Omitted;
    };
    // `compiled` names the file the compiler must report as the one it used. The last case has
    // text that decodes as UTF-8 only once its comment is removed, and it must still get
    // prelude.h.gch.
    const Case cases[] = {
        {"ASCII", kProgram, "prelude.h.gch"},
        {"UTF-8", "inicio\n   escriba \"a\xC3\xB1o \xE2\x82\xAC\"\nfin\n", "prelude1252.h.gch"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFinicio\n   escriba \"a\xC3\xB1o\"\nfin\n", "prelude1252.h.gch"},
        {"code page 1252", "inicio\n   escriba \"a\xF1o \x80\x81\"\nfin\n", "prelude.h.gch"},
        {"ASCII, named", kProgram, "prelude.h.gch", cpp::EncodingLine::Written},
        {"UTF-8, named", "inicio\n   escriba \"a\xC3\xB1o\"\nfin\n", "prelude1252.h.gch", cpp::EncodingLine::Written},
        {"UTF-8 with a byte-order mark, named", "\xEF\xBB\xBFinicio\n   escriba \"\xC3\xB1\"\nfin\n",
         "prelude1252.h.gch", cpp::EncodingLine::Written},
        {"code page 1252 that looks like UTF-8 once the comment is gone, named",
         "inicio\n   // \xE9\n   escriba \"\xC3\xB1\"\nfin\n", "prelude.h.gch", cpp::EncodingLine::Written},
    };
    for (const Case& c : cases) {
        const std::string source = dir + "/programa.cpp";
        writeFile(source, generated(c.program, c.line));
        // preludeOptions offers the prelude only when the source holds the prelude's text, so this
        // checks the translator's output first.
        ASSERT_NE(readFile(source).find(readFile(kKit + "prelude.h")), std::string::npos) << c.what;
        std::vector<std::string> options = kit::preludeOptions(kKit, source);
        ASSERT_FALSE(options.empty()) << c.what;

        // The compiler, with the options bcc32.exe gives it, reads the compiled file.
        std::vector<std::string> args = kit::compilerOptions();
        for (const std::string& option : kit::charsetOptions(source)) args.push_back(option);
        args.push_back("-I" + kKit + "include");
        args.insert(args.end(), options.begin(), options.end());
        // With -H, GCC lists each header it reads and marks a usable precompiled header with "!".
        // -Winvalid-pch reports one it finds but cannot use, and -fsyntax-only stops before any
        // output is written.
        args.insert(args.end(), {"-H", "-Winvalid-pch", "-fsyntax-only", "-x", "c++", source});
        auto checked = runProgram(args);
        ASSERT_EQ(checked.status, 0) << c.what << "\n" << checked.output;
        // rfind with position 0 matches only at the start, so the first header reported must be
        // the expected compiled file.
        EXPECT_EQ(checked.output.rfind("! " + kKit + c.compiled + "\n", 0), 0u) << c.what << "\n"
                                                                              << checked.output.substr(0, 300);
    }
}

TEST_F(Prelude, WithoutItOrRefusedByTheCompilerTheProgramIsTheSame) {
    // Copies of the kit: one whose prelude is older than a header, one whose
    // compiled prelude is current but not one the compiler can read, and one
    // whose compiled prelude is current but cut short, which the compiler
    // fails with.
    const std::string stale = dir + "/stale/", refused = dir + "/refused/", truncated = dir + "/truncated/";
    // cp -p keeps times, so each copy stays current except where it is changed on purpose below.
    for (const std::string& copy : {stale, refused, truncated})
        ASSERT_EQ(runProgram({"/bin/cp", "-rp", kKit, copy}).status, 0);
    // A time later than the copied compiled prelude makes preludeOptions treat that prelude as out
    // of date.
    setTime(stale + "include/conio.h", 4000000000);
    // A newer file of rubbish still passes the time check (487), so it is the compiler that has to
    // reject it.
    writeFile(refused + "prelude.h.gch", "not a precompiled header");
    setTime(refused + "prelude.h.gch", 4000000000);
    for (const char* compiled : {"prelude.h.gch", "prelude1252.h.gch"}) {
        // Only the first 100000 bytes are kept. Both compiled files are cut, so the program's
        // encoding makes no difference.
        writeFile(truncated + compiled, readFile(kKit + compiled).substr(0, 100000));
        setTime(truncated + compiled, 4000000000);
    }

    const std::string source = dir + "/programa.cpp";
    writeFile(source, generated(kProgram, cpp::EncodingLine::Written));
    EXPECT_TRUE(kit::preludeOptions(stale, source).empty());
    EXPECT_FALSE(kit::preludeOptions(refused, source).empty());
    EXPECT_FALSE(kit::preludeOptions(truncated, source).empty());

    std::string expected;
    // The first kit's run becomes the reference, and the run with each other kit must print
    // exactly the same text.
    for (const std::string& kitDir : {kKit, stale, refused, truncated}) {
        const std::string exe = dir + "/programa.exe";
        auto built = runProgram({kitDir + "bcc32.exe", "-e" + exe, source});
        ASSERT_EQ(built.status, 0) << kitDir << "\n" << built.output;
        EXPECT_EQ(built.output, "") << kitDir;
        testsupport::RunOptions input;
        input.input = "3\n";
        auto ran = runProgram({exe}, input);
        EXPECT_EQ(ran.status, 0);
        if (expected.empty()) expected = ran.output;
        EXPECT_EQ(ran.output, expected) << kitDir;
        // The executable is removed so that the next kit cannot pass by leaving the previous build
        // in place.
        std::remove(exe.c_str());
    }
    EXPECT_EQ(expected, "1: 1.5000000000 ab\n2: 2.2500000000 ab\n3: 3.3750000000 ab\n");

    // A program the compiler refuses is refused with its own messages, once,
    // whichever prelude the kit holds; a UTF-8 program has a prelude of its own.
    const std::string wrong = dir + "/mal.cpp";
    // This is valid generated text followed by a function that uses an undeclared name, so only
    // that name can cause an error.
    writeFile(wrong, generated("inicio\n   escriba \"\xC3\xB1\"\nfin\n", cpp::EncodingLine::Written) +
                         "int roto() { return no_declarado; }\n");
    const std::string utf8 = dir + "/utf8.cpp";
    writeFile(utf8, generated("inicio\n   escriba \"\xC3\xB1\"\nfin\n", cpp::EncodingLine::Written));
    for (const std::string& kitDir : {kKit, truncated}) {
        auto refusedBuild = runProgram({kitDir + "bcc32.exe", "-e" + dir + "/mal.exe", wrong});
        EXPECT_EQ(refusedBuild.status, 1) << kitDir;
        // The messages must name no_declarado and must not mention the precompiled header. "error"
        // may appear at most once: the second find starts just past the first match and has to
        // come back empty.
        size_t first = refusedBuild.output.find("no_declarado");
        ASSERT_NE(first, std::string::npos) << kitDir << "\n" << refusedBuild.output;
        EXPECT_EQ(refusedBuild.output.find("precompiled"), std::string::npos) << kitDir << "\n" << refusedBuild.output;
        EXPECT_EQ(refusedBuild.output.find("error", refusedBuild.output.find("error") + 1), std::string::npos)
            << kitDir << "\n" << refusedBuild.output;
        auto built = runProgram({kitDir + "bcc32.exe", "-e" + dir + "/utf8.exe", utf8});
        ASSERT_EQ(built.status, 0) << kitDir << "\n" << built.output;
        EXPECT_EQ(built.output, "") << kitDir;
        // Under LC_ALL=C the program writes the letter as a single byte, not as the two bytes it
        // had in the source.
        EXPECT_EQ(runProgram({"/usr/bin/env", "LC_ALL=C", dir + "/utf8.exe"}).output, "\xF1") << kitDir;
    }
}

#endif

}  // namespace
