#pragma once
// The run of a translator program: one argument, the files beside the source,
// the translation, and the messages of success and failure.

#include <cstdio>
#include <functional>
#include <string>

namespace frontend {

struct ProgramDescription {
    const char* name;             // for the usage line
    const char* extension;        // of the output file: ".cpp", ".adb"
    const char* successEnd;       // what follows the output path in the success message
};

// Translates argv[1] with `translate(source, output, sourcePath)` and returns the
// exit status: 0 with the output file written, 1 with one message printed.
int runTranslatorProgram(int argc, char** argv, const ProgramDescription& program,
                         const std::function<void(std::FILE*, std::FILE*, const std::string&)>& translate);

}  // namespace frontend
