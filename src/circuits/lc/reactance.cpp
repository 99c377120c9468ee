/*
 * Turns megahertz into radians per second and the component into henries or farads, then returns
 * the reactance, or none for a rejected input or a non-finite result.
 */
#include "circuits/lc/reactance.h"

#include "arithmetic/constants.h"

#include <cmath>

namespace {

using constants::kTwoPiToSixDigits;

double angularFrequency(double megahertz) { return (kTwoPiToSixDigits * megahertz) * 1e6; }

} // namespace

std::optional<double> inductiveReactanceOhms(double megahertz, double microhenries)
{
    if (megahertz <= 0 || microhenries < 0)
        return std::nullopt;
    const double ohms = angularFrequency(megahertz) * (1e-6 * microhenries);
    if (!std::isfinite(ohms))
        return std::nullopt;
    return ohms;
}

std::optional<double> capacitiveReactanceOhms(double megahertz, double picofarads)
{
    if (megahertz <= 0 || picofarads <= 0)
        return std::nullopt;
    // Both factors are positive here, but their product can underflow toward zero, so 1 / x can
    // become infinite; the check below turns that into none.
    const double ohms = 1 / (angularFrequency(megahertz) * (1e-12 * picofarads));
    if (!std::isfinite(ohms))
        return std::nullopt;
    return ohms;
}
