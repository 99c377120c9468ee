// The AWG rule, the seven length units and the resistance and drop of one conductor.
#include "circuits/conductors/wiregauge.h"
#include "tolerance.h"

#include <QTest>

#include <cmath>

namespace {

// These follow the row order of the wire gauge length pop-up: inches, feet, miles, mm, cm, m, km.
constexpr int kInches = 0, kFeet = 1, kMiles = 2, kMm = 3, kCm = 4, kM = 5, kKm = 6;

} // namespace

class TestWireGauge : public QObject {
    Q_OBJECT
private slots:

    // Gauge −3 is named "0000". The diameter is 0.005 in × 92^((36 − n)/39), so gauge 36 gives
    // 0.005 in and gauge −3 gives 0.46 in. The area in circular mils is the square of the diameter
    // in mils, and the resistance is 10371 divided by that area.
    void sizes_data()
    {
        QTest::addColumn<int>("gauge");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("inches");
        QTest::addColumn<double>("circularMils");
        QTest::addColumn<double>("ohmsPer1000Feet");
        QTest::newRow("0000") << -3 << "0000" << 0.46 << 460.0 * 460.0 << 0.0490123;
        QTest::newRow("0") << 0 << "0" << 0.324861 << 324.861 * 324.861 << 0.0982712;
        QTest::newRow("11") << 11 << "11" << 0.0907420 << 90.7420 * 90.7420 << 1.259517;
        // 10371 / 25 = 414.84 ohms per 1000 ft.
        QTest::newRow("36") << 36 << "36" << 0.005 << 25.0 << 414.84;
        QTest::newRow("50") << 50 << "50" << 0.000986326 << 0.986326 * 0.986326 << 10371 / (0.986326 * 0.986326);
    }

    void sizes()
    {
        QFETCH(int, gauge);
        QFETCH(QString, name);
        QFETCH(double, inches);
        QFETCH(double, circularMils);
        QFETCH(double, ohmsPer1000Feet);
        const AwgSize size = awgSize(gauge);
        QCOMPARE(size.name, name);
        // Each value is compared relatively, so the same bound covers gauge 0000 through gauge 50.
        QVERIFY2(nearRelative(size.diameterInches, inches, 2e-6), qPrintable(QString::number(size.diameterInches, 'g', 12)));
        QVERIFY2(nearRelative(size.areaCircularMils, circularMils, 4e-6), qPrintable(QString::number(size.areaCircularMils, 'g', 12)));
        QVERIFY2(nearRelative(size.ohmsPer1000Feet, ohmsPer1000Feet, 4e-6), qPrintable(QString::number(size.ohmsPer1000Feet, 'g', 12)));
    }

    // Published copper wire tables: AWG 10 is 2.588 mm across and 0.9988 ohm per 1000 ft.
    void awg10MatchesWireTables()
    {
        const AwgSize size = awgSize(10);
        QVERIFY(std::abs(size.diameterInches * 25.4 - 2.588) < 0.0005);
        QVERIFY(std::abs(size.ohmsPer1000Feet - 0.9988) < 0.00005);
    }

    // 1000 feet in each unit: every factor brings it to one thousand feet.
    void thousandFeetInEveryUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("length");
        QTest::newRow("inches") << kInches << 12000.0;
        QTest::newRow("feet") << kFeet << 1000.0;
        QTest::newRow("miles") << kMiles << 1000.0 / 5280;
        QTest::newRow("mm") << kMm << 304800.0;
        QTest::newRow("cm") << kCm << 30480.0;
        QTest::newRow("m") << kM << 304.8;
        QTest::newRow("km") << kKm << 0.3048;
    }

    void thousandFeetInEveryUnit()
    {
        QFETCH(int, unit);
        QFETCH(double, length);
        // The factor turns a length in the given unit into thousands of feet.
        const std::optional<double> perUnit = thousandFeetPerUnit(unit);
        QVERIFY(perUnit);
        // 1000 ft of AWG 36 is 414.84 ohms; at 2 A, it drops 829.68 V.
        const ConductorDrop drop = conductorDrop(length, *perUnit, 414.84, 2);
        QVERIFY(drop.ohms && nearRelative(*drop.ohms, 414.84, 1e-12));
        QVERIFY(drop.volts && nearRelative(*drop.volts, 829.68, 1e-12));
    }

    // The km factor is 1/0.3048 as a division gives it, a hair below 1000/304.8.
    void kilometreFactorIsTheDivision()
    {
        QCOMPARE(thousandFeetPerUnit(kKm), std::optional<double>(1 / 0.3048));
        // Division and the written fraction give different doubles; the exact equality above pins
        // the division.
        QVERIFY(*thousandFeetPerUnit(kKm) < 1000 / 304.8);
    }

    void noUnitOutsideThePopup()
    {
        // Only indices 0 through 6 name a unit.
        QVERIFY(!thousandFeetPerUnit(-1));
        QVERIFY(!thousandFeetPerUnit(7));
    }

    void drop_data()
    {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("amps");
        QTest::addColumn<double>("ohms");   // NaN: none
        QTest::addColumn<double>("volts");  // NaN: none
        // NaN marks an expected value that is absent, not a number.
        const double nan = std::nan("");
        // One mile is 5.28 thousand feet: 5.28 × 0.0490123 ≈ 0.25878 ohm, and at 2 A that is
        // 0.51757 V.
        QTest::newRow("1 mile, 2 A") << 1.0 << 2.0 << 0.2587849 << 0.5175698;
        QTest::newRow("negative length") << -1.0 << 2.0 << nan << nan;
        QTest::newRow("zero length") << 0.0 << 2.0 << 0.0 << 0.0;
        // The resistance is still given, but a current that is not positive gives no drop.
        QTest::newRow("zero current") << 1.0 << 0.0 << 0.2587849 << nan;
        QTest::newRow("negative current") << 1.0 << -1.0 << 0.2587849 << nan;
        // 1e308 × 5.28 overflows, so neither value is produced.
        QTest::newRow("resistance overflows") << 1e308 << 2.0 << nan << nan;
        // The resistance of about 2.59e299 is finite, but multiplying by 1e10 amps overflows the
        // drop.
        QTest::newRow("drop overflows") << 1e300 << 1e10 << 0.2587849e300 << nan;
    }

    void drop()
    {
        QFETCH(double, length);
        QFETCH(double, amps);
        QFETCH(double, ohms);
        QFETCH(double, volts);
        // Gauge 0000, lengths in miles.
        const ConductorDrop drop = conductorDrop(length, *thousandFeetPerUnit(kMiles), 10371 / (460.0 * 460.0), amps);
        QCOMPARE(drop.ohms.has_value(), !std::isnan(ohms));
        if (drop.ohms)
            QVERIFY2(nearRelative(*drop.ohms, ohms, 1e-6) || (ohms == 0 && *drop.ohms == 0), qPrintable(QString::number(*drop.ohms)));
        QCOMPARE(drop.volts.has_value(), !std::isnan(volts));
        if (drop.volts)
            QVERIFY2(nearRelative(*drop.volts, volts, 1e-6) || (volts == 0 && *drop.volts == 0), qPrintable(QString::number(*drop.volts)));
    }
};

QTEST_APPLESS_MAIN(TestWireGauge)
#include "tst_wiregauge.moc"
