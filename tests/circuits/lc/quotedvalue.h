// Values quoted to a number of digits, as the worked examples give them: a computed value
// matches when it lies within half a unit of the last digit written.
#pragma once

#include <QString>

#include <cmath>

inline bool matchesQuoted(double value, const QString& quoted)
{
    const qsizetype point = quoted.indexOf(u'.');
    const qsizetype decimals = point < 0 ? 0 : quoted.size() - point - 1;
    // A hair over half a unit, so that a value on the rounding boundary still matches.
    const double halfUnit = 0.5 * std::pow(10.0, -double(decimals)) * 1.0001;
    return std::abs(value - quoted.toDouble()) <= halfUnit;
}
