#pragma once
// One row of a translation table: a source text and exactly what it must give,
// either C++ text or the error line. A row that shows a known fault of the
// translator carries the reason, starting "KNOWN:", and is skipped.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/cpp_translation.h"
#include "support/known.h"

namespace cpptest {

struct Row {
    const char* source;
    const char* expected;
    const char* known = nullptr;
};

// The source on one line, as a C string would show it: the name of the row in test lists.
inline void PrintTo(const Row& row, std::ostream* os) {
    for (const char* c = row.source; *c; ++c) {
        unsigned char u = static_cast<unsigned char>(*c);
        if (u == '\n') *os << "\\n";
        else if (u == '\t') *os << "\\t";
        else if (u < 32 || u >= 127) *os << "\\x" << "0123456789abcdef"[u >> 4] << "0123456789abcdef"[u & 15];
        else *os << *c;
    }
}

}  // namespace cpptest
