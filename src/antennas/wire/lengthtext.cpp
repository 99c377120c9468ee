/*
 * Builds the display texts of one wire-antenna length from LengthToFeetInches and numtext. When
 * the feet-and-inches text cannot be made, both builders return no text.
 */
#include "antennas/wire/lengthtext.h"

#include "arithmetic/numtext.h"
#include "arithmetic/rfhelpers.h"

std::optional<DipoleLengthTexts> dipoleLengthTexts(double metres)
{
    const std::optional<QString> feetInches = LengthToFeetInches(metres);
    if (!feetInches)
        return std::nullopt;
    return DipoleLengthTexts{*feetInches, numtext::numberToText(metres) + QStringLiteral(" meters")};
}

std::optional<QString> cutLengthLine(double metres, QStringView unitAndGap)
{
    const std::optional<QString> feetInches = LengthToFeetInches(metres);
    if (!feetInches)
        return std::nullopt;
    // Only the metres part is cut to three decimals; the feet and inches still come from the uncut
    // length.
    return numtext::numberToText(numtext::cutToDecimals(metres, 3)) + unitAndGap.toString() + *feetInches;
}
