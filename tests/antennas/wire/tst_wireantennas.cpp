// Wire antenna lengths to the last bit (the evaluation order decides which millimetre a cut
// length shows), and the length texts, which give nothing for lengths that cannot be shown.
#include "antennas/wire/lengthtext.h"
#include "antennas/wire/wireantennas.h"

#include <QtTest>

#include <limits>

// Each test compares the doubles from the wire-antenna length functions with ==. A reordered
// evaluation that moves the last bit therefore fails, where Qt's fuzzy QCOMPARE on doubles would
// pass. cutLength tests pin the metres-then-feet-and-inches line and its cutting rules. The
// unshown rows require both cutLengthLine and dipoleLengthTexts to return an empty optional for
// lengths too large to split into feet and inches, and for infinity and NaN.
class TestWireAntennas : public QObject {
    Q_OBJECT
private slots:
    void lengths_data()
    {
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("expected");
        // Expected values are written with 17 significant digits, enough to name one double
        // exactly.
        QTest::newRow("dipole 21 MHz") << dipoleElementMetres(21) << 3.392857142857143;
        QTest::newRow("dipole 14 MHz") << dipoleElementMetres(14) << 5.0892857142857135;
        QTest::newRow("fat dipole element 21 MHz") << fatDipoleLengths(21).elementMetres << 6.422571428571429;
        QTest::newRow("fat dipole spacing 21 MHz") << fatDipoleLengths(21).spacingMetres << 0.16328571428571428;
        QTest::newRow("vertical 145 MHz") << verticalElementMetres(145) << 0.5172413793103449;
        QTest::newRow("vertical 28.4 MHz") << verticalElementMetres(28.4) << 2.6408450704225355;
        // ((0.907 * 0.75) * 300) is 204.07500000000002, not 204.075: it shows 204.075 m, not 204.074.
        QTest::newRow("j-pole long element 1 MHz") << jPoleLengths(1).longElementMetres << 204.07500000000002;
        QTest::newRow("j-pole short element 1 MHz") << jPoleLengths(1).shortElementMetres << 68.025;
        QTest::newRow("j-pole spacing 1 MHz") << jPoleLengths(1).spacingMetres << 13.060800000000002;
        QTest::newRow("j-pole feed 1 MHz") << jPoleLengths(1).feedMetres << 10.3398;
        QTest::newRow("j-pole spacing 145 MHz") << jPoleLengths(145).spacingMetres << 0.0900744827586207;
        QTest::newRow("super j upper section 145 MHz") << superJPoleLengths(145).upperSectionMetres
                                                       << 0.9382758620689656;
        QTest::newRow("super j lower section 1 MHz") << superJPoleLengths(1).lowerSectionMetres << 204.07500000000002;
        QTest::newRow("super j stub 145 MHz") << superJPoleLengths(145).stubMetres << 0.4691379310344828;
        QTest::newRow("super j spacing 1 MHz") << superJPoleLengths(1).spacingMetres << 4.625700000000001;
        QTest::newRow("super j feed 145 MHz") << superJPoleLengths(145).feedMetres << 0.07130896551724138;
        QTest::newRow("super j phasing spacing 145 MHz") << superJPoleLengths(145).phasingSpacingMetres
                                                         << 0.028148275862068965;
        QTest::newRow("super j phasing 145 MHz") << superJPoleLengths(145).phasingMetres << 0.4691379310344828;
    }

    // On failure the actual value is printed with 17 significant digits, so it can be pasted back
    // as an expected value that round-trips.
    void lengths()
    {
        QFETCH(double, actual);
        QFETCH(double, expected);
        QVERIFY2(actual == expected, qPrintable(QString::number(actual, 'g', 17)));
    }

    // The metres are cut to the millimetre, but the feet and inches come from the uncut length,
    // with inches cut to hundredths. 1.4074137931 m is 55.40999 inches: 4 feet and 7.40, shown as
    // 7.4. The cut 1.407 m would give 7.39.
    void cutLine_data()
    {
        QTest::addColumn<double>("metres");
        QTest::addColumn<QString>("line");
        QTest::newRow("cut to mm, feet from the uncut length")
            << 1.4074137931034485 << "1.407 meters.  4 feet, 7.4 inches";
        // 2.64084 m cuts to 2.640, shown without the trailing zero. 103.970 inches leaves 8 feet
        // and 7.97 inches.
        QTest::newRow("floored, never rounded up") << 2.6408450704225355 << "2.64 meters.  8 feet, 7.97 inches";
        QTest::newRow("under a millimetre") << 0.00020407500000000001 << "0 meters.  0 feet, 0 inches";
        // Below 2^53 inches every whole inch is held, so the remaining inches stay under 12.
        QTest::newRow("longest shown") << 2.28e14 << "2.28e+14 meters.  748031500999999 feet, 11 inches";
    }

    void cutLine()
    {
        QFETCH(double, metres);
        QFETCH(QString, line);
        QCOMPARE(cutLengthLine(metres, u" meters.  "), std::optional<QString>(line));
    }

    // 2.29e14 m is about 9.016e15 inches, past 2^53. 3e18 m is about 9.84e18 feet, past 2^63 ≈
    // 9.22e18.
    void unshownLengths_data()
    {
        QTest::addColumn<double>("metres");
        QTest::newRow("past 2^53 inches") << 2.29e14;
        QTest::newRow("feet fit, inches 1024") << 2.04075e17;
        QTest::newRow("feet past 64 bits") << 3e18;
        QTest::newRow("far past") << 7.5e301;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    }

    void unshownLengths()
    {
        QFETCH(double, metres);
        // The two calls use different separators; neither may produce a line for these lengths.
        QVERIFY(!cutLengthLine(metres, u" meters.   "));
        QVERIFY(!dipoleLengthTexts(metres));
    }
};

QTEST_MAIN(TestWireAntennas)
#include "tst_wireantennas.moc"
