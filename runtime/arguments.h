// Reading arguments from a host's argument block and writing result cells.
// Values and type information may sit at any alignment in the host's memory,
// so every access goes through memcpy.
#pragma once

#include <cstdint>
#include <cstring>

#include "runtime/zelb.h"

namespace zelb {

// Where the library finds what it reads in a HostTypeInfo.
constexpr std::size_t kElementTypeInfoOffset = 16;
constexpr std::size_t kRecordSizeOffset = 4;

template <typename T>
T readValue(const ZelbArgument* block, int index) {
    T value;
    std::memcpy(&value, block[index].value, sizeof value);
    return value;
}

inline const char* valueAddress(const ZelbArgument* block, int index) {
    return static_cast<const char*>(block[index].value);
}

template <typename T>
void writeResult(void* result, T value) {
    std::memcpy(result, &value, sizeof value);
}

// Bytes per record of the file passed as argument `index`: the recordSize of
// the record type that the file's type information points to.
inline std::int32_t recordSizeOf(const ZelbArgument* block, int index) {
    const char* fileType = reinterpret_cast<const char*>(block[index].typeInfo);
    const char* recordType;
    std::memcpy(&recordType, fileType + kElementTypeInfoOffset, sizeof recordType);
    std::int32_t size;
    std::memcpy(&size, recordType + kRecordSizeOffset, sizeof size);
    return size;
}

}  // namespace zelb
