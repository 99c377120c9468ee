#include "circuits/conductors/wiregauge.h"

#include <cmath>

namespace {

QString gaugeName(int gauge)
{
    // 0 is "0"; the sizes above it are written with one zero more each: 00, 000, 0000.
    return gauge < 0 ? QString(1 - gauge, u'0') : QString::number(gauge);
}

} // namespace

AwgSize awgSize(int gauge)
{
    const double diameter = awgDiameterInches(gauge);
    const double area = (1000 * diameter) * (1000 * diameter);
    return {gaugeName(gauge), diameter, area, 10371 / area};
}

double awgDiameterInches(double gauge) { return 0.005 * std::pow(92.0, (36 - std::floor(gauge)) / 39); }

std::optional<double> thousandFeetPerUnit(int unitRow) { return unitFactor(kLengthUnits, unitRow); }

ConductorDrop conductorDrop(double length, double thousandFeetPerUnit, double ohmsPer1000Feet, double amps)
{
    // A wire has no negative length: its resistance and drop would be meaningless figures.
    if (length < 0)
        return {};
    const double ohms = (length * thousandFeetPerUnit) * ohmsPer1000Feet;
    if (!std::isfinite(ohms))
        return {};
    ConductorDrop drop{ohms, std::nullopt};
    if (amps > 0 && std::isfinite(amps * ohms))
        drop.volts = amps * ohms;
    return drop;
}
