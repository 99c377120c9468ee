#include "circuits/conductors/wiregauge.h"

#include <cmath>
#include <iterator>

namespace {

// The exact doubles of 1/12000, 1/1000, 5280/1000, 1/(304.8*1000), 1/(30.48*1000), 1/304.8
// and 1/0.3048. The last is one unit in the last place below 1000/304.8, as the division
// 1/0.3048 gives it.
constexpr double kThousandFeetPerUnit[] = {
    8.333333333333333e-05, 0.001, 5.28, 3.2808398950131235e-06, 3.280839895013123e-05, 0.0032808398950131233,
    3.280839895013123,
};

QString gaugeName(int gauge)
{
    // 0 is "0"; the sizes above it are written with one zero more each: 00, 000, 0000.
    return gauge < 0 ? QString(1 - gauge, u'0') : QString::number(gauge);
}

} // namespace

AwgSize awgSize(int gauge)
{
    const double exponent = (36.0 - gauge) / 39.0;
    const double diameter = 0.005 * std::pow(92.0, exponent);
    const double area = (1000 * diameter) * (1000 * diameter);
    return {gaugeName(gauge), diameter, area, 10371 / area};
}

std::optional<double> thousandFeetPerUnit(int unitRow)
{
    if (unitRow < 0 || unitRow >= int(std::size(kThousandFeetPerUnit)))
        return std::nullopt;
    return kThousandFeetPerUnit[unitRow];
}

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
