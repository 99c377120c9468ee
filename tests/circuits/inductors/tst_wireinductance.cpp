// Inductance of a straight round wire: the worked values, and inputs that have no inductance.
#include "circuits/inductors/wireinductance.h"

#include <QTest>

#include <cmath>
#include <limits>

// Calls straightWireMicrohenries directly, with no application object.
class TestWireInductance : public QObject {
    Q_OBJECT

private slots:
    void workedValues_data();
    void workedValues();
    void noInductance_data();
    void noInductance();
};

void TestWireInductance::workedValues_data()
{
    QTest::addColumn<double>("radiusMm");
    QTest::addColumn<double>("lengthMetres");
    QTest::addColumn<double>("microhenries");
    QTest::addColumn<double>("tolerance");  // relative
    // Tolerances are relative; 1e-9 holds the computed value to about nine significant digits.
    QTest::newRow("2 mm, 10 m") << 2.0 << 10.0 << 16.92108074 << 1e-9;
    QTest::newRow("1 mm, 1 m") << 1.0 << 1.0 << 1.370380492 << 1e-9;
    // A 1 mm stub of 10 mm radius still gives a small positive inductance rather than none.
    QTest::newRow("10 mm, 1 mm: a stub thicker than long stays positive") << 10.0 << 0.001 << 0.001528112418 << 1e-9;
    // The SI form 2e-7 l (ln(2l/r) - 3/4) H drops the d/2l term: 0.0005 in 7.54 here.
    QTest::newRow("0.5 mm, 1 m, against the SI form") << 0.5 << 1.0 << 0.2 * (std::log(2.0 / 0.0005) - 0.75) << 1e-4;
}

void TestWireInductance::workedValues()
{
    QFETCH(double, radiusMm);
    QFETCH(double, lengthMetres);
    QFETCH(double, microhenries);
    QFETCH(double, tolerance);
    // An empty optional means no inductance, so every worked value must come back filled.
    const std::optional<double> computed = straightWireMicrohenries(radiusMm, lengthMetres);
    QVERIFY(computed);
    // On failure the computed value is printed to twelve significant digits.
    QVERIFY2(std::abs(*computed - microhenries) <= tolerance * microhenries, qPrintable(QString::number(*computed, 'g', 12)));
}

void TestWireInductance::noInductance_data()
{
    QTest::addColumn<double>("radiusMm");
    QTest::addColumn<double>("lengthMetres");
    QTest::newRow("zero length") << 2.0 << 0.0;
    QTest::newRow("negative length") << 2.0 << -10.0;
    QTest::newRow("zero radius") << 0.0 << 10.0;
    QTest::newRow("negative radius") << -2.0 << 10.0;
    QTest::newRow("both negative") << -2.0 << -10.0;
    // From here the inputs are positive, so these rows check that overflow or underflow inside the
    // formula gives no inductance rather than a number.
    QTest::newRow("length overflows in centimetres") << 2.0 << 1e307;
    QTest::newRow("ratio of length to diameter overflows") << 1e-300 << 1e10;
    QTest::newRow("diameter over length overflows") << 1e300 << 1e-300;
    QTest::newRow("length next to nothing, logarithm and last term both infinite")
        << 5e12 << std::numeric_limits<double>::denorm_min();
}

void TestWireInductance::noInductance()
{
    QFETCH(double, radiusMm);
    QFETCH(double, lengthMetres);
    // Comparing with std::nullopt requires the whole result to be empty.
    QCOMPARE(straightWireMicrohenries(radiusMm, lengthMetres), std::nullopt);
}

QTEST_APPLESS_MAIN(TestWireInductance)
#include "tst_wireinductance.moc"
