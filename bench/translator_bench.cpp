// Measures the translators on generated programs of growing size: wall time,
// lines per second and peak memory of one run each, in a child process.
//
//   translator_bench <translator> [lines...]     (default 10000 100000 1000000)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A program of about `lines` lines: declarations, subprograms with calls, and a
// main block of assignments, expressions and nested control statements.
std::string generateProgram(long lines) {
    std::string p;
    p.reserve(static_cast<size_t>(lines) * 32);
    p += "registro Punto\n\tentero px, py\n\treal peso\n\tcadena[20] nombre\nfin registro\n";
    p += "tipo Tabla es arreglo[100] de entero\n";
    long vars = lines / 20 + 1;
    for (long i = 0; i < vars; ++i) p += "entero v" + std::to_string(i) + ", w" + std::to_string(i) + "\n";
    p += "real r\ncadena[40] s, t\nbooleano b\nTabla tab\nPunto pt\n";
    long subs = lines / 200 + 1;
    for (long i = 0; i < subs; ++i) {
        std::string n = std::to_string(i);
        p += "funcion f" + n + "(entero a, var entero c): entero\nentero k\ninicio\n";
        p += "\tk <- a * 2 + c mod 7\n\tsi k > 10 entonces\n\t\tk <- k div 2\n\tfin si\n\tretorne k\nfin\n\n";
    }
    p += "inicio\n";
    long used = static_cast<long>(vars + subs * 10 + 10);
    long i = 0;
    while (used < lines) {
        std::string a = "v" + std::to_string(i % vars), b = "w" + std::to_string((i * 7) % vars);
        switch (i % 6) {
        case 0:
            p += "\t" + a + " <- (" + b + " + 3) * 2 - " + a + " div 4\n";
            used += 1;
            break;
        case 1:
            p += "\tsi (" + a + " > " + b + ") y b entonces\n\t\tmientras " + a + " < 100 haga\n\t\t\t" + a + " <- " + a +
                 " + 1\n\t\tfin mientras\n\tsino\n\t\tr <- r / 2.5 + " + b + "\n\tfin si\n";
            used += 7;
            break;
        case 2:
            p += "\tpara " + a + " <- 1 hasta 10 haga\n\t\ttab[" + a + "] <- f" + std::to_string(i % subs) + "(" + a +
                 ", " + b + ")\n\tfin para\n";
            used += 3;
            break;
        case 3:
            p += "\ts <- \"texto \" + t\n\tb <- (s <> t) o (" + a + " = 0)\n";
            used += 2;
            break;
        case 4:
            p += "\tcaso " + a + "\n\t\t1, 2: pt.px <- " + b + "\n\t\t3 -> 9: pt.py <- 2 ^ 3\n\t\tsino: escriba " + a +
                 ", \" \", r\n\tfin caso\n";
            used += 5;
            break;
        default:
            p += "\trepita\n\t\t" + b + " <- " + b + " - 1\n\thasta " + b + " <= 0\n";
            used += 3;
            break;
        }
        ++i;
    }
    p += "fin\n";
    return p;
}

struct Run {
    double seconds = 0;
    long peakKiB = 0;
    int status = -1;
};

Run runTranslator(const std::string& translator, const std::string& source) {
    Run run;
    auto start = std::chrono::steady_clock::now();
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        execl(translator.c_str(), translator.c_str(), source.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <traductor> [lineas...]\n", argv[0]);
        return 2;
    }
    std::string translator = argv[1];
    std::vector<long> sizes;
    for (int i = 2; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
    if (sizes.empty()) sizes = {10000, 100000, 1000000};

    char dir[] = "/tmp/pseudobenchXXXXXX";
    if (mkdtemp(dir) == nullptr) return 2;
    std::printf("%-10s %10s %12s %14s %12s\n", "lines", "seconds", "lines/s", "peak KiB", "status");
    for (long lines : sizes) {
        std::string path = std::string(dir) + "/bench" + std::to_string(lines) + ".txt";
        std::string program = generateProgram(lines);
        long actual = 0;
        for (char c : program) actual += c == '\n';
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(program.data(), 1, program.size(), f);
        std::fclose(f);
        Run run = runTranslator(translator, path);
        std::printf("%-10ld %10.3f %12.0f %14ld %12d\n", actual, run.seconds, actual / run.seconds, run.peakKiB,
                    run.status);
        if (run.status != 0 || std::getenv("BENCH_KEEP")) std::printf("(%s left for inspection)\n", path.c_str()); else std::remove(path.c_str());
        std::string out = path.substr(0, path.size() - 4);
        std::remove((out + ".cpp").c_str());
        std::remove((out + ".adb").c_str());
    }

    return 0;
}
