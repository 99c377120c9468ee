// The line-loss arithmetic both line windows use: band presets, the cable loss model and the
// extra loss of an SWR, checked against a power-flow derivation of the mismatch loss.
#include "arithmetic/rfhelpers.h"
#include "lines/lineloss.h"

#include <QtTest>

#include <cmath>

namespace {

// Mismatch loss from power flow, independent of the closed form: with forward power 1 at the
// input, a line of power ratio a delivers 1/a forward at the load, reflects |G|^2 of it, and
// the reflection returns to the input attenuated again. Loss = accepted at input / load power.
double powerFlowExtraLossDb(double matchedLossDb, double swr)
{
    // Power ratio of the matched line. For example, 0.3 dB gives a = 10^0.03 ≈ 1.0715, so about
    // 0.933 of the forward power reaches the load.
    const double a = std::pow(10.0, matchedLossDb / 10);
    // Voltage reflection at the load, taken from the SWR. SWR 1.5 gives 0.5 / 2.5 = 0.2, while SWR
    // 1 gives 0, and then the whole result collapses to zero extra loss.
    const double gLoad = (swr - 1) / (swr + 1);
    // The reflected power is attenuated by a again on its way back, so the input's power
    // reflection is gLoad² / a² and its voltage ratio is gLoad / a. For 0.2 and a = 1.0715 that is
    // about 0.187.
    const double gInput = gLoad / a;
    // Power the line keeps: the unit forward power, less what the reflection brings back to the
    // input.
    const double accepted = 1 - gInput * gInput;
    // Forward power 1/a at the load, less the part the load reflects.
    const double delivered = (1 - gLoad * gLoad) / a;
    // accepted / delivered is the whole loss including the matched part, which is subtracted to
    // leave only the mismatch's share. With a = 1 (no loss), gInput equals gLoad, the ratio is 1
    // and the result is 0.
    return 10 * std::log10(accepted / delivered) - matchedLossDb;
}

} // namespace

