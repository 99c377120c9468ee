// The zener regulator's series resistor and dissipations, and the inputs it refuses.
#include "circuits/small/zenerregulator.h"
#include "tolerance.h"

#include <QTest>

#include <cmath>
#include <optional>

// Lets std::optional<ZenerInputFault> serve as a data column and in QFETCH; an empty optional
// means the inputs are accepted.
Q_DECLARE_METATYPE(std::optional<ZenerInputFault>)

class TestZenerRegulator : public QObject {
    Q_OBJECT
private slots:

    void results_data()
    {
        QTest::addColumn<double>("minInput");
        QTest::addColumn<double>("maxInput");
        QTest::addColumn<double>("output");
        QTest::addColumn<double>("loadMilliamps");
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("resistorWatts");
        QTest::addColumn<double>("diodeWatts");
        // Resistor = (min − output)/(load + 10 mA) = 7/0.050 A = 140 Ω. Its watts = (max −
        // output)²/R = 81/140. Diode watts = output × (max − output)/R = 45/140, as if the whole
        // resistor current went through the diode.
        QTest::newRow("12 to 14 V in, 5 V out, 40 mA")
            << 12.0 << 14.0 << 5.0 << 40.0 << 140.0 << 81.0 / 140 << 45.0 / 140;
        // A minimum exactly 0.8 V above the output is accepted: 0.8/0.050 = 16 Ω and 81/16 =
        // 5.0625 W.
        QTest::newRow("just enough headroom") << 5.8 << 14.0 << 5.0 << 40.0 << 16.0 << 5.0625 << 2.8125;
        // With no load, only the diode's 10 mA sets the resistor: 7/0.010 = 700 Ω.
        QTest::newRow("no load: the diode's 10 mA alone") << 12.0 << 14.0 << 5.0 << 0.0 << 700.0 << 81.0 / 700
                                                           << 45.0 / 700;
        QTest::newRow("maximum equal to the output") << 12.0 << 5.0 << 5.0 << 40.0 << 140.0 << 0.0 << 0.0;
        // With an output of 0: 12/0.050 = 240 Ω, the resistor dissipates 14²/240, and the diode
        // dissipates nothing.
        QTest::newRow("zero output") << 12.0 << 14.0 << 0.0 << 40.0 << 240.0 << 196.0 / 240 << 0.0;
    }

    void results()
    {
        QFETCH(double, minInput);
        QFETCH(double, maxInput);
        QFETCH(double, output);
        QFETCH(double, loadMilliamps);
        QFETCH(double, ohms);
        QFETCH(double, resistorWatts);
        QFETCH(double, diodeWatts);
        const ZenerInputs inputs{minInput, maxInput, output, loadMilliamps};
        QVERIFY(!zenerInputFault(inputs));
        const ZenerRegulator r = zenerRegulator(inputs);
        // Some rows expect exact zeros, so an absolute bound of 1e-15 sits beside the relative
        // 1e-12.
        QVERIFY2(nearRelativePlusAbsolute(r.resistorOhms, ohms, 1e-12, 1e-15), QByteArray::number(r.resistorOhms, 'g', 17));
        QVERIFY2(nearRelativePlusAbsolute(r.resistorWatts, resistorWatts, 1e-12, 1e-15), QByteArray::number(r.resistorWatts, 'g', 17));
        // The diode voltage is the requested output passed through unchanged, so it is compared
        // exactly.
        QCOMPARE(r.diodeVolts, output);
        QVERIFY2(nearRelativePlusAbsolute(r.diodeWatts, diodeWatts, 1e-12, 1e-15), QByteArray::number(r.diodeWatts, 'g', 17));
        QVERIFY(isFinite(r));
    }

    void faults_data()
    {
        QTest::addColumn<double>("minInput");
        QTest::addColumn<double>("maxInput");
        QTest::addColumn<double>("output");
        QTest::addColumn<double>("loadMilliamps");
        QTest::addColumn<std::optional<ZenerInputFault>>("fault");
        // 5.7 − 5 = 0.7 V, under the 0.8 V of headroom that the 5.8 V row shows is accepted.
        QTest::newRow("5.7 V is below 5 V plus the headroom")
            << 5.7 << 14.0 << 5.0 << 40.0 << std::optional(ZenerInputFault::MinInputTooLow);
        // All zeros fail the headroom check first, because 0 is below 0 + 0.8.
        QTest::newRow("all empty") << 0.0 << 0.0 << 0.0 << 0.0 << std::optional(ZenerInputFault::MinInputTooLow);
        QTest::newRow("negative output")
            << 12.0 << 14.0 << -5.0 << 40.0 << std::optional(ZenerInputFault::NegativeOutput);
        QTest::newRow("negative load") << 12.0 << 14.0 << 5.0 << -5.0 << std::optional(ZenerInputFault::NegativeLoad);
        // Here load + 10 mA would be zero and the resistor formula would divide by zero; the load
        // check refuses the input before that.
        QTest::newRow("load of -10 mA leaves no diode current")
            << 12.0 << 14.0 << 5.0 << -10.0 << std::optional(ZenerInputFault::NegativeLoad);
        QTest::newRow("maximum input below the output")
            << 12.0 << 4.0 << 5.0 << 40.0 << std::optional(ZenerInputFault::MaxInputBelowOutput);
        // The maximum is below the output and the load is negative too, yet the headroom fault is
        // the one reported.
        QTest::newRow("headroom is checked first")
            << 5.0 << 4.0 << 5.0 << -40.0 << std::optional(ZenerInputFault::MinInputTooLow);
    }

    void faults()
    {
        QFETCH(double, minInput);
        QFETCH(double, maxInput);
        QFETCH(double, output);
        QFETCH(double, loadMilliamps);
        QFETCH(std::optional<ZenerInputFault>, fault);
        QCOMPARE(zenerInputFault({minInput, maxInput, output, loadMilliamps}), fault);
    }

    void overflowIsNotFinite()
    {
        // zenerRegulator is called without zenerInputFault, so (1e308 − 5)/0.050 overflows the
        // resistor directly.
        QVERIFY(!isFinite(zenerRegulator({1e308, 14, 5, 40})));
        // (1e200 − 5)² overflows the resistor's dissipation.
        QVERIFY(!isFinite(zenerRegulator({12, 1e200, 5, 40})));
    }
};

QTEST_APPLESS_MAIN(TestZenerRegulator)
#include "tst_zenerregulator.moc"
