// The cubic quad, loop and helix arithmetic: the worked examples, the limits of their checks,
// and inputs that would otherwise show "inf" or "nan" or overflow a cast.
#include "antennas/arrays/cubicquad.h"
#include "antennas/arrays/helix.h"
#include "antennas/arrays/loopantenna.h"
#include "arithmetic/numtext.h"
#include "tolerance.h"

#include <QtTest>

#include <limits>

namespace {

// The design values of the loop window: 1 turn, 36 by 36 inches, 0.25 inch spacing, 25 to
// 365 pF.
LoopInputs initialLoop()
{
    return {.turns = 1, .widthInches = 36, .heightInches = 36, .spacingInches = 0.25, .minPf = 25, .maxPf = 365};
}

// The loop's three results as its labels show them.
QStringList loopTexts(const LoopResults& loop)
{
    // Inductance is shown to one decimal and the frequencies to three, as the loop labels show
    // them, for example "3.6" and "16.832".
    return {numtext::formatMask(loop.inductanceMicrohenries, u"#.0"), numtext::formatMask(loop.highestMhz, u"#.000"),
            numtext::formatMask(loop.lowestMhz, u"#.000")};
}

} // namespace

// Both structs are registered so QTest can carry them as data columns.
Q_DECLARE_METATYPE(LoopInputs)
Q_DECLARE_METATYPE(HelixDesign)

class TestQuadLoopHelix : public QObject {
    Q_OBJECT
private slots:

    void quadLines_data()
    {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<QStringList>("lines");  // empty: no results
        QTest::newRow("14 MHz") << 14.0
                                << QStringList{"21.227 meters.   69 feet, 7.71 inches",
                                               "21.88 meters.   71 feet, 9.42 inches",
                                               "22.424 meters.   73 feet, 6.85 inches",
                                               "3.749 meters.   12 feet, 3.63 inches"};
        // At 1 MHz each of the first three lines shows its constant: 975, 1005 and 1030 feet. At
        // 14 MHz these are divided, so 975 / 14 = 69.64 feet, which shows as 69 feet 7.71 inches.
        QTest::newRow("1 MHz: the loop constants are whole feet")
            << 1.0
            << QStringList{"297.18 meters.   975 feet, 0 inches", "306.324 meters.   1005 feet, 0 inches",
                           "313.944 meters.   1030 feet, 0 inches", "52.499 meters.   172 feet, 2.92 inches"};
        // Zero and negative frequencies give no lines.
        QTest::newRow("zero") << 0.0 << QStringList();
        QTest::newRow("negative") << -5.0 << QStringList();
        // At 1e-300 MHz the lengths are too long to show in feet and inches, so there are no lines
        // at all rather than some.
        QTest::newRow("lengths too long for feet and inches") << 1e-300 << QStringList();
    }

    void quadLines()
    {
        QFETCH(double, mhz);
        QFETCH(QStringList, lines);
        // value_or turns "no result" into an empty list, so the rows without results compare as
        // empty.
        QCOMPARE(cubicQuadLines(mhz).value_or(QStringList()), lines);
    }

    void loop_data()
    {
        QTest::addColumn<LoopInputs>("inputs");
        QTest::addColumn<double>("microhenries");
        QTest::addColumn<QStringList>("texts");  // inductance, highest and lowest frequency
        LoopInputs loop = initialLoop();
        // The highest frequency comes from the smallest capacitance. Here 16.832 / 4.405 ≈ 3.821 =
        // √(365 / 25). Doubling the turns roughly quadruples the inductance and halves both
        // frequencies (16.832 / 2 = 8.416).
        QTest::newRow("design values") << loop << 3.5764 << QStringList{"3.6", "16.832", "4.405"};
        loop.turns = 2;
        QTest::newRow("2 turns") << loop << 14.3055 << QStringList{"14.3", "8.416", "2.203"};
        loop.turns = 2.5;
        QTest::newRow("2.5 turns") << loop << 22.3523 << QStringList{"22.4", "6.733", "1.762"};
        loop = initialLoop();
        loop.widthInches = 24;
        QTest::newRow("width 24") << loop << 2.8464 << QStringList{"2.8", "18.867", "4.938"};
        loop = initialLoop();
        loop.heightInches = 24;
        // Swapping width and height gives the same inductance as the 24 inch width row.
        QTest::newRow("height 24: the formula is symmetric") << loop << 2.8464 << QStringList{"2.8", "18.867", "4.938"};
        QTest::newRow("3 turns, 12 inch sides")
            << LoopInputs{.turns = 3, .widthInches = 12, .heightInches = 12, .spacingInches = 0.5, .minPf = 10,
                          .maxPf = 100}
            << 6.7970 << QStringList{"6.8", "19.305", "6.105"};
        loop = initialLoop();
        std::swap(loop.minPf, loop.maxPf);
        // Each frequency follows one capacitance, so swapping the capacitances swaps the two
        // frequency texts while the inductance stays the same.
        QTest::newRow("capacitances swapped: the frequencies swap") << loop << 3.5764
                                                                    << QStringList{"3.6", "4.405", "16.832"};
    }

