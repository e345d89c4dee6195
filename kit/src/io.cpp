// The files of a program: text files (stdio.h) and record files (io.h), each
// known by the kit's number for it. Numbers are never given twice, so a file
// variable that names a closed file keeps naming that closed file.
#include <io.h>
#include <stdio.h>
#include <stdio_ext.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/src/kit_state.h"

namespace __pseudokit {

namespace {

enum class State { Open, Failed, Closed };

struct File {
    State state;
    FILE* stream;     // text files
    int descriptor;   // record files
    std::string path;
};

std::vector<File> textFiles;
std::vector<File> recordFiles;

// The file statement being run, as pseudoexe's text names it; -1 and null outside one.
int statementLine = -1;
const char* statementFile = nullptr;

void endStatement() {
    statementLine = -1;
    statementFile = nullptr;
}

[[noreturn]] void notOpen() {
    if (statementFile != nullptr) stopProgram(statementLine, "el archivo %s no esta abierto", statementFile);
    stopProgram(-1, "el archivo no esta abierto");
}

[[noreturn]] void notWritten(const File& file) {
    stopProgram(statementLine, "no se pudo escribir en el archivo %s", file.path.c_str());
}

// A text file's number is an address no object can have, well away from every
// pointer (an uninitialized local holds one of those more often than not).
constexpr std::uintptr_t kTextTag = std::uintptr_t(0x7e57) << (sizeof(std::uintptr_t) * 8 - 16);
constexpr std::uintptr_t kTextMask = std::uintptr_t(0xffff) << (sizeof(std::uintptr_t) * 8 - 16);

FILE* textNumber(std::size_t index) { return reinterpret_cast<FILE*>(kTextTag | (index + 1) << 4); }

// The text file a number names, or null (never opened, or not a number of the kit's).
File* textFile(FILE* number) {
    const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(number);
    if ((value & kTextMask) != kTextTag || (value & 15) != 0) return nullptr;
    const std::uintptr_t index = ((value & ~kTextMask) >> 4) - 1;
    return index < textFiles.size() ? &textFiles[index] : nullptr;
}

// Record file handles start far above the descriptors the system gives.
constexpr int kFirstRecordHandle = 0x40000000;

File* recordFile(int handle) {
    if (handle < kFirstRecordHandle) return nullptr;
    const std::size_t index = static_cast<std::size_t>(handle - kFirstRecordHandle);
    return index < recordFiles.size() ? &recordFiles[index] : nullptr;
}

bool isStandardStream(FILE* stream) { return stream == stdin || stream == stdout || stream == stderr; }

// The open record file of a handle, null for one whose abrir failed.
File* openRecord(int handle) {
    File* file = recordFile(handle);
    if (file == nullptr || file->state == State::Closed) notOpen();
    return file->state == State::Open ? file : nullptr;
}

}  // namespace

FILE* openFile(FILE* file, int line, const char* name) {
    statementLine = line;
    statementFile = name;
    if (!isStandardStream(file)) {
        File* f = textFile(file);
        if (f == nullptr || f->state == State::Closed) notOpen();
    }
    return file;
}

int openFile(int handle, int line, const char* name) {
    statementLine = line;
    statementFile = name;
    File* f = recordFile(handle);
    if (f == nullptr || f->state == State::Closed) notOpen();
    return handle;
}

FILE* openTextFile(const char* path, const char* mode) {
    FILE* stream = (std::fopen)(path, mode);
    textFiles.push_back({stream != nullptr ? State::Open : State::Failed, stream, -1, path});
    endStatement();
    return textNumber(textFiles.size() - 1);
}

FILE* textStream(FILE* number) {
    if (isStandardStream(number)) return number;
    File* file = textFile(number);
    if (file == nullptr || file->state == State::Closed) notOpen();
    return file->stream;
}

FILE* textStreamToRead(FILE* number) {
    FILE* stream = textStream(number);
    // A read after a write makes the C library write out what it held, and a
    // refused write would be dropped there without a word: it goes out here.
    if (stream != nullptr && !isStandardStream(number) && __fpending(stream) > 0) {
        std::clearerr(stream);
        if (std::fflush(stream) != 0) notWritten(*textFile(number));
    }
    return stream;
}

void textWritten(FILE* number, FILE* stream) {
    if (std::ferror(stream) && !isStandardStream(stream)) {
        if (File* file = textFile(number)) notWritten(*file);
    }
    endStatement();
}

int closeTextFile(FILE* number) {
    if (isStandardStream(number)) return (std::fclose)(number);
    File* file = textFile(number);
    if (file == nullptr || file->state == State::Closed) notOpen();
    const State was = file->state;
    file->state = State::Closed;
    if (was == State::Failed) {
        endStatement();
        return EOF;
    }
    // What was held is written out now: a refused write is this statement's.
    const bool failed = std::fflush(file->stream) != 0;
    (std::fclose)(file->stream);
    file->stream = nullptr;
    if (failed) notWritten(*file);
    endStatement();
    return 0;
}

// A folder opens for reading on this system, but no record can be read from it
// and it is never at its end: a reading loop would not stop.
int openRecordFile(const char* path, int flags) {
    int descriptor = ::open(path, flags, 0666);
    struct stat info;
    if (descriptor >= 0 && fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode)) {
        (::close)(descriptor);
        errno = EISDIR;
        descriptor = -1;
    }
    endStatement();
    recordFiles.push_back({descriptor >= 0 ? State::Open : State::Failed, nullptr, descriptor, path});
    return kFirstRecordHandle + static_cast<int>(recordFiles.size() - 1);
}

