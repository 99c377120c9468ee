// American Wire Gauge sizes from the AWG rule, and the resistance and voltage drop of one
// conductor of a given length.
#pragma once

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

// Thousands of feet in one of a length unit, by the row of the unit pop-up; none for a row
// outside the seven units.
std::optional<double> thousandFeetPerUnit(int unitRow);

// The unit pop-up's rows, one per line, for a control table.
inline constexpr const char* kLengthUnitRows = "inches\nfeet\nmiles\nmm\ncm\nm\nkm";

struct ConductorDrop {
    std::optional<double> ohms;   // none for a negative length or a resistance that is not finite
    std::optional<double> volts;  // none for a current of 0 or less, or no finite drop
};

// One conductor (no return conductor) of `length` units of `thousandFeetPerUnit` each, of a
// wire with `ohmsPer1000Feet`, carrying `amps`. A negative length gives neither.
ConductorDrop conductorDrop(double length, double thousandFeetPerUnit, double ohmsPer1000Feet, double amps);
