// The library under test, loaded once per test program, and checked calls.
#pragma once

#include <gtest/gtest.h>

#include "tests/runtime/zelb_host.h"

// This is a function-local static, so the library is loaded on the first call and stays loaded for
// the whole run; a failed dlopen throws from that first call.
inline const ZelbLibrary& zelbLibrary() {
    static const ZelbLibrary library(ZELB_LIBRARY);
    return library;
}

inline ZelbRoutine zelbRoutine(const char* name) {
    return zelbLibrary().routine(name);
}

template <typename T>
T callChecked(const char* name, const ArgumentBlock* block) {
    const FunctionResult<T> result = callFunction<T>(zelbRoutine(name), block);
    // This is a nonfatal failure, so the value is still returned and the caller's own check runs
    // too.
    EXPECT_FALSE(result.wrotePastCell) << name << " wrote past its " << sizeof(T) << "-byte result cell";
    return result.value;
}

inline void callProcedure(const char* name, const ArgumentBlock* block) {
    callProcedure(zelbRoutine(name), block);
}
