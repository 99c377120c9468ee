// American Wire Gauge sizes from the AWG rule, and the resistance and voltage drop of one
// conductor of a given length.
#pragma once

#include "arithmetic/unittable.h"

#include <QString>
#include <optional>

inline constexpr int kThickestGauge = -3;  // "0000"
inline constexpr int kThinnestGauge = 50;

struct AwgSize {
    QString name;                // "0000", "000", "00", then "0" ... "50"
    double diameterInches;       // 0.005 * 92^((36 - n) / 39)
    double areaCircularMils;     // (1000 * diameter)^2
    double ohmsPer1000Feet;      // 10371 / area: annealed copper, 10.371 ohm circular mil per foot
};

// Gauge number n from kThickestGauge to kThinnestGauge; 0000 is n = -3.
AwgSize awgSize(int gauge);

// Diameter in inches of any American Wire Gauge number, 0.005 * 92^((36 - g) / 39); a
// fractional gauge is the whole gauge below it (16.7 is 16, -0.5 is -1).
double awgDiameterInches(double gauge);

// The rows of the length unit pop-up: thousands of feet in one of each unit. The factors are
// the exact doubles of 1/12000, 1/1000, 5280/1000, 1/(304.8*1000), 1/(30.48*1000), 1/304.8
// and 1/0.3048. The last is one unit in the last place below 1000/304.8, as the division
// 1/0.3048 gives it.
inline constexpr UnitRow kLengthUnits[] = {
    {"inches", 8.333333333333333e-05},
    {"feet", 0.001},
    {"miles", 5.28},
    {"mm", 3.2808398950131235e-06},
    {"cm", 3.280839895013123e-05},
    {"m", 0.0032808398950131233},
    {"km", 3.280839895013123},
};

// Thousands of feet in one of a length unit, by the row of the unit pop-up; none for a row
// outside the seven units.
std::optional<double> thousandFeetPerUnit(int unitRow);

struct ConductorDrop {
    std::optional<double> ohms;   // none for a negative length or a resistance that is not finite
    std::optional<double> volts;  // none for a current of 0 or less, or no finite drop
};

// One conductor (no return conductor) of `length` units of `thousandFeetPerUnit` each, of a
// wire with `ohmsPer1000Feet`, carrying `amps`. A negative length gives neither.
ConductorDrop conductorDrop(double length, double thousandFeetPerUnit, double ohmsPer1000Feet, double amps);
