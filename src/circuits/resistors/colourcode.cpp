/*
 * Holds the resistor colour-code tables and the conversions between them. It gives a band colour
 * by code, builds the E24 value table once on first use, and formats a value for the value pop-up.
 * A value becomes bands in two steps: scaleToDigits cuts it to two or three significant digits
 * through its shortest decimal text, then fillBandCodes turns that result and a tolerance code
 * from fourBandTolerance or fiveBandTolerance into band codes.
 */
#include "circuits/resistors/colourcode.h"

#include "arithmetic/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace colourcode {

namespace {

// Indexed by colour code, so the order must match the constants: entries 0 to 9 are the digit
// colours, entry 10 is kGold and entry 11 is kSilver.
constexpr std::array<BandColour, kCodeCount> kColours = {{
    {"BLACK", 0, 0, 0},       {"BROWN", 100, 65, 23},  {"RED", 255, 0, 0},      {"ORANGE", 255, 115, 10},
    {"YELLOW", 243, 255, 7},  {"GREEN", 0, 255, 0},    {"BLUE", 0, 0, 255},     {"VIOLET", 255, 0, 222},
    {"GRAY", 130, 130, 130},  {"WHITE", 255, 255, 255}, {"GOLD", 212, 175, 55}, {"SILVER", 192, 192, 192},
}};

// The E24 values of one decade in tenths: 1.0, 1.1, ... 9.1.
constexpr int kE24Tenths[24] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// Each entry is a colour code, given in pop-up row order, not a percentage: row 0 holds code 2
// (red), which stands for 2 %.
constexpr int kFourBandTolerances[] = {2, kGold, kSilver};                   // 2 %, 5 %, 10 %
constexpr int kFiveBandTolerances[] = {8, 7, 6, 5, 1, 2, kGold, kSilver};  // 0.05 % ... 10 %

template <std::size_t N>
int toleranceAt(const int (&codes)[N], int row)
{
    // Any row outside the table gives kNoBand instead of reading past the array; int(N) keeps the
    // comparison signed.
    return row >= 0 && row < int(N) ? codes[row] : kNoBand;
}

} // namespace

const BandColour& bandColour(int code) { return kColours.at(std::size_t(code)); }

const std::array<double, kE24ValueCount>& e24Values()
{
    // Built only on the first call, by a function-local static whose initialisation C++ runs once.
    static const std::array<double, kE24ValueCount> values = [] {
        std::array<double, kE24ValueCount> table{};
        // Whole ohms from 10 up are exact; below 10 a single division gives the nearest double.
        for (int d = 0; d < 7; ++d)
            for (int k = 0; k < 24; ++k)
                table[24 * d + k] = d == 0 ? kE24Tenths[k] / 10.0 : kE24Tenths[k] * std::pow(10.0, d - 1);
        // The loops fill entries 0 to 167 (for example, d = 3 and k = 4 give 15 * 100 = 1500), so
        // only the last entry, exactly 10 Mohm, is set here.
        table[kE24ValueCount - 1] = 1e7;
        return table;
    }();
    return values;
}

// Chooses the largest unit the value reaches: 1100 becomes 1100 / 1e3 = 1.1 followed by 'K', and
// 999 stays in ohms.
QString e24RowText(double ohms)
{
    if (ohms >= 1e6)
        return numtext::numberToText(ohms / 1e6) + u'M';
    if (ohms >= 1e3)
        return numtext::numberToText(ohms / 1e3) + u'K';
    return numtext::numberToText(ohms);
}

std::optional<ScaledValue> scaleToDigits(double ohms, int digitCount)
{
    // The digits array holds at most three entries, so more digits are refused along with NaN,
    // infinities, zero and negative values.
    if (!std::isfinite(ohms) || ohms <= 0 || digitCount < 1 || digitCount > 3)
        return std::nullopt;
    // Shortest text that reads back as the same double: "4.705e+01".
    char buffer[40];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, ohms, std::chars_format::scientific);
    const std::string_view text(buffer, std::size_t(written.ptr - buffer));
    // Scientific format always writes an 'e', so the two substr calls below stay in range.
    const std::size_t e = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a leading '-' but not a '+', so a '+' is dropped: "+01" becomes "01", and
    // "-02" is parsed as it stands.
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int leadingExponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), leadingExponent);

    // A short mantissa is padded with zeros: 1.0 is written "1e+00", so its digits "1" become
    // "100" for three digits.
    if (digits.size() < std::size_t(digitCount))
        digits.append(std::size_t(digitCount) - digits.size(), '0');
    // Worked example: for 47.05 the digits are "4705" with exponent 1. With three digits, scaled
    // is "470.5" and the exponent is -1. With two digits, scaled is "47.05" and the exponent is 0.
    ScaledValue value{.scaled = 0, .exponent = leadingExponent - (digitCount - 1), .digits = {}};
    std::string scaledText = digits.substr(0, std::size_t(digitCount));
    if (digits.size() > std::size_t(digitCount))
        scaledText += '.' + digits.substr(std::size_t(digitCount));
    std::from_chars(scaledText.data(), scaledText.data() + scaledText.size(), value.scaled);
    for (int i = 0; i < digitCount; ++i)
        value.digits[i] = digits[i] - '0';
    return value;
}

int fourBandTolerance(int row) { return toleranceAt(kFourBandTolerances, row); }
int fiveBandTolerance(int row) { return toleranceAt(kFiveBandTolerances, row); }

bool fillBandCodes(std::span<int> bands, const ScaledValue& value, int toleranceCode)
{
    // Clearing first means that a refused exponent leaves every band kNoBand.
    std::fill(bands.begin(), bands.end(), kNoBand);
    int multiplier = 0;
    // The multiplier colour is the exponent itself for 10^0 to 10^9. Gold and silver stand for
    // 10^-1 and 10^-2: 470.5 * 10^-1 takes gold.
    if (value.exponent == -2)
        multiplier = kSilver;
    else if (value.exponent == -1)
        multiplier = kGold;
    else if (value.exponent >= 0 && value.exponent <= 9)
        multiplier = value.exponent;
    else
        return false;
    // The number of digit bands comes from the span's size, not from the value. A five-band span
    // reads three digits, so it must be given a value scaled to three digits.
    const std::size_t digitCount = bands.size() - 2;
    for (std::size_t i = 0; i < digitCount; ++i)
        bands[i] = value.digits[i];
    bands[digitCount] = multiplier;
    // The tolerance is written as given, so kNoBand here leaves the last band empty.
    bands[digitCount + 1] = toleranceCode;
    return true;
}

} // namespace colourcode
