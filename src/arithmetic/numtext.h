// Number text: how every window reads numbers from text and writes them back.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace numtext {

// Blanks skipped, then the longest leading decimal number (sign, digits, point, exponent)
// in the C locale. Text without a number, and any non-finite value ("nan", "inf", "1e400"),
// reads as 0, so the result is always finite.
double textToNumber(QStringView text);

// The default conversion: up to 10 significant digits, trailing zeros dropped, an exponent
// only for very large or small magnitudes (printf "%.10g"). Negative zero is written "0".
QString numberToText(double value);

// The default conversion with fewer significant digits (1 to 10): printf "%.<digits>g".
QString numberToText(double value, int significantDigits);

// The fewest significant digits a number is ever shortened to.
constexpr int kFewestShownDigits = 4;

// The default text of `value`, or, where it is wider than `room`, the text with the most
// significant digits (10 down to 4, rounded) that fits; when none fits, the narrowest of them.
// `width` measures a text in the units of `room`.
template <class Width>
QString numberTextWithin(double value, double room, Width width)
{
    QString narrowest = numberToText(value);
    double narrowestWidth = width(narrowest);
    for (int digits = 9; narrowestWidth > room && digits >= kFewestShownDigits; --digits) {
        QString shorter = numberToText(value, digits);
        const double shorterWidth = width(shorter);
        if (shorterWidth < narrowestWidth) {
            narrowest = std::move(shorter);
            narrowestWidth = shorterWidth;
        }
    }
    return narrowest;
}

// A text that is one finite number, alone or followed by a blank and a unit without digits
// ("2.341 inch", "12.29 dB"): the number, and the rest of the text from its blank.
struct NumberAndUnit {
    double value;
    QStringView unit;
};
std::optional<NumberAndUnit> numberAndUnit(QStringView text);

// Whole numbers stored as integers: plain decimal digits with a leading minus sign.
QString integerToText(qint64 value);

// Format mask: '#' optional digit, '0' required digit, '.' decimal point, '+' sign always,
// '-' minus sign where negative, anything else literal. Rounded to the mask's decimals;
// integer digits are never dropped, a minus sign is never dropped, and "0" is written
// before the point when the integer part is zero.
QString formatMask(double value, QStringView mask);

// Floor(value * 10^decimals) / 10^decimals: a value cut (not rounded) to k decimals.
double cutToDecimals(double value, int decimals);

} // namespace numtext
