#pragma once
// A table row that shows a known fault carries its reason ("KNOWN: ...") and is
// skipped, so the suite stays green until the fault is mended. Setting
// PSEUDO_TEST_KNOWN=1 runs those rows too: to see the fault, or to confirm a fix.

#include <cstdlib>

namespace testsupport {

inline bool skipKnown(const char* known) { return known != nullptr && std::getenv("PSEUDO_TEST_KNOWN") == nullptr; }

}  // namespace testsupport
