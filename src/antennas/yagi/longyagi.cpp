#include "antennas/yagi/longyagi.h"

#include "arithmetic/numtext.h"

#include <cmath>

namespace {

// Spacing from the driven element to director 1, then from each director to the next, in
// wavelengths; 0.4 from step 13 to step 100. The 100 steps add up to 38.615 wavelengths.
double spacingStep(int step)
{
    static constexpr double kFirstSteps[] = {0.075, 0.18, 0.215, 0.25, 0.28, 0.3, 0.315, 0.33, 0.345, 0.36, 0.375, 0.39};
    return step <= static_cast<int>(std::size(kFirstSteps)) ? kFirstSteps[step - 1] : 0.4;
}

// Director i is (a - b ln i)(1 - c exp(-e i)) wavelengths long for an element diameter d,
// in increasing order of d.
struct DiameterCurve {
    double d, a, b, c, e;
    double length(int i) const { return (a - b * std::log(i)) * (1 - c * std::exp(-e * i)); }
};

constexpr DiameterCurve kDiameterCurves[] = {
    {0.001, 0.4711, 0.018, 0.08398, 0.965},  {0.003, 0.462, 0.01941, 0.08543, 0.9697},
    {0.005, 0.4538, 0.02117, 0.0951, 1.007}, {0.007, 0.4491, 0.02274, 0.08801, 0.9004},
    {0.01, 0.4421, 0.02396, 0.1027, 1.038},  {0.015, 0.4358, 0.02558, 0.1149, 1.034},
    {0.02, 0.4268, 0.02614, 0.1112, 1.036},
};

// The boom length that the gain needs, and the inverse that estimates the gain of a boom.
double boomForGain(double db) { return std::exp((db - 9.2) / 3.39); }
double gainOfBoom(double wavelengths) { return 9.2 + 3.39 * std::log(wavelengths); }

constexpr double kLowestGain = 11.8, kHighestGain = 21.5;
constexpr double kShortestBoom = 2.2, kLongestBoom = 39;
constexpr double kThickestBoom = 0.06;
constexpr double kThinnestElement = 0.001, kThickestElement = 0.02;
constexpr double kDrivenPosition = 0.2;

bool within(double value, double lowest, double highest) { return value >= lowest && value <= highest; }

// A typed length converts to more wavelengths than a number holds only when the wavelength is
// tiny beside it (a very high frequency), so the message says that in words, never "inf".
QString entryText(double wavelengths)
{
    if (!std::isfinite(wavelengths))
        return QStringLiteral(", your entry is too many wavelengths to show at this frequency");
    return QStringLiteral(", your entry was ") + numtext::numberToText(wavelengths) + QStringLiteral(" wavelengths");
}

QString lengthMessage(double BL)
{
    if (!std::isfinite(BL))
        return QStringLiteral("The length is out of the allowed range (2.2 to 39 wavelengths)") + entryText(BL);
    return QStringLiteral("The length, ") + numtext::numberToText(BL)
        + QStringLiteral(" wavelengths, is out of the allowed range (2.2 to 39 wavelengths)");
}

// Every check is written so that a value that is not a number fails it too.
std::optional<QString> inputError(const LongYagiInputs& in)
{
    if (!(in.F > 0))
        return frequencyMessage();
    if (in.input == DesignInput::Gain) {
        if (!within(in.G, kLowestGain, kHighestGain))
            return QStringLiteral("The gain is out of the allowed range (11.8 to 21.5 dB)");
    } else if (!within(in.BL, kShortestBoom, kLongestBoom)) {
        return lengthMessage(in.BL);
    }
    if (in.boom != BoomKind::NonMetallic) {
        if (!(in.BD <= kThickestBoom))
            return QStringLiteral("The boom diameter must be less than 0.06 wavelengths") + entryText(in.BD);
        if (in.BD < 0)
            return QStringLiteral("The boom diameter must not be negative") + entryText(in.BD);
    }
    if (!within(in.DD, kThinnestElement, kThickestElement))
        return QStringLiteral("The driven element diameter must be between 0.001 and 0.02 wavelengths")
            + entryText(in.DD);
    if (!within(in.ED, kThinnestElement, kThickestElement))
        return QStringLiteral("The parasitic element diameter must be between 0.001 and 0.02 wavelengths")
            + entryText(in.ED);
    return std::nullopt;
}

double boomCorrectionFactor(BoomKind boom, double BD)
{
    if (boom == BoomKind::NonMetallic)
        return 0;
    const double bonded = 733 * BD * (0.055 - BD) - 504 * BD * (0.03 - BD);
    // Elements insulated from the boom need half the correction of bonded ones.
    return boom == BoomKind::MetalInsulated ? bonded / 2 : bonded;
}

// Places the directors one spacing step after another while the steps fit in the boom length
// (the driven element's 0.2 wavelength is not charged to it). A boom that takes all 100 steps
// gets all 100 directors.
void placeDirectors(LongYagiDesign& design, double boomLength)
{
    design.M = kMaxDirectors;
    double remaining = boomLength;
    for (int j = 1; j <= kMaxDirectors; ++j) {
        design.T[j] = (j == 1 ? design.SR : design.T[j - 1]) + spacingStep(j);
        remaining -= spacingStep(j);
        if (remaining < 0) {
            design.M = j - 1;
            break;
        }
    }
}

// Director lengths from the curve of the parasitic diameter, or interpolated between the
// lengths of the two curves around it.
void sizeDirectors(LongYagiDesign& design, double ED, double correction)
{
    const DiameterCurve* equal = nullptr;
    const DiameterCurve* lower = nullptr;
    const DiameterCurve* upper = nullptr;
    for (const DiameterCurve& curve : kDiameterCurves) {
        if (curve.d == ED) {
            equal = &curve;
            break;
        }
        if (curve.d > ED) {
            upper = &curve;
            break;
        }
        lower = &curve;
    }
    for (int i = 1; i <= design.M; ++i) {
        double length = 0;
        if (equal) {
            length = equal->length(i);
        } else {
            const double v = (ED - lower->d) / (upper->d - lower->d);
            length = lower->length(i) + v * (upper->length(i) - lower->length(i));
        }
        design.D[i] = length + correction;
    }
}

} // namespace

