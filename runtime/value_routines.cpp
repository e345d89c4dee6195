// Character, string and number routines.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "runtime/arguments.h"

namespace {

// The language's random numbers are 15-bit draws (0 to 32767). They come from
// the C runtime's rand, scaled down from whatever range it has, so that srand
// alone decides the sequence.
int nextDraw() {
    constexpr long long kDraws = 32768;
    return static_cast<int>(static_cast<long long>(std::rand()) * kDraws / (RAND_MAX + 1LL));
}

// The single-precision number nearest to 1/32767 (bit pattern 0x38000100).
float drawScale() {
    const std::uint32_t bits = 0x38000100;
    float scale;
    std::memcpy(&scale, &bits, sizeof scale);
    return scale;
}

}  // namespace

extern "C" {

void ZELB_CALL car(const ZelbArgument* block, void* result) {
    const auto value = zelb::readValue<std::int32_t>(block, 0);
    zelb::writeResult<std::uint8_t>(result, static_cast<std::uint8_t>(value & 0xFF));
}

// A caracter's code is 0 to 255: characters order as their codes do, as the
// letters of two cadenas compare.
void ZELB_CALL valor_ascii(const ZelbArgument* block, void* result) {
    const auto code = zelb::readValue<std::uint8_t>(block, 0);
    zelb::writeResult<std::int32_t>(result, code);
}

void ZELB_CALL longitud(const ZelbArgument* block, void* result) {
    const std::size_t length = std::strlen(zelb::valueAddress(block, 0));
    zelb::writeResult<std::int32_t>(result, static_cast<std::int32_t>(length));
}

// A draw of 32767 gives exactly 1.0. The product of a 15-bit draw and a 24-bit
// significand is exact in double, so it is rounded only once, to single.
void ZELB_CALL aleatorio(const ZelbArgument*, void* result) {
    const double product = static_cast<double>(nextDraw()) * static_cast<double>(drawScale());
    zelb::writeResult<float>(result, static_cast<float>(product));
}

void ZELB_CALL inicializar_aleatorio(const ZelbArgument*, void*) {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

// Rounds x away from zero at n decimal places (a negative n rounds at tens,
// hundreds, ...). The magnitude is rounded and the sign of x kept, so -2.341
// with 2 gives -2.35, the mirror of 2.341.
void ZELB_CALL redondear(const ZelbArgument* block, void* result) {
    const double x = zelb::readValue<float>(block, 0);
    const auto places = zelb::readValue<std::int32_t>(block, 1);
    double wholePart;
    const double fraction = std::modf(x, &wholePart);
    const double scale = std::pow(10.0, places);
    double magnitude;
    if (fraction == 0.0 || std::isinf(scale) || std::isnan(fraction)) {
        // Nothing to round: no fraction, more places than a real holds, or not a
        // number, which stays one whatever the places.
        // (The general formula would give 0 * infinity or 0 / 0 here.)
        magnitude = std::fabs(x);
    } else if (scale == 0.0) {
        // One unit of 10 to the -n is beyond any real.
        magnitude = HUGE_VAL;
    } else {
        // A non-zero fraction always counts at least one unit of the last place,
        // also when fraction * scale is too small for a double and comes out 0.
        const double units = std::max(1.0, std::ceil(std::fabs(fraction * scale)));
        magnitude = units / scale + std::fabs(wholePart);
    }
    zelb::writeResult<float>(result, static_cast<float>(x < 0.0 ? -magnitude : magnitude));
}

}  // extern "C"
