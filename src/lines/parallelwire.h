// A line of two parallel round wires: characteristic impedance, inductance, capacitance and
// propagation delay per unit length.
#pragma once

#include <optional>

enum class PerLength { Inch, Metre };

// Figures per inch or per metre of line.
struct ParallelLine {
    double impedanceOhms;
    double inductanceNh;
    double capacitancePf;
    double delayPs;
};

// Diameter and spacing in one unit (any), er the relative permittivity around the wires.
// No result when a size is not positive, er is below 1, the wires touch or overlap
// (spacing not above the diameter), or a figure would not be finite.
std::optional<ParallelLine> parallelLine(double diameter, double spacing, double er, PerLength per);
