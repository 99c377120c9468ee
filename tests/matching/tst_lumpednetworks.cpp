// The L and Pi matching networks: the published worked examples, the limits of the Pi
// network's Q, inputs that give no network, and independent checks that each designed network,
// loaded with one resistance, presents the other.
#include "matching/lumpednetworks.h"
#include "tolerance.h"

#include <QTest>

#include <complex>
#include <numbers>

namespace {

using Complex = std::complex<double>;

// Seventeen significant digits round-trip any double, so a failure message shows the exact value
// to put in the table.
QByteArray digits(double value) { return QByteArray::number(value, 'g', 17); }

// Reactances at `mhz` with the full-precision pi: the checks must not share the networks'
// rounded constant.
Complex inductor(double microhenries, double mhz) { return {0, 2 * std::numbers::pi * mhz * microhenries}; }
// MHz times microhenries already gives ohms, while MHz times picofarads leaves a factor of 1e-6,
// hence the 1e6 numerator.
Complex capacitor(double picofarads, double mhz) { return {0, -1e6 / (2 * std::numbers::pi * mhz * picofarads)}; }
// Product over sum for two impedances in parallel.
Complex parallel(Complex a, Complex b) { return a * b / (a + b); }

} // namespace

class TestLumpedNetworks : public QObject {
    Q_OBJECT
private slots:

    void lNetwork_data()
    {
        QTest::addColumn<double>("rs");
        QTest::addColumn<double>("rp");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("microhenries");
        QTest::addColumn<double>("picofarads");
        // Q = sqrt(75 / 50 - 1) = 0.7071; XL = Q x 50 = 35.36 ohms gives 35.36 / (2 pi x 14) =
        // 0.4019 uH, and XC = 75 / Q = 106.07 ohms gives 107.18 pF.
        QTest::newRow("window's initial 75 to 50 at 14 MHz") << 75.0 << 50.0 << 14.0 << 0.40192726634928927
                                                            << 107.18060435981049;
        // Only which resistance is larger matters, so the order of the arguments must not change
        // the parts.
        QTest::newRow("swapped resistances give the same network") << 50.0 << 75.0 << 14.0 << 0.40192726634928927
                                                                  << 107.18060435981049;
        QTest::newRow("50 to 200 at 7 MHz") << 50.0 << 200.0 << 7.0 << 1.9690334325349326 << 196.90334325349326;
        QTest::newRow("10 to 50 at 3.5 MHz") << 10.0 << 50.0 << 3.5 << 0.909457585853933 << 1818.915171707866;
        // Q is 0 when the resistances match, so both parts come out zero yet a network is still
        // returned.
        QTest::newRow("equal resistances need no parts") << 50.0 << 50.0 << 14.0 << 0.0 << 0.0;
    }

    void lNetwork()
    {
        QFETCH(double, rs);
        QFETCH(double, rp);
        QFETCH(double, mhz);
        QFETCH(double, microhenries);
        QFETCH(double, picofarads);
        const std::optional<LNetwork> network = ::lNetwork(rs, rp, mhz);
        QVERIFY(network);
        QVERIFY2(nearRelativeOrAbsolute(network->seriesMicrohenries, microhenries, 1e-12), digits(network->seriesMicrohenries).constData());
        QVERIFY2(nearRelativeOrAbsolute(network->shuntPicofarads, picofarads, 1e-12), digits(network->shuntPicofarads).constData());
    }

    void noLNetwork_data()
    {
        QTest::addColumn<double>("rs");
        QTest::addColumn<double>("rp");
        QTest::addColumn<double>("mhz");
        QTest::newRow("frequency 0") << 75.0 << 50.0 << 0.0;
        QTest::newRow("negative frequency") << 75.0 << 50.0 << -14.0;
        QTest::newRow("Rs 0") << 0.0 << 50.0 << 14.0;
        QTest::newRow("negative Rs") << -75.0 << 50.0 << 14.0;
        QTest::newRow("Rp 0") << 75.0 << 0.0 << 14.0;
        QTest::newRow("negative Rp") << 75.0 << -50.0 << 14.0;
        // 1e300 / 1e-300 overflows to infinity, so no finite Q can come from this ratio.
        QTest::newRow("ratio of resistances overflows") << 1e-300 << 1e300 << 14.0;
        // 1e-310 is subnormal; dividing a reactance by 2 pi times it overflows to infinity.
        QTest::newRow("frequency so low the inductance overflows") << 75.0 << 50.0 << 1e-310;
    }