double millimetreWavelength(double mhz) { return 299793 / mhz; }
double inchWavelength(double mhz) { return 11802.9 / mhz; }

QString frequencyMessage() { return QStringLiteral("The frequency must be greater than 0 MHz"); }

QString tooLargeMessage()
{
    return QStringLiteral("The lengths of this design are too large to show at this frequency");
}

LongYagiOutcome designLongYagi(const LongYagiInputs& in)
{
    if (const std::optional<QString> error = inputError(in))
        return {std::nullopt, *error};

    LongYagiDesign design;
    const double boomLength = in.input == DesignInput::Gain ? boomForGain(in.G) : in.BL;
    design.BC1 = boomCorrectionFactor(in.boom, in.BD);
    const double correction = in.boom == BoomKind::NonMetallic ? 0 : design.BC1 * in.BD;
    design.SR = kDrivenPosition;
    placeDirectors(design, boomLength);
    design.LL = design.T[design.M];
    design.G1 = gainOfBoom(design.LL);
    sizeDirectors(design, in.ED, correction);
    design.R = (1 - 20 / (186.8769 * std::log(2 / in.ED) - 320)) / 2 + correction;
    design.DE = 1.02 * (0.4777 - 1.0522 * in.DD + 0.43363 * std::pow(in.DD, -0.014891)) / 2;
    design.BH = 30 - 3.14 * (design.G1 - 14);
    design.BV = design.BH / std::cos(design.BH / 114);

    // The boom is the longest length the design shows; past it every length is finite.
    if (!std::isfinite(design.LL * millimetreWavelength(in.F)))
        return {std::nullopt, tooLargeMessage()};
    return {design, QString()};
}
