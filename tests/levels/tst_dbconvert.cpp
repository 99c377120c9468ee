/*
 * Checks the three decibel conversions against each other. Starting from a power ratio, a voltage
 * ratio or a dB level, each must give the same power, voltage and dB, with power equal to voltage
 * squared and dB equal to ten times log10 of power. The two ratio conversions give no value for a
 * ratio of zero or below.
 */
#include "levels/dbconvert.h"

#include <QTest>

#include <cmath>

class TestDbConvert : public QObject {
    Q_OBJECT

private slots:
    void ratiosAndDecibelsAgree_data();
    void ratiosAndDecibelsAgree();
    void ratioOfZeroOrBelowHasNoLevel_data();
    void ratioOfZeroOrBelowHasNoLevel();
};

void TestDbConvert::ratiosAndDecibelsAgree_data()
{
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("db");
    QTest::newRow("double power") << 2.0 << std::sqrt(2.0) << 3.010299957;
    QTest::newRow("unity") << 1.0 << 1.0 << 0.0;
    QTest::newRow("half power") << 0.5 << std::sqrt(0.5) << -3.010299957;
    QTest::newRow("twice the voltage") << 4.0 << 2.0 << 6.020599913;
    // 10·log10 1000 = 30 dB exactly.
    QTest::newRow("thousand") << 1000.0 << std::sqrt(1000.0) << 30.0;
}

void TestDbConvert::ratiosAndDecibelsAgree()
{
    QFETCH(double, power);
    QFETCH(double, voltage);
    QFETCH(double, db);
    // Relative 1e-9 for expected values of magnitude 1 or more and absolute 1e-9 below that, so
    // the unity row's 0 dB can be met.
    auto close = [](double a, double b) { return std::abs(a - b) < 1e-9 * std::max(1.0, std::abs(b)); };
    // Every ratio in these rows is positive, so both optional results hold a value and can be
    // dereferenced.
    for (const DbRatio r : {*fromPowerRatio(power), *fromVoltageRatio(voltage), fromDecibels(db)}) {
        QVERIFY2(close(r.power, power), qPrintable(QString::number(r.power, 'g', 17)));
        QVERIFY2(close(r.voltage, voltage), qPrintable(QString::number(r.voltage, 'g', 17)));
        QVERIFY2(close(r.db, db), qPrintable(QString::number(r.db, 'g', 17)));
    }
}

void TestDbConvert::ratioOfZeroOrBelowHasNoLevel_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -5.0;
}

void TestDbConvert::ratioOfZeroOrBelowHasNoLevel()
{
    QFETCH(double, ratio);
    QVERIFY(!fromPowerRatio(ratio));
    QVERIFY(!fromVoltageRatio(ratio));
}

QTEST_APPLESS_MAIN(TestDbConvert)
#include "tst_dbconvert.moc"
