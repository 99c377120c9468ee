/*
 * Computes the figures of a two-wire line: the impedance from acosh of spacing over diameter, and
 * the delay per length from the permittivity. Inductance and capacitance are then derived from
 * that delay and impedance.
 */
#include "lines/parallelwire.h"

#include "arithmetic/constants.h"

#include <cmath>

std::optional<ParallelLine> parallelLine(double diameter, double spacing, double er, PerLength per)
{
    if (diameter <= 0 || spacing <= 0 || er < 1 || spacing <= diameter)
        return std::nullopt;
    // For example, er 1 with spacing twice the diameter gives 120 · acosh(2) ≈ 120 · 1.317 ≈ 158
    // ohms.
    const double z0 = (120 / std::sqrt(er)) * std::acosh(spacing / diameter);
    // 3.333 ps per millimetre in vacuum.
    double delay = 3.333 * std::sqrt(er) * 1000;
    if (per == PerLength::Inch)
        delay /= constants::kParallelLineInchesPerMetre;
    // L = delay · Z0 and C = delay / Z0; the division by 1000 turns ps·ohm (pH) into nH.
    const ParallelLine line{.impedanceOhms = z0,
                            .inductanceNh = delay * z0 / 1000,
                            .capacitancePf = delay / z0,
                            .delayPs = delay};
    for (double figure : {line.impedanceOhms, line.inductanceNh, line.capacitancePf, line.delayPs})
        if (!std::isfinite(figure))
            return std::nullopt;
    return line;
}
