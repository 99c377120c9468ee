// Whether a computed figure is close enough to the one expected, each named by how its
// tolerance is measured. Header only: a test that includes it links nothing more.
#pragma once

#include <algorithm>
#include <cmath>

// Within `tolerance` of `expected`.
inline bool nearAbsolute(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

// Within `relativeTolerance` times |expected|: an expected 0 takes an exact 0.
inline bool nearRelative(double actual, double expected, double relativeTolerance)
{
    return std::abs(actual - expected) <= relativeTolerance * std::abs(expected);
}

// Relative for an |expected| of 1 and more, absolute below: within `tolerance` times the larger
// of 1 and |expected|.
inline bool nearRelativeOrAbsolute(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance * std::max(1.0, std::abs(expected));
}

// Within `relativeTolerance` times |expected| plus `absoluteTolerance`.
inline bool nearRelativePlusAbsolute(double actual, double expected, double relativeTolerance, double absoluteTolerance)
{
    return std::abs(actual - expected) <= relativeTolerance * std::abs(expected) + absoluteTolerance;
}
