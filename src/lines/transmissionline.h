// Arithmetic of the transmission line calculator: electrical length, power budget, the
// impedance at both ends of the line.
#pragma once

#include <limits>
#include <optional>

// The velocity factor as the electrical length uses it, forced into 0.1 to 1.
double clampVelocityFactor(double velocityFactor);

// Length of the line in wavelengths on the line; 0 without a positive frequency. Feet are
// turned into metres with 12/39 m per foot and the free-space wavelength is 300 / f metres.
double lineWavelengths(double feet, double mhz, double velocityFactor);

// Value of the 0..100 bar whose full scale is half a wavelength: the length modulo half a
// wavelength, an exact whole number of half wavelengths filling the bar. A negative or
// non-finite length gives an empty bar.
int halfWaveBar(double wavelengths);

// The SWR-dependent lines for the matched loss of the whole line and the power fed into it.
struct LossBudget {
    std::optional<double> swrLossDb;  // none: SWR not above 1 ("Not calc")
    double totalLossDb;
    double cableLossWatts;  // lost in the matched line
    double swrLossWatts;    // lost to the mismatch, from what the matched loss leaves
    double powerOutWatts;   // reaches the load
};

// None when the matched loss is negative (a negative length), when an SWR above 1 has no
// finite loss (a load that reflects everything), or when any figure is not finite.
std::optional<LossBudget> lossBudget(double matchedLossDb, double swr, double watts);

// One end of the line as the table shows it; a value that cannot be shown is none.
struct LineEnd {
    std::optional<double> resistanceOhms;
    std::optional<double> reactanceOhms;
    std::optional<double> impedanceOhms;  // magnitude of R + jX
    std::optional<double> swr;
};

struct LineEnds {
    LineEnd input;
    LineEnd load;
};

// What the table is computed from: R + jX entered at the load or at the input of a line of
// characteristic impedance z0, `radians` long, with `matchedLossDb` loss.
struct LineEntry {
    double z0;
    double resistance;
    double reactance;
    double mhz;
    double matchedLossDb;
    double radians;
    bool enteredAtLoad;
};

// Moves the entered impedance to the other end of the line. Nothing is shown for a
// characteristic impedance of 0 or less or a negative frequency; an SWR is shown only when
// it is a real SWR (finite, at least 1), and a far end whose resistance comes out negative
// or whose reflection magnitude comes out above 1 (a negative SWR, or none at all) is an
// impossible impedance, none of whose values is shown.
LineEnds transformLine(const LineEntry& entry);
