// The resistor colour code: the bands of a value (digits cut, never rounded, from the value's
// decimal digits), the tolerance bands, the colours and names, and the E24 values of the
// colour-code window checked against the shipped series.
#include "circuits/resistors/colourcode.h"
#include "arithmetic/resistorseries.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QtTest>

#include <limits>

using namespace colourcode;

using Codes = QList<int>;

namespace {

// The names of the band colours, or nothing when the value has no bands.
QStringList bandNames(double ohms, int digitCount, int toleranceCode)
{
    // Scaling fails for zero, negative, infinite and NaN ohms, as noDigitsWithoutAValue checks.
    const std::optional<ScaledValue> value = scaleToDigits(ohms, digitCount);
    if (!value)
        return {};
    // Sized for five bands, the most either code uses; the span covers digitCount digits plus a
    // multiplier band and a tolerance band, so 2 digits give four bands and 3 give five.
    std::array<int, 5> codes{};
    const std::span<int> bands(codes.data(), std::size_t(digitCount + 2));
    // When any band has no colour, such as an exponent outside the multiplier colours, the caller
    // gets an empty list.
    if (!fillBandCodes(bands, *value, toleranceCode))
        return {};
    QStringList names;
    for (int code : bands)
        names << QString::fromLatin1(bandColour(code).name);
    return names;
}

} // namespace

class TestColourCode : public QObject {
    Q_OBJECT
private slots:
    void fourBands_data()
    {
        QTest::addColumn<double>("ohms");
        QTest::addColumn<QStringList>("names");
        // In two digits 1 ohm is 10 × 10^-1, so the multiplier is GOLD; each row ends in SILVER,
        // the four-band tolerance code for row 2.
        QTest::newRow("1") << 1.0 << QStringList{"BROWN", "BLACK", "GOLD", "SILVER"};
        QTest::newRow("10") << 10.0 << QStringList{"BROWN", "BLACK", "BLACK", "SILVER"};
        QTest::newRow("1K") << 1000.0 << QStringList{"BROWN", "BLACK", "RED", "SILVER"};
        QTest::newRow("4.7K") << 4700.0 << QStringList{"YELLOW", "VIOLET", "RED", "SILVER"};
        QTest::newRow("9.1M") << 9.1e6 << QStringList{"WHITE", "BROWN", "GREEN", "SILVER"};
    }

    void fourBands()
    {
        QFETCH(double, ohms);
        QFETCH(QStringList, names);
        QCOMPARE(bandNames(ohms, 2, fourBandTolerance(2)), names);
    }

    void fiveBands_data()
    {
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("scaled");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QStringList>("names");  // empty: nothing drawn
        const QString tolerance = QStringLiteral("RED");
        // In three digits 1 ohm is 100 × 10^-2, so the multiplier is SILVER; fiveBandTolerance(5)
        // is code 2, RED, in every row.
        QTest::newRow("1") << 1.0 << 100.0 << -2 << QStringList{"BROWN", "BLACK", "BLACK", "SILVER", tolerance};
        QTest::newRow("47") << 47.0 << 470.0 << -1 << QStringList{"YELLOW", "VIOLET", "BLACK", "GOLD", tolerance};
        QTest::newRow("100") << 100.0 << 100.0 << 0 << QStringList{"BROWN", "BLACK", "BLACK", "BLACK", tolerance};
        QTest::newRow("1000") << 1000.0 << 100.0 << 1 << QStringList{"BROWN", "BLACK", "BLACK", "BROWN", tolerance};
        QTest::newRow("4.7K") << 4700.0 << 470.0 << 1 << QStringList{"YELLOW", "VIOLET", "BLACK", "BROWN", tolerance};
        QTest::newRow("9.1M") << 9.1e6 << 910.0 << 4 << QStringList{"WHITE", "BROWN", "BLACK", "YELLOW", tolerance};
        // 470.5 and 470.9 both give the digits 4, 7, 0; the fraction is dropped, not rounded up.
        QTest::newRow("47.05 is cut, not rounded")
            << 47.05 << 470.5 << -1 << QStringList{"YELLOW", "VIOLET", "BLACK", "GOLD", tolerance};
        QTest::newRow("47.09 is cut, not rounded")
            << 47.09 << 470.9 << -1 << QStringList{"YELLOW", "VIOLET", "BLACK", "GOLD", tolerance};
        // The third band ORANGE (3) means the cut uses the decimal digits 1, 1, 3, not a binary
        // product that could sit just under 113.
        QTest::newRow("1.13 keeps its digits")
            << 1.13 << 113.0 << -2 << QStringList{"BROWN", "BROWN", "ORANGE", "SILVER", tolerance};
        QTest::newRow("5.01 keeps its digits")
            << 5.01 << 501.0 << -2 << QStringList{"GREEN", "BLACK", "BROWN", "SILVER", tolerance};
        // Scaling succeeds with exponent -3, but that is below SILVER, so no bands are drawn.
        QTest::newRow("0.99 has no multiplier colour") << 0.99 << 990.0 << -3 << QStringList{};
        QTest::newRow("999e9") << 999e9 << 999.0 << 9 << QStringList{"WHITE", "WHITE", "WHITE", "WHITE", tolerance};
        // 1e12 needs exponent 10, one past WHITE at 9.
        QTest::newRow("1e12 has no multiplier colour") << 1e12 << 100.0 << 10 << QStringList{};
        QTest::newRow("the largest double") << std::numeric_limits<double>::max() << 179.7693134862316 << 306
                                            << QStringList{};
        // The smallest double's shortest decimal text is 5e-324, which gives 500 at exponent -326.
        QTest::newRow("the smallest double") << std::numeric_limits<double>::denorm_min() << 500.0 << -326
                                             << QStringList{};
    }

