/*
 * Computes a 555 astable's high time, low time and frequency from R1, R2 and C with the rounded
 * constants.
 */
#include "circuits/small/timer555.h"

#include <cmath>

namespace {

// ln 2 and 1 / ln 2 as the usual 555 astable formulas round them.
constexpr double kLn2 = 0.693;
constexpr double kFrequencyConstant = 1.44;

} // namespace

Astable555 astable555(double r1Kohm, double r2Kohm, double cMicrofarad)
{
    // For example, R1 = R2 = 10 kΩ and C = 1 µF give 13.86 ms high, 6.93 ms low and 1.44 / 30 =
    // 0.048 kHz.
    return {
        .highMs = kLn2 * (r1Kohm + r2Kohm) * cMicrofarad,
        .lowMs = kLn2 * r2Kohm * cMicrofarad,
        .frequencyKhz = kFrequencyConstant / (cMicrofarad * (r1Kohm + 2 * r2Kohm)),
    };
}

bool isFinite(const Astable555& t)
{
    return std::isfinite(t.highMs) && std::isfinite(t.lowMs) && std::isfinite(t.frequencyKhz);
}
