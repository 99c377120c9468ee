// The resistor colour code (IEC 60062): codes 0 to 9 are the digit colours, 10 gold and 11
// silver; the bands of a value are its leading digits, a multiplier and a tolerance. Also the
// E24 values that the colour-code window offers.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>

namespace colourcode {

inline constexpr int kNoBand = -1;
inline constexpr int kGold = 10;
inline constexpr int kSilver = 11;
inline constexpr int kCodeCount = 12;

struct BandColour {
    const char* name;  // as written beside the drawing: "BROWN", "GRAY"
    int red, green, blue;
};

// The colour of code 0 to 11 (std::out_of_range for any other); the browns, oranges, yellows
// and violets are the drawn shades, not the web colours of those names.
const BandColour& bandColour(int code);
inline bool isColourCode(int code) { return code >= 0 && code < kCodeCount; }

// The E24 values of 1 ohm to 10 Mohm, in ohms, each the double nearest its decimal value:
// entry 24d + k is the k-th E24 value times 10^d, and entry 168 is 10 Mohm.
inline constexpr int kE24ValueCount = 169;
const std::array<double, kE24ValueCount>& e24Values();
// A value as the value pop-up shows it: "910", "1K", "1.1K", "1M", "9.1M".
QString e24RowText(double ohms);

// A value cut (not rounded) to D significant digits: value = scaled * 10^exponent.
struct ScaledValue {
    double scaled;              // from 10^(D-1) up to but not including 10^D, further digits kept: 470.5 for 47.05
    int exponent;
    std::array<int, 3> digits;  // the first D decimal digits, the most significant first
};

// Scales by the value's shortest decimal text, so the digits are the ones typed: 1.13 gives
// 1, 1, 3, never the 1, 1, 2 that repeated multiplication by 10 would leave. None for a value
// that is not a finite number above 0; `digitCount` is 2 or 3.
std::optional<ScaledValue> scaleToDigits(double ohms, int digitCount);

// Tolerance bands by the row of the tolerance pop-ups: "2%", "5%", "10%" for four bands;
// "0.05%" to "10%" (eight rows) for five. kNoBand for a row outside the pop-up.
int fourBandTolerance(int row);
int fiveBandTolerance(int row);

// Fills `bands` (digit bands, then multiplier, then tolerance; D = bands.size() - 2) with the
// codes of the value. The multiplier has a colour for exponents -2 (silver) to 9; outside that
// every band is kNoBand and the result is false.
bool fillBandCodes(std::span<int> bands, const ScaledValue& value, int toleranceCode);

} // namespace colourcode