    void loop()
    {
        QFETCH(LoopInputs, inputs);
        QFETCH(double, microhenries);
        QFETCH(QStringList, texts);
        QVERIFY(loopInputsPositive(inputs));
        const std::optional<LoopResults> loop = loopAntenna(inputs);
        QVERIFY(loop);
        // The tolerance matches the four decimals of the expected inductances.
        QVERIFY2(qAbs(loop->inductanceMicrohenries - microhenries) < 0.00005,
                 qPrintable(QString::number(loop->inductanceMicrohenries, 'g', 10)));
        QCOMPARE(loopTexts(*loop), texts);
    }

    void loopInputs_data()
    {
        QTest::addColumn<LoopInputs>("inputs");
        QTest::addColumn<bool>("positive");
        const LoopInputs initial = initialLoop();
        auto with = [&initial](double LoopInputs::*member, double value) {
            LoopInputs inputs = initial;
            inputs.*member = value;
            return inputs;
        };
        QTest::newRow("design values") << initial << true;
        // Each field must be above zero. This check looks only at signs, so the 40 turns row still
        // passes.
        QTest::newRow("no turns") << with(&LoopInputs::turns, 0) << false;
        QTest::newRow("negative width") << with(&LoopInputs::widthInches, -36) << false;
        QTest::newRow("no height") << with(&LoopInputs::heightInches, 0) << false;
        QTest::newRow("no spacing") << with(&LoopInputs::spacingInches, 0) << false;
        QTest::newRow("no smallest capacitance") << with(&LoopInputs::minPf, 0) << false;
        QTest::newRow("negative largest capacitance") << with(&LoopInputs::maxPf, -1) << false;
        QTest::newRow("turns beyond the list") << with(&LoopInputs::turns, 40) << true;
    }

    void loopInputs()
    {
        QFETCH(LoopInputs, inputs);
        QFETCH(bool, positive);
        QCOMPARE(loopInputsPositive(inputs), positive);
    }

    // A spacing near the side length leaves the formula's bracket at zero or below: there is
    // then no inductance to show, rather than a negative one and frequencies of "nan".
    void loopWithoutInductance_data()
    {
        QTest::addColumn<LoopInputs>("inputs");
        LoopInputs loop = initialLoop();
        loop.spacingInches = 34;
        QTest::newRow("spacing 34 of 36 inches") << loop;
        loop.spacingInches = 36;
        QTest::newRow("spacing equal to the sides") << loop;
        loop.spacingInches = 1e6;
        QTest::newRow("spacing far wider than the loop") << loop;
        loop = initialLoop();
        // 1e200 turns passes the sign check but drives the inductance past the largest double.
        loop.turns = 1e200;
        QTest::newRow("inductance overflows") << loop;
        loop = initialLoop();
        // 1e-320 is subnormal, so the highest frequency, which comes from the smallest
        // capacitance, overflows.
        loop.minPf = 1e-320;
        QTest::newRow("frequency overflows") << loop;
    }

    void loopWithoutInductance()
    {
        QFETCH(LoopInputs, inputs);
        QVERIFY(loopInputsPositive(inputs));
        QVERIFY(!loopAntenna(inputs));
    }

    void loopSpacingJustInside()
    {
        LoopInputs loop = initialLoop();
        // 33 of 36 inches still gives a positive inductance, so the cut-off lies between this and
        // the 34 inch row.
        loop.spacingInches = 33;
        const std::optional<LoopResults> results = loopAntenna(loop);
        QVERIFY(results);
        QVERIFY(results->inductanceMicrohenries > 0);
    }

