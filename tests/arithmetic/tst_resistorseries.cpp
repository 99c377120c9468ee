// The preferred-value series: how "resistors.txt" lines fill the six series, what the shipped
// file holds, and the short value texts of the resistor searches.
#include "arithmetic/resistorseries.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QtTest>

#include <algorithm>
#include <limits>

using Members = QList<qint64>;
using SeriesMembers = QList<Members>;  // E6 ... E192

// Registering the list of lists lets QTest data columns carry the members of all six series.
Q_DECLARE_METATYPE(SeriesMembers)

namespace {

// Reads series 0 to 5 (E6 to E192) through NumberInSeries and ResistorInSeries, in index order. A
// default-built ResistorClass gives six empty lists.
SeriesMembers membersOf(const ResistorClass& series)
{
    SeriesMembers all;
    for (qint64 s = 0; s < ResistorClass::NumberOfSeries(); ++s) {
        Members members;
        for (qint64 i = 0; i < series.NumberInSeries(s); ++i)
            members << series.ResistorInSeries(s, i);
        all << members;
    }
    return all;
}

ResistorClass shippedSeries()
{
    ResistorClass series;
    // The file is found relative to the test binary, at ../share/ostrel/resistors.txt from
    // applicationDirPath(). The test therefore needs that installed tree beside its directory.
    series.init(fileBytes(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/ostrel/resistors.txt")));
    return series;
}

} // namespace

class TestResistorSeries : public QObject {
    Q_OBJECT
private slots:
    void fileLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<SeriesMembers>("expected");
        const Members none;
        // Fields are aligned to the right: the last field of a line goes to E192, the one before
        // to E96, and so on back. Six fields fill E6 to E192. Zero, negative and too-large fields
        // are left out of their series.
        QTest::newRow("six fields") << QByteArray("100\t100\t100\t100\t100\t100\n")
                                    << SeriesMembers{{100}, {100}, {100}, {100}, {100}, {100}};
        QTest::newRow("one field is E192's") << QByteArray("101\n") << SeriesMembers{none, none, none, none, none, {101}};
        QTest::newRow("two fields are E96's and E192's")
            << QByteArray("102\t102") << SeriesMembers{none, none, none, none, {102}, {102}};
        QTest::newRow("leading zero fields are not stored")
            << QByteArray("0\t0\t120\n") << SeriesMembers{none, none, none, none, none, {120}};
        QTest::newRow("a negative field is not stored")
            << QByteArray("-470\t470\t470\n") << SeriesMembers{none, none, none, none, {470}, {470}};
        QTest::newRow("a trailing zero is dropped")
            << QByteArray("100\t0\n") << SeriesMembers{none, none, none, none, none, {100}};
        // Fractions are cut to whole numbers, so "4.7" lands in E96 as 4.
        QTest::newRow("fractions are cut") << QByteArray("4.7\t10\n") << SeriesMembers{none, none, none, none, {4}, {10}};
        QTest::newRow("a field too large for a whole number is not stored")
            << QByteArray("1e300\t150\n") << SeriesMembers{none, none, none, none, none, {150}};
        QTest::newRow("fields past the sixth are ignored")
            << QByteArray("1\t2\t3\t4\t5\t6\t7\n") << SeriesMembers{{1}, {2}, {3}, {4}, {5}, {6}};
        // An empty line stores nothing, so 105 becomes E192's second member rather than its third.
        QTest::newRow("an empty line moves later members up")
            << QByteArray("100\n\n105\t105\n") << SeriesMembers{none, none, none, none, {105}, {100, 105}};
        QTest::newRow("CR LF line ends") << QByteArray("110\t110\r\n111\r\n")
                                         << SeriesMembers{none, none, none, none, {110}, {110, 111}};
        // Letters read as 0, which is not stored, leaving every series empty.
        QTest::newRow("letters read 0") << QByteArray("abc\n") << SeriesMembers{none, none, none, none, none, none};
        QTest::newRow("empty file") << QByteArray() << SeriesMembers{none, none, none, none, none, none};
        // Builds 193 lines holding 100 to 292. Only the first 192 are read, so 292 never reaches
        // E192.
        QByteArray lines;
        for (int i = 0; i < 193; ++i)
            lines += QByteArray::number(100 + i) + '\n';
        Members first192;
        for (int i = 0; i < 192; ++i)
            first192 << 100 + i;
        QTest::newRow("lines after the 192nd are ignored")
            << lines << SeriesMembers{none, none, none, none, none, first192};
    }

    void fileLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(SeriesMembers, expected);
        ResistorClass series;
        series.init(text);
        QCOMPARE(membersOf(series), expected);
    }

    void initAppends()
    {
        ResistorClass series;
        // A second init() adds to the members already held rather than replacing them, so E192
        // ends up as {100, 200}.
        series.init("100\n");
        series.init("200\n");
        QCOMPARE(membersOf(series)[5], (Members{100, 200}));
    }

    void seriesOutsideTheSix()
    {
        const ResistorClass series = shippedSeries();
        QCOMPARE(ResistorClass::NumberOfSeries(), 6);
        // A series or index outside the held range gives 0, or an empty name, instead of failing.
        QCOMPARE(series.NumberInSeries(6), 0);
        QCOMPARE(series.NumberInSeries(-1), 0);
        QCOMPARE(ResistorClass::SeriesName(0), QStringLiteral("E6"));
        QCOMPARE(ResistorClass::SeriesName(5), QStringLiteral("E192"));
        QCOMPARE(ResistorClass::SeriesName(6), QString());
        QCOMPARE(series.ResistorInSeries(7, 0), 0);
        QCOMPARE(series.ResistorInSeries(0, 6), 0);   // past the end of E6
        QCOMPARE(series.ResistorInSeries(0, -1), 0);
    }

