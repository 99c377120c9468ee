/*
 * Implements the line-loss helpers: turning a typed length into feet through the unit table,
 * looking up a band preset, listing cable names, and the SWR extra-loss formula with the guards
 * used before showing its result.
 */
#include "lines/lineloss.h"

#include "arithmetic/constants.h"
#include "arithmetic/numtext.h"
#include "arithmetic/rfhelpers.h"

#include <algorithm>
#include <cmath>
#include <iterator>

double feetOfTypedLength(double typed, int unitRow)
{
    // An unknown row gives no factor, so value_or(1) divides by 1 and the length counts as feet.
    return typed / unitFactor(kCableLengthUnits, unitRow).value_or(1);
}

std::optional<BandPreset> BandSetFreq(int bandRow)
{
    // The range check keeps a negative or too-large row from indexing past kBandPresets.
    if (bandRow < 0 || bandRow >= int(std::size(kBandPresets)))
        return std::nullopt;
    return kBandPresets[bandRow];
}

QStringList cableNames(qint64 lastRow)
{
    QStringList names;
    for (qint64 row = 0; row <= lastRow; ++row)
        names << GetCoaxName(row);
    return names;
}

double SWRLoss(double matchedLossDb, double swr)
{
    const double a = std::pow(10.0, matchedLossDb / 10);
    // For example, SWR 2 gives g = 1/3; on a line with 0 dB matched loss a = 1, so q = (1 - 1/9) /
    // (1 - 1/9) = 1, which makes the extra loss 0 dB.
    const double g = (swr - 1) / (swr + 1);
    const double q = (a * a - g * g) / (a * (1 - g * g));
    return decibelsViaLn(10, q) - matchedLossDb;
}

std::optional<double> shownSWRLoss(double matchedLossDb, double swr)
{
    // Written as !(swr > 1) so that a NaN SWR is refused as well.
    if (!(swr > 1))
        return std::nullopt;
    const double extra = numtext::cutToDecimals(SWRLoss(matchedLossDb, swr), 3);
    // This check is needed before std::max, because std::max(0.0, NaN) returns 0.0 and would show
    // an undefined loss as zero.
    if (!std::isfinite(extra))
        return std::nullopt;
    return std::max(0.0, extra);
}
