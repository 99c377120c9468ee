#include "lines/transmissionline.h"

#include "arithmetic/constants.h"
#include "arithmetic/rfhelpers.h"
#include "lines/lineloss.h"

#include <cmath>

namespace {

std::optional<double> finite(double value)
{
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// (1 + rho) / (1 - rho) of a reflection magnitude above 1 is negative; 1 itself is infinite.
std::optional<double> realSwr(double swr)
{
    return std::isfinite(swr) && swr >= 1 ? std::optional<double>(swr) : std::nullopt;
}

LineEnd shownEnd(double r, double x, double swr)
{
    return {finite(r), finite(x), finite(std::sqrt(r * r + x * x)), realSwr(swr)};
}

} // namespace

double clampVelocityFactor(double velocityFactor)
{
    if (velocityFactor < 0.1)
        velocityFactor = 0.1;
    if (velocityFactor > 1)
        velocityFactor = 1;
    return velocityFactor;
}

double lineWavelengths(double feet, double mhz, double velocityFactor)
{
    if (!(mhz > 0))
        return 0;
    return (constants::kInchesPerFoot * feet / constants::kLineInchesPerMetre)
           / ((constants::kWavelengthMetresMhz / mhz) * velocityFactor);
}

int halfWaveBar(double wavelengths)
{
    if (!std::isfinite(wavelengths) || wavelengths <= 0)
        return 0;
    double h = wavelengths;
    if (h > 0.5) {
        // fmod by 0.5 is exact; a whole number of half waves is a full bar, not an empty one.
        h = std::fmod(h, 0.5);
        if (h == 0)
            h = 0.5;
    }
    return static_cast<int>(200 * h);
}

std::optional<LossBudget> lossBudget(double matchedLossDb, double swr, double watts)
{
    if (!std::isfinite(matchedLossDb) || matchedLossDb < 0)
        return std::nullopt;
    const std::optional<double> swrLoss = shownSWRLoss(matchedLossDb, swr);
    // A mismatch whose loss has no value leaves the total and the power unknown as well.
    if (swr > 1 && !swrLoss)
        return std::nullopt;
    const double e = swrLoss.value_or(0);
    const double cable = (1 - std::pow(10.0, -matchedLossDb / 10)) * watts;
    const double mismatch = (1 - std::pow(10.0, -e / 10)) * (watts - cable);
    LossBudget budget{swrLoss, e + matchedLossDb, cable, mismatch, watts - cable - mismatch};
    if (!std::isfinite(budget.totalLossDb) || !std::isfinite(budget.cableLossWatts)
        || !std::isfinite(budget.swrLossWatts) || !std::isfinite(budget.powerOutWatts))
        return std::nullopt;
    return budget;
}

LineEnds transformLine(const LineEntry& entry)
{
    if (!(entry.z0 > 0) || entry.mhz < 0)
        return {};
    // The transform only asks for a positive frequency: the loss and length carry it already.
    const double freq = entry.mhz < 0.01 ? 0.01 : entry.mhz;
    const int dir = entry.enteredAtLoad ? -1 : +1;
    const std::optional<TLineResult> far = TLineXfrm(entry.z0, entry.resistance, entry.reactance, freq,
                                                     entry.matchedLossDb, constants::kLineDegreesPerRadian * entry.radians, dir);
    if (!far)
        return {};
    const LineEnd entered = shownEnd(entry.resistance, entry.reactance, far->swrIn);
    // A negative resistance, or a reflection magnitude above 1 (infinite included, whose SWR
    // is not a number), is an impedance that the line cannot have at its far end; rounding
    // can leave a huge reactance with a magnitude of exactly 1 and a resistance below 0.
    const bool impossible = far->rhoOut > 1 || far->rOut < 0;
    const LineEnd moved = impossible ? LineEnd{} : shownEnd(far->rOut, far->xOut, far->swrOut);
    return entry.enteredAtLoad ? LineEnds{moved, entered} : LineEnds{entered, moved};
}
