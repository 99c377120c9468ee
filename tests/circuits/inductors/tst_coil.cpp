// The single-layer coil solved for each of its four quantities: Wheeler's own example, the
// window's opening values, round trips, and inputs that have no answer.
#include "circuits/inductors/coil.h"
#include "tolerance.h"

#include <QTest>

#include <cmath>

namespace {

enum class Solve { Inductance, Turns, Length, Diameter };

// The coil solved for `quantity` from the other three of (µH, turns, cm, cm).
std::optional<double> solve(Solve quantity, double microhenries, double turns, double lengthCm, double diameterCm)
{
    switch (quantity) {
    case Solve::Inductance: return coilMicrohenries(turns, lengthCm, diameterCm);
    case Solve::Turns: return coilTurns(microhenries, lengthCm, diameterCm);
    case Solve::Length: return coilLengthCm(microhenries, turns, diameterCm);
    case Solve::Diameter: return coilDiameterCm(microhenries, turns, lengthCm);
    }
    return std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(Solve)

class TestCoil : public QObject {
    Q_OBJECT

private slots:
    void wheelersExample();
    void openingValues();
    void roundTrip_data();
    void roundTrip();
    void noAnswer_data();
    void noAnswer();
};

// Wheeler (1928): 1 inch diameter, 1 inch long, 10 turns is 25 / 14.5 = 1.724 µH.
void TestCoil::wheelersExample()
{
    const std::optional<double> microhenries = coilMicrohenries(10, 2.54, 2.54);
    QVERIFY(microhenries);
    QVERIFY(nearRelativeOrAbsolute(*microhenries, 25.0 / 14.5, 1e-9));
}

// 100 µH on 10 cm over 30 cm: about 59.2047 turns, not rounded; with 10 turns the length
// comes out negative, which is no length.
void TestCoil::openingValues()
{
    QVERIFY(nearRelativeOrAbsolute(coilTurns(100, 30, 10).value(), 59.20472954, 1e-9));
    QCOMPARE(coilLengthCm(100, 10, 10), std::nullopt);
}

// Each quantity solved from the other three gives back the coil it came from.
void TestCoil::roundTrip_data()
{
    QTest::addColumn<double>("microhenries");
    QTest::addColumn<double>("lengthCm");
    QTest::addColumn<double>("diameterCm");
    QTest::newRow("100 uH, 30 cm, 10 cm") << 100.0 << 30.0 << 10.0;
    QTest::newRow("1 uH, 2 cm, 1.5 cm") << 1.0 << 2.0 << 1.5;
    QTest::newRow("0.05 uH, 0.5 cm, 3 cm") << 0.05 << 0.5 << 3.0;
}

void TestCoil::roundTrip()
{
    QFETCH(double, microhenries);
    QFETCH(double, lengthCm);
    QFETCH(double, diameterCm);
    const double turns = coilTurns(microhenries, lengthCm, diameterCm).value();
    QVERIFY(nearRelativeOrAbsolute(coilMicrohenries(turns, lengthCm, diameterCm).value(), microhenries, 1e-9));
    QVERIFY(nearRelativeOrAbsolute(coilLengthCm(microhenries, turns, diameterCm).value(), lengthCm, 1e-9));
    QVERIFY(nearRelativeOrAbsolute(coilDiameterCm(microhenries, turns, lengthCm).value(), diameterCm, 1e-9));
}

void TestCoil::noAnswer_data()
{
    QTest::addColumn<Solve>("quantity");
    QTest::addColumn<double>("microhenries");
    QTest::addColumn<double>("turns");
    QTest::addColumn<double>("lengthCm");
    QTest::addColumn<double>("diameterCm");
    // The solved quantity's own value is never checked: -1 below.
    QTest::newRow("L: zero turns") << Solve::Inductance << -1.0 << 0.0 << 30.0 << 10.0;
    QTest::newRow("L: zero length") << Solve::Inductance << -1.0 << 10.0 << 0.0 << 10.0;
    QTest::newRow("L: negative diameter") << Solve::Inductance << -1.0 << 10.0 << 30.0 << -10.0;
    QTest::newRow("turns: zero inductance") << Solve::Turns << 0.0 << -1.0 << 30.0 << 10.0;
    QTest::newRow("turns: negative length") << Solve::Turns << 100.0 << -1.0 << -30.0 << 10.0;
    QTest::newRow("turns: zero diameter") << Solve::Turns << 100.0 << -1.0 << 30.0 << 0.0;
    QTest::newRow("length: negative inductance") << Solve::Length << -100.0 << 10.0 << -1.0 << 10.0;
    QTest::newRow("length: zero turns") << Solve::Length << 100.0 << 0.0 << -1.0 << 10.0;
    QTest::newRow("length: zero diameter") << Solve::Length << 100.0 << 10.0 << -1.0 << 0.0;
    QTest::newRow("length: comes out negative") << Solve::Length << 100.0 << 10.0 << -1.0 << 10.0;
    // r²N²/L = 9r exactly: r = 0.5 in, 0.25 * 9 / 0.5 = 9 * 0.5.
    QTest::newRow("length: comes out zero") << Solve::Length << 0.5 << 3.0 << -1.0 << 2.54;
    QTest::newRow("diameter: zero inductance") << Solve::Diameter << 0.0 << 10.0 << 30.0 << -1.0;
    QTest::newRow("diameter: negative turns") << Solve::Diameter << 100.0 << -10.0 << 30.0 << -1.0;
    QTest::newRow("diameter: zero length") << Solve::Diameter << 100.0 << 10.0 << 0.0 << -1.0;
    QTest::newRow("L overflows") << Solve::Inductance << -1.0 << 1e200 << 30.0 << 10.0;
    QTest::newRow("turns overflow") << Solve::Turns << 1e300 << -1.0 << 1e300 << 1e-300;
    QTest::newRow("length overflows") << Solve::Length << 1e-300 << 1e200 << -1.0 << 10.0;
    QTest::newRow("diameter: infinity over infinity") << Solve::Diameter << 100.0 << 1e160 << 30.0 << -1.0;
}

void TestCoil::noAnswer()
{
    QFETCH(Solve, quantity);
    QFETCH(double, microhenries);
    QFETCH(double, turns);
    QFETCH(double, lengthCm);
    QFETCH(double, diameterCm);
    QCOMPARE(solve(quantity, microhenries, turns, lengthCm, diameterCm), std::nullopt);
}

QTEST_APPLESS_MAIN(TestCoil)
#include "tst_coil.moc"
