// Inductive and capacitive reactance: the worked values (2 pi taken as 6.28318), agreement
// with the closed forms, and the inputs that have no result.
#include "circuits/lc/reactance.h"
#include "tolerance.h"

#include <QTest>

#include <cmath>
#include <numbers>

class TestReactance : public QObject {
    Q_OBJECT
private slots:

    void workedValues_data()
    {
        QTest::addColumn<bool>("inductor");
        QTest::addColumn<double>("megahertz");
        QTest::addColumn<double>("value");  // microhenries or picofarads
        QTest::addColumn<double>("ohms");
        // 6.28318 × 28 × 2 = 351.85808 as listed, and 1/(6.28318 × 28e6 × 100e-12) gives the
        // capacitor's longer value.
        QTest::newRow("2 uH at 28 MHz") << true << 28.0 << 2.0 << 351.85808;
        QTest::newRow("100 pF at 28 MHz") << false << 28.0 << 100.0 << 56.84109911587081;
        QTest::newRow("1 uH at 1 MHz") << true << 1.0 << 1.0 << 6.28318;
        // Zero inductance is a defined 0 ohms, while zero capacitance is undefined below.
        QTest::newRow("no inductance") << true << 28.0 << 0.0 << 0.0;
    }

    void workedValues()
    {
        QFETCH(bool, inductor);
        QFETCH(double, megahertz);
        QFETCH(double, value);
        QFETCH(double, ohms);
        const std::optional<double> x =
            inductor ? inductiveReactanceOhms(megahertz, value) : capacitiveReactanceOhms(megahertz, value);
        QVERIFY(x);
        // The bound scales with the expected ohms, so the 0-ohm row must come out exactly 0.
        QVERIFY2(std::abs(*x - ohms) <= 1e-12 * ohms, qPrintable(QString::number(*x, 'g', 17)));
    }

    // 6.28318 is 8.4e-7 short of 2 pi.
    void agreesWithTheClosedForms()
    {
        // Frequencies from 0.1357 to 1296 MHz; omega is in radians per second, taken with the full
        // pi.
        for (const double megahertz : {0.1357, 7.1, 1296.0}) {
            const double omega = 2 * std::numbers::pi * megahertz * 1e6;
            // The relative bound 1e-6 sits just above that shortfall for both forms.
            QVERIFY(nearRelative(*inductiveReactanceOhms(megahertz, 4.7), omega * 4.7e-6, 1e-6));
            QVERIFY(nearRelative(*capacitiveReactanceOhms(megahertz, 47), 1 / (omega * 47e-12), 1e-6));
        }
    }

    void undefinedInputs_data()
    {
        QTest::addColumn<bool>("inductor");
        QTest::addColumn<double>("megahertz");
        QTest::addColumn<double>("value");
        QTest::newRow("inductor at 0 MHz") << true << 0.0 << 2.0;
        QTest::newRow("inductor at -3 MHz") << true << -3.0 << 2.0;
        QTest::newRow("negative inductance") << true << 28.0 << -1.0;
        // 1e308 MHz times 1e10 uH overflows to infinity; in the last row 1e-300 × 1e-300
        // underflows to 0 under a division.
        QTest::newRow("inductive reactance overflows") << true << 1e308 << 1e10;
        QTest::newRow("capacitor at 0 MHz") << false << 0.0 << 100.0;
        QTest::newRow("no capacitance") << false << 28.0 << 0.0;
        QTest::newRow("negative capacitance") << false << 28.0 << -5.0;
        QTest::newRow("capacitive reactance overflows") << false << 1e-300 << 1e-300;
    }

    void undefinedInputs()
    {
        QFETCH(bool, inductor);
        QFETCH(double, megahertz);
        QFETCH(double, value);
        // Every undefined input returns an empty optional.
        QCOMPARE(inductor ? inductiveReactanceOhms(megahertz, value) : capacitiveReactanceOhms(megahertz, value),
                 std::nullopt);
    }
};

// No application object is needed, because the reactance functions are plain functions.
QTEST_APPLESS_MAIN(TestReactance)
#include "tst_reactance.moc"
