// The step of an up/down arrow on a number.
#pragma once

#include <limits>

// One arrow click on a field: the field's number plus `delta`, then held within min..max.
struct ArrowStep {
    double delta;
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};

inline double stepValue(double value, const ArrowStep& step)
{
    double result = value + step.delta;
    if (result > step.max)
        result = step.max;
    if (result < step.min)
        result = step.min;
    return result;
}