    void helixTurnCount_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<qint64>("turns");  // -1: no count
        // The count truncates toward zero: 10.9 gives 10 and -3.5 gives -3. Values outside the
        // qint64 range, from 2^63 upward, and NaN give no count. 9.2e18 lies just inside the
        // range.
        QTest::newRow("whole") << 10.0 << qint64(10);
        QTest::newRow("truncated, not rounded") << 10.9 << qint64(10);
        QTest::newRow("2.9 is 2") << 2.9 << qint64(2);
        QTest::newRow("negative toward zero") << -3.5 << qint64(-3);
        QTest::newRow("largest that fits") << 9.2e18 << qint64(9200000000000000000);
        QTest::newRow("2^63 does not fit") << 9223372036854775808.0 << qint64(-1);
        QTest::newRow("far too many") << 1e300 << qint64(-1);
        QTest::newRow("far too negative") << -1e300 << qint64(-1);
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << qint64(-1);
    }

    void helixTurnCount()
    {
        QFETCH(double, typed);
        QFETCH(qint64, turns);
        // -1 marks "no count". The -3 expected for -3.5 is a real count, not this marker.
        QCOMPARE(helixTurns(typed).value_or(-1), turns);
    }

    void helixChecks_data()
    {
        QTest::addColumn<double>("typedTurns");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<QString>("message");
        // The checks run in the order turns, frequency, ratio, pitch, and a row with several bad
        // inputs shows only the first message. The minimums of 3 turns, 1 MHz, ratio 0.3 and pitch
        // 0.1 are accepted, and an empty message means the inputs are accepted.
        QTest::newRow("initial") << 10.0 << 2400.0 << 1.0 << 0.25 << "";
        QTest::newRow("lowest accepted") << 3.0 << 1.0 << 0.3 << 0.1 << "";
        QTest::newRow("2.9 turns") << 2.9 << 2400.0 << 1.0 << 0.25 << "At least 3 turns are required";
        QTest::newRow("turns come first") << 2.0 << 0.0 << 0.0 << 0.0 << "At least 3 turns are required";
        // Too many turns to count gives no count, which is refused with the same message as too
        // few.
        QTest::newRow("too many turns to count") << 1e300 << 2400.0 << 1.0 << 0.25 << "At least 3 turns are required";
        QTest::newRow("frequency below 1") << 10.0 << 0.999 << 1.0 << 0.25 << "The frequency is too low";
        QTest::newRow("frequency before ratio") << 10.0 << 0.0 << 0.0 << 0.0 << "The frequency is too low";
        QTest::newRow("ratio below 0.3") << 10.0 << 2400.0 << 0.299 << 0.0 << "The diameter ratio is too low";
        QTest::newRow("pitch below 0.1") << 10.0 << 2400.0 << 1.0 << 0.099 << "The pitch is too low";
    }

    void helixChecks()
    {
        QFETCH(double, typedTurns);
        QFETCH(double, mhz);
        QFETCH(double, ratio);
        QFETCH(double, pitch);
        QFETCH(QString, message);
        QCOMPARE(helixMessage(helixRefusal(helixTurns(typedTurns), mhz, ratio, pitch)), message);
    }

    void helixDesigns_data()
    {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<qint64>("turns");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<HelixDesign>("expected");
        QTest::newRow("initial") << 2400.0 << qint64(10) << 1.0 << 0.25
                                 << HelixDesign{12.5, 12.5 / 3.1415927, 3.125, 28.125, 140, 15.7794};
        QTest::newRow("lowest accepted: negative gain, unclamped")
            << 1.0 << qint64(3) << 0.3 << 0.1 << HelixDesign{30000, 9000 / 3.1415927, 900, 1800, 42, -3.8864};
        QTest::newRow("ratio 2") << 2400.0 << qint64(10) << 2.0 << 0.25
                                 << HelixDesign{12.5, 25 / 3.1415927, 6.25, 56.25, 280, 21.8};
        QTest::newRow("pitch 0.5") << 2400.0 << qint64(10) << 1.0 << 0.5
                                   << HelixDesign{12.5, 12.5 / 3.1415927, 6.25, 56.25, 140, 18.7897};
    }

    void helixDesigns()
    {
        QFETCH(double, mhz);
        QFETCH(qint64, turns);
        QFETCH(double, ratio);
        QFETCH(double, pitch);
        QFETCH(HelixDesign, expected);
        const HelixDesign design = helixDesign(mhz, turns, ratio, pitch);
        // Each value is compared within 1e-4 by nearRelativeOrAbsolute, since the expected gains
        // are given to four decimals.
        const auto near = [](double actual, double wanted) { return nearRelativeOrAbsolute(actual, wanted, 1e-4); };
        QVERIFY(near(design.wavelengthCm, expected.wavelengthCm));
        QVERIFY(near(design.diameterCm, expected.diameterCm));
        QVERIFY(near(design.spacingCm, expected.spacingCm));
        QVERIFY(near(design.lengthCm, expected.lengthCm));
        QVERIFY(near(design.impedanceOhms, expected.impedanceOhms));
        QVERIFY2(near(design.gainDbi, expected.gainDbi), qPrintable(QString::number(design.gainDbi)));
    }
};

// Generates main, which runs each private slot with the rows its _data slot supplies.
QTEST_MAIN(TestQuadLoopHelix)
#include "tst_quadloophelix.moc"
