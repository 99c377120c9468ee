/*
 * Computes the wire antennas' element lengths by dividing the wavelength constant by the
 * frequency. Every J-pole and super J-pole dimension goes through one helper that applies the
 * 0.907 factor in a fixed order.
 */
#include "antennas/wire/wireantennas.h"

#include "arithmetic/constants.h"

namespace {

// Shortening of every J-pole dimension against free space.
constexpr double kJPoleFactor = 0.907;

// ((0.907 * fraction) * 300) / f: folding the constants first would change the last bit.
double jPoleDimension(double fractionOfWave, double mhz) { return ((kJPoleFactor * fractionOfWave) * constants::kWavelengthMetresMhz) / mhz; }

} // namespace

// Evaluated left to right: at 146 MHz, 300 / 146 / 4 ≈ 0.5137 m, times 0.95 ≈ 0.488 m per element.
double dipoleElementMetres(double mhz) { return constants::kWavelengthMetresMhz / mhz / 4 * 0.95; }

FatDipoleLengths fatDipoleLengths(double mhz)
{
    // Fixed coefficients are used here, not the wavelength constant: at 146 MHz, 134.874 / 146 ≈
    // 0.924 m per element and 3.429 / 146 ≈ 0.0235 m of gap.
    return {.elementMetres = 134.874 / mhz, .spacingMetres = 3.429 / mhz};
}

double verticalElementMetres(double mhz) { return constants::kWavelengthMetresMhz / mhz / 4; }

JPoleLengths jPoleLengths(double mhz)
{
    // At 0 MHz every dimension divides to infinity, which the length texts then refuse to show.
    return {.longElementMetres = jPoleDimension(0.75, mhz),
            .shortElementMetres = jPoleDimension(0.25, mhz),
            .spacingMetres = jPoleDimension(0.048, mhz),
            .feedMetres = jPoleDimension(0.038, mhz)};
}

SuperJPoleLengths superJPoleLengths(double mhz)
{
    return {.upperSectionMetres = jPoleDimension(0.5, mhz),
            .lowerSectionMetres = jPoleDimension(0.75, mhz),
            .stubMetres = jPoleDimension(0.25, mhz),
            .spacingMetres = jPoleDimension(0.017, mhz),
            .feedMetres = jPoleDimension(0.038, mhz),
            .phasingSpacingMetres = jPoleDimension(0.015, mhz),
            .phasingMetres = jPoleDimension(0.25, mhz)};
}