    void noLNetwork()
    {
        QFETCH(double, rs);
        QFETCH(double, rp);
        QFETCH(double, mhz);
        QVERIFY(!::lNetwork(rs, rp, mhz));
    }

    // 50 to 200 ohms at 14 MHz: Q = sqrt(3), XL = 86.6 ohms, XC = 115.5 ohms.
    void lNetworkMatchesIndependently()
    {
        const double mhz = 14;
        const std::optional<LNetwork> network = ::lNetwork(50, 200, mhz);
        QVERIFY(network);
        // Coarse bounds against the hand values in the comment above: 86.6 / (2 pi x 14) = 0.9845
        // uH, and 115.5 ohms gives 98.45 pF.
        QVERIFY(std::abs(network->seriesMicrohenries - 0.9845) < 0.0001);
        QVERIFY(std::abs(network->shuntPicofarads - 98.45) < 0.01);
        // The inductor in series on the 50-ohm side, the capacitor across the 200-ohm load.
        const Complex input =
            inductor(network->seriesMicrohenries, mhz) + parallel(capacitor(network->shuntPicofarads, mhz), 200);
        // The series inductor plus the capacitor across 200 ohms must leave a pure 50 ohms; 0.001
        // ohm catches a wrong part without depending on rounding.
        QVERIFY2(std::abs(input - Complex(50, 0)) < 0.001,
                 qPrintable(QStringLiteral("%1 %2").arg(input.real()).arg(input.imag())));
    }

    void piNetwork_data()
    {
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("microhenries");
        QTest::addColumn<double>("c1");
        QTest::addColumn<double>("c2");
        // Each capacitor has XC = 50 / 8 = 6.25 ohms, 1818.9 pF at 14 MHz, and the inductor (8 x
        // 50 + 50 x 50 / 6.25) / 65 = 12.31 ohms, 0.1399 uH.
        QTest::newRow("window's initial 50 and 50, Q 8") << 50.0 << 50.0 << 8.0 << 0.13991655166983585
                                                        << 1818.915171707866 << 1818.915171707866;
        // Q sets the higher-resistance side, XC = 200 / 8 = 25 ohms, 454.7 pF across 200; the
        // 50-ohm side gets 50 / sqrt(50 x 65 / 200 - 1) = 12.8 ohms, 887.9 pF.
        QTest::newRow("50 to 200: each capacitor stays with its resistance")
            << 50.0 << 200.0 << 8.0 << 0.41643100363133567 << 887.886351895816 << 454.7287929269665;
        QTest::newRow("200 to 50") << 200.0 << 50.0 << 8.0 << 0.41643100363133567 << 454.7287929269665
                                   << 887.886351895816;
        // With Q = 8, Q^2 + 1 = 65 equals the 65:1 ratio, so the square root on the small side is
        // 0, its reactance unbounded and its capacitance zero.
        QTest::newRow("Q^2 + 1 equal to the ratio: no capacitor on the small side")
            << 65.0 << 1.0 << 8.0 << 0.0909457585853933 << 1399.1655166983583 << 0.0;
        QTest::newRow("the same, small resistance first") << 1.0 << 65.0 << 8.0 << 0.0909457585853933 << 0.0
                                                          << 1399.1655166983583;
        // At Q = 1 each XC is 50 ohms, 227.36 pF; together with the 0.99 row below this brackets
        // the lowest Q accepted.
        QTest::newRow("Q of exactly 1 is accepted") << 50.0 << 50.0 << 1.0 << 0.5684109911587081
                                                    << 227.36439646348325 << 227.36439646348325;
    }

