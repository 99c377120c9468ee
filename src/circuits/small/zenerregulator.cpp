/*
 * Checks regulator inputs for faults and sizes the regulator. The series resistor is sized at the
 * lowest input, and its and the diode's dissipation are taken at the highest. Finite inputs that
 * pass every check can still overflow, which isFinite catches.
 */
#include "circuits/small/zenerregulator.h"

#include <cmath>

std::optional<ZenerInputFault> zenerInputFault(const ZenerInputs& in)
{
    // The checks run in this order and the first one that fails is returned. An output of -1 V
    // with a minimum input of -1 V gives MinInputTooLow, because -1 + 0.8 > -1, and never gets to
    // NegativeOutput.
    if (in.outputVolts + kZenerHeadroomVolts > in.minInputVolts)
        return ZenerInputFault::MinInputTooLow;
    if (in.outputVolts < 0)
        return ZenerInputFault::NegativeOutput;
    if (in.loadMilliamps < 0)
        return ZenerInputFault::NegativeLoad;
    if (in.maxInputVolts < in.outputVolts)
        return ZenerInputFault::MaxInputBelowOutput;
    return std::nullopt;
}

ZenerRegulator zenerRegulator(const ZenerInputs& in)
{
    // Volts over milliamps, times 1000, gives ohms. With inputs 12, 14, 5 V and 40 mA: (12 - 5) /
    // (10 + 40) * 1000 = 140 Ω. Then 9² / 140 ≈ 0.579 W in the resistor and 9 / 140 * 5 ≈ 0.321 W
    // in the diode.
    const double ohms = (in.minInputVolts - in.outputVolts) / (kZenerMinimumMilliamps + in.loadMilliamps) * 1000;
    const double dropAtMax = in.maxInputVolts - in.outputVolts;
    return {
        .resistorOhms = ohms,
        .resistorWatts = dropAtMax * dropAtMax / ohms,
        .diodeVolts = in.outputVolts,
        // The resistor current at the maximum input in milliamps, times the diode voltage.
        .diodeWatts = dropAtMax / ohms * 1000 * in.outputVolts / 1000,
    };
}

bool isFinite(const ZenerRegulator& r)
{
    return std::isfinite(r.resistorOhms) && std::isfinite(r.resistorWatts) && std::isfinite(r.diodeVolts)
        && std::isfinite(r.diodeWatts);
}
