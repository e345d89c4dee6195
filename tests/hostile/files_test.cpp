// The tools and the user's files: the source is never written; an output that
// already exists is replaced only once translation starts; pseudoexe's temporary
// C++ file never takes the place of a file it did not make; and a file name may
// hold any byte Linux allows in one.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "hostile_support.h"
#include "support/run_program.h"

namespace {

namespace fs = std::filesystem;
using testsupport::fileExists;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

const std::string kHello = "inicio\n   escriba \"hola\"\n   llamar nueva_linea\nfin\n";
const std::string kBroken = "entero x\ninicio\n   x <- \"texto\"\nfin\n";

struct Tool {
    const char* name;
    std::string path;
    const char* extension;  // of what it writes beside the source
};

std::vector<Tool> translators() {
    std::vector<Tool> tools = {{"pseudocpp", PSEUDOCPP_PATH, ".cpp"}};
#ifdef PSEUDOADA_PATH
    tools.push_back({"pseudoada", PSEUDOADA_PATH, ".adb"});
#endif
    return tools;
}

std::vector<Tool> allTools() {
    std::vector<Tool> tools = translators();
    tools.push_back({"pseudoexe", PSEUDOEXE_PATH, ".exe"});
    return tools;
}

hostile::Run runTool(const Tool& tool, const std::string& dir, const std::vector<std::string>& args) {
    std::vector<std::string> argv = {tool.path};
    argv.insert(argv.end(), args.begin(), args.end());
    return hostile::run(argv, dir, "", {"LANG=C", "PATH=/usr/bin:/bin"}, 300);
}

// What a file is now: its bytes, its inode and when it was last written.
struct FileState {
    std::string content;
    ino_t inode = 0;
    struct timespec modified = {0, 0};