// Data-driven QtTest cases: each slot ending in _data adds rows, and QtTest feeds them one by one
// to the slot of the same name without the suffix.
class TestLineLoss : public QObject {
    Q_OBJECT
private slots:
    void bandPresets_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("freqText");
        QTest::newRow("160m") << 0 << "160m" << "1.9";
        QTest::newRow("80m") << 1 << "80m" << "3.75";
        QTest::newRow("40m") << 2 << "40m" << "7.2";
        QTest::newRow("20m") << 3 << "20m" << "14.2";
        QTest::newRow("15m") << 4 << "15m" << "21.2";
        QTest::newRow("10m") << 5 << "10m" << "29";
        QTest::newRow("6m") << 6 << "6m" << "52";
        QTest::newRow("2m") << 7 << "2m" << "146";
        QTest::newRow("440 MHz") << 8 << "440 MHz" << "440";
        QTest::newRow("1296 MHz") << 9 << "1296 MHz" << "1296";
    }
    void bandPresets()
    {
        QFETCH(int, row);
        QFETCH(QString, band);
        QFETCH(QString, freqText);
        // BandSetFreq returns an empty optional for rows outside the presets, so its presence is
        // checked before any field is read.
        const std::optional<BandPreset> preset = BandSetFreq(row);
        QVERIFY(preset);
        QCOMPARE(QString::fromLatin1(preset->bandName), band);
        QCOMPARE(QString::fromLatin1(preset->freqText), freqText);
        // The band pop-up is filled from one newline-separated string, and its entry at the same
        // row must equal the preset's name, so the pop-up and the presets stay in step.
        // QStringList::value gives an empty string for a missing row, which fails the comparison
        // rather than crashing.
        QCOMPARE(QString::fromLatin1(kBandPopupRows).split(u'\n').value(row), band);
    }

    // The presets cover rows 0 to 9 only; -1, 10 and a far row all lie outside them.
    void noPresetOutsideTheBands_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("-1") << -1;
        QTest::newRow("10") << 10;
        QTest::newRow("far") << 1000000;
    }
    void noPresetOutsideTheBands()
    {
        QFETCH(int, row);
        QVERIFY(!BandSetFreq(row));
    }

    void cableRows()
    {
        // The argument is the last row wanted: 28 gives 29 names, none of them empty, and a
        // negative last row gives an empty list.
        const QStringList names = cableNames(28);
        QCOMPARE(names.size(), 29);
        QVERIFY(!names.contains(QString()));
        QCOMPARE(cableNames(-1), QStringList());
    }

    // Worked examples of the coax loss window: cable row 0 at 1.85 MHz with SWR 1.5.
    void workedExamples_data()
    {
        QTest::addColumn<double>("feet");
        QTest::addColumn<double>("matchedDb");
        QTest::addColumn<double>("extraDb");
        QTest::newRow("50 ft") << 50.0 << 0.18027791174898872 << 0.014392570682042971;
        // 50 m expressed in feet, about 164.04 ft. Its matched loss is 3.2808 times the 50 ft
        // figure, the same ratio as the lengths, so the matched loss is linear in length.
        QTest::newRow("50 m") << 50 / 0.3048 << 0.5914629650557373 << 0.04293320125535949;
        // A negative length negates the matched loss, but the extra loss is not the mirror of the
        // 50 ft row: -0.01569 dB against 0.01439 dB.
        QTest::newRow("-50 ft") << -50.0 << -0.18027791174898872 << -0.015692718351811547;
    }
    void workedExamples()
    {
        QFETCH(double, feet);
        QFETCH(double, matchedDb);
        QFETCH(double, extraDb);
        const double matched = CalcCoaxLoss(1.85, 0, feet);
        // The 1e-12 tolerance pins the arithmetic itself, not just the digits a window would show.
        QVERIFY(qAbs(matched - matchedDb) < 1e-12);
        QVERIFY(qAbs(SWRLoss(matched, 1.5) - extraDb) < 1e-12);
    }

    void swrLossMatchesPowerFlow_data()
    {
        QTest::addColumn<double>("matchedDb");
        QTest::addColumn<double>("swr");
        QTest::newRow("0.3 dB, 1.5") << 0.3 << 1.5;
        QTest::newRow("1 dB, 3") << 1.0 << 3.0;
        QTest::newRow("3 dB, 10") << 3.0 << 10.0;
        QTest::newRow("10 dB, 50") << 10.0 << 50.0;
    }
    void swrLossMatchesPowerFlow()
    {
        QFETCH(double, matchedDb);
        QFETCH(double, swr);
        // Every row has an SWR above 1 and a positive loss, so the extra loss must be strictly
        // positive before it is compared with the power-flow figure.
        const double extra = SWRLoss(matchedDb, swr);
        QVERIFY(extra > 0);
        QVERIFY2(qAbs(extra - powerFlowExtraLossDb(matchedDb, swr)) < 1e-9, qPrintable(QString::number(extra)));
    }

    void swrLossVanishes_data()
    {
        QTest::addColumn<double>("matchedDb");
        QTest::addColumn<double>("swr");
        QTest::newRow("matched line") << 2.0 << 1.0;
        QTest::newRow("loss-free line") << 0.0 << 5.0;
    }
    void swrLossVanishes()
    {
        QFETCH(double, matchedDb);
        QFETCH(double, swr);
        QVERIFY(qAbs(SWRLoss(matchedDb, swr)) < 1e-12);
    }

    void shownSWRLoss_data()
    {
        QTest::addColumn<double>("matchedDb");
        QTest::addColumn<double>("swr");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("db");
        QTest::newRow("cut to thousandths") << 0.18027791174898872 << 1.5 << true << 0.014;
        // At 1 dB and SWR 1.01 the reflection is about 0.005, so the extra loss is under 0.001 dB:
        // it is shown, but cut to 0.
        QTest::newRow("SWR 1.01 is above 1") << 1.0 << 1.01 << true << 0.0;
        QTest::newRow("SWR 1") << 1.0 << 1.0 << false << 0.0;
        QTest::newRow("SWR below 1") << 1.0 << 0.5 << false << 0.0;
        // An empty SWR field reads as 0, which is treated like any SWR at or below 1: nothing is
        // shown.
        QTest::newRow("SWR 0 (empty field)") << 1.0 << 0.0 << false << 0.0;
        // 1e6 dB makes the power ratio 10^100000 overflow to infinity, so no finite extra loss
        // exists.
        QTest::newRow("no finite value") << 1e6 << 2.0 << false << 0.0;
        QTest::newRow("loss not a number") << std::nan("") << 2.0 << false << 0.0;
    }
    void shownSWRLoss()
    {
        QFETCH(double, matchedDb);
        QFETCH(double, swr);
        QFETCH(bool, shown);
        QFETCH(double, db);
        // The global qualifier is needed because, inside this class, the name shownSWRLoss finds
        // this slot and not the free function under test.
        const std::optional<double> extra = ::shownSWRLoss(matchedDb, swr);
        QCOMPARE(extra.has_value(), shown);
        if (shown)
            QVERIFY2(qAbs(*extra - db) < 1e-12, qPrintable(QString::number(*extra, 'g', 17)));
    }

    // Rounding puts the formula a hair below zero here; the cut must not make it -0.001.
    void roundingNeverMakesTheExtraLossNegative()
    {
        // These values put the formula a rounding error below zero, which the next line confirms
        // before the cut is checked.
        const double matched = 2.0607922614037568e-16, swr = 1.5386992191704678;
        QVERIFY(SWRLoss(matched, swr) < 0);
        // Exactly 0.0 is expected here; a floor to thousandths of the slightly negative value
        // would give -0.001.
        QCOMPARE(::shownSWRLoss(matched, swr), std::optional<double>(0.0));
    }
};

QTEST_MAIN(TestLineLoss)
#include "tst_lineloss.moc"
