// The 32-bit x86 library as a 32-bit host sees it: argument blocks of 8-byte
// entries (two 32-bit addresses), type information with a 32-bit address at
// offset 16, routines found by their plain names that remove their two stack
// arguments themselves (stdcall). No test framework is built for 32 bits, so
// this program checks and reports on its own; it exits with 1 on any failure.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "tests/runtime/dynamic_symbols.h"
#include "tests/runtime/zelb_host.h"

static_assert(sizeof(void*) == 4, "this test is built for 32-bit x86");
static_assert(sizeof(ZelbArgument) == 8, "an entry is two 32-bit addresses");
static_assert(offsetof(ZelbArgument, typeInfo) == 4, "the type information address is at offset 4");
static_assert(offsetof(ZelbHostTypeInfo, recordSize) == 4, "recordSize at offset 4");
static_assert(offsetof(ZelbHostTypeInfo, elementTypeInfo) == 16, "record type address at offset 16");

// Calls routine(block, result) with both addresses pushed on a 16-byte aligned
// stack, and answers how many bytes of them are still on the stack after the
// routine returns: 0 for stdcall, 8 for a routine that leaves them (cdecl).
extern "C" int bytesLeftAfterCall(const void* routine, const void* block, void* result);
__asm__(
    ".text\n"
    ".globl bytesLeftAfterCall\n"
    ".hidden bytesLeftAfterCall\n"
    ".type bytesLeftAfterCall, @function\n"
    "bytesLeftAfterCall:\n"
    "    pushl %ebp\n"
    "    movl  %esp, %ebp\n"
    "    pushl %esi\n"
    "    andl  $-16, %esp\n"
    "    subl  $8, %esp\n"
    "    movl  %esp, %esi\n"
    "    pushl 16(%ebp)\n"
    "    pushl 12(%ebp)\n"
    "    call  *8(%ebp)\n"
    "    movl  %esi, %eax\n"
    "    subl  %esp, %eax\n"
    "    movl  -4(%ebp), %esi\n"
    "    movl  %ebp, %esp\n"
    "    popl  %ebp\n"
    "    ret\n"
    ".size bytesLeftAfterCall, .-bytesLeftAfterCall\n");

extern "C" void leavesItsArguments(const ZelbArgument*, void*) {}

namespace {

int failures = 0;

void check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "FAILED: %s\n", what.c_str());
        ++failures;
    }
}

template <typename Function>
const void* codeAddress(Function function) {
    const void* code;
    std::memcpy(&code, &function, sizeof code);
    return code;
}

std::uint32_t address(const void* p) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p));
}

// Calls a routine through the trampoline and checks that it removed its arguments.
void call(const ZelbLibrary& library, const char* name, const std::uint32_t* block, void* result) {
    const int left = bytesLeftAfterCall(codeAddress(library.routine(name)), block, result);
    check(left == 0, std::string(name) + " left " + std::to_string(left) + " bytes of arguments on the stack");
}

template <typename T>
T callFunction32(const ZelbLibrary& library, const char* name, const std::uint32_t* block) {
    unsigned char cell[8];
    std::memset(cell, 0xEE, sizeof cell);
    call(library, name, block, cell);
    for (std::size_t i = sizeof(T); i < sizeof cell; ++i) {
        check(cell[i] == 0xEE, std::string(name) + " wrote past its result cell");
    }
    T value;
    std::memcpy(&value, cell, sizeof value);
    return value;
}

