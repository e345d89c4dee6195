/*
 * Opens the source and output files of a translator. The output is first created as a hidden file
 * beside the output path and registered for removal should a signal end the tool.
 * TranslationFiles::close renames it over the output only when every byte was written.
 * createUniqueOutput instead creates a new, uniquely named file at its final path.
 * answerInformationOption handles --help and --version before any file is opened.
 */
#include "platform/driver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <cstdlib>
#include <cstring>

#include "platform/interruption.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace platform {

namespace {

// The version of the tool set, the same for every tool.
const char kVersion[] = "1.0";

}  // namespace

bool TranslationFiles::close() {
    bool ok = true;
    if (output != nullptr) {
        // Both the flush result and the stream's error flag count, so a write that failed earlier
        // also makes the close fail; fclose runs in any case.
        ok = std::fflush(output) == 0 && !std::ferror(output);
        ok = std::fclose(output) == 0 && ok;
        output = nullptr;
    }
    if (!temporaryPath.empty()) {
        SignalsHeld held;
        // The signals are held so that the rename and forgetting the watched path happen as one
        // step. When writing failed, `ok &&` skips the rename and the old output stays untouched.
        ok = ok && std::rename(temporaryPath.c_str(), outputPath.c_str()) == 0;
        if (!ok) std::remove(temporaryPath.c_str());
        temporaryPath.clear();
        forgetOnSignal(watched);
        watched = -1;
    }
    if (source != nullptr) {
        std::fclose(source);
        source = nullptr;
    }
    return ok;
}

std::FILE* openSourceFile(const std::string& sourcePath) {
    std::FILE* file = std::fopen(sourcePath.c_str(), "rb");
    struct stat info;
    // A directory opens for reading here, but it is no source file.
    if (file != nullptr && fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

bool openTranslationFiles(const std::string& sourcePath, const std::string& extension, TranslationFiles& files) {
    return openTranslationFilesAt(sourcePath, withExtension(sourcePath, extension), files);
}

bool openTranslationFilesAt(const std::string& sourcePath, const std::string& outputPath, TranslationFiles& files) {
    files.source = openSourceFile(sourcePath);
    if (files.source == nullptr) {
        printMessage("Error: No se pudo abrir el archivo de entrada\n");
        return false;
    }
    files.outputPath = outputPath;
    // sameFile is false when the output does not exist yet; hard links and symbolic links to the
    // source are caught by device and inode.
    if (sameFile(sourcePath, outputPath)) {
        // Creating the output would empty the very file being translated.
        printMessage("Error: El archivo de salida ser\xed" "a el mismo archivo de entrada\n");
        return false;
    }
    struct stat existing;
    // lstat examines a link at the output path itself, not its target; a link is neither a folder
    // nor a regular file, so it counts as replaceable and is replaced by the rename.
    const bool exists = lstat(outputPath.c_str(), &existing) == 0;
    // A folder cannot be replaced, and a read-only file was never to be replaced.
    const bool replaceable =
        !exists || !(S_ISDIR(existing.st_mode) || (S_ISREG(existing.st_mode) && access(outputPath.c_str(), W_OK) != 0));
    // An interrupted translation leaves no half-written file beside the output.
    endCleanlyOnSignals();
    // Held from creating the file to watching it, so no signal falls between the two.
    SignalsHeld held;
    const int fd = replaceable ? createFileBeside(outputPath, files.temporaryPath) : -1;
    if (fd >= 0) files.watched = removeOnSignal(files.temporaryPath);
    if (fd >= 0) {
        files.output = fdopen(fd, "wb");
        if (files.output == nullptr) {
            ::close(fd);
            std::remove(files.temporaryPath.c_str());
            files.temporaryPath.clear();
        }
    }
    // Reached both when the output is not replaceable and when creating or opening it failed.
    if (files.output == nullptr) {
        printMessage("Error: No se pudo crear el archivo de salida\n");
        return false;
    }
    return true;
}

bool createUniqueOutput(const std::string& dir, const std::string& stem, const std::string& extension,
                        TranslationFiles& files) {
    std::string pattern = dir + stem + "_XXXXXX" + extension;
    // mkstemps keeps the last extension.size() characters and fills the six X's: "out/" + "prog" +
    // ".cpp" gives "out/prog_XXXXXX.cpp", with 4 characters kept.
    int fd = mkstemps(pattern.data(), static_cast<int>(extension.size()));
    if (fd < 0) return false;
    files.output = fdopen(fd, "wb");
    if (files.output == nullptr) {
        ::close(fd);
        std::remove(pattern.c_str());
        return false;
    }
    // temporaryPath stays empty, so close() only closes this file and renames nothing.
    files.outputPath = pattern;
    return true;
}

bool answerInformationOption(int argc, char** argv, const char* toolName, const std::string& help) {
    if (argc < 2) return false;
    if (std::strcmp(argv[1], "--help") == 0) {
        // The help is code page 1252 text, so the console's encoding must be known first; the
        // version line is printed raw.
        initConsoleEncoding();
        printMessage(help);
        return true;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        printRaw(std::string(toolName) + " " + kVersion + "\n");
        return true;
    }
    return false;
}

}  // namespace platform
