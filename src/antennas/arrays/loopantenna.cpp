#include "antennas/arrays/loopantenna.h"

#include "arithmetic/constants.h"

#include <cmath>

namespace {

using constants::kPiToEightDigits;

using constants::kCentimetresPerInch;

struct LoopCentimetres {
    double turns, width, height, halfSpacing, minPf, maxPf;
};

LoopCentimetres inCentimetres(const LoopInputs& in)
{
    return {in.turns, kCentimetresPerInch * in.widthInches, kCentimetresPerInch * in.heightInches,
            1.27 * in.spacingInches, in.minPf, in.maxPf};
}

// Resonant frequency in MHz of nanohenries with picofarads.
double resonantMhz(double nanohenries, double pf)
{
    return 1e-6 * 1 / (2 * kPiToEightDigits * std::sqrt(nanohenries * 1e-9 * pf * 1e-12));
}

} // namespace

bool loopInputsPositive(const LoopInputs& inputs)
{
    const LoopCentimetres c = inCentimetres(inputs);
    return c.turns > 0 && c.width > 0 && c.height > 0 && c.halfSpacing > 0 && c.minPf > 0 && c.maxPf > 0;
}

std::optional<LoopResults> loopAntenna(const LoopInputs& inputs)
{
    const LoopCentimetres c = inCentimetres(inputs);
    const double w = c.width, h = c.height, a = c.halfSpacing;
    const double d = std::sqrt(h * h + w * w);
    // Rectangular loop inductance in nH, lengths in cm, summed left to right as written.
    const double bracket = -2 * w - 2 * h + 2 * d - h * std::log((h + d) / w) - w * std::log((w + d) / h)
                         + h * std::log(2 * h / a) + w * std::log(2 * w / a);
    // Spacing near the side length leaves no inductance: nothing to show, and the frequencies
    // would divide by zero or take the root of a negative number.
    if (!(bracket > 0))
        return std::nullopt;
    const double nanohenries = 4 * (c.turns * c.turns) * bracket;
    const LoopResults results{nanohenries * 0.001, resonantMhz(nanohenries, c.minPf),
                              resonantMhz(nanohenries, c.maxPf)};
    if (!std::isfinite(results.inductanceMicrohenries) || !std::isfinite(results.highestMhz)
        || !std::isfinite(results.lowestMhz))
        return std::nullopt;
    return results;
}
