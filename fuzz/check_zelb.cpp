/*
 * Checks zelb routines by calling them as a host does. Each argument sits in its own heap cell,
 * and the routine gets an array of ZelbArgument pairs (value pointer, type info) and a pointer to
 * write its result through. zelbRoutines reads the first input byte to pick one check, and that
 * check then reads its arguments, in order, from the same Bytes cursor. Any broken expectation
 * goes to fuzzFailure. The file-position check reuses one 100-byte temporary file across runs and
 * rewinds it before each use.
 */
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "fuzz/checks.h"
#include "runtime/zelb.h"

namespace fuzzcheck {

namespace {

// The input read front to back; missing bytes read as 0.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // Past the end this returns 0 without advancing, so a short input still yields every argument
    // a check asks for.
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Assembles sizeof(T) bytes in host byte order through memcpy; for example, on a little-endian
    // host the bytes 01 02 00 00 give the int32 513.
    template <typename T> T value() {
        unsigned char raw[sizeof(T)] = {};
        for (unsigned char& b : raw) b = byte();
        T v;
        std::memcpy(&v, raw, sizeof v);
        return v;
    }
    std::string rest() {
        // Takes every unread byte, zero bytes included, and leaves the cursor at the end.
        std::string r(reinterpret_cast<const char*>(data_) + at_, size_ - at_);
        at_ = size_;
        return r;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A value in a heap block of exactly its own size, so that a routine reading or
// writing more than the layout allows is caught by the address sanitizer.
template <typename T> std::unique_ptr<T> cell(T value) { return std::make_unique<T>(value); }

void checkCar(Bytes& in) {
    auto value = cell(in.value<std::int32_t>());
    ZelbArgument block[1] = {{value.get(), nullptr}};
    auto result = cell<std::uint8_t>(0);
    car(block, result.get());
    // For example, 0x1234 must give 0x34, and -1 must give 0xFF.
    if (*result != static_cast<std::uint8_t>(*value & 0xFF)) fuzzFailure("car: not the low byte");
}

void checkValorAscii(Bytes& in) {
    auto code = cell(in.byte());
    ZelbArgument block[1] = {{code.get(), nullptr}};
    auto result = cell<std::int32_t>(0);
    valor_ascii(block, result.get());
    // The code is compared as unsigned, so the byte 0xE9 must give 233 and never a negative
    // number.
    if (*result != static_cast<std::uint8_t>(*code)) fuzzFailure("valor_ascii: not the code 0 to 255");
}

void checkLongitud(Bytes& in) {
    const std::string text = in.rest();
    // Exactly the characters and their ending zero, nothing after it to read.
    std::unique_ptr<char[]> value(new char[text.size() + 1]);
    std::memcpy(value.get(), text.c_str(), text.size() + 1);
    ZelbArgument block[1] = {{value.get(), nullptr}};
    auto result = cell<std::int32_t>(-1);
    longitud(block, result.get());
    // strlen stops at the first zero byte, so the input "ab\0c" expects 2, not 4.
    if (*result != static_cast<std::int32_t>(std::strlen(text.c_str()))) fuzzFailure("longitud: not the length");
}

// Rounding up the magnitude at n places: never smaller, never more than one
// unit of the last place (plus the precision of a real) bigger, sign kept.
void checkRedondear(Bytes& in) {
    auto x = cell(in.value<float>());
    auto places = cell(in.value<std::int32_t>());
    ZelbArgument block[2] = {{x.get(), nullptr}, {places.get(), nullptr}};
    auto result = cell<float>(0.0f);
    redondear(block, result.get());
    const float r = *result;
    // A NaN input must give a NaN result, and none of the other bounds apply to it.
    if (std::isnan(*x)) {
        if (!std::isnan(r)) fuzzFailure("redondear: a number out of NaN");
        return;
    }
    if (std::isnan(r)) fuzzFailure("redondear: NaN out of a number");
    if (std::fabs(r) < std::fabs(*x)) fuzzFailure("redondear: the magnitude went down");
    // A zero input is skipped here, so +0 and -0 results both pass.
    if (*x != 0.0f && std::signbit(r) != std::signbit(*x)) fuzzFailure("redondear: the sign changed");
    // With an infinity the distance below is not finite, so it is not bounded.
    if (std::isinf(r) || std::isinf(*x)) return;
    const double unit = std::pow(10.0, -static_cast<double>(*places));
    const double precision = std::nextafter(std::fabs(r), INFINITY) - std::fabs(r);
    // For example, places 2 gives unit 0.01: x 1.231 rounded to 1.24 differs by 0.009, within 0.02
    // plus twice the float spacing at r. Places -1 gives unit 10.
    if (std::fabs(r) - std::fabs(*x) > 2 * unit + 2 * precision) fuzzFailure("redondear: rounded up too far");
}

void checkAleatorio(Bytes& in) {
    // The seed comes from the input, so a saved input replays the same std::rand sequence.
    std::srand(in.value<unsigned>());
    for (int i = 0; i < 4; ++i) {
        auto result = cell<float>(-1.0f);
        aleatorio(nullptr, result.get());
        if (!(*result >= 0.0f && *result <= 1.0f)) fuzzFailure("aleatorio: outside 0.0 to 1.0");
    }
}

// A file of 100 bytes, shared by all runs; every run starts at its beginning.
int sharedFile() {
    // Created once per process; the name is unlinked at once, so nothing else can open the file by
    // name and it disappears with the process.
    static const int fd = [] {
        char name[] = "/tmp/zelb_fuzz_XXXXXX";
        int d = mkstemp(name);
        if (d < 0) fuzzFailure("mkstemp");
        unlink(name);
        char bytes[100] = {};
        if (write(d, bytes, sizeof bytes) != static_cast<ssize_t>(sizeof bytes)) fuzzFailure("write");
        return d;
    }();
    return fd;
}

void checkFilePositions(Bytes& in) {
    // The low bit of the first byte chooses between the shared file and descriptor -1.
    const bool open = in.byte() & 1;
    auto fd = cell<std::int32_t>(open ? sharedFile() : -1);
    // A previous run may have left the position anywhere.
    if (open) lseek(*fd, 0, SEEK_SET);
    // The record size comes from the input and may be zero or negative.
    auto recordType = cell(ZelbHostTypeInfo{0, in.value<std::int32_t>(), {0, 0}, nullptr});
    auto fileType = cell(ZelbHostTypeInfo{0, 0, {0, 0}, recordType.get()});
    auto position = cell(in.value<std::int32_t>());
    ZelbArgument block[2] = {{fd.get(), fileType.get()}, {position.get(), nullptr}};

    const std::int64_t before = open ? lseek(*fd, 0, SEEK_CUR) : -1;
    ir_a(block, nullptr);
    auto number = cell<std::int32_t>(-7);
    posicion_actual(block, number.get());
    auto atEnd = cell<std::uint8_t>(7);
    fda(block, atEnd.get());
    if (*atEnd > 1) fuzzFailure("fda: not a booleano");
    if (!open) {
        if (*atEnd != 1) fuzzFailure("fda: a closed descriptor is not at its end");
        return;
    }
    const std::int64_t here = lseek(*fd, 0, SEEK_CUR);
    const std::int64_t size = recordType->recordSize;
    // Record n starts at (n-1)*size; for example, position 3 with size 10 gives 30. The 64-bit
    // product of two int32 values cannot overflow.
    const std::int64_t offset = (static_cast<std::int64_t>(*position) - 1) * size;
    // A move the system refuses (before the start, beyond the largest file) leaves the position.
    if (offset < 0 && here != before) fuzzFailure("ir_a: a failed move changed the position");
    if (here != offset && here != before) fuzzFailure("ir_a: neither at the record nor where it was");
    // The number is checked only after a landed move to a real record; for example, size 10 at
    // offset 30 must report 3.
    if (here == offset && size > 0 && *position >= 1 && *number != *position)
        fuzzFailure("posicion_actual: not the record moved to");
    if (size == 0 && *number != 0) fuzzFailure("posicion_actual: a record number without a record size");
    // The file holds 100 bytes, so fda must be 1 exactly from offset 100 on.
    if (*atEnd != (here >= 100 ? 1 : 0)) fuzzFailure("fda: wrong at this position");

    ir_a_fin(block, nullptr);
    fda(block, atEnd.get());
    if (*atEnd != 1 || lseek(*fd, 0, SEEK_CUR) != 100) fuzzFailure("ir_a_fin: not at the end");
    ir_a_inicio(block, nullptr);
    fda(block, atEnd.get());
    if (*atEnd != 0 || lseek(*fd, 0, SEEK_CUR) != 0) fuzzFailure("ir_a_inicio: not at the start");
}

}  // namespace

void zelbRoutines(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    // Values 5, 11, 17 and so on reach the file check through default.
    switch (in.byte() % 6) {
    case 0: checkCar(in); break;
    case 1: checkValorAscii(in); break;
    case 2: checkLongitud(in); break;
    case 3: checkRedondear(in); break;
    case 4: checkAleatorio(in); break;
    default: checkFilePositions(in); break;
    }
}

}  // namespace fuzzcheck
