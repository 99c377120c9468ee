// Lumped matching networks between two resistances at one frequency: the L network (series
// inductor, shunt capacitor) and the Pi network (shunt capacitor, series inductor, shunt
// capacitor) for a chosen loaded Q.
#pragma once

#include <optional>

struct LNetwork {
    double seriesMicrohenries;  // in series on the side of the smaller resistance
    double shuntPicofarads;     // across the larger resistance
};

// The two resistances in either order (they are sorted first), the frequency in MHz. No
// network when the frequency or a resistance is not positive, or when a value would not be
// finite. Equal resistances need no network: both parts come out 0.
std::optional<LNetwork> lNetwork(double rsOhms, double rpOhms, double mhz);

struct PiNetwork {
    double seriesMicrohenries;
    double shuntR1Picofarads;  // across the resistance given first
    double shuntR2Picofarads;  // across the resistance given second
};

// No network when the frequency or a resistance is not positive, the Q is below 1 or too low
// for the ratio of the resistances (Q^2 + 1 < larger / smaller), or a value would not be
// finite. At Q^2 + 1 = larger / smaller exactly the capacitor across the smaller resistance
// comes out 0.
std::optional<PiNetwork> piNetwork(double r1Ohms, double r2Ohms, double mhz, double loadedQ);
