#include "ada/ada_translator.h"

#include "ada/ada_backend.h"
#include "frontend/parser.h"
#include "platform/encoding.h"

namespace ada {

void translateProgramFile(std::FILE* source, std::FILE* out, const std::string& programName) {
    frontend::Scanner scanner(source);
    // The Ada file is written in the source's encoding (see AdaBackend).
    const platform::SourceEncoding encoding = scanner.sourceEncoding();
    platform::EncodedOutput output(out, encoding);
    AdaBackend backend(output.file(), programName, encoding);
    frontend::Parser parser(scanner, backend);
    parser.translateProgramFile();
}

}  // namespace ada
