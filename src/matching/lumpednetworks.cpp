#include "matching/lumpednetworks.h"

#include "arithmetic/constants.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

using constants::kPiToSixDigits;

// Capacitance in pF whose reactance is `ohms` at `hertz`, multiplied in this order so that
// the results match the published figures to the last digit.
double picofarads(double ohms, double hertz) { return 1 / (ohms * 2 * kPiToSixDigits * hertz) * 1000000 * 1000000; }

// Inductance in µH whose reactance is `ohms` at `hertz`.
double microhenries(double ohms, double hertz) { return ohms / 2 / kPiToSixDigits / hertz * 1000000; }

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

std::optional<LNetwork> lNetwork(double rsOhms, double rpOhms, double mhz)
{
    const double hertz = mhz * 1000000;
    if (!(hertz > 0 && rsOhms > 0 && rpOhms > 0))
        return std::nullopt;
    if (rsOhms > rpOhms)
        std::swap(rsOhms, rpOhms);
    const double q = std::sqrt(rpOhms / rsOhms - 1);
    const double seriesOhms = q * rsOhms;
    const double shuntOhms = rpOhms / q;  // unbounded for equal resistances: the capacitor is 0
    const LNetwork network{microhenries(seriesOhms, hertz), picofarads(shuntOhms, hertz)};
    // Far-apart resistances or frequencies overflow.
    if (!allFinite({network.seriesMicrohenries, network.shuntPicofarads}))
        return std::nullopt;
    return network;
}

std::optional<PiNetwork> piNetwork(double r1Ohms, double r2Ohms, double mhz, double loadedQ)
{
    const double hertz = mhz * 1000000;
    if (!(hertz > 0 && r1Ohms > 0 && r2Ohms > 0 && loadedQ >= 1))
        return std::nullopt;
    // The design puts the larger resistance on side 1; the capacitors are swapped back after.
    const bool exchanged = r2Ohms > r1Ohms;
    if (exchanged)
        std::swap(r1Ohms, r2Ohms);
    const double stepUp = r1Ohms / r2Ohms;
    const double ratio = stepUp / (loadedQ * loadedQ + 1 - stepUp);
    if (ratio < 0)
        return std::nullopt;
    const double shunt1Ohms = r1Ohms / loadedQ;
    const double shunt2Ohms = r2Ohms * std::sqrt(ratio);  // unbounded when the denominator is 0
    const double seriesOhms = (loadedQ * r1Ohms + (r1Ohms * r2Ohms) / shunt2Ohms) / (loadedQ * loadedQ + 1);
    double c1 = picofarads(shunt1Ohms, hertz);
    double c2 = picofarads(shunt2Ohms, hertz);
    if (exchanged)
        std::swap(c1, c2);
    const PiNetwork network{microhenries(seriesOhms, hertz), c1, c2};
    // A huge Q or ratio of resistances overflows (or makes ratio NaN, which passes the test above).
    if (!allFinite({network.seriesMicrohenries, network.shuntR1Picofarads, network.shuntR2Picofarads}))
        return std::nullopt;
    return network;
}
