#include "circuits/small/attenuatorpads.h"

#include <cmath>

namespace {

// The power ratio of an attenuation in dB.
double powerRatio(double attenuationDb) { return std::pow(10.0, attenuationDb / 10); }

bool isBuildable(double ohms) { return std::isfinite(ohms) && !std::signbit(ohms); }

} // namespace

double ohmUnitFactor(int row) { return unitFactor(kOhmUnits, row).value_or(1.0); }

PadResistors piPad(double attenuationDb, double zinOhms, double zoutOhms)
{
    const double k = powerRatio(attenuationDb);
    const double series = 0.5 * (k - 1) * std::sqrt(zinOhms * zoutOhms / k);
    // Each shunt arm is what is left of the side's matched conductance once the series arm's
    // is taken away.
    const double shuntOut = 1 / ((k + 1) / (zoutOhms * (k - 1)) - 1 / series);
    const double shuntIn = 1 / ((k + 1) / (zinOhms * (k - 1)) - 1 / series);
    return {.ra = shuntIn, .rb = series, .rc = shuntOut};
}

PadResistors teePad(double attenuationDb, double zinOhms, double zoutOhms)
{
    const double k = powerRatio(attenuationDb);
    const double s = std::sqrt(k * zinOhms * zoutOhms);
    return {
        .ra = (zinOhms * (k + 1) - 2 * s) / (k - 1),
        .rb = (zoutOhms * (k + 1) - 2 * s) / (k - 1),
        .rc = 2 * s / (k - 1),
    };
}

bool isBuildable(const PadResistors& pad) { return isBuildable(pad.ra) && isBuildable(pad.rb) && isBuildable(pad.rc); }
