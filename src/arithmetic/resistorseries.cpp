#include "arithmetic/resistorseries.h"

#include "arithmetic/numtext.h"

#include <QByteArray>
#include <QList>
#include <cmath>

namespace {

// A field as a member: the number it starts with, cut toward zero (4.7 reads 4). Anything that
// is not a positive whole number a 64-bit integer can hold reads 0, which is never stored.
qint64 memberOf(const QByteArray& field)
{
    const double whole = std::trunc(numtext::textToNumber(QString::fromLatin1(field)));
    return whole > 0 && whole < 0x1p63 ? qint64(whole) : 0;
}

bool isSeries(qint64 series) { return series >= 0 && series < ResistorClass::kSeriesCount; }

} // namespace

void ResistorClass::init(QByteArrayView text)
{
    const QList<QByteArray> lines = text.toByteArray().split('\n');
    const qsizetype lineCount = std::min<qsizetype>(lines.size(), kLinesRead);
    for (qsizetype line = 0; line < lineCount; ++line) {
        const QList<QByteArray> fields = lines[line].split('\t');
        std::array<qint64, kSeriesCount> values{};
        qsizetype used = 0;  // fields up to the last positive one
        for (qsizetype k = 0; k < std::min<qsizetype>(fields.size(), kSeriesCount); ++k) {
            values[k] = memberOf(fields[k]);
            if (values[k] > 0)
                used = k + 1;
        }
        // The used fields belong to the `used` finest series, the coarsest of them first.
        for (qsizetype k = 0; k < used; ++k)
            if (values[k] > 0)
                m_series[kSeriesCount - used + k].push_back(values[k]);
    }
}

qint64 ResistorClass::NumberInSeries(qint64 series) const
{
    return isSeries(series) ? qint64(m_series[series].size()) : 0;
}

QString ResistorClass::SeriesName(qint64 series)
{
    static const char* const kNames[kSeriesCount] = {"E6", "E12", "E24", "E48", "E96", "E192"};
    return isSeries(series) ? QString::fromLatin1(kNames[series]) : QString();
}

qint64 ResistorClass::ResistorInSeries(qint64 series, qint64 index) const
{
    if (!isSeries(series) || index < 0 || index >= NumberInSeries(series))
        return 0;
    return m_series[series][index];
}

QString ResistorClass::ResistorValueToText(double ohms, qint64 style)
{
    if (!std::isfinite(ohms))
        return QStringLiteral("-");
    static const char* const kSuffixes[] = {"", "K", "M", "G", "T"};
    constexpr int kLastStep = 4;
    // Exactly 1000 keeps no suffix. Past "T" the value keeps all its digits rather than lose
    // its multiplier.
    double x = ohms;
    int steps = 0;
    while (x > 1000 && steps < kLastStep) {
        x /= 1000;
        ++steps;
    }
    const QLatin1String suffix(kSuffixes[steps]);
    if (style == 0)
        return numtext::formatMask(x, u"####.###") + suffix;
    // Thousandths rounded, not cut: 6.8 is 6 and 800 thousandths, though its double is a
    // hair under 6.8.
    const double inThousandths = std::round(x * 1000);
    const double whole = std::floor(inThousandths / 1000);
    return numtext::formatMask(whole, u"###") + suffix + numtext::formatMask(inThousandths - whole * 1000, u"###");
}

double ResistorClass::ResistorValueFromText(QStringView text) { return numtext::textToNumber(text); }
