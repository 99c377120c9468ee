#include "lines/coaxloss.h"

#include "lines/lineloss.h"

#include <algorithm>
#include <cmath>

CoaxLossLines coaxLossLines(double mhz, qint64 cable, double feet, double swr)
{
    const double matched = CalcLoss(mhz, cable, feet);
    // A negative frequency leaves the loss model's square root without a value.
    if (!std::isfinite(matched) || matched < 0)
        return {};
    const std::optional<double> extra = shownSWRLoss(matched, swr);
    if (!extra || !std::isfinite(*extra))
        return {matched, std::nullopt};
    // A mismatch never lowers the loss: on a nearly loss-free line rounding can put the
    // formula a hair below zero, which the cut to thousandths would show as -0.001.
    return {matched, std::max(0.0, *extra)};
}
