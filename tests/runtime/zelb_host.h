// What the tests share with a real host: the library loaded with dlopen, its
// routines found with dlsym, argument blocks built entry by entry.
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/zelb.h"

class ZelbLibrary {
public:
    explicit ZelbLibrary(const char* path) : handle_(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {
        if (handle_ == nullptr) {
            throw std::runtime_error(std::string("dlopen: ") + dlerror());
        }
    }
    ~ZelbLibrary() { dlclose(handle_); }
    ZelbLibrary(const ZelbLibrary&) = delete;
    ZelbLibrary& operator=(const ZelbLibrary&) = delete;

    ZelbRoutine routine(const char* name) const {
        void* address = dlsym(handle_, name);
        if (address == nullptr) {
            throw std::runtime_error(std::string("dlsym: ") + name);
        }
        ZelbRoutine routine;
        std::memcpy(&routine, &address, sizeof routine);
        return routine;
    }

private:
    void* handle_;
};

// An argument block as a host lays it out: per argument, the address of the
// value and the address of its type information, nothing else.
class ArgumentBlock {
public:
    ArgumentBlock& add(const void* value, const void* typeInfo = nullptr) {
        addresses_.push_back(value);
        addresses_.push_back(typeInfo);
        return *this;
    }
    const ZelbArgument* data() const { return reinterpret_cast<const ZelbArgument*>(addresses_.data()); }

private:
    std::vector<const void*> addresses_;
};

// Type information for a typed file as raw bytes: only the two fields the
// library may read hold anything meaningful, every other byte is filler that
// would show up in the results if the library read the wrong offsets.
class FileTypeInfo {
public:
    explicit FileTypeInfo(std::int32_t recordSize) {
        std::memset(fileType_, 0xAB, sizeof fileType_);
        std::memset(recordType_, 0xCD, sizeof recordType_);
        const void* record = recordType_;
        std::memcpy(fileType_ + 16, &record, sizeof record);
        std::memcpy(recordType_ + 4, &recordSize, sizeof recordSize);
    }
    const void* address() const { return fileType_; }

private:
    alignas(8) unsigned char fileType_[16 + sizeof(void*) + 8];
    alignas(8) unsigned char recordType_[16];
};

// The result cell of a function, and whether the routine wrote past its width.
template <typename T>
struct FunctionResult {
    T value;
    bool wrotePastCell;
};

template <typename T>
FunctionResult<T> callFunction(ZelbRoutine routine, const ArgumentBlock* block) {
    constexpr unsigned char kUntouched = 0xEE;
    unsigned char cell[16];
    std::memset(cell, kUntouched, sizeof cell);
    routine(block != nullptr ? block->data() : nullptr, cell);
    FunctionResult<T> result{};
    std::memcpy(&result.value, cell, sizeof result.value);
    for (std::size_t i = sizeof(T); i < sizeof cell; ++i) {
        result.wrotePastCell = result.wrotePastCell || cell[i] != kUntouched;
    }
    return result;
}

// Procedures get no result cell at all: they must not touch it.
inline void callProcedure(ZelbRoutine routine, const ArgumentBlock* block) {
    routine(block != nullptr ? block->data() : nullptr, nullptr);
}
