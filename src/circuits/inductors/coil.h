// A single-layer air-core coil by Wheeler's formula in inch units, L = r²N² / (9r + 10ℓ), with
// L in µH, N the turns, r the coil radius and ℓ the winding length in inches. Each function
// solves one quantity from the other three, lengths in centimetres (2.54 to the inch), and
// gives none when one of its three inputs is zero or negative or its result is not finite.
#pragma once

#include <optional>

std::optional<double> coilMicrohenries(double turns, double lengthCm, double diameterCm);
// Real turns, not rounded to whole turns.
std::optional<double> coilTurns(double microhenries, double lengthCm, double diameterCm);
// Also none when the length comes out zero or negative: the inductance is then too large for
// those turns on that diameter at any length.
std::optional<double> coilLengthCm(double microhenries, double turns, double diameterCm);
std::optional<double> coilDiameterCm(double microhenries, double turns, double lengthCm);
