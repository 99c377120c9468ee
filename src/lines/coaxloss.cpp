#include "lines/coaxloss.h"

#include "arithmetic/rfhelpers.h"
#include "lines/lineloss.h"

#include <cmath>

CoaxLossLines coaxLossLines(double mhz, qint64 cable, double feet, double swr)
{
    const double matched = CalcCoaxLoss(mhz, cable, feet);
    // A negative frequency leaves the loss model's square root without a value.
    if (!std::isfinite(matched) || matched < 0)
        return {};
    return {matched, shownSWRLoss(matched, swr)};
}
