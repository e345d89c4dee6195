// Every source name against GNAT's library and the kit: a program named like
// any file of the installed GNAT's library (its adainclude directory), like a
// top-level unit of that library (text_io, calendar, direct_io...) or like a
// file of the kit (pantalla, pseudo-consola...) is translated by pseudoada and
// built with the README's gnatmake command, then run.
//
//   ada_library_names_check --pseudoada P --gnatmake G --gnatls L --kit DIR --kit-source DIR
//
// The programs that build are built together in one folder, as a learner keeps
// them. Two kinds of name cannot build, and gnatmake must say so rather than
// end without a program: the names GNAT keeps for its own library's files
// (ada, system, interfac and those starting with a-, i- or s-), and the names
// of the kit's bodies (pseudo-consola...) for a program that uses that unit of
// the kit: every program here uses them all. Names whose files GNAT has under a
// "g-" prefix are compiled and bound, not linked (linking does not depend on the
// name); the others are linked and run.

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

using testsupport::RunResult;
using testsupport::TempDir;

// Every kit unit in one program: the console, the screen, both kinds of file, y and a power.
const char* const kProgram =
    "tipo Texto es archivo secuencial\n"
    "tipo Datos es archivo de entero\n"
    "Texto t\n"
    "Datos d\n"
    "entero n\n"
    "inicio\n"
    "   lea n\n"
    "   llamar limpiar_pantalla\n"
    "   abrir \"n.txt\" como t para escritura\n"
    "   escribir t, n\n"
    "   cerrar t\n"
    "   abrir \"n.dat\" como d para escritura\n"
    "   escribir d, n\n"
    "   cerrar d\n"
    "   escriba n y 6, \" \", 2 ^ n\n"
    "   llamar nueva_linea\n"
    "fin\n";
const char* const kInput = "5\n";
const char* const kOutput = "4 32\n";

std::vector<std::string> environment() {
    const char* path = std::getenv("PATH");
    return {std::string("PATH=") + (path ? path : "/usr/bin:/bin"), "LANG=C"};
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> files;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') files.push_back(e->d_name);
        closedir(d);
    }
    return files;
}

std::string adainclude(const std::string& gnatls) {
    RunResult r = testsupport::runProgram(gnatls, {"-v"}, environment(), "");
    size_t end = r.out.find("adainclude");
    size_t start = r.out.rfind('\n', end);
    if (end == std::string::npos || start == std::string::npos) return "";
    std::string dir = r.out.substr(start + 1, end + 10 - start - 1);
    dir.erase(0, dir.find_first_not_of(" \t"));
    return dir;
}

// The name of the unit a top-level file of the library declares, lower case.
std::string unitName(const std::string& path) {
    static const std::regex unit(R"((^|\n)\s*(private\s+|generic\s+)?(package|procedure|function)\s+(body\s+)?([A-Za-z][\w.]*))",
                                 std::regex::icase);
    std::string text = std::regex_replace(testsupport::readFile(path), std::regex("--[^\n]*"), "");
    std::smatch m;
    return std::regex_search(text, m, unit) ? lower(m[5].str()) : "";
}

bool refusedByGnat(const std::string& name) {
    static const std::set<std::string> own = {"ada", "interfac", "system"};
    return own.count(name) || name.rfind("a-", 0) == 0 || name.rfind("i-", 0) == 0 || name.rfind("s-", 0) == 0;
}

struct Failure {
    std::string name, what;
};

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> opt;
    for (int i = 1; i + 1 < argc; i += 2) opt[argv[i]] = argv[i + 1];
    const std::string gnatmake = opt["--gnatmake"], kit = opt["--kit"];
    const std::vector<std::string> env = environment();

    // The names: every file of GNAT's library by its name without extensions,
    // the top-level units by their own names, and the kit's files.
    std::string library = adainclude(opt["--gnatls"]);
    std::set<std::string> names, kitBodies;
    for (const std::string& file : filesIn(library)) {
        std::string base = lower(file.substr(0, file.find('.')));
        names.insert(base);
        if (base.find('-') == std::string::npos) {
            std::string unit = unitName(library + "/" + file);
            if (!unit.empty() && unit.find('.') == std::string::npos) names.insert(unit);
        }
    }
    for (const std::string& file : filesIn(opt["--kit-source"])) {
        std::string base = file.substr(0, file.find('.'));
        names.insert(base);
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".adb") == 0) kitBodies.insert(base);
    }
    if (names.size() < 100 || !names.count("text_io") || !names.count("pantalla")) {
        std::fprintf(stderr, "the names of GNAT's library were not found (%s)\n", library.c_str());
        return 1;
    }

    std::vector<Failure> failures;
    auto translate = [&](const std::string& dir, const std::string& name) {
        testsupport::writeFile(dir + "/" + name + ".txt", kProgram);
        RunResult r = testsupport::runProgram(opt["--pseudoada"], {name + ".txt"}, env, dir);
        if (r.out != "Archivo " + name + ".adb ha sido generado con exito\n") failures.push_back({name, "pseudoada: " + r.out});
        return r.exitStatus == 0;
    };
    auto build = [&](const std::string& dir, const std::string& name, bool link) {
        std::vector<std::string> args = {"-q", "-eI1", "-o", name, "-I" + kit, name + ".adb"};
        if (!link) args.insert(args.begin(), {"-c", "-b"});
        return testsupport::runProgram(gnatmake, args, env, dir);
    };

    TempDir together;
    size_t built = 0, refused = 0;
    for (const std::string& name : names) {
        bool kitBody = kitBodies.count(name) != 0;
        if (refusedByGnat(name) || kitBody) {
            // Each on its own: such a file would also stop the other programs of its folder.
            TempDir alone;
            if (!translate(alone.path(), name)) continue;
            RunResult r = build(alone.path(), name, true);
            ++refused;
            if (r.exitStatus == 0)
                failures.push_back({name, "gnatmake ended with success for a name it cannot build"});
            else if (!kitBody && (r.out + r.err).find("not allowed to compile") == std::string::npos)
                failures.push_back({name, "gnatmake refused it otherwise than expected:\n" + r.out + r.err});
            continue;
        }
        if (!translate(together.path(), name)) continue;
        bool link = name.rfind("g-", 0) != 0;
        RunResult r = build(together.path(), name, link);
        ++built;
        if (r.exitStatus != 0) {
            failures.push_back({name, "gnatmake:\n" + r.out + r.err});
            continue;
        }
        if (!link) continue;
        RunResult run = testsupport::runProgram(together / name, {}, env, together.path(), kInput);
        if (run.out != kOutput) failures.push_back({name, "the program wrote: " + run.out + run.err});
    }

    for (const Failure& f : failures) std::fprintf(stderr, "%s: %s\n", f.name.c_str(), f.what.c_str());
    std::printf("%zu names built, %zu refused as names of GNAT's or the kit's files, %zu failures\n", built,
                refused, failures.size());
    return failures.empty() ? 0 : 1;
}
