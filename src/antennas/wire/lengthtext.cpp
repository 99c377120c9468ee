#include "antennas/wire/lengthtext.h"

#include "platform/numtext.h"
#include "shell/rfhelpers.h"

#include <cmath>

std::optional<DipoleLengthTexts> dipoleLengthTexts(double metres)
{
    const std::optional<QString> feetInches = LengthToFeetInches(metres);
    if (!feetInches || !std::isfinite(metres))
        return std::nullopt;
    return DipoleLengthTexts{*feetInches, numtext::numberToText(metres) + QStringLiteral(" meters")};
}

std::optional<QString> cutLengthLine(double metres, QStringView unitAndGap)
{
    const std::optional<QString> feetInches = LengthToFeetInches(metres);
    const double cutMetres = numtext::cutToDecimals(metres, 3);
    if (!feetInches || !std::isfinite(cutMetres))
        return std::nullopt;
    return numtext::numberToText(cutMetres) + unitAndGap.toString() + *feetInches;
}