    void fiveBands()
    {
        QFETCH(double, ohms);
        QFETCH(double, scaled);
        QFETCH(int, exponent);
        QFETCH(QStringList, names);
        // Scaling is checked on its own first, so an empty name list in a row points at the band
        // fill, not at the scale.
        const std::optional<ScaledValue> value = scaleToDigits(ohms, 3);
        QVERIFY(value);
        QCOMPARE(value->scaled, scaled);
        QCOMPARE(value->exponent, exponent);
        QCOMPARE(bandNames(ohms, 3, fiveBandTolerance(5)), names);
    }

    void noDigitsWithoutAValue_data()
    {
        QTest::addColumn<double>("ohms");
        QTest::newRow("0") << 0.0;
        QTest::newRow("-5") << -5.0;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    }

    void noDigitsWithoutAValue()
    {
        QFETCH(double, ohms);
        // Neither code length gives a value for these inputs.
        QVERIFY(!scaleToDigits(ohms, 3));
        QVERIFY(!scaleToDigits(ohms, 2));
    }

    void tolerances()
    {
        const Codes four{fourBandTolerance(0), fourBandTolerance(1), fourBandTolerance(2), fourBandTolerance(3)};
        QCOMPARE(four, (Codes{2, kGold, kSilver, kNoBand}));
        Codes five;
        // Rows -1 and 8 lie outside the five-band tolerance list and both give kNoBand.
        for (int row = -1; row <= 8; ++row)
            five << fiveBandTolerance(row);
        QCOMPARE(five, (Codes{kNoBand, 8, 7, 6, 5, 1, 2, kGold, kSilver, kNoBand}));
    }

    // The drawn shades, which differ from the web colours of some names.
    void colours()
    {
        QCOMPARE(QString::fromLatin1(bandColour(8).name), QStringLiteral("GRAY"));
        const BandColour& brown = bandColour(1);
        QCOMPARE((QList<int>{brown.red, brown.green, brown.blue}), (QList<int>{100, 65, 23}));
        const BandColour& violet = bandColour(7);
        QCOMPARE((QList<int>{violet.red, violet.green, violet.blue}), (QList<int>{255, 0, 222}));
        const BandColour& gold = bandColour(kGold);
        QCOMPARE((QList<int>{gold.red, gold.green, gold.blue}), (QList<int>{212, 175, 55}));
        QVERIFY(!isColourCode(kNoBand) && !isColourCode(12));
        // A code with no colour throws rather than returning some default colour.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, bandColour(12));
    }

    // The window's E24 table is the shipped E24 series over seven decades, each value the
    // double nearest its decimal value, and 10 Mohm after them.
    void e24Table()
    {
        ResistorClass shipped;
        // Reads the series file installed beside the test binary; the count of 24 confirms that
        // series 2 is the E24 series.
        shipped.init(fileBytes(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/ostrel/resistors.txt")));
        QCOMPARE(shipped.NumberInSeries(2), 24);
        const std::array<double, kE24ValueCount>& values = e24Values();
        for (int d = 0; d < 7; ++d)
            for (int k = 0; k < 24; ++k) {
                // Parsing a text such as "110e-1" gives the double nearest 11, which 110 × 0.1 in
                // binary need not equal; d - 2 runs the decades from 1 ohm to 9.1 Mohm because the
                // series values run 100 to 910.
                const QString decimal = QString::number(shipped.ResistorInSeries(2, k)) + QStringLiteral("e")
                                      + QString::number(d - 2);
                QCOMPARE(values[24 * d + k], decimal.toDouble());
            }
        // Index 24 d + k: 25 is decade 1, entry 1, 110e-1 = 11; 72 is decade 3, entry 0, 100e1 =
        // 1000; 167 is the last entry of decade 6, 910e4.
        QCOMPARE(values[25], 11.0);
        QCOMPARE(values[72], 1000.0);
        QCOMPARE(values[167], 9100000.0);
        // Index 168 is the 10 Mohm value that follows the seven decades.
        QCOMPARE(values[168], 1e7);
    }

    void e24RowTexts()
    {
        const std::array<double, kE24ValueCount>& values = e24Values();
        const QStringList rows{e24RowText(values[0]),  e24RowText(values[1]),   e24RowText(values[23]),
                               e24RowText(values[71]), e24RowText(values[72]),  e24RowText(values[73]),
                               e24RowText(values[143]), e24RowText(values[144]), e24RowText(values[167])};
        // Row texts use K for thousands and M for millions with no trailing zeros: 910 stays
        // plain, 1000 becomes 1K and 1100 becomes 1.1K.
        QCOMPARE(rows, (QStringList{"1", "1.1", "9.1", "910", "1K", "1.1K", "910K", "1M", "9.1M"}));
    }
};

// QTEST_MAIN creates the application object that QCoreApplication::applicationDirPath needs in
// e24Table.
QTEST_MAIN(TestColourCode)
#include "tst_colourcode.moc"
