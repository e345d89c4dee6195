#pragma once
// What every translator program does before it translates: open the source,
// derive the output path beside it and create the output file. Failures print
// their one Spanish line; the source is never the output. The output is written
// to a new file beside it that takes its place when the files are closed, so a
// link at the output path is replaced, never written through.

#include <cstdio>
#include <string>

namespace platform {

struct TranslationFiles {
    std::FILE* source = nullptr;
    std::FILE* output = nullptr;
    std::string outputPath;
    std::string temporaryPath;  // where `output` is written; empty when it is written at outputPath
    int watched = -1;           // temporaryPath, removed should a signal end the tool

    TranslationFiles() = default;
    TranslationFiles(const TranslationFiles&) = delete;
    TranslationFiles& operator=(const TranslationFiles&) = delete;
    ~TranslationFiles() { close(); }

    // Closes both files and puts the output in place: after a translation error
    // too, so the output holds the text written so far. False when the output
    // could not be written completely; then the old output stays as it was.
    bool close();
};

// Opens a source file for reading; none when it cannot be opened or is a directory.
std::FILE* openSourceFile(const std::string& sourcePath);

// Opens `sourcePath` for reading and creates the file that becomes the output
// with the given extension (".cpp", ".adb") beside it. On failure prints the
// message and returns false.
bool openTranslationFiles(const std::string& sourcePath, const std::string& extension, TranslationFiles& files);

// Same, with the output path given.
bool openTranslationFilesAt(const std::string& sourcePath, const std::string& outputPath, TranslationFiles& files);

// Creates the output file under a name no file has yet: `dir` (with its trailing
// separator), `stem`, "_", six random characters and `extension`
// ("xemo_997373_a1B2c3.cpp"); a file of the user's is never written over. Sets
// files.output and files.outputPath; false when it cannot be created.
bool createUniqueOutput(const std::string& dir, const std::string& stem, const std::string& extension,
                        TranslationFiles& files);

// The two options every tool answers instead of translating: "--help" prints
// `help` (code page 1252 text), "--version" the tool's name and version. True
// when the first argument is one of them; the tool then ends with status 0.
bool answerInformationOption(int argc, char** argv, const char* toolName, const std::string& help);

}  // namespace platform
