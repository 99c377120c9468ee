// Reactance of an inductor, X = 2 pi f L, and of a capacitor, X = 1 / (2 pi f C), in ohms.
#pragma once

#include <optional>

// From megahertz and microhenries. None for a frequency of zero or below, a negative
// inductance, or a result too large for a double; an inductance of 0 gives 0 ohms.
std::optional<double> inductiveReactanceOhms(double megahertz, double microhenries);

// From megahertz and picofarads. None for a frequency or capacitance of zero or below, or a
// result too large for a double.
std::optional<double> capacitiveReactanceOhms(double megahertz, double picofarads);
