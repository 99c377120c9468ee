// Values quoted to a number of digits, as the worked examples give them, and values shown
// rounded to the digits that fit their field.
#pragma once

#include <QString>

#include <cmath>

// Half a unit of the last digit written in a number text, plain or with an exponent; a hair
// over, so that a value on the rounding boundary still matches.
inline double halfUnitOfLastDigit(const QString& text)
{
    const qsizetype exponentAt = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    const QString mantissa = exponentAt < 0 ? text : text.left(exponentAt);
    const double exponent = exponentAt < 0 ? 0 : text.mid(exponentAt + 1).toDouble();
    const qsizetype point = mantissa.indexOf(u'.');
    const qsizetype decimals = point < 0 ? 0 : mantissa.size() - point - 1;
    return 0.5 * std::pow(10.0, exponent - double(decimals)) * 1.0001;
}

// A computed value matches a quoted one when it lies within half a unit of the last digit written.
inline bool matchesQuoted(double value, const QString& quoted)
{
    return std::abs(value - quoted.toDouble()) <= halfUnitOfLastDigit(quoted);
}

// Two texts of one value, each rounded to its own digits, the first read in a unit `scale`
// times the second's: they differ by no more than their two roundings.
inline bool sameRoundedValue(const QString& text, double scale, const QString& other)
{
    return std::abs(text.toDouble() * scale - other.toDouble())
        <= halfUnitOfLastDigit(text) * scale + halfUnitOfLastDigit(other);
}
