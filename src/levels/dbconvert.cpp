/*
 * Fills a DbRatio from any one of its three forms.
 */
#include "levels/dbconvert.h"

#include "arithmetic/constants.h"

#include <cmath>

std::optional<DbRatio> fromPowerRatio(double power)
{
    // The test is negated so that NaN is refused along with zero and negatives. For example, a
    // power ratio of 100 gives a voltage ratio of 10 and 20 dB.
    if (!(power > 0.0))
        return std::nullopt;
    return DbRatio{.power = power, .voltage = std::sqrt(power), .db = log10ViaLn(power) * 10.0};
}

std::optional<DbRatio> fromVoltageRatio(double voltage)
{
    if (!(voltage > 0.0))
        return std::nullopt;
    return DbRatio{.power = voltage * voltage, .voltage = voltage,
                   .db = log10ViaLn(voltage) * 20.0};
}

DbRatio fromDecibels(double db)
{
    return {.power = std::pow(10.0, db / 10.0), .voltage = std::pow(10.0, db / 20.0), .db = db};
}
