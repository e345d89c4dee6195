// The kit's files driven as generated programs drive them. This file is built
// with the kit's headers before the system's, as a program is, so fopen,
// fprintf, read, close, lseek and the rest below are the kit's, written the way
// pseudoexe writes them (each file statement's file through
// __pseudokit::openFile, with its line and name) or pseudocpp does (plain).
//
// The input is a program of file statements on six file variables (a, b, c
// text files; d, e, f record files of enteros), in scratch files, a missing
// file, a folder and /dev/full. A model of the files predicts each statement:
// a file that is not open (closed, closed twice, never opened, a copy of a
// closed one, a number no file was given) stops the program with the kit's
// line; a refused write stops it too, at the latest when the file is closed;
// an open file is only itself: what is written through it lands in its own
// file, what is read comes from there. A stop ends the program, as it does.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/checks.h"
#include "fuzz/files_host.h"

// The kit's headers, as a generated program includes them.
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <string.h>

namespace fuzzcheck {

namespace {

constexpr int kRecordSize = 4;  // an archivo de enteros
constexpr int kMaxStatements = 64;
constexpr int kMaxOpens = 24;
constexpr int kTextSlots = 3;
constexpr int kSlots = 6;
const char* const kSlotNames[kSlots] = {"a", "b", "c", "d", "e", "f"};

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    template <typename T> T value() {
        unsigned char raw[sizeof(T)] = {};
        for (unsigned char& b : raw) b = byte();
        T v;
        std::memcpy(&v, raw, sizeof v);
        return v;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

enum class Where { Scratch, Missing, Folder, Full };

struct PathModel {
    PathModel(std::string p, Where w) : path(std::move(p)), where(w) {}
    std::string path;
    Where where;
    bool exists = false;
    std::string bytes;   // what a scratch file holds
    bool exact = true;   // text files: bytes known exactly (one writer at a time, only writing)
    std::vector<int> openedBy;  // the files opened on it
};

// Text modes of abrir: lectura, escritura, lectura y escritura, escritura y lectura.
const char* const kTextModes[4] = {"r", "w", "r+", "w+"};

struct FileModel {
    FileModel(int i, bool t, int p, int m, bool f) : id(i), text(t), path(p), mode(m), failed(f) {}
    int id;
    bool text;
    int path;
    int mode;  // 0..3 as kTextModes; records: lectura, escritura, the two with both
    bool failed;
    bool open = true;
    long offset = 0;       // records; text files opened for writing only, on an exact path
    bool pending = false;  // text file on /dev/full written since it was opened
    FILE* textNumber = nullptr;
    int recordNumber = 0;
};

struct Slot {
    FILE* text = nullptr;
    int record = 0;
};

[[noreturn]] void failure(const std::string& what) { fuzzFailure(what.c_str()); }

class Program {
public:
    Program(Bytes& in, const std::string& folder) : in_(in), checked_(in.byte() & 1) {
        const bool full = haveFullDevice();
        // Text and record files have scratch names of their own, so that each
        // kind's contents can be told exactly.
        for (const char* name : {"a0", "a1", "a2", "r0", "r1", "r2"}) paths_.push_back({folder + "/" + name, Where::Scratch});
        paths_.push_back({folder + "/no/x", Where::Missing});
        paths_.push_back({folder, Where::Folder});
        paths_.push_back({full ? "/dev/full" : folder + "/no/y", full ? Where::Full : Where::Missing});
    }

    void run() {
        // A new program: no statement of an earlier one is still going on in
        // the kit (a console statement ends it, as it does any file statement's).
        __pseudokit::textWritten(stdout, stdout);
        for (line_ = 1; line_ <= kMaxStatements && !in_.done(); ++line_) {
            try {
                statement();
            } catch (const ProgramStopped& stop) {
                stopped(stop.line);
                return;
            }
        }
    }

    // The end of the program: every file still open is closed (a text file's
    // refused writes stop it there at the latest), then every scratch file holds
    // what the model says.
    void finish() {
        for (FileModel& f : files_) {
            if (!f.open) continue;
            const bool mustStop = f.pending && !over_;
            bool stoppedHere = false;
            try {
                if (f.text) fclose(f.textNumber);
                else close(f.recordNumber);
            } catch (const ProgramStopped& stop) {
                if (!f.pending || !endsWith(stop.line, "no se pudo escribir en el archivo " + paths_[f.path].path))
                    failure("closing at the end: " + stop.line);
                stoppedHere = true;
            }
            f.open = false;
            if (mustStop && !stoppedHere) failure("a refused write to " + paths_[f.path].path + " was never reported");
            if (stoppedHere) over_ = true;
        }
        for (const PathModel& p : paths_) {
            if (p.where != Where::Scratch) continue;
            if (fileExists(p.path) != p.exists) failure(p.path + ": exists is not as opened");
            const std::string bytes = fileBytes(p.path);
            if (p.exact) {
                if (bytes != p.bytes) failure(p.path + ": holds other bytes than were written to it");
            } else {
                checkTextTags(p, bytes);
            }
        }
    }

private:
    static bool endsWith(const std::string& s, const std::string& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }

    // Where two files may share a text file, or one both reads and writes it,
    // its bytes are the writes' lines, cut where one overwrote another, and
    // every file number in them is one of a file opened on it.
    void checkTextTags(const PathModel& p, const std::string& bytes) const {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (c != 'T' && c != '\n' && c != '\0' && (c < '0' || c > '9'))
                failure(p.path + ": a byte no write through its files made");
        }
        checkTagsFrom(p, bytes.data(), bytes.size(), "holds");
    }

    void checkTagsFrom(const PathModel& p, const char* text, std::size_t size, const char* what) const {
        for (std::size_t i = 0; i + 3 < size; ++i) {
            if (text[i] != 'T') continue;
            int id = 0;
            bool digits = true;
            for (std::size_t k = 1; k <= 3; ++k) {
                if (text[i + k] < '0' || text[i + k] > '9') digits = false;
                else id = id * 10 + (text[i + k] - '0');
            }
            if (!digits) continue;
            bool mine = false;
            for (int by : p.openedBy) mine = mine || by == id;
            if (!mine) failure(p.path + " " + what + " a line written through file " + std::to_string(id) + ", not opened on it");
        }
    }

    // The file a variable names in this run, or null: never opened, or not a
    // number the kit gave in this run (earlier runs' files are all closed).
    FileModel* fileOf(int slot) {
        for (FileModel& f : files_) {
            if (slot < kTextSlots ? f.text && f.textNumber == slots_[slot].text
                                  : !f.text && f.recordNumber == slots_[slot].record)
                return &f;
        }
        return nullptr;
    }

    // A file variable as a file statement uses it.
    FILE* textArgument(int slot) {
        return checked_ ? __pseudokit::openFile(slots_[slot].text, line_, kSlotNames[slot]) : slots_[slot].text;
    }
    int recordArgument(int slot) {
        return checked_ ? __pseudokit::openFile(slots_[slot].record, line_, kSlotNames[slot]) : slots_[slot].record;
    }

    std::string stopLine(const std::string& text) const {
        return checked_ ? "Error de ejecucion, Linea=" + std::to_string(line_) + ", " + text : "Error de ejecucion, " + text;
    }
    std::string notOpen(int slot) const {
        return checked_ ? stopLine(std::string("el archivo ") + kSlotNames[slot] + " no esta abierto")
                        : "Error de ejecucion, el archivo no esta abierto";
    }
    std::string notWritten(const FileModel& f) const {
        return stopLine("no se pudo escribir en el archivo " + paths_[f.path].path);
    }

    // The file of a statement; null (and the stop expected) when it is not open.
    FileModel* useOf(int slot) {
        FileModel* f = fileOf(slot);
        if (f == nullptr || !f->open) {
            expectedStop_ = notOpen(slot);
            return nullptr;
        }
        return f;
    }

    void stopped(const std::string& line) {
        over_ = true;
        if (line == expectedStop_) return;
        if (!allowedStop_.empty() && line == allowedStop_) return;
        failure("the program stopped with \"" + line + "\" where " +
                (expectedStop_.empty() ? std::string("it goes on") : "it stops with \"" + expectedStop_ + "\""));
    }

    // After a call that did not stop the program: it was not to stop.
    void goesOn() const {
        if (!expectedStop_.empty())
            failure("line " + std::to_string(line_) + ": the program went on where it stops with \"" + expectedStop_ + "\"");
    }

    void expect(bool ok, const char* what) const {
        if (!ok) failure(std::string("line ") + std::to_string(line_) + ": " + what);
    }

    void statement() {
        expectedStop_.clear();
        allowedStop_.clear();
        const std::uint8_t op = in_.byte();
        const int slot = in_.byte() % kSlots;
        const bool text = slot < kTextSlots;
        switch (op % 11) {
        case 0: openStatement(slot); break;
        case 1: text ? writeText(slot) : writeRecord(slot); break;
        case 2: text ? readText(slot) : readRecord(slot); break;
        case 3: text ? endText(slot) : endRecord(slot); break;
        case 4: text ? startText(slot) : seekRecord(slot, 0, SEEK_SET); break;
        case 5: text ? finalText(slot) : seekRecord(slot, 0, SEEK_END); break;
        case 6: irA(kTextSlots + slot % 3); break;
        case 7: position(kTextSlots + slot % 3); break;
        case 8: text ? closeText(slot) : closeRecord(slot); break;
        case 9: {
            // A copy: a value parameter, or one variable given another's file.
            const int from = (text ? 0 : kTextSlots) + in_.byte() % 3;
            slots_[slot] = slots_[from];
            break;
        }
        default: {
            // A variable never opened: zero, or whatever an uninitialized local holds.
            const bool zero = in_.byte() & 1;
            if (text) {
                FILE* value = zero ? nullptr : reinterpret_cast<FILE*>(in_.value<std::uintptr_t>());
                if (value == stdin || value == stdout || value == stderr) value = nullptr;
                slots_[slot].text = value;
            } else {
                slots_[slot].record = zero ? 0 : in_.value<std::int32_t>();
            }
            break;
        }
        }
    }

    void openStatement(int slot) {
        const bool text = slot < kTextSlots;
        const std::uint8_t which = in_.byte();
        const int mode = in_.byte() % 4;
        if (opens_ >= kMaxOpens) return;
        ++opens_;
        const int choice = which % 6;
        const int index = choice < 3 ? (text ? 0 : 3) + choice : 3 + choice;
        PathModel& p = paths_[index];
        const bool creates = text ? mode == 1 || mode == 3 : mode != 0;
        bool opens = false;
        switch (p.where) {
        case Where::Scratch: opens = creates || p.exists; break;
        case Where::Missing: opens = false; break;
        case Where::Folder: opens = text && mode == 0; break;
        case Where::Full: opens = true; break;
        }
        FileModel f{static_cast<int>(files_.size()) + 1, text, index, mode, !opens};
        if (text) {
            f.textNumber = fopen(p.path.c_str(), kTextModes[mode]);
            expect(f.textNumber != nullptr && f.textNumber != stdin && f.textNumber != stdout && f.textNumber != stderr,
                   "abrir gave no number of its own");
        } else {
            static const __pseudokit::OpenFlags kRecordModes[4] = {_O_RDONLY, _O_WRONLY, _O_RDWR, _O_RDWR};
            f.recordNumber = open(p.path.c_str(), kRecordModes[mode] | _O_BINARY);
        }
        for (const FileModel& other : files_)
            expect(text ? other.textNumber != f.textNumber || !other.text : other.recordNumber != f.recordNumber || other.text,
                   "abrir gave the number of another file");
        if (opens && p.where == Where::Scratch) {
            p.exists = true;
            const bool truncates = text ? mode == 1 || mode == 3 : mode == 1;
            if (text) {
                // Another writer still holding its writes, or one file both
                // reading and writing: the bytes are no longer known exactly.
                for (const FileModel& other : files_)
                    if (other.text && other.open && !other.failed && other.path == index && other.mode != 0 && mode != 0)
                        p.exact = false;
                if (mode >= 2) p.exact = false;
            }
            if (truncates) p.bytes.clear();
        }
        if (opens) p.openedBy.push_back(f.id);
        slots_[slot] = text ? Slot{f.textNumber, slots_[slot].record} : Slot{slots_[slot].text, f.recordNumber};
        files_.push_back(f);
    }

    // A line of its own: "T", the file's number, the statement's.
    void tag(const FileModel& f, char (&line)[9]) const {
        std::snprintf(line, sizeof line, "T%03u%04u", static_cast<unsigned>(f.id) % 1000u,
                      static_cast<unsigned>(line_) % 10000u);
    }

    static void overwrite(std::string& bytes, long offset, const char* data, std::size_t size) {
        const std::size_t at = static_cast<std::size_t>(offset);
        if (bytes.size() < at + size) bytes.resize(at + size, '\0');
        bytes.replace(at, size, data, size);
    }

    void writeText(int slot) {
        FileModel* f = useOf(slot);
        char value[9] = {};
        if (f != nullptr) {
            tag(*f, value);
            PathModel& p = paths_[f->path];
            if (!f->failed && f->mode == 0) expectedStop_ = notWritten(*f);
            else if (!f->failed && p.where == Where::Full) {
                f->pending = true;
                allowedStop_ = notWritten(*f);
            }
        }
        const int written = fprintf(textArgument(slot), "%s\n", value);
        goesOn();
        if (f->failed) expect(written < 0, "escribir to a file whose abrir failed wrote");
        else if (paths_[f->path].where == Where::Scratch) {
            expect(written == 9, "escribir wrote less than its line");
            PathModel& p = paths_[f->path];
            if (p.exact && f->mode == 1) {
                overwrite(p.bytes, f->offset, value, 8);
                overwrite(p.bytes, f->offset + 8, "\n", 1);
                f->offset += 9;
            }
        }
    }

    void writeRecord(int slot) {
        FileModel* f = useOf(slot);
        int value = 0;
        if (f != nullptr) {
            const unsigned char bytes[4] = {0xA5, static_cast<unsigned char>(f->id), static_cast<unsigned char>(line_),
                                            0x5A};
            std::memcpy(&value, bytes, sizeof value);
            if (!f->failed && (f->mode == 0 || paths_[f->path].where == Where::Full)) expectedStop_ = notWritten(*f);
        }
        const int written = _write(recordArgument(slot), (void*)&value, kRecordSize);
        goesOn();
        if (f->failed) {
            expect(written == -1, "escribir to a record file whose abrir failed wrote");
            return;
        }
        expect(written == kRecordSize, "escribir wrote less than its record");
        overwrite(paths_[f->path].bytes, f->offset, reinterpret_cast<const char*>(&value), kRecordSize);
        f->offset += kRecordSize;
    }

    void readText(int slot) {
        FileModel* f = useOf(slot);
        if (f != nullptr && f->pending) allowedStop_ = notWritten(*f);
        int kind = in_.byte() % 5;
        // /dev/full reads as zeros without end: skipping the rest of a long line never stops.
        if (kind == 4 && f != nullptr && paths_[f->path].where == Where::Full) kind = 3;
        const bool failed = f != nullptr && f->failed;
        char line[16];
        std::memset(line, 'x', sizeof line);
        // The text pseudoexe writes for leer of each kind of variable.
        switch (kind) {
        case 0: {
            int n = 0;
            const int got = fscanf(textArgument(slot), "%d", &n);
            fgetc(slots_[slot].text);
            goesOn();
            if (failed) expect(got == EOF, "leer from a file whose abrir failed read a number");
            return;
        }
        case 1: {
            float x = 0;
            const int got = fscanf(textArgument(slot), "%f", &x);
            fgetc(slots_[slot].text);
            goesOn();
            if (failed) expect(got == EOF, "leer from a file whose abrir failed read a number");
            return;
        }
        case 2: {
            char c = 0;
            const int got = fscanf(textArgument(slot), "%c", &c);
            fgetc(slots_[slot].text);
            goesOn();
            if (failed) expect(got == EOF, "leer from a file whose abrir failed read a caracter");
            return;
        }
        case 3: {
            char pBuf_XEMO[15] = {};
            const char* got = fgets(pBuf_XEMO, 15, textArgument(slot));
            goesOn();
            const bool b = strnicmp(pBuf_XEMO, "verdadero", 9) == 0 ? 1 : 0;
            (void)b;
            if (failed) expect(got == nullptr, "leer from a file whose abrir failed read a line");
            if (got != nullptr) checkRead(*f, pBuf_XEMO, strnlen(pBuf_XEMO, sizeof pBuf_XEMO));
            return;
        }
        default: {
            if (fgets(line, 16, textArgument(slot)) == NULL) line[0] = '\0';
            goesOn();
            if (strchr(line, '\n') != NULL) line[strcspn(line, "\n")] = '\0';
            else if (!feof(slots_[slot].text)) {
                int cSkip_997373;
                while ((cSkip_997373 = fgetc(slots_[slot].text)) != '\n' && cSkip_997373 != EOF) {}
            }
            if (failed) expect(line[0] == '\0', "leer from a file whose abrir failed read a line");
            checkRead(*f, line, strnlen(line, sizeof line));
            return;
        }
        }
    }

    // What a text file reads comes from its own file.
    void checkRead(const FileModel& f, const char* text, std::size_t size) const {
        const PathModel& p = paths_[f.path];
        if (p.where == Where::Scratch) checkTagsFrom(p, text, size, "read");
    }

    void readRecord(int slot) {
        FileModel* f = useOf(slot);
        unsigned char value[kRecordSize];
        std::memset(value, 0xEE, sizeof value);
        const int got = read(recordArgument(slot), (void*)&value, kRecordSize);
        goesOn();
        if (f->failed) {
            expect(got == 0, "leer from a record file whose abrir failed read");
            return;
        }
        const PathModel& p = paths_[f->path];
        if (p.where != Where::Scratch) return;
        if (f->mode == 1) {
            expect(got == -1, "leer from a record file opened for writing only read");
            return;
        }
        const long size = static_cast<long>(p.bytes.size());
        const long n = f->offset >= size ? 0 : std::min<long>(kRecordSize, size - f->offset);
        expect(got == n, "leer read another count of bytes than the file holds there");
        expect(std::memcmp(value, p.bytes.data() + f->offset, static_cast<std::size_t>(n)) == 0,
               "leer read other bytes than the file holds there");
        f->offset += n;
    }

    void endText(int slot) {
        FileModel* f = useOf(slot);
        if (f != nullptr && f->pending) allowedStop_ = notWritten(*f);
        const int atEnd = feof(textArgument(slot));
        goesOn();
        if (f->failed) expect(atEnd == 1, "fda of a file whose abrir failed is not true");
        else if (f->mode == 1 && paths_[f->path].where == Where::Scratch) expect(atEnd == 1, "fda of a file opened for writing is not true");
    }

    void endRecord(int slot) {
        FileModel* f = useOf(slot);
        const int atEnd = eof(recordArgument(slot));
        goesOn();
        if (f->failed) expect(atEnd == 1, "fda of a record file whose abrir failed is not true");
        else if (paths_[f->path].where == Where::Scratch)
            expect(atEnd == (f->offset >= static_cast<long>(paths_[f->path].bytes.size()) ? 1 : 0), "fda is wrong here");
    }

    void startText(int slot) {
        FileModel* f = useOf(slot);
        if (f != nullptr && f->pending) allowedStop_ = notWritten(*f);
        rewind(textArgument(slot));
        goesOn();
        if (!f->failed) f->offset = 0;
    }

    void finalText(int slot) {
        FileModel* f = useOf(slot);
        if (f != nullptr && f->pending) allowedStop_ = notWritten(*f);
        const int result = fseek(textArgument(slot), 0, SEEK_END);
        goesOn();
        if (f->failed) expect(result == -1, "ir_a_fin of a file whose abrir failed moved");
        else if (paths_[f->path].where == Where::Scratch) {
            expect(result == 0, "ir_a_fin failed");
            f->offset = static_cast<long>(paths_[f->path].bytes.size());
        }
    }

    void seekRecord(int slot, long offset, int origin) {
        FileModel* f = useOf(slot);
        const long result = lseek(recordArgument(slot), offset, origin);
        goesOn();
        moved(*f, result, origin == SEEK_END ? static_cast<long>(paths_[f->path].bytes.size()) : offset);
    }

    void moved(FileModel& f, long result, long target) {
        if (f.failed) {
            expect(result == -1, "a record file whose abrir failed moved");
            return;
        }
        if (paths_[f.path].where != Where::Scratch) return;
        if (target < 0) {
            expect(result == -1, "a move before the start did not fail");
            return;
        }
        expect(result == target, "a move went elsewhere");
        f.offset = target;
    }

    // ir_a(f, n): the text of a position held in a variable.
    void irA(int slot) {
        const long n = in_.value<std::int16_t>();
        FileModel* f = useOf(slot);
        const long result = lseek(recordArgument(slot), (n - 1) * kRecordSize, SEEK_SET);
        goesOn();
        moved(*f, result, (n - 1) * kRecordSize);
    }

    void position(int slot) {
        FileModel* f = useOf(slot);
        const long number = (tell(recordArgument(slot)) / 4 + 1);
        goesOn();
        if (f->failed) expect(number == 0, "posicion_actual of a record file whose abrir failed is not 0");
        else if (paths_[f->path].where == Where::Scratch)
            expect(number == f->offset / kRecordSize + 1, "posicion_actual is not the record here");
    }

    void closeText(int slot) {
        FileModel* f = useOf(slot);
        if (f != nullptr && f->pending) expectedStop_ = notWritten(*f);
        if (f != nullptr) f->open = false;
        const int result = fclose(textArgument(slot));
        goesOn();
        expect(result == (f->failed ? EOF : 0), "cerrar gave another result");
    }

    void closeRecord(int slot) {
        FileModel* f = useOf(slot);
        if (f != nullptr) f->open = false;
        const int result = close(recordArgument(slot));
        goesOn();
        expect(result == (f->failed ? -1 : 0), "cerrar of a record file gave another result");
    }

    Bytes& in_;
    const bool checked_;
    int line_ = 0;
    int opens_ = 0;
    bool over_ = false;
    std::string expectedStop_;
    std::string allowedStop_;
    std::vector<PathModel> paths_;
    std::vector<FileModel> files_;
    Slot slots_[kSlots];
};

}  // namespace

void kitFiles(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    const std::string folder = makeScratchFolder();
    {
        Program program(in, folder);
        program.run();
        program.finish();
    }
    removeScratchFolder(folder);
}

}  // namespace fuzzcheck
