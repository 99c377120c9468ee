/*
 * Checks the RF helper functions: the text that turns metres into feet and inches, the coax table
 * looked up by index, the cable loss in dB for a frequency and a length, and the transmission-line
 * impedance transform. Most tests are data-driven. Each _data slot declares columns and adds rows,
 * and QTest then runs the slot of the same name once per row, which reads the row with QFETCH.
 * Undefined results come back as std::nullopt, so the tests check both the values and the inputs
 * that must give no value at all.
 */
#include "arithmetic/rfhelpers.h"
#include "tolerance.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Serves as the expected SWR behind a short and as an input that must give no feet-and-inches
// text.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Expected transform results; a tolerance of half the last digit given.
struct Expected {
    // "In" describes the given load and "Out" the transformed end. The rows agree with rhoOut =
    // rhoIn × 10^(−lossDb/10); for example, 0.4472 × 10^(−0.2) ≈ 0.2822 for the 2 dB eighth wave.
    double rOut, xOut, swrOut, swrIn, rhoOut, rhoIn;
};

} // namespace

// Lets Expected be used as a QTest column type and read back with QFETCH.
Q_DECLARE_METATYPE(Expected)

class TestRfHelpers : public QObject {
    Q_OBJECT

private slots:
    void feetInches_data();
    void feetInches();
    void feetInchesUndefined_data();
    void feetInchesUndefined();
    void cableRows_data();
    void cableRows();
    void cableOutsideTable_data();
    void cableOutsideTable();
    void coaxLoss_data();
    void coaxLoss();
    void transform_data();
    void transform();
    void transformQuarterWaveSign();
    void transformRoundTrip();
    void transformWithoutFrequency_data();
    void transformWithoutFrequency();
    void transformHugeLossStaysFinite();
};

// The rows show that feet are cut toward zero and inches are floored to hundredths, with trailing
// zeros dropped. For example, 1 m is 39.370079 in, which is 3 ft and 3.370079 in, shown as "3.37".
void TestRfHelpers::feetInches_data()
{
    QTest::addColumn<double>("metres");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0 feet, 0 inches";
    QTest::newRow("one metre") << 1.0 << "3 feet, 3.37 inches";
    QTest::newRow("ten metres") << 10.0 << "32 feet, 9.7 inches";
    QTest::newRow("one foot") << 0.3048 << "1 feet, 0 inches";
    QTest::newRow("100000 feet") << 30480.0 << "100000 feet, 0 inches";
    // 0.3047 m is 11.996 in, which floors to 11.99 rather than rounding up to a whole foot.
    QTest::newRow("just under a foot, never rounded up") << 0.3047 << "0 feet, 11.99 inches";
    QTest::newRow("a hair below 27 feet") << 8.22959994568464 << "26 feet, 11.99 inches";
    // Flooring a negative rest moves it away from zero: −3.370079 becomes −3.38.
    QTest::newRow("minus one metre") << -1.0 << "-3 feet, -3.38 inches";
    QTest::newRow("negative under a foot") << -0.3 << "0 feet, -11.82 inches";
    // −11.996 in floors to −12.00, which is printed as "-12" while the feet stay 0.
    QTest::newRow("negative rest floors to -12") << -0.3047 << "0 feet, -12 inches";
    // 2.28e14 m is about 8.976e15 in, just under the 2^53 inches of the first undefined row, so
    // every inch is still exact.
    QTest::newRow("longest shown") << 2.28e14 << "748031500999999 feet, 11 inches";
    QTest::newRow("longest shown, negative") << -2.28e14 << "-748031500999999 feet, -11 inches";
}

void TestRfHelpers::feetInches()
{
    QFETCH(double, metres);
    QFETCH(QString, text);
    // The text is wrapped in an optional, so a nullopt result fails this comparison.
    QCOMPARE(LengthToFeetInches(metres), std::optional<QString>(text));
}

