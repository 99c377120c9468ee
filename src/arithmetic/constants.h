// Physical and unit constants of the calculators, each defined once. Several are not the
// textbook values on purpose: the calculators keep the figures their results are checked
// against, and a comment says so where that matters.
#pragma once

#include <cmath>

namespace constants {

// Free-space wavelength in metres is this figure divided by the frequency in MHz.
inline constexpr double kWavelengthMetresMhz = 300;

inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr int kInchesPerFoot = 12;
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kCentimetresPerInch = 2.54;

// Deliberately 39.370079, not 1/0.0254: a length of N * 0.3048 m shows a hair over N feet.
inline constexpr double kInchesPerMetre = 39.370079;

// Inches per metre cut to 39.37, not the 39.370079 above: the skin depth's microinch result
// and the log-periodic designer's English diameters were checked with it.
inline constexpr double kRoundedInchesPerMetre = 39.37;

// Inches per metre as the line calculator's electrical length takes them: it turns feet into
// metres as 12/39 m per foot, and its wavelengths were checked with that.
inline constexpr double kLineInchesPerMetre = 39;

// Inches per metre as the parallel-wire line takes them for its figures per inch: 40, a
// round figure its results were checked with.
inline constexpr double kParallelLineInchesPerMetre = 40;

// Pi as the calculators take it, rounded: their results were checked with these figures, not
// with full precision. To eight digits in the filter designer (so mirror-image elements differ
// in their eighth digit), the gamma match, the loop, the helix and the skin depth; to six digits
// in the L and Pi networks and the LC resonance, and 2 pi as 6.28318 in the reactance calculator.
inline constexpr double kPiToEightDigits = 3.1415927;
inline constexpr double kPiToSixDigits = 3.14159;
inline constexpr double kTwoPiToSixDigits = 6.28318;

// Radians to degrees. The two figures differ in their last digits on purpose: the line
// calculator turns its angle into degrees with the first, and the line transform turns degrees
// back into radians with the second, so a quarter wave lands just past pi/2 and its tangent
// stays finite. Neither is 180/pi.
inline constexpr double kLineDegreesPerRadian = 57.2957791;
inline constexpr double kTransformDegreesPerRadian = 57.29577910000001;

// Decibels per neper as the line transform uses it (not 20/ln 10 = 8.685889638065035).
inline constexpr double kDbPerNeper = 8.685889636;

} // namespace constants

// Decimal logarithms are taken from the natural logarithm, ln x / ln 10, as the results were
// checked with; std::log10 can differ in the last bit.
inline double log10ViaLn(double x) { return std::log(x) / std::log(10.0); }

// factor * ln x / ln 10, in that order: decibels of a power (10) or voltage (20) ratio.
inline double decibelsViaLn(double factor, double x) { return (factor * std::log(x)) / std::log(10.0); }
