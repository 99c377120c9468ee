/*
 * Turns a chosen short Yagi design and a frequency into its result lines. Each stored constant
 * divided by the MHz gives metres, written as text. Each element, but no spacing, also gets a
 * diagram bar scaled from those metres. Any row, frequency, text or bar that cannot be produced
 * empties the whole result, so a caller never gets a partial list.
 */
#include "antennas/yagi/shortyagi.h"

#include "antennas/wire/lengthtext.h"
#include "arithmetic/numtext.h"
#include "arithmetic/rfhelpers.h"

#include <array>
#include <span>

namespace {

struct ShortYagiDesign {
    std::span<const double> constants;  // metres times MHz, in writing order
    bool cutToMillimetres;              // the 2-element design shows its metres uncut
};

constexpr std::array<double, 3> kTwoElements{146, 138.6, 44.98};
constexpr std::array<double, 5> kThreeElements{145.7, 140.66, 43.28, 149.96, 43.28};
constexpr std::array<double, 7> kFourElements{143.65, 138.93, 75, 147.52, 60.05, 138.93, 75};
constexpr std::array<double, 11> kSixElements{144.05, 134.39, 44.8, 148.56, 44.8, 134.39,
                                              44.8,   134.39, 44.8, 134.39, 44.8};

// Indexed by the pop-up row. The constant counts 3, 5, 7 and 11 each fit within kIsSpacing, which
// says whether position i of every design is a spacing or an element.
const ShortYagiDesign kDesigns[] = {
    {kTwoElements, false},
    {kThreeElements, true},
    {kFourElements, true},
    {kSixElements, true},
};

// Places in the writing order that hold a spacing; the others are elements.
constexpr std::array<bool, 11> kIsSpacing{false, false, true, false, true, false, true, false, true, false, true};

constexpr double kBarCentre = 220;
constexpr double kWidestBar = 2 * kBarCentre;  // wider would start left of the window

std::optional<ElementBar> barOf(double mhz, double metres)
{
    // Scaled so half a wavelength (150 / mhz metres) spans 200 pixels: at 146 MHz the 1 m driven
    // element (146 / 146) is 194.67 pixels wide.
    const double width = (200 * mhz) * metres / 150;
    if (!(width >= 0 && width <= kWidestBar))  // also rejects NaN
        return std::nullopt;
    const int whole = static_cast<int>(width);
    // For that element, the width is cut to 194 and the left edge is 220 - 97 = 123, which centres
    // the bar on x = 220.
    return ElementBar{whole, static_cast<int>(kBarCentre - whole / 2.0)};
}

std::optional<QString> lengthText(double metres, bool cutToMillimetres)
{
    static constexpr QStringView kUnitAndGap = u" meters.   ";
    if (cutToMillimetres)
        return cutLengthLine(metres, kUnitAndGap);
    const std::optional<QString> feetInches = LengthToFeetInches(metres);
    if (!feetInches)
        return std::nullopt;
    return numtext::numberToText(metres) + kUnitAndGap.toString() + *feetInches;
}

} // namespace

std::vector<ShortYagiLine> shortYagiLines(int designRow, double mhz)
{
    // The negated comparison also rejects a NaN frequency.
    if (!(mhz > 0) || designRow < 0 || designRow >= static_cast<int>(std::size(kDesigns)))
        return {};
    const ShortYagiDesign& design = kDesigns[designRow];
    std::vector<ShortYagiLine> lines;
    for (std::size_t i = 0; i < design.constants.size(); ++i) {
        const double metres = design.constants[i] / mhz;
        const std::optional<QString> text = lengthText(metres, design.cutToMillimetres);
        if (!text)
            return {};
        if (kIsSpacing[i]) {
            lines.push_back({QStringLiteral("Spacing: ") + *text, std::nullopt});
            continue;
        }
        const std::optional<ElementBar> bar = barOf(mhz, metres);
        if (!bar)
            return {};
        lines.push_back({*text, bar});
    }
    return lines;
}
