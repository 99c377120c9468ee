// One ratio given three ways: power ratio P, voltage ratio V and decibels D, with
// D = 10 log10 P = 20 log10 V and P = V * V.
#pragma once

#include <optional>

struct DbRatio {
    double power;
    double voltage;
    double db;
};

// No conversion for a ratio of zero or below, which has no level in decibels.
std::optional<DbRatio> fromPowerRatio(double power);
std::optional<DbRatio> fromVoltageRatio(double voltage);
// Ratios beyond the range of a double come out infinite.
DbRatio fromDecibels(double db);
