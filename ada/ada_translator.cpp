#include "ada/ada_translator.h"

#include "ada/ada_backend.h"
#include "frontend/parser.h"

namespace ada {

void translateProgramFile(std::FILE* source, std::FILE* out, const std::string& programName) {
    frontend::Scanner scanner(source);
    AdaBackend backend(out, programName);
    frontend::Parser parser(scanner, backend);
    parser.translateProgramFile();
}

}  // namespace ada
