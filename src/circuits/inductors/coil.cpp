/*
 * Solves Wheeler's coil formula for each of its four quantities: every function converts its
 * centimetre inputs to inches with the two helpers, rejects non-positive inputs through
 * allPositive and passes its result through ifFinite.
 */
#include "circuits/inductors/coil.h"

#include "arithmetic/constants.h"

#include <cmath>

namespace {

using constants::kCentimetresPerInch;

double radiusInches(double diameterCm) { return diameterCm / 2 / kCentimetresPerInch; }
double lengthInches(double lengthCm) { return lengthCm / kCentimetresPerInch; }

// A NaN input also fails these comparisons and is rejected.
bool allPositive(double a, double b, double c) { return a > 0 && b > 0 && c > 0; }

std::optional<double> ifFinite(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

std::optional<double> coilMicrohenries(double turns, double lengthCm, double diameterCm)
{
    if (!allPositive(turns, lengthCm, diameterCm))
        return std::nullopt;
    const double r = radiusInches(diameterCm);
    const double n = turns;
    // Example: 10 turns, 2.54 cm long and 5.08 cm across give r = ℓ = 1 in, so L = 100 / 19 ≈ 5.26
    // µH.
    return ifFinite(r * r * n * n / (9 * r + 10 * lengthInches(lengthCm)));
}

std::optional<double> coilTurns(double microhenries, double lengthCm, double diameterCm)
{
    if (!allPositive(microhenries, lengthCm, diameterCm))
        return std::nullopt;
    const double r = radiusInches(diameterCm);
    // Inverting that example, 5.26 µH gives √(19 × 5.26) ≈ 10 turns.
    return ifFinite(std::sqrt((9 * r + 10 * lengthInches(lengthCm)) * microhenries / r / r));
}

std::optional<double> coilLengthCm(double microhenries, double turns, double diameterCm)
{
    if (!allPositive(microhenries, turns, diameterCm))
        return std::nullopt;
    const double r = radiusInches(diameterCm);
    const double n = turns;
    // ℓ = (r²N² / L − 9r) / 10 in inches, then converted back to centimetres.
    const double lengthCm = (r * r * n * n / microhenries - 9 * r) * kCentimetresPerInch / 10;
    if (!(lengthCm > 0))
        return std::nullopt;
    return ifFinite(lengthCm);
}

std::optional<double> coilDiameterCm(double microhenries, double turns, double lengthCm)
{
    if (!allPositive(microhenries, turns, lengthCm))
        return std::nullopt;
    const double l = microhenries;
    const double n = turns;
    // The positive root of N²r² - 9Lr - 10Lℓ = 0.
    const double r = (9 * l + std::sqrt(81 * l * l + 40 * l * lengthInches(lengthCm) * n * n)) / (2 * n * n);
    // r is a radius in inches: doubled to a diameter, then converted to centimetres.
    return ifFinite(r * kCentimetresPerInch * 2);
}