void TestRfHelpers::feetInchesUndefined_data()
{
    QTest::addColumn<double>("metres");
    QTest::newRow("infinite") << kInf;
    QTest::newRow("minus infinite") << -kInf;
    QTest::newRow("not a number") << kNaN;
    // Beyond 2^53 a double no longer holds every whole number of inches.
    QTest::newRow("2^53 inches, no longer exact to the inch") << 9007199254740992.0 / 39.370079;
    QTest::newRow("feet near the 64-bit limit") << 2.5e18;
    // 3e18 m is about 9.84e18 ft, which is more than a signed 64-bit integer can hold.
    QTest::newRow("feet past 2^63") << 3e18;
    QTest::newRow("feet below -2^63") << -3e18;
    // Multiplying the largest double by the inches-per-metre factor overflows to infinity.
    QTest::newRow("inches overflow") << std::numeric_limits<double>::max();
}

void TestRfHelpers::feetInchesUndefined()
{
    QFETCH(double, metres);
    QCOMPARE(LengthToFeetInches(metres), std::nullopt);
}

void TestRfHelpers::cableRows_data()
{
    QTest::addColumn<qint64>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("ohms");
    QTest::addColumn<double>("velocityFactor");
    QTest::newRow("first") << qint64(0) << "Belden 8215 (RG-6A)" << qint64(75) << 0.66;
    QTest::newRow("RG-8 foam") << qint64(2) << "Belden 9913 (RG-8)" << qint64(50) << 0.89;
    QTest::newRow("54 ohm") << qint64(8) << "Belden 8219 (RG-58A)" << qint64(54) << 0.78;
    QTest::newRow("93 ohm") << qint64(12) << "Belden 9269 (RG-62A)" << qint64(93) << 0.84;
    QTest::newRow("Bury-Flex") << qint64(16) << "Davis RF Bury-Flex" << qint64(50) << 0.82;
    QTest::newRow("ladder line") << qint64(24) << "450 ohm Window" << qint64(450) << 0.95;
    QTest::newRow("open line") << qint64(25) << "600 ohm Open" << qint64(600) << 0.98;
    // coaxLoss_data uses index 28 for the same cable, so index 29 below is the first one past the
    // table.
    QTest::newRow("last") << kLastCableIndex << "Andrew Heliax LDF6-50A" << qint64(50) << 0.89;
}

void TestRfHelpers::cableRows()
{
    QFETCH(qint64, index);
    QFETCH(QString, name);
    QFETCH(qint64, ohms);
    QFETCH(double, velocityFactor);
    QCOMPARE(GetCoaxName(index), name);
    QCOMPARE(GetCoaxOhms(index), ohms);
    QCOMPARE(GetCoaxVF(index), velocityFactor);
}

void TestRfHelpers::cableOutsideTable_data()
{
    QTest::addColumn<qint64>("index");
    QTest::newRow("-1") << qint64(-1);
    QTest::newRow("29") << qint64(29);
    QTest::newRow("100") << qint64(100);
    QTest::newRow("101") << qint64(101);
    QTest::newRow("largest") << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min();
}

// Any index outside the table gives an empty name, 0 ohms, a velocity factor of 0 and a loss of 0.
void TestRfHelpers::cableOutsideTable()
{
    QFETCH(qint64, index);
    QCOMPARE(GetCoaxName(index), QString());
    QCOMPARE(GetCoaxOhms(index), qint64(0));
    QCOMPARE(GetCoaxVF(index), 0.0);
    QCOMPARE(CalcCoaxLoss(146.0, index, 100.0), 0.0);
}

void TestRfHelpers::coaxLoss_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<qint64>("index");
    QTest::addColumn<double>("feet");
    QTest::addColumn<double>("lossDb");
    QTest::addColumn<double>("tolerance");
    // Each tolerance matches the precision of its figure: 1e-12 where the expected value is exact,
    // 5e-4 where it is rounded.
    QTest::newRow("LMR-400 at 100 MHz") << 100.0 << qint64(20) << 100.0 << 1.23271 << 1e-12;
    QTest::newRow("RG-174 at 146 MHz") << 146.0 << qint64(14) << 100.0 << 10.598 << 5e-4;
    // Twice the 100 ft loss of the row above (2 × 10.598404), so the loss is linear in length.
    QTest::newRow("RG-174, 200 ft") << 146.0 << qint64(14) << 200.0 << 21.196808388 << 1e-8;
    QTest::newRow("LDF6-50A at 1296 MHz") << 1296.0 << qint64(28) << 100.0 << 1.0431 << 1e-12;
    QTest::newRow("RG-58C at 50 MHz, 25 ft")  // 0.453223 * sqrt(50) + 0.008358 * 50, a quarter
        << 50.0 << qint64(9) << 25.0 << 0.9056676417 << 1e-9;
    QTest::newRow("no frequency") << 0.0 << qint64(3) << 100.0 << 0.0 << 0.0;
    QTest::newRow("no length") << 146.0 << qint64(3) << 0.0 << 0.0 << 0.0;
    // A negative length mirrors the LMR-400 row with the sign flipped; no error is raised.
    QTest::newRow("negative length") << 100.0 << qint64(20) << -100.0 << -1.23271 << 1e-12;
}

