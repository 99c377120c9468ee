#include "matching/gammamatch.h"

#include "arithmetic/constants.h"
#include "arithmetic/rfhelpers.h"

#include <cmath>

namespace {

using constants::kPiToEightDigits;

// A rod this close to an odd number of quarter waves counts as exactly that: the step-up
// 1 / cos^2 exceeds 1e12 there, and the angle's rounded pi (off by 4.6e-8) leaves no sound
// digit in the result. It is about 1.6e-7 wavelength of rod.
constexpr double kQuarterWaveCosine = 1e-6;

// The impedance at the input of a lossless line of impedance z0, `degrees` long, that ends in
// r + jx. The frequency only has to be positive.
TLineResult alongLine(double z0, double r, double x, double freqMhz, double degrees)
{
    return TLineXfrm(z0, r, x, freqMhz, 0, degrees, -1).value();
}

} // namespace

std::optional<GammaMatch> gammaMatch(const GammaInputs& in)
{
    const double toMm = in.inches ? constants::kMillimetresPerInch : 1;
    const double rodDia = in.rodDiameter * toMm;
    const double drivenDia = in.drivenDiameter * toMm;
    const double spacing = in.rodSpacing * toMm;
    const double rodLength = in.rodLength * toMm;
    const double f = in.freqMhz;
    if (!(f > 0))
        return std::nullopt;  // no wavelength, and the line transform gives nothing

    // Current division between the rod and the element steps the antenna impedance up.
    const double split = std::log(2 * spacing / rodDia) / std::log(2 * spacing / drivenDia) + 1;
    const double stepUp = split * split;
    // The rod and the element form a two-wire line of unequal conductors.
    const double z0 = 276 * std::log(2 * spacing / std::sqrt(rodDia * drivenDia)) / std::log(10.0);
    const double wavelengths = (rodLength / 1000) / (constants::kWavelengthMetresMhz / f);
    const double theta = wavelengths * 2 * kPiToEightDigits;
    if (std::abs(std::cos(theta)) < kQuarterWaveCosine)
        return std::nullopt;  // the step-up is unbounded

    const double r1in = in.antennaOhms / std::cos(theta) / std::cos(theta) * stepUp;
    const double x1in = in.antennaReactanceOhms / std::cos(theta) / std::cos(theta) * stepUp;
    const TLineResult alongRod = alongLine(z0, r1in, x1in, f, 360 * wavelengths);

    // The shorted stub that the rod and element also form is put in parallel with that
    // impedance through its quarter-wave image: Z0^2 / Z, plus the stub's image -Z0 / tan(theta),
    // turned back by a second quarter wave.
    const double stub = -1 / std::tan(theta);
    const TLineResult image = alongLine(z0, alongRod.rOut, alongRod.xOut, f, 90);
    const double imageReactance = z0 * stub + image.xOut;
    const TLineResult input = alongLine(z0, image.rOut, imageReactance, f, 90);

    const double rg = input.rOut;
    const double xg = input.xOut;
    if (!std::isfinite(rg) || !std::isfinite(xg))
        return std::nullopt;
    return GammaMatch{rg, xg, tuningPicofarads(xg, f)};
}

std::optional<double> tuningPicofarads(double reactanceOhms, double mhz)
{
    const double pf = (1 / (2 * reactanceOhms * kPiToEightDigits * mhz * 1000000)) * 1000000000000;
    if (!std::isfinite(pf))
        return std::nullopt;
    return pf;
}