void checkAll() {
    check(bytesLeftAfterCall(codeAddress(&leavesItsArguments), nullptr, nullptr) == 8,
          "the trampoline does not see arguments left on the stack");
    check(exportedSymbols(ZELB_LIBRARY) == zelbRoutineNames(), "exports other than the seventeen routines");

    const ZelbLibrary library(ZELB_LIBRARY);

    // Every routine removes its two arguments. Blocks hold harmless values:
    // the console ones have no terminal (see main) and write nothing harmful.
    const std::int32_t number = 1;
    const char empty[1] = {0};
    const std::int32_t devNull = open("/dev/null", O_RDWR);
    unsigned char fileType[20];
    unsigned char recordType[8];
    std::memset(fileType, 0xAB, sizeof fileType);
    std::memset(recordType, 0xCD, sizeof recordType);
    const std::uint32_t recordAddress = address(recordType);
    const std::int32_t recordSize = 24;
    std::memcpy(fileType + 16, &recordAddress, 4);
    std::memcpy(recordType + 4, &recordSize, 4);
    const std::uint32_t fileAndNumber[4] = {address(&devNull), address(fileType), address(&number), 0};
    const std::uint32_t twoNumbers[4] = {address(&number), 0, address(&number), 0};
    const std::uint32_t text[2] = {address(empty), 0};
    unsigned char cell[8];
    for (const char* name : {"fda", "ir_a_inicio", "ir_a_fin", "ir_a", "posicion_actual"}) {
        call(library, name, fileAndNumber, cell);
    }
    for (const char* name : {"limpiar_pantalla", "posicionar_cursor", "color_texto", "color_fondo", "car",
                             "nueva_linea", "obtener_caracter", "aleatorio", "inicializar_aleatorio", "redondear"}) {
        call(library, name, twoNumbers, cell);
    }
    for (const char* name : {"valor_ascii", "longitud"}) {
        call(library, name, text, cell);
    }

    // Arguments are read from 8-byte entries: argument 2 at offset 8.
    const float x = 2.341f;
    const std::int32_t places = 2;
    const std::uint32_t roundBlock[4] = {address(&x), 0, address(&places), 0};
    check(callFunction32<float>(library, "redondear", roundBlock) == 2.35f, "redondear(2.341, 2) is not 2.35");
    const float y = 25.5f;
    const std::int32_t tens = -1;
    const std::uint32_t tensBlock[4] = {address(&y), 0, address(&tens), 0};
    check(callFunction32<float>(library, "redondear", tensBlock) == 35.0f, "redondear(25.5, -1) is not 35");

    const std::int32_t code = 321;
    const std::uint32_t codeBlock[2] = {address(&code), 0};
    check(callFunction32<std::uint8_t>(library, "car", codeBlock) == 65, "car(321) is not 65");
    const std::uint8_t enye = 241;
    const std::uint32_t charBlock[2] = {address(&enye), 0};
    check(callFunction32<std::int32_t>(library, "valor_ascii", charBlock) == 241, "valor_ascii(241) is not 241");
    const std::uint32_t hola[2] = {address("hola"), 0};
    check(callFunction32<std::int32_t>(library, "longitud", hola) == 4, "longitud(\"hola\") is not 4");

    // Records through the type information's 32-bit address at offset 16.
    char path[] = "/tmp/zelb32_test_XXXXXX";
    const std::int32_t fd = mkstemp(path);
    unlink(path);
    check(fd >= 0 && ftruncate(fd, 100) == 0, "no scratch file");
    const std::int32_t third = 3;
    const std::uint32_t seekBlock[4] = {address(&fd), address(fileType), address(&third), 0};
    call(library, "ir_a", seekBlock, nullptr);
    check(lseek(fd, 0, SEEK_CUR) == 48, "ir_a(f, 3) with records of 24 bytes is not at byte 48");
    check(callFunction32<std::int32_t>(library, "posicion_actual", seekBlock) == 3, "posicion_actual at byte 48 is not 3");
    lseek(fd, 50, SEEK_SET);
    check(callFunction32<std::int32_t>(library, "posicion_actual", seekBlock) == 3, "posicion_actual at byte 50 is not 3");
    check(callFunction32<std::uint8_t>(library, "fda", seekBlock) == 0, "fda before the end is not 0");
    call(library, "ir_a_fin", seekBlock, nullptr);
    check(callFunction32<std::uint8_t>(library, "fda", seekBlock) == 1, "fda at the end is not 1");

    // Past 2 GB and 4 GB: 64-bit offsets in the 32-bit library too (this host
    // is built with 64-bit offsets, as a host that has such files must be).
    static_assert(sizeof(off_t) == 8, "the test host needs _FILE_OFFSET_BITS=64");
    const off_t large = 5000000000;
    check(ftruncate(fd, large) == 0, "no sparse scratch file of 5e9 bytes");
    lseek(fd, large, SEEK_SET);
    check(callFunction32<std::int32_t>(library, "posicion_actual", seekBlock) == 208333334,
          "posicion_actual at byte 5e9 with records of 24 bytes is not 208333334");
    const std::int32_t farRecord = 208333334;
    const std::uint32_t farBlock[4] = {address(&fd), address(fileType), address(&farRecord), 0};
    call(library, "ir_a", farBlock, nullptr);
    check(lseek(fd, 0, SEEK_CUR) == 4999999992, "ir_a(f, 208333334) with records of 24 bytes is not at byte 4999999992");
    check(callFunction32<std::uint8_t>(library, "fda", seekBlock) == 0, "fda at byte 4999999992 of 5e9 is not 0");
    unsigned char byteRecordType[8];
    unsigned char byteFileType[20];
    std::memset(byteFileType, 0xAB, sizeof byteFileType);
    std::memset(byteRecordType, 0xCD, sizeof byteRecordType);
    const std::uint32_t byteRecordAddress = address(byteRecordType);
    const std::int32_t one = 1;
    std::memcpy(byteFileType + 16, &byteRecordAddress, 4);
    std::memcpy(byteRecordType + 4, &one, 4);
    const std::uint32_t byteBlock[4] = {address(&fd), address(byteFileType), 0, 0};
    lseek(fd, large, SEEK_SET);
    check(callFunction32<std::int32_t>(library, "posicion_actual", byteBlock) == 0,
          "posicion_actual at byte 5e9 with records of 1 byte is not 0 (no entero holds the number)");
    lseek(fd, 2147483646, SEEK_SET);
    check(callFunction32<std::int32_t>(library, "posicion_actual", byteBlock) == 2147483647,
          "posicion_actual at byte 2147483646 with records of 1 byte is not 2147483647");
    call(library, "ir_a_fin", seekBlock, nullptr);
    check(lseek(fd, 0, SEEK_CUR) == large, "ir_a_fin of a 5e9-byte file is not at byte 5e9");
    close(fd);
    close(devNull);

    const float random = callFunction32<float>(library, "aleatorio", nullptr);
    check(random >= 0.0f && random <= 1.0f, "aleatorio is outside 0 to 1");
}

}  // namespace

int main() {
    // The checks run in a child without a controlling terminal, reading from
    // and writing to /dev/null, so the console routines neither wait for a key
    // nor touch the terminal of whoever runs the tests. Failures go to stderr.
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        const int nothing = open("/dev/null", O_RDWR);
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        close(nothing);
        try {
            checkAll();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "FAILED: %s\n", e.what());
            ++failures;
        }
        _exit(failures == 0 ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        std::fprintf(stderr, "FAILED: fork\n");
        return 1;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
