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

// The most and the fewest significant digits a number is drawn with.
constexpr int kMostShownDigits = 10;
constexpr int kFewestShownDigits = 4;

// A text that is one finite number, alone or followed by a blank and a unit without digits
// ("2.341 inch", "12.29 dB"): the number, and the rest of the text from its blank.
struct NumberAndUnit {
    double value;
    QStringView unit;
};
std::optional<NumberAndUnit> numberAndUnit(QStringView text);

// How a number text is drawn in `room`: the text itself where it fits or is no number (see
// numberAndUnit); else its number with the most significant digits (10 down to 4, rounded)
// that fit, and when none fits, the narrowest of them. The sign the text shows, "+" included,
// its exponent and its unit always stay. `width` measures a text in the units of `room`.
template <class Width>
QString numberTextWithin(QStringView text, double room, Width width)
{
    QString narrowest = text.toString();
    double narrowestWidth = width(narrowest);
    if (narrowestWidth <= room)
        return narrowest;
    const std::optional<NumberAndUnit> number = numberAndUnit(text);
    if (!number)
        return narrowest;
    const bool plusSign = text.startsWith(u'+');
    for (int digits = kMostShownDigits; narrowestWidth > room && digits >= kFewestShownDigits; --digits) {
        QString shorter = plusSign ? QStringLiteral("+") : QString();
        shorter += numberToText(number->value, digits);
        shorter += number->unit;
        const double shorterWidth = width(shorter);
        if (shorterWidth < narrowestWidth) {
            narrowest = std::move(shorter);
            narrowestWidth = shorterWidth;
        }
    }
    return narrowest;
}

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
