// File, character, string and rounding routines, called as a host calls them.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "tests/runtime/dynamic_symbols.h"
#include "tests/runtime/test_library.h"

namespace {

// Compares everything the built library exports with the list of routine names, so an extra export
// and a missing export both fail here.
TEST(ZelbLibraryTest, ExportsExactlyTheSeventeenRoutines) {
    EXPECT_EQ(exportedSymbols(ZELB_LIBRARY), zelbRoutineNames());
}

// These layouts are what the helpers build by hand. ArgumentBlock pushes a value address and then
// a type-info address for each argument. FileTypeInfo writes the record type's address at byte 16
// and the record size at byte 4.
TEST(ZelbLibraryTest, HeaderLayoutMatchesTheNativeAddresses) {
    static_assert(sizeof(ZelbArgument) == 2 * sizeof(void*), "an entry is two addresses");
    static_assert(offsetof(ZelbArgument, typeInfo) == sizeof(void*), "value address first");
    static_assert(offsetof(ZelbHostTypeInfo, recordSize) == 4, "recordSize at offset 4");
    static_assert(offsetof(ZelbHostTypeInfo, elementTypeInfo) == 16, "record type address at offset 16");
}

// A scratch file of a given length, opened for reading and writing.
class ScratchFile {
public:
    // The name is unlinked at once, so the file lasts only as long as the descriptor. ftruncate
    // sets the length without writing any data. If mkstemp or ftruncate fails, fd_ ends up as -1.
    explicit ScratchFile(off_t length) {
        char path[] = "/tmp/zelb_test_XXXXXX";
        fd_ = mkstemp(path);
        unlink(path);
        if (fd_ >= 0 && ftruncate(fd_, length) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~ScratchFile() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    int fd() const { return fd_; }
    // lseek with an offset of 0 from the current position reports the position without moving it.
    off_t position() const { return lseek(fd_, 0, SEEK_CUR); }
    void moveTo(off_t offset) const { ASSERT_EQ(lseek(fd_, offset, SEEK_SET), offset); }

private:
    int fd_ = -1;
};

// A descriptor number that is certainly not open.
std::int32_t closedDescriptor() {
    // The number just released by close is free until something else opens a file; if open fails,
    // -1 comes back, which is not open either.
    const int fd = open("/dev/null", O_RDONLY);
    close(fd);
    return fd;
}

struct EndOfFileCase {
    off_t length;
    off_t position;
    std::uint8_t atEnd;
};

class FdaTest : public ::testing::TestWithParam<EndOfFileCase> {};

// The offset after the call must equal the one before it, so fda must leave the position where it
// found it.
TEST_P(FdaTest, AnswersWhetherNothingIsLeftAndKeepsThePosition) {
    const EndOfFileCase& c = GetParam();
    ScratchFile file(c.length);
    file.moveTo(c.position);
    const std::int32_t fd = file.fd();
    ArgumentBlock block;
    block.add(&fd);
    EXPECT_EQ(callChecked<std::uint8_t>("fda", &block), c.atEnd);
    EXPECT_EQ(file.position(), c.position);
}

INSTANTIATE_TEST_SUITE_P(Positions, FdaTest,
                         ::testing::Values(EndOfFileCase{0, 0, 1},    // empty file
                                           EndOfFileCase{10, 0, 0},   // at the start
                                           EndOfFileCase{10, 9, 0},   // one byte left
                                           EndOfFileCase{10, 10, 1},  // at the end
                                           EndOfFileCase{10, 15, 1}   // moved past the end
                                           ));

TEST(FdaTest, DescriptorsThatAreNotOpenAreAtTheirEnd) {
    // A freshly closed number, a negative one and 1048576 must each give the answer 1.
    for (const std::int32_t fd : {closedDescriptor(), std::int32_t{-1}, std::int32_t{1 << 20}}) {
        ArgumentBlock block;
        block.add(&fd);
        EXPECT_EQ(callChecked<std::uint8_t>("fda", &block), 1) << "descriptor " << fd;
    }
}

// These two routines get only the descriptor, with no type information; starting at byte 37 makes
// both moves visible.
TEST(FilePositionTest, IrAInicioAndIrAFinMoveToTheEnds) {
    ScratchFile file(100);
    const std::int32_t fd = file.fd();
    ArgumentBlock block;
    block.add(&fd);
    file.moveTo(37);
    callProcedure("ir_a_fin", &block);
    EXPECT_EQ(file.position(), 100);
    callProcedure("ir_a_inicio", &block);
    EXPECT_EQ(file.position(), 0);
}

// Each positioning routine gets a descriptor that is not open and must simply return; ir_a also
// gets a record type and a record number.
TEST(FilePositionTest, DescriptorsThatAreNotOpenAreLeftAlone) {
    const std::int32_t fd = closedDescriptor();
    FileTypeInfo type(24);
    const std::int32_t record = 3;
    ArgumentBlock one;
    one.add(&fd, type.address());
    ArgumentBlock two;
    two.add(&fd, type.address()).add(&record);
    callProcedure("ir_a_inicio", &one);
    callProcedure("ir_a_fin", &one);
    callProcedure("ir_a", &two);
    // No position, so no record number: 0, whatever the record size.
    for (const std::int32_t size : {1, 2, 24}) {
        FileTypeInfo sized(size);
        ArgumentBlock ask;
        ask.add(&fd, sized.address());
        EXPECT_EQ(callChecked<std::int32_t>("posicion_actual", &ask), 0) << "recordSize " << size;
    }
}

struct SeekCase {
    std::int32_t recordSize;
    std::int32_t record;
    off_t expected;  // -1: the position stays where it was
};

class IrATest : public ::testing::TestWithParam<SeekCase> {};

TEST_P(IrATest, MovesToTheStartOfTheRecord) {
    const SeekCase& c = GetParam();
    // Byte 7 is not the expected offset of any case, so a seek that did not happen cannot pass for
    // one that did.
    constexpr off_t kBefore = 7;
    ScratchFile file(200);
    file.moveTo(kBefore);
    const std::int32_t fd = file.fd();
    FileTypeInfo type(c.recordSize);
    ArgumentBlock block;
    block.add(&fd, type.address()).add(&c.record);
    callProcedure("ir_a", &block);
    EXPECT_EQ(file.position(), c.expected < 0 ? kBefore : c.expected);
}

// Record n starts at (n - 1) * recordSize. With 24-byte records, record 3 starts at 48 and record
// 20 at 456, past the 200-byte file. With 1048576-byte records, record 3000 starts at 2999 *
// 1048576 = 3144679424. Records 0 and -5 would start at -24 and -144, so the position stays at 7.
INSTANTIATE_TEST_SUITE_P(
    Records, IrATest,
    ::testing::Values(SeekCase{24, 3, 48}, SeekCase{24, 1, 0}, SeekCase{1, 5, 4},
                      SeekCase{24, 20, 456},                // past the end of the file
                      SeekCase{24, 0, -1},                  // before the start: the seek fails
                      SeekCase{24, -5, -1},
                      SeekCase{0, 5, 0},                    // no record size: the start
                      SeekCase{1 << 20, 3000, 3144679424},  // beyond 32-bit offsets, not wrapped
                      SeekCase{std::numeric_limits<std::int32_t>::max(), 2, 2147483647}));

struct RecordNumberCase {
    std::int32_t recordSize;
    off_t position;
    std::int32_t expected;
};

class PosicionActualTest : public ::testing::TestWithParam<RecordNumberCase> {};

TEST_P(PosicionActualTest, NumbersTheRecordThePositionIsIn) {
    const RecordNumberCase& c = GetParam();
    ScratchFile file(100);
    file.moveTo(c.position);
    const std::int32_t fd = file.fd();
    FileTypeInfo type(c.recordSize);
    ArgumentBlock block;
    block.add(&fd, type.address());
    EXPECT_EQ(callChecked<std::int32_t>("posicion_actual", &block), c.expected);
    EXPECT_EQ(file.position(), c.position);
}

// The expected numbers follow position / recordSize + 1. With 24-byte records, bytes 48 and 50
// give 3, byte 47 gives 2 and byte 0 gives 1. With 1-byte records, byte 10 gives 11.
INSTANTIATE_TEST_SUITE_P(Positions, PosicionActualTest,
                         ::testing::Values(RecordNumberCase{24, 48, 3}, RecordNumberCase{24, 50, 3},
                                           RecordNumberCase{24, 47, 2}, RecordNumberCase{24, 0, 1},
                                           RecordNumberCase{1, 10, 11},
                                           RecordNumberCase{0, 48, 0},  // no record size: no number
                                           RecordNumberCase{1 << 20, 3144679424, 3000}));

// The file is empty, so records 2 to 5 start past its end; posicion_actual must still give back
// the number that ir_a was given.
TEST(FilePositionTest, IrAAndPosicionActualAgreeOnRecordNumbers) {
    ScratchFile file(0);
    const std::int32_t fd = file.fd();
    FileTypeInfo type(12);
    for (std::int32_t record = 1; record <= 5; ++record) {
        ArgumentBlock seek;
        seek.add(&fd, type.address()).add(&record);
        callProcedure("ir_a", &seek);
        ArgumentBlock ask;
        ask.add(&fd, type.address());
        EXPECT_EQ(callChecked<std::int32_t>("posicion_actual", &ask), record);
    }
}

// A file of 5e9 bytes, as a host has it open: sparse, so it takes no disk.
// Record numbers and offsets past 2 GB and past 4 GB are not wrapped; a record
// number beyond the largest entero is answered as no number (0).
constexpr off_t kLargeFileLength = 5000000000;
constexpr std::int32_t kLargestEntero = std::numeric_limits<std::int32_t>::max();

// Each row serves both directions: posicion_actual at position must answer record, and ir_a to
// record must land on the start of that record.
struct LargeFileCase {
    std::int32_t recordSize;
    off_t position;
    std::int32_t record;  // what posicion_actual answers there
};
// googletest finds this PrintTo for the parameter, so a failing row is named by its size and byte.
void PrintTo(const LargeFileCase& c, std::ostream* os) {
    *os << "recordSize " << c.recordSize << " at byte " << c.position;
}

class LargeFileTest : public ::testing::TestWithParam<LargeFileCase> {};

TEST_P(LargeFileTest, PosicionActualNumbersTheRecordWithoutWrapping) {
    const LargeFileCase& c = GetParam();
    ScratchFile file(kLargeFileLength);
    // When ftruncate cannot make the 5e9-byte file, ScratchFile holds -1, and the row stops with
    // this message.
    ASSERT_GE(file.fd(), 0) << "no sparse scratch file of 5e9 bytes";
    file.moveTo(c.position);
    const std::int32_t fd = file.fd();
    FileTypeInfo type(c.recordSize);
    ArgumentBlock block;
    block.add(&fd, type.address());
    EXPECT_EQ(callChecked<std::int32_t>("posicion_actual", &block), c.record);
    EXPECT_EQ(file.position(), c.position);
}

// 4999999992 / 24 + 1 = 208333334, and so is 5000000000 / 24 + 1. With 1-byte records, 2147483646
// + 1 is the largest entero, while 2147483648 + 1 is past it and gives 0. With 2-byte records,
// 4294967294 / 2 + 1 = 2147483648 gives 0.
const LargeFileCase kLargeFileCases[] = {
    {24, 4999999992, 208333334}, {24, 5000000000, 208333334}, {3, 5000000000, 1666666667},
    {1, 2147483646, kLargestEntero},  // the last byte with a number
    {1, 2147483648, 0},
    {1, 5000000000, 0},  // was 705032705, wrapped
    {2, 4294967292, kLargestEntero}, {2, 4294967294, 0}, {1 << 20, 4999610368, 4769}};

INSTANTIATE_TEST_SUITE_P(PastTwoGigabytes, LargeFileTest, ::testing::ValuesIn(kLargeFileCases));

// The expected offset is position minus position % recordSize; for 3-byte record 1666666667 that
// is 4999999998.
TEST(LargeFileTest, IrAMovesToTheStartOfEachNumberedRecord) {
    ScratchFile file(kLargeFileLength);
    ASSERT_GE(file.fd(), 0) << "no sparse scratch file of 5e9 bytes";
    const std::int32_t fd = file.fd();
    for (const LargeFileCase& c : kLargeFileCases) {
        if (c.record == 0) continue;
        FileTypeInfo type(c.recordSize);
        ArgumentBlock block;
        block.add(&fd, type.address()).add(&c.record);
        callProcedure("ir_a", &block);
        EXPECT_EQ(file.position(), c.position - c.position % c.recordSize) << "record " << c.record;
    }
}

// The positions 2^31, 2^32 and the last byte all have bytes left after them; only after ir_a_fin,
// at byte 5000000000, is the answer 1.
TEST(LargeFileTest, FdaAnswersByTheWholeLength) {
    ScratchFile file(kLargeFileLength);
    ASSERT_GE(file.fd(), 0) << "no sparse scratch file of 5e9 bytes";
    const std::int32_t fd = file.fd();
    ArgumentBlock block;
    block.add(&fd);
    for (const off_t position : {off_t{2147483648}, off_t{4294967296}, kLargeFileLength - 1}) {
        file.moveTo(position);
        EXPECT_EQ(callChecked<std::uint8_t>("fda", &block), 0) << "at byte " << position;
    }
    callProcedure("ir_a_fin", &block);
    EXPECT_EQ(file.position(), kLargeFileLength);
    EXPECT_EQ(callChecked<std::uint8_t>("fda", &block), 1);
}

// A position reached by lseek beyond any record number an entero holds: the
// division neither wraps nor overflows when 1 is added. (A memory file: its
// file system takes every offset.)
TEST(LargeFileTest, TheLargestPositionHasNoRecordNumber) {
    // An anonymous file in memory needs no data to be seeked that far, and it is closed by hand
    // here because it is not a ScratchFile.
    const std::int32_t fd = memfd_create("zelb_test", 0);
    ASSERT_GE(fd, 0);
    const off_t largest = std::numeric_limits<off_t>::max();
    ASSERT_EQ(lseek(fd, largest, SEEK_SET), largest);
    FileTypeInfo type(1);
    ArgumentBlock block;
    block.add(&fd, type.address());
    EXPECT_EQ(callChecked<std::int32_t>("posicion_actual", &block), 0);
    close(fd);
}

// car keeps the low 8 bits: 321 = 256 + 65 gives 65, 256 gives 0, and in two's complement -1 gives
// 255 and -15 gives 241.
TEST(CharacterTest, CarGivesTheLowByte) {
    const struct {
        std::int32_t value;
        std::uint8_t character;
    } cases[] = {{321, 65}, {65, 65}, {0, 0}, {241, 241}, {255, 255}, {256, 0}, {-1, 255}, {-15, 241}};
    for (const auto& c : cases) {
        ArgumentBlock block;
        block.add(&c.value);
        EXPECT_EQ(callChecked<std::uint8_t>("car", &block), c.character) << "car(" << c.value << ")";
    }
}

// The code 241 must come back as 241, not -15.
TEST(CharacterTest, ValorAsciiReadsTheCodeAsAnUnsignedByte) {
    const struct {
        std::uint8_t character;
        std::int32_t value;
    } cases[] = {{241, 241}, {65, 65}, {0, 0}, {127, 127}, {128, 128}, {255, 255}};
    for (const auto& c : cases) {
        // The neighbouring bytes must not leak into the value.
        const std::uint8_t cell[3] = {0xFF, c.character, 0xFF};
        ArgumentBlock block;
        block.add(&cell[1]);
        EXPECT_EQ(callChecked<std::int32_t>("valor_ascii", &block), c.value) << "code " << int(c.character);
    }
}

// "a\0b" holds three bytes but counts as 1; the byte 0xF1 counts like any other nonzero byte.
TEST(CharacterTest, LongitudCountsTheBytesBeforeTheFirstZero) {
    const struct {
        const char* text;
        std::int32_t length;
    } cases[] = {{"", 0}, {"hola", 4}, {"a\0b", 1}, {"a\xf1o", 3}, {"dos palabras", 12}};
    for (const auto& c : cases) {
        ArgumentBlock block;
        block.add(c.text);
        EXPECT_EQ(callChecked<std::int32_t>("longitud", &block), c.length) << '"' << c.text << '"';
    }
}

struct RoundCase {
    float x;
    std::int32_t places;
    float expected;
};

class RedondearTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RedondearTest, RoundsUpAtTheDecimalPlaces) {
    const RoundCase& c = GetParam();
    ArgumentBlock block;
    block.add(&c.x).add(&c.places);
    const float result = callChecked<float>("redondear", &block);
    EXPECT_EQ(result, c.expected) << "redondear(" << c.x << ", " << c.places << ")";
    EXPECT_EQ(std::signbit(result), std::signbit(c.expected));
}

const float kInfinity = std::numeric_limits<float>::infinity();

// 2.341 at 2 places goes up to 2.35, 2.3 at 0 places goes up to 3, and 0.001 at 2 places goes up
// to 0.01, while 5.0 and 0.0 stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Values, RedondearTest,
    ::testing::Values(RoundCase{2.341f, 2, 2.35f}, RoundCase{2.3f, 0, 3.0f}, RoundCase{5.0f, 3, 5.0f},
                      RoundCase{25.5f, -1, 35.0f},
                      RoundCase{2.35f, 1, 2.4f},  // single 2.35 lies just above 2.35
                      RoundCase{0.0f, 2, 0.0f}, RoundCase{7.0f, -2, 7.0f}, RoundCase{0.001f, 2, 0.01f},
                      // Negative numbers keep their sign: the mirror of the positive ones.
                      RoundCase{-2.341f, 2, -2.35f}, RoundCase{-25.5f, -1, -35.0f}, RoundCase{-5.0f, 3, -5.0f},
                      RoundCase{-0.0f, 1, 0.0f},
                      // More places than a real holds, and units beyond any real.
                      RoundCase{5.0f, 400, 5.0f}, RoundCase{2.5f, 400, 2.5f}, RoundCase{5.0f, -400, 5.0f},
                      RoundCase{2.5f, -400, kInfinity}, RoundCase{-2.5f, -400, -kInfinity},
                      // A unit that a double still holds, times a fraction too small for one.
                      RoundCase{2.5e-31f, -310, kInfinity}, RoundCase{-2.1809682e-31f, -310, -kInfinity},
                      RoundCase{1e-30f, 300, 1e-30f},
                      RoundCase{kInfinity, 2, kInfinity}));

// Also where a unit of the last place is beyond any real (-400), which gives an
// infinity for a number.
TEST(RedondearTest, NotANumberStaysNotANumber) {
    const float x = std::numeric_limits<float>::quiet_NaN();
    // The place counts range from ordinary values to very large positive and negative ones; none
    // of them may turn NaN into a number.
    for (const std::int32_t places : {2, 0, 400, -400, -1027423489}) {
        ArgumentBlock block;
        block.add(&x).add(&places);
        EXPECT_TRUE(std::isnan(callChecked<float>("redondear", &block))) << places;
    }
}

}  // namespace
