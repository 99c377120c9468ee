// Resonance of an inductor and a capacitor, f = 1 / (2 pi sqrt(L C)), solved for any one of
// the three quantities from the other two.
#pragma once

#include <optional>

struct LCCircuit {
    double inductance;   // henries
    double capacitance;  // farads
    double frequency;    // hertz
};

// The three quantities from the window's units: microhenries, picofarads and megahertz.
LCCircuit lcCircuitFromFields(double microhenries, double picofarads, double megahertz);

// Each solves for one quantity from the other two and gives it in the window's unit; none
// when a quantity it needs is zero or negative, or when the result is not finite (inputs so
// extreme that a double overflows on the way).
std::optional<double> resonantMicrohenries(const LCCircuit& circuit);
std::optional<double> resonantPicofarads(const LCCircuit& circuit);
std::optional<double> resonantMegahertz(const LCCircuit& circuit);
