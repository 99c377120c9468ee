// The preferred-value resistor series E6, E12, E24, E48, E96 and E192 (IEC 60063), numbered 0
// to 5, as read from "resistors.txt", and the short text of a resistance with a multiplier
// suffix ("4.7K", "1.5M") that the resistor searches list.
//
// A member is the significant digits of one value as a whole number (470 for 4.7); the
// searches scale it by powers of ten. Line i of the file stands for position i of E192 within
// one decade and holds, tab-separated, the value at that position of every series that has a
// member there, the coarsest first and E192 last: six fields on lines 1, 33, 65, 97, 129 and
// 161, a single field on every even-numbered line.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <vector>

class ResistorClass {
public:
    static constexpr qint64 kSeriesCount = 6;
    static constexpr qint64 kLinesRead = 192;  // one decade of E192; later lines are ignored

    // Appends the members that `text` (the content of "resistors.txt") holds to the six
    // series. On each line the last positive field goes to E192, the one before it to E96 and
    // so on; fields after it are ignored. A field of zero or less, or one that is not a whole
    // number of usable size, is never stored: every member is positive, so nothing divides by
    // zero. An empty or missing file stores nothing.
    void init(QByteArrayView text);

    static constexpr qint64 NumberOfSeries() { return kSeriesCount; }
    // Members of series 0 to 5; 0 for any other series number.
    qint64 NumberInSeries(qint64 series) const;
    // "E6" to "E192"; empty for any other series number.
    static QString SeriesName(qint64 series);
    // The member at `index` (from 0), in file order; 0 for a series or index outside the lists.
    qint64 ResistorInSeries(qint64 series, qint64 index) const;

    // Style 0 ("American"): "4.7K", "47K", "1000", "1.001K", with up to three decimals (a value
    // is divided by 1000 only while above 1000, so 1 000 000 reads "1000K"). Any other style
    // ("European"): "4K700". Suffixes K, M, G and T; larger values keep "T" with all their
    // digits. A value that is not finite reads "-".
    static QString ResistorValueToText(double ohms, qint64 style);
    // The typed text as a number of ohms: no number reads 0, and no suffix is interpreted.
    static double ResistorValueFromText(QStringView text);

private:
    std::array<std::vector<qint64>, kSeriesCount> m_series;  // E6, E12, E24, E48, E96, E192
};
