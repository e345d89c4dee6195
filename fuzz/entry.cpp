// The libFuzzer entry point of one target; FUZZ_CHECK names its check.
#include "fuzz/checks.h"

// The sanitizer options of every fuzz target, also when it is run by hand:
// stop at the first report, with its stack, except for the faults listed in
// known_faults.supp (signed overflow is built recoverable for that list to work).
extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1:suppressions=" FUZZ_SUPPRESSIONS;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzcheck::FUZZ_CHECK(data, size);
    return 0;
}
