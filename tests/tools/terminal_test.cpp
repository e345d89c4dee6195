// The tools' messages on a terminal and through a pipe. Through a pipe (or into
// a file) each message is exactly its bytes, the error line and pseudocpp's
// success line without a line end; on a terminal every message ends its line,
// once, so the prompt that follows starts a line of its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process.h"

namespace {

using testsupport::RunOptions;
using testsupport::runProgram;
using testsupport::runProgramOnTerminal;

struct Case {
    const char* tool;
    const char* path;
    const char* source;  // prog.txt; none: no source file
    int status;
    const char* piped;     // standard output through a pipe
    const char* terminal;  // what the terminal shows (it writes a line end as CR LF)
};

const char kWrong[] = "inicio\nzz <- 1\nfin\n";
const char kRight[] = "inicio\nescriba 1\nfin\n";
const char kErrorLine[] = "Error: 22, Linea=1, Variable zz no ha sido declarada";

const Case kCases[] = {
    {"pseudocpp", PSEUDOCPP_PATH, kWrong, 1, kErrorLine, "Error: 22, Linea=1, Variable zz no ha sido declarada\r\n"},
    {"pseudoexe", PSEUDOEXE_PATH, kWrong, 1, kErrorLine, "Error: 22, Linea=1, Variable zz no ha sido declarada\r\n"},
    {"pseudoada", PSEUDOADA_PATH, kWrong, 1, kErrorLine, "Error: 22, Linea=1, Variable zz no ha sido declarada\r\n"},
    {"pseudocpp", PSEUDOCPP_PATH, kRight, 0, "Archivo prog.cpp ha sido generado con exito",
     "Archivo prog.cpp ha sido generado con exito\r\n"},
    // The messages that end their line keep their one line end.
    {"pseudoexe", PSEUDOEXE_PATH, kRight, 0, "Ejecutable generado con exito\n", "Ejecutable generado con exito\r\n"},
    {"pseudoada", PSEUDOADA_PATH, kRight, 0, "Archivo prog.adb ha sido generado con exito\n",
     "Archivo prog.adb ha sido generado con exito\r\n"},
    {"pseudocpp", PSEUDOCPP_PATH, nullptr, 1, "Error: No se pudo abrir el archivo de entrada\n",
     "Error: No se pudo abrir el archivo de entrada\r\n"},
    {"pseudoexe", PSEUDOEXE_PATH, nullptr, 1, "Error: No se pudo abrir el archivo de entrada\n",
     "Error: No se pudo abrir el archivo de entrada\r\n"},
    {"pseudoada", PSEUDOADA_PATH, nullptr, 1, "Error: No se pudo abrir el archivo de entrada\n",
     "Error: No se pudo abrir el archivo de entrada\r\n"},
};

TEST(Messages, EndTheirLineOnATerminalAndStayTheirBytesThroughAPipe) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.tool) + (c.source ? std::string(" ") + c.source : " (no source)"));
        std::string dir = testsupport::makeTempDir("mensajes");
        if (c.source != nullptr) testsupport::writeFile(dir + "/prog.txt", c.source);
        auto piped = runProgram({c.path, "prog.txt"}, RunOptions{"", dir, false});
        EXPECT_EQ(piped.status, c.status);
        EXPECT_EQ(piped.output, c.piped);
        auto shown = runProgramOnTerminal({c.path, "prog.txt"}, {}, "?", dir);
        EXPECT_EQ(shown.status, c.status);
        EXPECT_EQ(shown.output, c.terminal);
        testsupport::removeTempDir(dir);
    }
}

}  // namespace