int readRecord(int handle, void* buffer, unsigned count) {
    File* file = openRecord(handle);
    endStatement();
    if (file == nullptr) return 0;
    ssize_t n;
    do {
        n = (::read)(file->descriptor, buffer, count);
    } while (n < 0 && errno == EINTR);
    return static_cast<int>(n);
}

int closeRecordFile(int handle) {
    File* file = recordFile(handle);
    if (file == nullptr || file->state == State::Closed) notOpen();
    const bool wasOpen = file->state == State::Open;
    file->state = State::Closed;
    if (wasOpen) (::close)(file->descriptor);
    file->descriptor = -1;
    endStatement();
    return wasOpen ? 0 : -1;
}

long seekRecord(int handle, long offset, int origin) {
    File* file = openRecord(handle);
    endStatement();
    if (file == nullptr) return -1;
    return static_cast<long>((::lseek)(file->descriptor, offset, origin));
}

// Everything the program's text files hold is written out at its end; a write
// refused there stops it as any other.
void finishFiles() {
    endStatement();
    for (File& file : textFiles) {
        if (file.state != State::Open) continue;
        if (std::fflush(file.stream) != 0) notWritten(file);
    }
}

}  // namespace __pseudokit

int eof(int handle) {
    __pseudokit::File* file = __pseudokit::openRecord(handle);
    __pseudokit::endStatement();
    if (file == nullptr) return 1;
    off_t here = (::lseek)(file->descriptor, 0, SEEK_CUR);
    struct stat info;
    if (here < 0 || fstat(file->descriptor, &info) != 0) return -1;
    return here >= info.st_size ? 1 : 0;
}

__pseudokit::FilePosition tell(int handle) {
    __pseudokit::File* file = __pseudokit::openRecord(handle);
    __pseudokit::endStatement();
    if (file == nullptr) return {-1L};
    const off_t here = (::lseek)(file->descriptor, 0, SEEK_CUR);
    return {here < 0 ? -1L : static_cast<long>(here)};
}

int _write(int handle, const void* buffer, unsigned count) {
    __pseudokit::File* file = __pseudokit::openRecord(handle);
    if (file == nullptr) {
        __pseudokit::endStatement();
        return -1;
    }
    const char* bytes = static_cast<const char*>(buffer);
    unsigned done = 0;
    while (done < count) {
        ssize_t n = (::write)(file->descriptor, bytes + done, count - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            __pseudokit::notWritten(*file);
        }
        done += static_cast<unsigned>(n);
    }
    __pseudokit::endStatement();
    return static_cast<int>(done);
}
