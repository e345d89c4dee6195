// aleatorio and inicializar_aleatorio. This program puts its own rand and
// srand in front of the C runtime's (they are exported from the executable, so
// the library's calls reach them): a test can script the draws and see the
// seed, and otherwise every call passes through to the C runtime.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "tests/runtime/test_library.h"

namespace {

std::deque<int> scriptedDraws;
std::vector<unsigned> seeds;

template <typename Function>
Function runtimeFunction(const char* name) {
    void* address = dlsym(RTLD_NEXT, name);
    Function function;
    std::memcpy(&function, &address, sizeof function);
    return function;
}

}  // namespace

extern "C" int rand() {
    if (!scriptedDraws.empty()) {
        const int draw = scriptedDraws.front();
        scriptedDraws.pop_front();
        return draw;
    }
    static const auto runtimeRand = runtimeFunction<int (*)()>("rand");
    return runtimeRand();
}

extern "C" void srand(unsigned seed) {
    seeds.push_back(seed);
    static const auto runtimeSrand = runtimeFunction<void (*)(unsigned)>("srand");
    runtimeSrand(seed);
}

namespace {

float aleatorio() {
    return callChecked<float>("aleatorio", nullptr);
}

// The C runtime value that stands for a 15-bit draw: the draw in the high
// bits, noise below that the scaling must drop.
int runtimeValueFor(int draw) {
    const long long scale = (RAND_MAX + 1LL) / 32768;
    return static_cast<int>(draw * scale + (scale - 1));
}

TEST(AleatorioTest, ScalesFifteenBitDraws) {
    const struct {
        int draw;
        float expected;
    } cases[] = {
        {0, 0.0f},
        {32767, 1.0f},
        {16384, 0.5f + 1.0f / 65536},  // printed with 7 digits: 0.5000153
        {1, 3.0518509e-5f},            // the scaling constant itself
    };
    for (const auto& c : cases) {
        scriptedDraws = {runtimeValueFor(c.draw)};
        EXPECT_EQ(aleatorio(), c.expected) << "draw " << c.draw;
    }
    scriptedDraws = {runtimeValueFor(16384)};
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.7g", aleatorio());
    EXPECT_STREQ(printed, "0.5000153");
}

TEST(AleatorioTest, TheSeedDecidesTheSequence) {
    srand(2024);
    std::vector<float> first;
    for (int i = 0; i < 20; ++i) {
        first.push_back(aleatorio());
    }
    srand(2024);
    for (int i = 0; i < 20; ++i) {
        const float value = aleatorio();
        EXPECT_EQ(value, first[i]);
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
    }
}

TEST(InicializarAleatorioTest, SeedsWithTheCurrentTimeInSeconds) {
    seeds.clear();
    const std::time_t before = std::time(nullptr);
    callProcedure("inicializar_aleatorio", nullptr);
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(seeds.size(), 1u);
    EXPECT_GE(seeds[0], static_cast<unsigned>(before));
    EXPECT_LE(seeds[0], static_cast<unsigned>(after));
}

}  // namespace
