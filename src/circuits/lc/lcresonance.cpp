/*
 * Converts the window's units to SI and solves the resonance formula for the missing quantity,
 * using pi to six digits.
 */
#include "circuits/lc/lcresonance.h"

#include "arithmetic/constants.h"

#include <cmath>

namespace {

using constants::kPiToSixDigits;

std::optional<double> finiteOrNone(double value)
{
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// A frequency of zero or below gives an omega of zero or below, which the first two solvers
// reject.
double angularFrequency(const LCCircuit& circuit) { return (2 * circuit.frequency) * kPiToSixDigits; }

} // namespace

LCCircuit lcCircuitFromFields(double microhenries, double picofarads, double megahertz)
{
    return {.inductance = microhenries * 1e-6, .capacitance = picofarads * 1e-12, .frequency = megahertz * 1e6};
}

std::optional<double> resonantMicrohenries(const LCCircuit& circuit)
{
    const double omega = angularFrequency(circuit);
    if (omega <= 0 || circuit.capacitance <= 0)
        return std::nullopt;
    const double henries = 1 / ((omega * omega) * circuit.capacitance);
    // 1 / (omega² C) is in henries, so the factor of 1e6 gives microhenries; 1.838 MHz and 100 pF
    // give about 75.
    return finiteOrNone(1e6 * henries);
}

std::optional<double> resonantPicofarads(const LCCircuit& circuit)
{
    const double omega = angularFrequency(circuit);
    if (omega <= 0 || circuit.inductance <= 0)
        return std::nullopt;
    const double farads = 1 / ((omega * omega) * circuit.inductance);
    // Farads times 1e12, applied as two factors of 1e6, gives picofarads.
    return finiteOrNone((1e6 * farads) * 1e6);
}

std::optional<double> resonantMegahertz(const LCCircuit& circuit)
{
    if (circuit.capacitance <= 0 || circuit.inductance <= 0)
        return std::nullopt;
    // 1 / sqrt(LC) is omega; halving it and dividing by pi gives hertz, and dividing by 1e6 gives
    // megahertz.
    return finiteOrNone((((1 / std::sqrt(circuit.capacitance * circuit.inductance)) / 2) / kPiToSixDigits) / 1e6);
}
