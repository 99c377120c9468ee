// The tuned rectangular loop: inductance of its winding and the band a tuning capacitor covers.
#pragma once

#include <optional>

struct LoopInputs {
    double turns;          // need not be whole
    double widthInches;
    double heightInches;
    double spacingInches;  // between turns, centre to centre
    double minPf;          // the tuning capacitor's smallest capacitance
    double maxPf;          // and its largest
};

struct LoopResults {
    double inductanceMicrohenries;
    double highestMhz;  // with the smallest capacitance
    double lowestMhz;   // with the largest
};

// False when any input, in the units the formula uses, is 0 or less (the window's message).
bool loopInputsPositive(const LoopInputs& inputs);

// For inputs that pass loopInputsPositive. None when the winding spacing is so wide against the
// sides that the inductance formula gives zero or less, or when a result overflows.
std::optional<LoopResults> loopAntenna(const LoopInputs& inputs);
