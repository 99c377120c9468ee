// A shunt zener regulator: the series resistor that feeds the load and the diode from the
// lowest input voltage, and what the resistor and the diode dissipate at the highest.
#pragma once

#include <optional>

struct ZenerInputs {
    double minInputVolts;
    double maxInputVolts;
    double outputVolts;  // the diode's zener voltage
    double loadMilliamps;
};

// The diode must keep at least this much current at the lowest input, and the resistor this
// much voltage across it, for the diode to stay in regulation.
inline constexpr double kZenerMinimumMilliamps = 10;
inline constexpr double kZenerHeadroomVolts = 0.8;

// Inputs the regulator cannot be sized from, in the order they are checked.
enum class ZenerInputFault {
    MinInputTooLow,       // less than the output voltage plus the headroom
    NegativeOutput,       // a diode in forward conduction, not regulating
    NegativeLoad,         // the load would feed current back into the regulator
    MaxInputBelowOutput,  // the diode would not conduct at the "maximum" input
};

std::optional<ZenerInputFault> zenerInputFault(const ZenerInputs& in);

struct ZenerRegulator {
    double resistorOhms;
    double resistorWatts;  // at the maximum input
    double diodeVolts;
    double diodeWatts;     // at the maximum input, carrying the whole resistor current
};

// For inputs that pass zenerInputFault.
ZenerRegulator zenerRegulator(const ZenerInputs& in);

// Whether every result is a finite number (huge inputs can overflow).
bool isFinite(const ZenerRegulator& regulator);
