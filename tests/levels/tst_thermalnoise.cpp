/*
 * Checks the thermal noise arithmetic. It converts Celsius, Fahrenheit and kelvin to kelvin, then
 * turns a kelvin temperature, a bandwidth in hertz and a resistance in ohms into a noise voltage
 * in microvolts and in dBu and dBV. A zero bandwidth or a temperature below absolute zero must
 * leave the decibel levels non-finite.
 */
#include "levels/thermalnoise.h"

#include <QTest>

#include <cmath>

// Registered so the unit can be a QTest data column.
Q_DECLARE_METATYPE(TemperatureUnit)

class TestThermalNoise : public QObject {
    Q_OBJECT

private slots:
    void toKelvin_data();
    void toKelvin();
    void noiseAtRoomTemperature();
    void fiftyOhmsAt290KelvinOverOneMegahertz();
    void noNoisePowerHasNoLevel();
};

void TestThermalNoise::toKelvin_data()
{
    QTest::addColumn<double>("temperature");
    QTest::addColumn<TemperatureUnit>("unit");
    QTest::addColumn<double>("kelvin");
    QTest::newRow("25 C") << 25.0 << TemperatureUnit::Celsius << 298.15;
    QTest::newRow("77 F") << 77.0 << TemperatureUnit::Fahrenheit << 298.15;
    QTest::newRow("298.15 K") << 298.15 << TemperatureUnit::Kelvin << 298.15;
    // Shows that the Fahrenheit conversion reaches exactly 0 K at -459.67 F.
    QTest::newRow("absolute zero in F") << -459.67 << TemperatureUnit::Fahrenheit << 0.0;
    QTest::newRow("water freezes") << 32.0 << TemperatureUnit::Fahrenheit << 273.15;
}

void TestThermalNoise::toKelvin()
{
    QFETCH(double, temperature);
    QFETCH(TemperatureUnit, unit);
    QFETCH(double, kelvin);
    // The scope prefix is needed because the slot named toKelvin hides the free function inside
    // this class.
    QVERIFY(std::abs(::toKelvin(temperature, unit) - kelvin) < 1e-9);
}

void TestThermalNoise::noiseAtRoomTemperature()
{
    const ThermalNoise noise = thermalNoise(298.15, 10000, 75);
    QVERIFY(std::abs(noise.microvolts - 0.11112708219534066) < 1e-12);
    QVERIFY(std::abs(noise.dBu - -136.8651142719614) < 1e-9);
    QVERIFY(std::abs(noise.dBV - -139.08360177083284) < 1e-9);
}

void TestThermalNoise::fiftyOhmsAt290KelvinOverOneMegahertz()
{
    // sqrt(4 k T B R) with k = 1.380649e-23 J/K: 0.8949 uV, -120.96 dBV.
    const ThermalNoise noise = thermalNoise(290, 1e6, 50);
    QVERIFY(std::abs(noise.microvolts - 0.8949) < 0.0001);
    QVERIFY(std::abs(noise.dBV - -120.96) < 0.01);
    // dBu and dBV of the same voltage differ by a fixed 2.2185 dB.
    QVERIFY(std::abs(noise.dBu - (noise.dBV + 2.2185)) < 0.001);
}

void TestThermalNoise::noNoisePowerHasNoLevel()
{
    // No bandwidth gives 0 V, and the log of zero is not finite.
    const ThermalNoise zero = thermalNoise(298.15, 0, 75);
    QCOMPARE(zero.microvolts, 0.0);
    QVERIFY(!std::isfinite(zero.dBu));
    QVERIFY(!std::isfinite(zero.dBV));
    // The temperature is taken as kelvin here, so -26.85 is below absolute zero and even the
    // microvolts are not finite.
    const ThermalNoise belowZero = thermalNoise(-26.85, 10000, 75);
    QVERIFY(!std::isfinite(belowZero.microvolts));
    QVERIFY(!std::isfinite(belowZero.dBV));
}

QTEST_APPLESS_MAIN(TestThermalNoise)
#include "tst_thermalnoise.moc"
