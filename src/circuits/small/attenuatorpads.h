// Resistive attenuator pads between two impedances: the three resistors of a Pi pad and of a
// Tee pad for an attenuation in dB, and whether such a pad can be built.
#pragma once

#include "arithmetic/unittable.h"

// The three resistors of a pad in ohms, in the order the pad windows show them as Ra, Rb, Rc.
struct PadResistors {
    double ra, rb, rc;
};

// The rows of the pad windows' ohm unit pop-ups: ohms per unit. Typed impedances are multiplied
// by the factor, resistors shown are divided by it.
inline constexpr UnitRow kOhmUnits[] = {{"ohm", 1.0}, {"K ohm", 1000.0}, {"M ohm", 1000000.0}};

// The factor of a row of an ohm unit pop-up; no row, or any other, is ohms.
double ohmUnitFactor(int row);

// A Pi pad of `attenuationDb` (above 0) between `zinOhms` and `zoutOhms`: ra the shunt arm on
// the input side, rb the series arm, rc the shunt arm on the output side. Below the least
// attenuation the two impedances allow, the shunt arm on the higher-impedance side comes out
// negative.
PadResistors piPad(double attenuationDb, double zinOhms, double zoutOhms);

// A Tee pad: ra the series arm on the input side, rb the series arm on the output side, rc the
// shunt leg. Below the least attenuation, the series arm on the lower-impedance side comes out
// negative.
PadResistors teePad(double attenuationDb, double zinOhms, double zoutOhms);

// Whether the pad can be built: every resistor a finite number and none negative. A negative
// zero counts as negative: it is what a Pi pad's shunt arms become when the series arm
// underflows to zero, not a real 0-ohm arm. An attenuation so small that the power ratio is
// exactly 1, or so large that it overflows, gives an infinite or NaN resistor and is refused.
bool isBuildable(const PadResistors& pad);