    // IEC 60063: two significant digits in E6 to E24, three in E48 to E192, written here with
    // three digits throughout.
    void shippedFile()
    {
        const SeriesMembers members = membersOf(shippedSeries());
        const Members sizes{6, 12, 24, 48, 96, 192};
        // Each series holds twice as many values as the one before: 6, 12, 24, 48, 96 and 192.
        for (int s = 0; s < 6; ++s)
            QCOMPARE(members[s].size(), sizes[s]);
        QCOMPARE(members[0], (Members{100, 150, 220, 330, 470, 680}));
        QCOMPARE(members[1], (Members{100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820}));
        QCOMPARE(members[2].mid(8, 8), (Members{220, 240, 270, 300, 330, 360, 390, 430}));
        QCOMPARE(members[2].last(), 910);
        QCOMPARE(members[3].mid(0, 4), (Members{100, 105, 110, 115}));
        QCOMPARE(members[4].last(), 976);
        QCOMPARE(members[5][185], 920);  // the one E192 value off the geometric rule (9.19)
        QCOMPARE(members[5].last(), 988);
        // Each three-digit series is every second value of the next finer one, and the
        // two-digit ones nest the same way.
        for (int s : {0, 1, 3, 4})
            for (int i = 0; i < members[s].size(); ++i)
                QCOMPARE(members[s][i], members[s + 1][2 * i]);
        for (int s = 0; s < 6; ++s)
            QVERIFY(std::is_sorted(members[s].begin(), members[s].end()));
    }

    void valueText_data()
    {
        QTest::addColumn<double>("ohms");
        QTest::addColumn<qint64>("style");
        QTest::addColumn<QString>("text");
        // Style 0 switches to a suffix only past 1000 of the smaller unit. So 1000 stays "1000",
        // 1001 becomes "1.001K" and 1e6 becomes "1000K". Past T there is no larger suffix, so 2e15
        // prints "2000T".
        QTest::newRow("100") << 100.0 << qint64(0) << "100";
        QTest::newRow("1000 keeps no suffix") << 1000.0 << qint64(0) << "1000";
        QTest::newRow("999.5") << 999.5 << qint64(0) << "999.5";
        QTest::newRow("4700") << 4700.0 << qint64(0) << "4.7K";
        QTest::newRow("47 000") << 47000.0 << qint64(0) << "47K";
        QTest::newRow("1 000 000 is 1000K") << 1e6 << qint64(0) << "1000K";
        QTest::newRow("1 500 000") << 1.5e6 << qint64(0) << "1.5M";
        QTest::newRow("2 500 000 000") << 2.5e9 << qint64(0) << "2.5G";
        // These rows come from division or from products like 100 x 0.01. The expected texts
        // require them to come out clean despite any error in the last bit.
        QTest::newRow("6800, a hair under 6.8 after division") << 6800.0 << qint64(0) << "6.8K";
        QTest::newRow("1 ohm from 100 x 0.01") << 100 * 0.01 << qint64(0) << "1";
        QTest::newRow("4.7 ohm from 470 x 0.01") << 470 * 0.01 << qint64(0) << "4.7";
        // 1001 / 1000 is a hair under 1.001: the text keeps the last ohm.
        QTest::newRow("1001") << 1001.0 << qint64(0) << "1.001K";
        QTest::newRow("terohms") << 4.7e12 << qint64(0) << "4.7T";
        QTest::newRow("past T the digits stay") << 2e15 << qint64(0) << "2000T";
        // Non-finite values give the placeholder "-".
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << qint64(0) << "-";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << qint64(0) << "-";
        // Style 1 writes the suffix letter in place of the point, followed by the leftover ohms
        // below the unit as a whole number. 4700 gives "4K700", 1050 gives "1K50" and 1001 gives
        // "1K1".
        QTest::newRow("European 4700") << 4700.0 << qint64(1) << "4K700";
        QTest::newRow("European 2200") << 2200.0 << qint64(1) << "2K200";
        QTest::newRow("European 1050") << 1050.0 << qint64(1) << "1K50";
        QTest::newRow("European 6800") << 6800.0 << qint64(1) << "6K800";
        QTest::newRow("European 1001") << 1001.0 << qint64(1) << "1K1";
    }

    void valueText()
    {
        QFETCH(double, ohms);
        QFETCH(qint64, style);
        QFETCH(QString, text);
        QCOMPARE(ResistorClass::ResistorValueToText(ohms, style), text);
    }

    void valueFromText()
    {
        QCOMPARE(ResistorClass::ResistorValueFromText(u"4700"), 4700.0);
        QCOMPARE(ResistorClass::ResistorValueFromText(u""), 0.0);
        // Only the leading number is read, so "4.7K" gives 4.7 rather than 4700, and an empty text
        // gives 0.
        QCOMPARE(ResistorClass::ResistorValueFromText(u"4.7K"), 4.7);  // no suffix is read
    }
};

QTEST_MAIN(TestResistorSeries)
#include "tst_resistorseries.moc"