    void piNetwork()
    {
        QFETCH(double, r1);
        QFETCH(double, r2);
        QFETCH(double, q);
        QFETCH(double, microhenries);
        QFETCH(double, c1);
        QFETCH(double, c2);
        // Every row is designed at 14 MHz; only the resistances and Q vary.
        const std::optional<PiNetwork> network = ::piNetwork(r1, r2, 14, q);
        QVERIFY(network);
        QVERIFY2(nearRelativeOrAbsolute(network->seriesMicrohenries, microhenries, 1e-12), digits(network->seriesMicrohenries).constData());
        QVERIFY2(nearRelativeOrAbsolute(network->shuntR1Picofarads, c1, 1e-12), digits(network->shuntR1Picofarads).constData());
        QVERIFY2(nearRelativeOrAbsolute(network->shuntR2Picofarads, c2, 1e-12), digits(network->shuntR2Picofarads).constData());
    }

    void noPiNetwork_data()
    {
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("q");
        // 66:1 exceeds Q^2 + 1 = 65, so the small side would need the square root of a negative
        // number.
        QTest::newRow("Q too low for 66 to 1") << 66.0 << 1.0 << 14.0 << 8.0;
        QTest::newRow("Q too low for 1 to 66") << 1.0 << 66.0 << 14.0 << 8.0;
        QTest::newRow("Q just below 1") << 50.0 << 50.0 << 14.0 << 0.99;
        // Q 0 falls below the limit of 1 that the rows around it set.
        QTest::newRow("Q 0, as an empty field reads") << 50.0 << 50.0 << 14.0 << 0.0;
        QTest::newRow("frequency 0") << 50.0 << 50.0 << 0.0 << 8.0;
        QTest::newRow("negative frequency") << 50.0 << 50.0 << -14.0 << 8.0;
        QTest::newRow("R1 0") << 0.0 << 50.0 << 14.0 << 8.0;
        QTest::newRow("negative R2") << 50.0 << -50.0 << 14.0 << 8.0;
        // Squaring 1e200 overflows to infinity.
        QTest::newRow("Q so high its square overflows") << 50.0 << 50.0 << 14.0 << 1e200;
        QTest::newRow("ratio of resistances overflows") << 1e300 << 1e-300 << 14.0 << 8.0;
    }

    void noPiNetwork()
    {
        QFETCH(double, r1);
        QFETCH(double, r2);
        QFETCH(double, mhz);
        QFETCH(double, q);
        QVERIFY(!::piNetwork(r1, r2, mhz, q));
    }

    // C1 across R1, the inductor, C2 across R2: loaded with R2 the network presents R1.
    void piNetworkMatchesIndependently_data()
    {
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::newRow("50 to 200") << 50.0 << 200.0;
        QTest::newRow("200 to 50") << 200.0 << 50.0;
        QTest::newRow("50 to 50") << 50.0 << 50.0;
    }

    void piNetworkMatchesIndependently()
    {
        QFETCH(double, r1);
        QFETCH(double, r2);
        const double mhz = 14;
        const std::optional<PiNetwork> network = ::piNetwork(r1, r2, mhz, 8);
        QVERIFY(network);
        // The far end: C2 across the R2 load.
        const Complex load = parallel(capacitor(network->shuntR2Picofarads, mhz), r2);
        // The inductor in series toward R1, then that branch in parallel with C1.
        const Complex input =
            parallel(capacitor(network->shuntR1Picofarads, mhz), inductor(network->seriesMicrohenries, mhz) + load);
        // A tolerance of 0.1% of R1 bounds both the resistance error and any leftover reactance.
        QVERIFY2(std::abs(input - Complex(r1, 0)) < 1e-3 * r1,
                 qPrintable(QStringLiteral("%1 %2").arg(input.real()).arg(input.imag())));
    }
};

// Runs the slots without creating a QApplication, since no widgets or event loop are needed.
QTEST_APPLESS_MAIN(TestLumpedNetworks)
#include "tst_lumpednetworks.moc"