void TestRfHelpers::coaxLoss()
{
    QFETCH(double, mhz);
    QFETCH(qint64, index);
    QFETCH(double, feet);
    QFETCH(double, lossDb);
    QFETCH(double, tolerance);
    const double loss = CalcCoaxLoss(mhz, index, feet);
    // On failure, the loss is printed to 17 significant digits.
    QVERIFY2(std::fabs(loss - lossDb) <= tolerance, qPrintable(QString::number(loss, 'g', 17)));
}

// dir is −1 to transform toward the input and +1 toward the load. lossDb is the one-way line loss
// and degrees is the electrical length.
void TestRfHelpers::transform_data()
{
    QTest::addColumn<double>("z0");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("lossDb");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<int>("dir");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<double>("tolerance");
    // A 100 ohm load on a 50 ohm line has rho = (100 − 50)/(100 + 50) = 1/3; a quarter wave turns
    // it into 50²/100 = 25 ohms.
    const double third = 1.0 / 3.0;
    QTest::newRow("matched line stays matched, toward load")
        << 50.0 << 50.0 << 0.0 << 3.0 << 77.0 << 1 << Expected{50, 0, 1, 1, 0, 0} << 1e-9;
    QTest::newRow("matched line stays matched, toward input")
        << 75.0 << 75.0 << 0.0 << 0.5 << 200.0 << -1 << Expected{75, 0, 1, 1, 0, 0} << 1e-9;
    QTest::newRow("zero length, no loss")
        << 50.0 << 30.0 << -40.0 << 0.0 << 0.0 << 1 << Expected{30, -40, 3, 3, 0.5, 0.5} << 1e-9;
    QTest::newRow("quarter wave inverts 100 ohms")
        << 50.0 << 100.0 << 0.0 << 0.0 << 90.0 << -1 << Expected{25, 0, 2, 2, third, third} << 1e-6;
    QTest::newRow("eighth wave, lossless")
        << 50.0 << 25.0 << 25.0 << 0.0 << 45.0 << -1
        << Expected{100.000, 50.000, 2.618, 2.618, 0.4472, 0.4472} << 5e-4;
    QTest::newRow("eighth wave, 2 dB")
        << 50.0 << 25.0 << 25.0 << 2.0 << 45.0 << -1
        << Expected{80.053, 21.952, 1.786, 2.618, 0.2822, 0.4472} << 5e-4;
    // Behind a short, the input side has rho 1 and infinite SWR. 1 dB is 0.1151 Np, so rOut = 50 ×
    // tanh(0.1151) ≈ 5.731, and rhoOut = 10^(−0.1) = 0.7943.
    QTest::newRow("short behind 1 dB")
        << 50.0 << 0.0 << 0.0 << 1.0 << 0.0 << -1
        << Expected{5.731, 0, 8.724, kInf, 0.7943, 1} << 5e-4;
    QTest::newRow("75 - j20 toward input")
        << 50.0 << 75.0 << -20.0 << 1.5 << 120.0 << -1
        << Expected{46.772, 17.303, 1.436, 1.677, 0.1790, 0.2529} << 5e-4;
}

