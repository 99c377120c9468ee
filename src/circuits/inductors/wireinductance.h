// Low-frequency self-inductance of one straight round wire.
#pragma once

#include <optional>

// Microhenries of a non-magnetic wire of `radiusMm` radius and `lengthMetres` length: with l
// the length and d the diameter in centimetres, L = 2l (ln(4l/d) - 1 + 1/4 + d/(2l)) nH.
// None when the length or the radius is zero or negative, or the result is not finite.
std::optional<double> straightWireMicrohenries(double radiusMm, double lengthMetres);
