// Gamma match: the impedance at the input of a gamma rod fed against a driven element, and the
// series capacitance that tunes out its reactance.
#pragma once

#include <optional>

struct GammaInputs {
    double freqMhz;
    // The four lengths in inches when `inches`, else in millimetres.
    double drivenDiameter;
    double rodDiameter;
    double rodSpacing;  // between the rod and the driven element
    double rodLength;
    bool inches;
    double antennaOhms;          // resistance of the antenna's feed-point impedance
    double antennaReactanceOhms; // its signed reactance
};

struct GammaMatch {
    double inputOhms;          // resistance at the gamma input
    double inputReactanceOhms; // reactance at the gamma input
    // Negative where the input reactance is negative; none where it is 0, since no finite
    // capacitance cancels a reactance of 0.
    std::optional<double> seriesPicofarads;
};

// The capacitance in pF whose reactance cancels `reactanceOhms` at `mhz`; negative for a
// negative reactance. None for a reactance of 0 (no finite capacitance cancels it) or a
// frequency of 0.
std::optional<double> tuningPicofarads(double reactanceOhms, double mhz);

// No result for a frequency of 0 or below, and none where the dimensions make the input
// impedance undefined or infinite: a zero diameter, spacing or rod length, a negative diameter
// or spacing, a spacing of half the driven element's diameter, or a rod an odd number of
// quarter waves long.
std::optional<GammaMatch> gammaMatch(const GammaInputs& in);