void TestRfHelpers::transform()
{
    QFETCH(double, z0);
    QFETCH(double, r);
    QFETCH(double, x);
    QFETCH(double, lossDb);
    QFETCH(double, degrees);
    QFETCH(int, dir);
    QFETCH(Expected, expected);
    QFETCH(double, tolerance);
    // The frequency only scales terms that cancel: any positive value gives the same result.
    for (const double freq : {0.01, 7.0, 1296.0}) {
        // Arguments in order: line impedance, load resistance and reactance, frequency, loss,
        // degrees and direction.
        const std::optional<TLineResult> got = TLineXfrm(z0, r, x, freq, lossDb, degrees, dir);
        QVERIFY(got);
        // An infinite expected value must match exactly, because inf − inf is NaN and would fail
        // any tolerance test.
        const auto near = [tolerance](double value, double wanted) {
            return std::isinf(wanted) ? value == wanted : nearAbsolute(value, wanted, tolerance);
        };
        // The failure message lists all six results to 10 digits, so one run shows every
        // deviation.
        const QString shown = QStringLiteral("f %1: r %2 x %3 swr %4/%5 rho %6/%7")
                                  .arg(freq)
                                  .arg(got->rOut, 0, 'g', 10)
                                  .arg(got->xOut, 0, 'g', 10)
                                  .arg(got->swrOut, 0, 'g', 10)
                                  .arg(got->swrIn, 0, 'g', 10)
                                  .arg(got->rhoOut, 0, 'g', 10)
                                  .arg(got->rhoIn, 0, 'g', 10);
        QVERIFY2(near(got->rOut, expected.rOut) && near(got->xOut, expected.xOut)
                     && near(got->swrOut, expected.swrOut) && near(got->swrIn, expected.swrIn)
                     && near(got->rhoOut, expected.rhoOut) && near(got->rhoIn, expected.rhoIn),
                 qPrintable(shown));
    }
}

void TestRfHelpers::transformQuarterWaveSign()
{
    // 90 degrees lies just past pi/2 with this constant: the reactance is tiny but signed.
    const std::optional<TLineResult> toInput = TLineXfrm(50, 100, 0, 14, 0, 90, -1);
    const std::optional<TLineResult> toLoad = TLineXfrm(50, 100, 0, 14, 0, 90, 1);
    QVERIFY(toInput && toLoad);
    // Toward the input, the leftover reactance is positive and below 1e-6 ohm; toward the load, it
    // has the opposite sign.
    QVERIFY(toInput->xOut > 0 && toInput->xOut < 1e-6);
    QVERIFY(toLoad->xOut < 0 && toLoad->xOut > -1e-6);
}

// A transform toward the input followed by the same line toward the load must give back the load,
// with the two SWRs swapped.
void TestRfHelpers::transformRoundTrip()
{

    // The same case as the "75 - j20 toward input" row, here at 14 MHz.
    const std::optional<TLineResult> there = TLineXfrm(50, 75, -20, 14, 1.5, 120, -1);
    QVERIFY(there);
    const std::optional<TLineResult> back = TLineXfrm(50, there->rOut, there->xOut, 14, 1.5, 120, 1);
    QVERIFY(back);
    QVERIFY(std::fabs(back->rOut - 75) < 1e-9);
    QVERIFY(std::fabs(back->xOut + 20) < 1e-9);
    QVERIFY(std::fabs(back->swrIn - there->swrOut) < 1e-9);
    QVERIFY(std::fabs(back->swrOut - there->swrIn) < 1e-9);
}

// Every frequency that is not positive, including −infinity, gives no result.
void TestRfHelpers::transformWithoutFrequency_data()
{
    QTest::addColumn<double>("freq");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -14.0;
    QTest::newRow("minus infinity") << -kInf;
}

void TestRfHelpers::transformWithoutFrequency()
{
    QFETCH(double, freq);
    QCOMPARE(TLineXfrm(50, 75, -20, freq, 1.5, 120, -1).has_value(), false);
}

void TestRfHelpers::transformHugeLossStaysFinite()
{
    // Far past 6165 dB the exponential form of tanh overflows; toward the input the line
    // then looks matched, as any very lossy line does.
    const std::optional<TLineResult> got = TLineXfrm(50, 30, -40, 14, 7000, 33, -1);
    // The 30 − j40 load still reports its own SWR of 3, as in the zero-length row.
    QVERIFY(got);
    QVERIFY(std::fabs(got->rOut - 50) < 1e-9);
    QVERIFY(std::fabs(got->xOut) < 1e-9);
    QCOMPARE(got->swrOut, 1.0);
    QCOMPARE(got->swrIn, 3.0);
}

// Runs without an application object; the included moc file is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_APPLESS_MAIN(TestRfHelpers)
#include "tst_rfhelpers.moc"