    static FileState of(const std::string& path) {
        FileState s;
        struct stat info;
        if (lstat(path.c_str(), &info) != 0) return s;
        s.content = readFile(path);
        s.inode = info.st_ino;
        s.modified = info.st_mtim;
        return s;
    }
    bool operator==(const FileState& o) const {
        return content == o.content && inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

// The source is read, never written: not on success, not on an error, not when
// its output would be the source itself, read-only or not.
TEST(Files, TheSourceIsNeverWritten) {
    for (const Tool& tool : allTools()) {
        SCOPED_TRACE(tool.name);
        for (const mode_t mode : {0644, 0444}) {
            TempDir dir;
            const std::string itsOwnOutput = std::string("propio") + tool.extension;
            const std::pair<std::string, std::string> sources[] = {
                {"bien.txt", kHello}, {"mal.txt", kBroken}, {itsOwnOutput, kHello}};
            for (const auto& [name, text] : sources) {
                writeFile(dir / name, text);
                chmod((dir / name).c_str(), mode);
                // Nanosecond times can tie with the run; an hour ago they cannot.
                const struct timespec past[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
                utimensat(AT_FDCWD, (dir / name).c_str(), past, 0);
                const FileState before = FileState::of(dir / name);
                hostile::Run r = runTool(tool, dir.path(), {name});
                EXPECT_TRUE(FileState::of(dir / name) == before) << name << ": " << hostile::describe(r);
            }
            // The output is another name of the source.
            writeFile(dir / "enlace.txt", kHello);
            ASSERT_EQ(symlink("enlace.txt", (dir / (std::string("enlace") + tool.extension)).c_str()), 0);
            const FileState before = FileState::of(dir / "enlace.txt");
            hostile::Run r = runTool(tool, dir.path(), {"enlace.txt"});
            EXPECT_EQ(r.exitStatus, 1) << hostile::describe(r);
            EXPECT_TRUE(FileState::of(dir / "enlace.txt") == before);
        }
    }
}

// An output file that is already there stays exactly as it was unless the
// translation starts: a missing source, a folder, or a source that is its own
// output leave it alone. Once translation starts it is replaced (pseudoexe
// removes its executable then, so that a failed build leaves none behind).
TEST(Files, AnExistingOutputIsReplacedOnlyWhenTranslationStarts) {
    for (const Tool& tool : allTools()) {
        SCOPED_TRACE(tool.name);
        const struct {
            const char* what;
            std::string source;  // written as prog.txt; "" for none, "/" for a folder
            bool replaced;
        } cases[] = {
            {"no source", "", false},
            {"the source is a folder", "/", false},
            {"a translation error", kBroken, true},
            {"a program", kHello, true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            TempDir dir;
            const std::string output = dir / (std::string("prog") + tool.extension);
            writeFile(output, "la salida anterior");
            if (c.source == "/") fs::create_directory(dir / "prog.txt");
            else if (!c.source.empty()) writeFile(dir / "prog.txt", c.source);
            hostile::Run r = runTool(tool, dir.path(), {"prog.txt"});
            if (c.replaced) {
                EXPECT_NE(readFile(output), "la salida anterior") << hostile::describe(r);
            } else {
                EXPECT_EQ(readFile(output), "la salida anterior") << hostile::describe(r);
            }
        }
    }
}

// The output path is a link, symbolic or hard, to a file of the user's: the link
// is replaced by the output, exactly the text a run in a clean directory writes
// (the partial text of a translation error included), and the file it named stays
// as it was. pseudoexe's executable the same (a failed build removes the link).
TEST(Files, ALinkAtTheOutputIsReplacedNeverWrittenThrough) {
    for (const Tool& tool : allTools()) {
        SCOPED_TRACE(tool.name);
        const bool isExe = std::string(tool.name) == "pseudoexe";
        const std::string output = std::string("prog") + tool.extension;
        for (const std::string& source : {kHello, kBroken}) {
            TempDir clean;
            writeFile(clean / "prog.txt", source);
            const hostile::Run expected = runTool(tool, clean.path(), {"prog.txt"});
            const bool written = fileExists(clean / output);
            for (const char* link : {"symbolic", "hard", "dangling"}) {
                SCOPED_TRACE(link);
                TempDir dir;
                writeFile(dir / "prog.txt", source);
                writeFile(dir / "ajeno.txt", "un archivo del usuario");
                const std::string kind = link;
                const int made = kind == "symbolic" ? symlink("ajeno.txt", (dir / output).c_str())
                                 : kind == "hard"   ? ::link((dir / "ajeno.txt").c_str(), (dir / output).c_str())
                                                    : symlink("no_existe/x", (dir / output).c_str());
                ASSERT_EQ(made, 0);
                const FileState before = FileState::of(dir / "ajeno.txt");
                hostile::Run r = runTool(tool, dir.path(), {"prog.txt"});
                EXPECT_EQ(r.out, expected.out);
                EXPECT_EQ(r.exitStatus, expected.exitStatus);
                EXPECT_TRUE(FileState::of(dir / "ajeno.txt") == before) << hostile::describe(r);
                EXPECT_FALSE(fileExists(dir / "no_existe"));
                struct stat info;
                if (written) {
                    ASSERT_EQ(lstat((dir / output).c_str(), &info), 0);
                    EXPECT_TRUE(S_ISREG(info.st_mode));
                    EXPECT_EQ(info.st_nlink, 1u);
                    if (!isExe) {
                        EXPECT_EQ(readFile(dir / output), readFile(clean / output));
                    }
                } else {
                    // No executable was made: the earlier one at its path (here the link)
                    // is gone, so it cannot pass for the new one; what it named is untouched.
                    EXPECT_NE(lstat((dir / output).c_str(), &info), 0);
                }
                for (const auto& entry : fs::directory_iterator(dir.path()))
                    EXPECT_EQ(entry.path().filename().string().rfind(".pseudo", 0), std::string::npos)
                        << entry.path();
            }
        }
    }
}

// Names of pseudoexe's temporary files in `dir`.
std::set<std::string> temporaries(const std::string& dir) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("xemo_997373", 0) == 0) found.insert(name);
    }
    return found;
}

// The user may have files named like pseudoexe's temporaries: runs, failed or
// not, take a new name, remove only the file they made and leave no other.
TEST(Files, PseudoexeTemporariesNeverTakeTheUsersFiles) {
    const Tool exe{"pseudoexe", PSEUDOEXE_PATH, ".exe"};
    TempDir dir;
    const std::set<std::string> users = {"xemo_997373.cpp", "xemo_997373_.cpp", "xemo_997373_abcdef.cpp"};
    for (const std::string& name : users) writeFile(dir / name, "del usuario");
    writeFile(dir / "mal.txt", kBroken);
    writeFile(dir / "bien.txt", kHello);

    EXPECT_EQ(runTool(exe, dir.path(), {"mal.txt"}).exitStatus, 1);
    EXPECT_EQ(temporaries(dir.path()), users);
    hostile::Run built = runTool(exe, dir.path(), {"bien.txt"});
    EXPECT_EQ(built.out, "Ejecutable generado con exito\n") << hostile::describe(built);
    EXPECT_EQ(temporaries(dir.path()), users);
    for (const std::string& name : users) EXPECT_EQ(readFile(dir / name), "del usuario") << name;
}

// A source that never ends (a link to /dev/zero) or is longer than 64 MB stops
// every tool at once with the same line, and pseudoexe leaves no temporary
// file; a file of exactly 64 MB is read (its zero bytes are its first error), and
// the bytes after a Ctrl+Z are never read at all.
TEST(Files, ASourceTooLargeIsRefusedBeforeItIsRead) {
    const std::string tooLarge = "Error: 108, Linea=0, Archivo fuente demasiado grande: mas de 64 MB";
    const off_t limit = off_t{64} << 20;
    TempDir dir;
    ASSERT_EQ(symlink("/dev/zero", (dir / "cero.txt").c_str()), 0);
    auto sparse = [&](const char* name, const std::string& start, off_t size) {
        writeFile(dir / name, start);
        ASSERT_EQ(truncate((dir / name).c_str(), size), 0);
    };
    sparse("grande.txt", kHello, limit + 1);
    sparse("justo.txt", "", limit);
    // A program, Ctrl+Z, and then more than the limit.
    sparse("cortado.txt", kHello + "\x1a", limit * 2);
    for (const Tool& tool : allTools()) {
        for (const char* name : {"cero.txt", "grande.txt"}) {
            hostile::Run r = runTool(tool, dir.path(), {name});
            EXPECT_EQ(r.exitStatus, 1) << tool.name << " " << name << ": " << hostile::describe(r);
            EXPECT_EQ(r.out, tooLarge) << tool.name << " " << name;
        }
        hostile::Run atLimit = runTool(tool, dir.path(), {"justo.txt"});
        EXPECT_EQ(atLimit.exitStatus, 1) << tool.name;
        EXPECT_EQ(atLimit.out.find("Error: 108"), std::string::npos) << tool.name << ": " << atLimit.out;
        hostile::Run cut = runTool(tool, dir.path(), {"cortado.txt"});
        EXPECT_EQ(cut.exitStatus, 0) << tool.name << ": " << hostile::describe(cut);
        EXPECT_TRUE(temporaries(dir.path()).empty()) << tool.name;
    }
}

// Every byte but '/' and the zero byte may stand in a file name. Two names hold
// them all (a name has room for 255 bytes); the others are the ones most likely
// to be taken for something else: an option, a response file, a format, a line end.
std::vector<std::pair<std::string, std::string>> strangeNames() {
    std::string low, high;
    for (int c = 1; c < 128; ++c)
        if (c != '/' && c != '.') low += static_cast<char>(c);
    for (int c = 128; c < 256; ++c) high += static_cast<char>(c);
    return {
        {low + ".txt", low},
        {high + ".txt", high},
        {"-e.txt", "-e"},
        {"@respuesta.txt", "@respuesta"},
        {"%s%n%x.txt", "%s%n%x"},
        {"linea\nnueva.txt", "linea\nnueva"},
        {"$(touch inyectado).txt", "$(touch inyectado)"},
        {"sin_extension", "sin_extension"},
        {"..txt", "."},
        {"a.b.c", "a.b"},
        {std::string(250, 'n') + ".txt", std::string(250, 'n')},
    };
}

TEST(Files, NamesWithAnyBytesTranslate) {
    for (const Tool& tool : translators()) {
        SCOPED_TRACE(tool.name);
        for (const auto& [name, base] : strangeNames()) {
            SCOPED_TRACE(name);
            TempDir dir;
            writeFile(dir / name, kHello);
            hostile::Run r = runTool(tool, dir.path(), {name});
            EXPECT_EQ(r.exitStatus, 0) << r.out << hostile::describe(r);
            const std::string output = base + tool.extension;
            if (std::string(tool.name) == "pseudocpp") {
                EXPECT_EQ(r.out, "Archivo " + output + " ha sido generado con exito");
            }
            EXPECT_TRUE(fileExists(dir / output));
            EXPECT_EQ(readFile(dir / name), kHello);
            EXPECT_FALSE(fileExists(dir / "inyectado"));
        }
    }
}

TEST(Files, NamesWithAnyBytesBuildAndRun) {
    const Tool exe{"pseudoexe", PSEUDOEXE_PATH, ".exe"};
    for (const auto& [name, base] : strangeNames()) {
        SCOPED_TRACE(name);
        TempDir dir;
        writeFile(dir / name, kHello);
        hostile::Run r = runTool(exe, dir.path(), {name});
        EXPECT_EQ(r.out, "Ejecutable generado con exito\n") << hostile::describe(r);
        hostile::Run ran = hostile::run({dir / (base + ".exe")}, dir.path());
        EXPECT_EQ(ran.out, "hola\n") << hostile::describe(ran);
        EXPECT_EQ(readFile(dir / name), kHello);
        EXPECT_FALSE(fileExists(dir / "inyectado"));
        EXPECT_TRUE(temporaries(dir.path()).empty());
    }
}

}  // namespace
