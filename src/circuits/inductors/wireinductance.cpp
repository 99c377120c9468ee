#include "circuits/inductors/wireinductance.h"

#include <cmath>

std::optional<double> straightWireMicrohenries(double radiusMm, double lengthMetres)
{
    if (lengthMetres <= 0 || radiusMm <= 0)
        return std::nullopt;
    const double lengthCm = 100 * lengthMetres;
    const double diameterCm = (2 * radiusMm) * 0.1;
    constexpr double relativePermeability = 1;
    const double x = (4 * lengthCm) / diameterCm;
    const double s = ((std::log(x) - 1) + relativePermeability / 4) + diameterCm / (2 * lengthCm);
    const double nanohenries = (2 * lengthCm) * s;
    const double microhenries = nanohenries * 0.001;
    // Lengths far beyond a double's range of ratios overflow the logarithm or the last term.
    if (!std::isfinite(microhenries))
        return std::nullopt;
    return microhenries;
}
