#include "arithmetic/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace numtext {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// 10^n. Up to 10^22 every power is exact, as std::pow gives it; the table spares the call.
double powerOfTen(int n)
{
    static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return n >= 0 && n < static_cast<int>(std::size(kExact)) ? kExact[n] : std::pow(10.0, n);
}

// Length of the longest prefix of text[from..] that is a decimal number without sign.
qsizetype unsignedNumberLength(QStringView text, qsizetype from)
{
    qsizetype i = from;
    const qsizetype n = text.size();
    qsizetype intDigits = 0, fracDigits = 0;
    while (i < n && isDigit(text[i])) { ++i; ++intDigits; }
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        while (j < n && isDigit(text[j])) { ++j; ++fracDigits; }
        if (intDigits + fracDigits > 0)
            i = j;
    }
    if (intDigits + fracDigits == 0)
        return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j])) ++j;
            i = j;
        }
    }
    return i - from;
}

// The value of the unsigned number of `length` characters at text[i], if finite.
std::optional<double> unsignedNumberValue(QStringView text, qsizetype i, qsizetype length)
{
    // The number is plain ASCII: narrowed into a buffer for from_chars, on the stack when short.
    char shortDigits[64];
    std::string longDigits;
    char* digits = shortDigits;
    if (length > qsizetype(sizeof shortDigits)) {
        longDigits.resize(size_t(length));
        digits = longDigits.data();
    }
    for (qsizetype k = 0; k < length; ++k)
        digits[k] = char(text[i + k].unicode());
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits, digits + length, value);
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;  // out of range, for example 1e400
    return value;
}

// The sign at text[i], if any: the index after it, and whether it is a minus.
std::pair<qsizetype, bool> skipSign(QStringView text, qsizetype i)
{
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        return {i + 1, text[i] == u'-'};
    return {i, false};
}

} // namespace

double textToNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    const auto [start, negative] = skipSign(text, i);
    const qsizetype length = unsignedNumberLength(text, start);
    // No number, or one out of range, reads as 0.
    const double value = length == 0 ? 0.0 : unsignedNumberValue(text, start, length).value_or(0.0);
    return negative ? -value : value;
}

std::optional<NumberAndUnit> numberAndUnit(QStringView text)
{
    const auto [start, negative] = skipSign(text, 0);
    const qsizetype length = unsignedNumberLength(text, start);
    if (length == 0)
        return std::nullopt;
    const QStringView unit = text.mid(start + length);
    if (!unit.isEmpty() && (unit[0] != u' ' || std::any_of(unit.begin(), unit.end(), isDigit)))
        return std::nullopt;
    const std::optional<double> value = unsignedNumberValue(text, start, length);
    if (!value)
        return std::nullopt;
    return NumberAndUnit{negative ? -*value : *value, unit};
}

QString numberToText(double value) { return numberToText(value, kMostShownDigits); }

QString numberToText(double value, int significantDigits)
{
    if (value == 0.0)
        return QStringLiteral("0");
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*g", significantDigits, value);
    return QString::fromLatin1(buffer);
}

QString integerToText(qint64 value) { return QString::number(value); }

QString formatMask(double value, QStringView mask)
{
    int requiredInt = 0, fracPlaces = 0, requiredFrac = 0;
    bool inFraction = false, maskHasSign = false;
    for (const QChar c : mask) {
        if (c == u'.' && !inFraction) {
            inFraction = true;
        } else if (c == u'+' || c == u'-') {
            maskHasSign = true;
        } else if (inFraction && (c == u'#' || c == u'0')) {
            ++fracPlaces;
            if (c == u'0')
                requiredFrac = fracPlaces;  // required up to the last '0'
        } else if (!inFraction && c == u'0') {
            ++requiredInt;
        }
    }

    // Digits of |value| rounded to the mask's decimals, halves away from zero as a user
    // expects (0.25 with "#.0" is 0.3), in plain notation.
    double magnitude = std::fabs(value);
    const double scale = powerOfTen(fracPlaces);
    if (magnitude * scale < 1e15)
        magnitude = std::round(magnitude * scale) / scale;
    // Room for the largest double's 309 integer digits, the point and the mask's decimals; on
    // the stack unless a mask asks for very many decimals.
    constexpr int kIntegerRoom = 312;
    char stackBuffer[kIntegerRoom + 40];
    std::string heapBuffer;
    char* buffer = stackBuffer;
    size_t room = sizeof stackBuffer;
    if (fracPlaces > int(sizeof stackBuffer) - kIntegerRoom) {
        heapBuffer.resize(size_t(kIntegerRoom + fracPlaces));
        buffer = heapBuffer.data();
        room = heapBuffer.size();
    }
    const auto written = std::to_chars(buffer, buffer + room, magnitude, std::chars_format::fixed, fracPlaces);
    const std::string_view digits(buffer, size_t(written.ptr - buffer));
    const std::size_t dot = digits.find('.');
    const std::string_view intDigits = digits.substr(0, dot);
    std::string_view fracDigits = dot == std::string_view::npos ? std::string_view() : digits.substr(dot + 1);
    const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string_view::npos;

    // Fixed notation writes "0" before the point, which stays: "0.0105", never ".0105".
    while (static_cast<int>(fracDigits.size()) > requiredFrac && fracDigits.back() == '0')
        fracDigits.remove_suffix(1);

    // Lay the number out in the mask: literals and sign characters kept in place, the digit
    // run replaced once. A mask without a sign character gets the minus before the number.
    const int padding = std::max(0, requiredInt - static_cast<int>(intDigits.size()));
    QString out(mask.size() + padding + qsizetype(digits.size()) + 2, Qt::Uninitialized);
    QChar* next = out.data();
    const auto writeNumber = [&] {
        if (negative && !maskHasSign)
            *next++ = u'-';
        for (int i = 0; i < padding; ++i)
            *next++ = u'0';
        for (const char digit : intDigits)
            *next++ = QLatin1Char(digit);
        if (!fracDigits.empty()) {
            *next++ = u'.';
            for (const char digit : fracDigits)
                *next++ = QLatin1Char(digit);
        }
    };
    bool numberWritten = false;
    for (const QChar c : mask) {
        if (c == u'#' || c == u'0' || c == u'.') {
            if (!numberWritten)
                writeNumber();
            numberWritten = true;
        } else if (c == u'+') {
            *next++ = negative ? u'-' : u'+';
        } else if (c == u'-') {
            if (negative)
                *next++ = u'-';
        } else {
            *next++ = c;
        }
    }
    if (!numberWritten)
        writeNumber();
    out.truncate(next - out.constData());
    return out;
}

double cutToDecimals(double value, int decimals)
{
    const double scale = powerOfTen(decimals);
    const double scaled = value * scale;
    // A value too large to scale has no decimals left to cut (any |x| >= 2^52 is whole).
    if (!std::isfinite(scaled))
        return value;
    return std::floor(scaled) / scale;
}

} // namespace numtext
