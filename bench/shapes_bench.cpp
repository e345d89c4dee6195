// Measures the translators on programs of one shape each, at growing sizes, to
// show that the time grows with the size of the program and no faster: each
// shape stresses one construct (a long expression, a long chain of calls, deep
// nesting...). For every size it prints the source size, the seconds and the
// peak memory of one translation, done in a child process, and the ratio of the
// time to that of the size before: about 2 when the size doubles and the
// translation is linear, 4 when it is quadratic.
//
//   shapes_bench [--tool cpp|exe|ada]... [--scale N] [--limit seconds] [shape...]
//
// The tools: "cpp" the translation pseudocpp writes, "exe" the one pseudoexe
// compiles (with the run-time checks), "ada" pseudoada's (all three by default).
// --scale multiplies every size (default 1); a translation that runs longer
// than --limit seconds (default 60) is stopped and the shape's larger sizes are
// skipped.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ada/ada_translator.h"
#include "cpp/cpp_translator.h"
#include "frontend/diagnostics.h"

namespace {

std::string num(long i) { return std::to_string(i); }

// One statement of `terms` operands joined by `op` in one expression, assigned
// to `a` of type `type`, which starts as `first`.
std::string longExpression(long terms, const std::string& term, const std::string& op,
                           const std::string& type = "entero", const std::string& first = "1") {
    std::string p = type + " a\ninicio\n\ta <- " + first + "\n\ta <- " + term;
    for (long i = 1; i < terms; ++i) p += op + term;
    return p + "\n\tescriba a\nfin\n";
}

// n procedures, each naming a program variable of its own and calling the one
// before it: the last one names, through its callees, all n variables.
std::string callChain(long n) {
    std::string p;
    for (long i = 0; i < n; ++i) p += "entero g" + num(i) + "\n";
    for (long i = 0; i < n; ++i) {
        p += "procedimiento p" + num(i) + "(entero x)\ninicio\n\tg" + num(i) + " <- x\n";
        if (i > 0) p += "\tllamar p" + num(i - 1) + "(g" + num(i) + ")\n";
        p += "fin\n";
    }
    return p + "inicio\n\tllamar p" + num(n - 1) + "(1)\nfin\n";
}

// One procedure naming n program variables, called n times by another
// procedure and n times by the main block, with a variable argument.
std::string manyCallsOfWideSubprogram(long n) {
    std::string p;
    for (long i = 0; i < n; ++i) p += "entero g" + num(i) + "\n";
    p += "procedimiento ancho(var entero x)\ninicio\n";
    for (long i = 0; i < n; ++i) p += "\tg" + num(i) + " <- x\n";
    p += "fin\nprocedimiento llama\ninicio\n";
    for (long i = 0; i < n; ++i) p += "\tllamar ancho(g" + num(i) + ")\n";
    p += "fin\ninicio\n";
    for (long i = 0; i < n; ++i) p += "\tllamar ancho(g" + num(i) + ")\n";
    return p + "\tllamar llama\nfin\n";
}

// A procedure of n var parameters, each assigned in its body, and one call.
std::string varParameters(long n) {
    std::string p = "entero v\nprocedimiento p(";
    for (long i = 0; i < n; ++i) p += (i ? ", var entero a" : "var entero a") + num(i);
    p += ")\ninicio\n";
    for (long i = 0; i < n; ++i) p += "\ta" + num(i) + " <- " + num(i) + "\n";
    p += "fin\ninicio\n\tllamar p(";
    for (long i = 0; i < n; ++i) p += i ? ", v" : "v";
    // Each argument is the same variable: allowed for procedures.
    return p + ")\nfin\n";
}

// One statement adding n calls of a funcion, each given another variable for
// its var parameter.
std::string functionCallsOnVarArguments(long n) {
    std::string p;
    for (long i = 0; i < n; ++i) p += "entero v" + num(i) + "\n";
    p += "entero a\nfuncion f(var entero x): entero\ninicio\n\tx <- x + 1\n\tretorne x\nfin\ninicio\n\ta <- f(v0)";
    for (long i = 1; i < n; ++i) p += " + f(v" + num(i) + ")";
    return p + "\n\tescriba a\nfin\n";
}

// n statements inside `depth` nested si, indented as a learner would.
std::string nestedSi(long depth, long statements) {
    std::string p = "entero a\ninicio\n";
    for (long d = 1; d <= depth; ++d) p += std::string(static_cast<size_t>(d), '\t') + "si a < " + num(d) + " entonces\n";
    std::string tabs(static_cast<size_t>(depth + 1), '\t');
    for (long i = 0; i < statements; ++i) p += tabs + "a <- a + " + num(i) + "\n";
    for (long d = depth; d >= 1; --d) p += std::string(static_cast<size_t>(d), '\t') + "fin si\n";
    return p + "fin\n";
}

// A caso of n labels.
std::string longCaso(long n) {
    std::string p = "entero a\ninicio\n\tlea a\n\tcaso a\n";
    for (long i = 0; i < n; ++i) p += "\t\t" + num(i) + ": a <- " + num(i) + " * 2\n";
    return p + "\tsino:\n\t\ta <- 0\n\tfin caso\n\tescriba a\nfin\n";
}

// A registro of n fields, each assigned.
std::string manyFields(long n) {
    std::string p = "registro R\n";
    for (long i = 0; i < n; ++i) p += "\tentero c" + num(i) + "\n";
    p += "fin registro\nR r\ninicio\n";
    for (long i = 0; i < n; ++i) p += "\tr.c" + num(i) + " <- " + num(i) + "\n";
    return p + "fin\n";
}

// One escriba of n values.
std::string longEscriba(long n) {
    std::string p = "entero a\ninicio\n\ta <- 1\n\tescriba a";
    for (long i = 1; i < n; ++i) p += i % 2 ? ", \"x\"" : ", a";
    return p + "\nfin\n";
}

// One cadena made of n pieces, variables and literals in turn.
std::string longConcatenation(long n) {
    std::string p = "cadena[80] s\ninicio\n\ts <- \"a\"\n\ts <- s";
    for (long i = 1; i < n; ++i) p += i % 2 ? " + \"b\"" : " + s";
    return p + "\n\tescriba s\nfin\n";
}

// n statements, each an expression in parentheses nested `depth` deep.
std::string deepParentheses(long depth, long statements) {
    std::string open(static_cast<size_t>(depth), '('), close(static_cast<size_t>(depth), ')');
    std::string p = "entero a\ninicio\n";
    for (long i = 0; i < statements; ++i) p += "\ta <- " + open + "a + 1" + close + "\n";
    return p + "fin\n";
}

// A straight program of n statements mixing the common constructs.
std::string plainStatements(long n) {
    std::string p = "entero a, b\nreal x\ninicio\n";
    for (long i = 0; i < n; ++i) {
        switch (i % 4) {
        case 0: p += "\ta <- a * 3 + b div 2 - a mod 5\n"; break;
        case 1: p += "\tx <- x / 2 + a\n"; break;
        case 2: p += "\tsi a > b entonces\n\t\tb <- b + 1\n\tfin si\n"; break;
        default: p += "\tescriba a, \" \", x\n"; break;
        }
    }
    return p + "fin\n";
}

struct Shape {
    const char* name;
    const char* what;
    std::vector<long> sizes;
    std::function<std::string(long)> generate;
};

std::vector<Shape> shapes() {
    return {
        {"cadena_llamadas", "n procedimientos, cada uno llama al anterior", {2000, 4000, 8000}, callChain},
        {"llamadas_anchas", "n llamadas a un procedimiento que nombra n globales", {1000, 2000, 4000},
         manyCallsOfWideSubprogram},
        {"parametros_var", "n parametros var", {8000, 16000, 32000}, varParameters},
        {"funciones_var", "n llamadas a una funcion con argumento var en una sentencia", {4000, 8000, 16000},
         functionCallsOnVarArguments},
        {"suma_mod", "a mod 3 + ... en una expresion (n terminos)", {2000, 4000, 8000},
         [](long n) { return longExpression(n, "a mod 3", " + "); }},
        {"suma", "a + a + ... (n terminos)", {40000, 80000, 160000},
         [](long n) { return longExpression(n, "a", " + "); }},
        {"producto_div", "a div 2 * a ... (n terminos)", {20000, 40000, 80000},
         [](long n) { return longExpression(n, "a div 2", " * "); }},
        {"cociente", "a / a / ... en reales (n terminos)", {40000, 80000, 160000},
         [](long n) { return longExpression(n, "a", " / ", "real", "1.5"); }},
        {"logica", "a y a o ... en booleanos (n terminos)", {40000, 80000, 160000},
         [](long n) { return longExpression(n, "(a y no a)", " o ", "booleano", "verdadero"); }},
        {"si_anidados", "2000 sentencias dentro de n si anidados", {100, 200, 398},
         [](long n) { return nestedSi(n, 2000); }},
        {"caso_largo", "caso de n etiquetas", {20000, 40000, 80000}, longCaso},
        {"campos", "registro de n campos", {10000, 20000, 40000}, manyFields},
        {"escriba_largo", "escriba de n valores", {20000, 40000, 80000}, longEscriba},
        {"concatenacion", "cadena de n piezas", {20000, 40000, 80000}, longConcatenation},
        {"parentesis", "n sentencias con 300 parentesis anidados", {1000, 2000, 4000},
         [](long n) { return deepParentheses(300, n); }},
        {"sentencias", "n sentencias sencillas", {100000, 200000, 400000}, plainStatements},
    };
}

struct Run {
    double seconds = 0;
    long peakKiB = 0;
    int status = -1;  // -2: stopped at the time limit
};

// Translates `path` with `tool` in a child process.
Run translate(const std::string& tool, const std::string& path, double limit) {
    Run run;
    std::fflush(stdout);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        alarm(static_cast<unsigned>(limit) + 1);
        std::FILE* source = std::fopen(path.c_str(), "rb");
        std::FILE* out = std::fopen("/dev/null", "wb");
        if (source == nullptr || out == nullptr) _exit(126);
        try {
            if (tool == "ada") ada::translateProgramFile(source, out, "prog");
            else
                cpp::translateProgramFile(source, out, tool == "exe" ? cpp::ProgramHead::WithoutTimeInclude
                                                                     : cpp::ProgramHead::Standard,
                                          tool == "exe" ? cpp::Checks::RunTime : cpp::Checks::None);
        } catch (const frontend::TranslationError& error) {
            std::fprintf(stderr, "%s\n", frontend::errorLine(error).c_str());
            _exit(1);
        }
        std::fflush(out);
        _exit(0);
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) run.status = -2;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> tools, chosen;
    double scale = 1, limit = 60;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--tool" && i + 1 < argc) tools.push_back(argv[++i]);
        else if (arg == "--scale" && i + 1 < argc) scale = std::atof(argv[++i]);
        else if (arg == "--limit" && i + 1 < argc) limit = std::atof(argv[++i]);
        else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "uso: %s [--tool cpp|exe|ada]... [--scale N] [--limit segundos] [forma...]\n",
                         argv[0]);
            return 2;
        } else chosen.push_back(arg);
    }
    if (tools.empty()) tools = {"cpp", "exe", "ada"};

    char dir[] = "/tmp/pseudoshapesXXXXXX";
    if (mkdtemp(dir) == nullptr) return 2;
    std::printf("%-16s %-4s %8s %10s %9s %6s %10s %s\n", "forma", "trad", "n", "bytes", "segundos", "razon",
                "KiB", "estado");
    for (const Shape& shape : shapes()) {
        bool wanted = chosen.empty();
        for (const std::string& c : chosen) wanted |= c == shape.name;
        if (!wanted) continue;
        std::printf("# %s: %s\n", shape.name, shape.what);
        for (const std::string& tool : tools) {
            double before = 0;
            for (long size : shape.sizes) {
                long n = static_cast<long>(static_cast<double>(size) * scale);
                if (std::strcmp(shape.name, "si_anidados") == 0) n = size;  // the depth has a limit of its own
                std::string path = std::string(dir) + "/" + shape.name + ".txt";
                std::string program = shape.generate(n);
                std::FILE* f = std::fopen(path.c_str(), "wb");
                std::fwrite(program.data(), 1, program.size(), f);
                std::fclose(f);
                Run run = translate(tool, path, limit);
                std::remove(path.c_str());
                char ratio[16] = "";
                if (before > 0 && run.status >= 0) std::snprintf(ratio, sizeof ratio, "%.1f", run.seconds / before);
                const char* state = run.status == -2 ? "limite" : run.status == 0 ? "ok" : "error";
                std::printf("%-16s %-4s %8ld %10zu %9.3f %6s %10ld %s\n", shape.name, tool.c_str(), n,
                            program.size(), run.seconds, ratio, run.peakKiB, state);
                if (run.status != 0) break;
                // Ratios of very short runs say little about the growth.
                before = run.seconds;
            }
        }
    }
    rmdir(dir);
    return 0;
}
