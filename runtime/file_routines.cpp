// File routines. The host opens and closes its files; these only look at and
// move the position of a POSIX descriptor, and never fail loudly: a seek that
// fails leaves the position where it was.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <limits>

#include "runtime/arguments.h"

// Positions are 64-bit on every build, the 32-bit one too, so files past
// 2 GB are moved in and numbered right.
static_assert(sizeof(off_t) == 8, "zelb needs 64-bit file offsets (_FILE_OFFSET_BITS=64)");

namespace {

int descriptorOf(const ZelbArgument* block) {
    return zelb::readValue<std::int32_t>(block, 0);
}

}  // namespace

extern "C" {

// 1 when nothing is left to read: the descriptor is not open, its position
// cannot be asked, or the position is at or past the end of the file.
// A position beyond the end counts as the end too, so a reading loop that
// follows an ir_a past the last record stops instead of running forever.
void ZELB_CALL fda(const ZelbArgument* block, void* result) {
    const int fd = descriptorOf(block);
    bool atEnd = true;
    struct stat info;
    const off_t here = lseek(fd, 0, SEEK_CUR);
    if (here >= 0 && fstat(fd, &info) == 0) {
        atEnd = here >= info.st_size;
    }
    zelb::writeResult<std::uint8_t>(result, atEnd ? 1 : 0);
}

void ZELB_CALL ir_a_inicio(const ZelbArgument* block, void*) {
    lseek(descriptorOf(block), 0, SEEK_SET);
}

void ZELB_CALL ir_a_fin(const ZelbArgument* block, void*) {
    lseek(descriptorOf(block), 0, SEEK_END);
}

// Record `posicion` (counted from 1) starts at (posicion - 1) * recordSize.
// The product is taken in 64 bits so that a large file is not sent to a
// wrapped-around offset; a negative offset makes the seek fail, which leaves
// the position unchanged. A recordSize of 0 gives offset 0.
void ZELB_CALL ir_a(const ZelbArgument* block, void*) {
    const std::int64_t record = zelb::readValue<std::int32_t>(block, 1);
    const std::int64_t offset = (record - 1) * zelb::recordSizeOf(block, 0);
    lseek(descriptorOf(block), static_cast<off_t>(offset), SEEK_SET);
}

// The number, counted from 1, of the record the position is in. When there is
// no record number to give (a recordSize of 0, a descriptor that is not open or
// has no position) the answer is 0, which no real record has. A number beyond
// the largest entero is no number either: a wrapped or clipped one would name
// a record the position is not in, and ir_a could not reach it anyway.
void ZELB_CALL posicion_actual(const ZelbArgument* block, void* result) {
    constexpr std::int64_t kLargestEntero = std::numeric_limits<std::int32_t>::max();
    const std::int64_t size = zelb::recordSizeOf(block, 0);
    const std::int64_t here = lseek(descriptorOf(block), 0, SEEK_CUR);
    std::int64_t number = 0;
    if (size > 0 && here >= 0 && here / size < kLargestEntero) number = here / size + 1;
    zelb::writeResult<std::int32_t>(result, static_cast<std::int32_t>(number));
}

}  // extern "C"
