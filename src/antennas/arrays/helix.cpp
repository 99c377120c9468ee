/*
 * Checks and computes an axial-mode helix. The typed turns are truncated into a qint64, and
 * helixRefusal applies the four checks in the window's order, stopping at the first failure.
 * helixMessage gives the text for that failure, and helixDesign derives the dimensions, impedance
 * and gain. helixDesign tests nothing itself, so it expects inputs that helixRefusal has passed.
 */
#include "antennas/arrays/helix.h"

#include "arithmetic/constants.h"

#include <cmath>

namespace {

using constants::kPiToEightDigits;

// 2^63: the first whole number a qint64 cannot hold.
constexpr double kTwoTo63 = 9223372036854775808.0;

} // namespace

std::optional<qint64> helixTurns(double typedTurns)
{
    const double whole = std::trunc(typedTurns);
    // Also false for NaN, so no cast below can overflow.
    if (!(std::fabs(whole) < kTwoTo63))
        return std::nullopt;
    return static_cast<qint64>(whole);
}

HelixRefusal helixRefusal(std::optional<qint64> turns, double mhz, double circumferenceWavelengths, double pitch)
{
    if (!turns || *turns < 3)
        return HelixRefusal::TooFewTurns;
    if (mhz < 1)
        return HelixRefusal::FrequencyTooLow;
    if (circumferenceWavelengths < 0.3)
        return HelixRefusal::DiameterRatioTooLow;
    if (pitch < 0.1)
        return HelixRefusal::PitchTooLow;
    return HelixRefusal::None;
}

QString helixMessage(HelixRefusal refusal)
{
    switch (refusal) {
    case HelixRefusal::TooFewTurns: return QStringLiteral("At least 3 turns are required");
    case HelixRefusal::FrequencyTooLow: return QStringLiteral("The frequency is too low");
    case HelixRefusal::DiameterRatioTooLow: return QStringLiteral("The diameter ratio is too low");
    case HelixRefusal::PitchTooLow: return QStringLiteral("The pitch is too low");
    case HelixRefusal::None: break;
    }
    // None, and any value outside the listed cases, ends here with an empty string.
    return QString();
}

HelixDesign helixDesign(double mhz, qint64 turns, double circumferenceWavelengths, double pitch)
{
    // Wavelength in centimetres: 300 MHz gives 30000 / 300 = 100 cm.
    const double wavelength = 30000 / mhz;
    const double circumference = circumferenceWavelengths * wavelength;
    const double spacing = pitch * circumference;
    // The gain term's argument is (C/λ)² × turns × spacing/C; with C one wavelength, pitch 0.25
    // and 10 turns it is 1 × 10 × 0.25 = 2.5.
    const double x = (circumference / wavelength) * (circumference / wavelength) * static_cast<double>(turns)
                   * spacing / circumference;
    // Impedance is 140 ohms per wavelength of circumference, so a circumference of one wavelength
    // gives 140 ohms.
    return {
        .wavelengthCm = wavelength,
        .diameterCm = circumference / kPiToEightDigits,
        .spacingCm = spacing,
        .lengthCm = static_cast<double>(turns - 1) * spacing,
        .impedanceOhms = 140 * (circumference / wavelength),
        .gainDbi = 11.8 + decibelsViaLn(10, x),
    };
}
