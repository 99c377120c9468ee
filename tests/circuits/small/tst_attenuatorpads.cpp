// Pi and Tee attenuator pads: worked examples, the closed forms of symmetric pads, a check of
// every pad against the circuit it describes (both ends matched, the attenuation asked for),
// and the pads that cannot be built.
#include "circuits/small/attenuatorpads.h"
#include "tolerance.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Checks the Pi and Tee pad calculators from three sides: fixed resistor triples for known cases,
// the symmetric closed forms written with the voltage ratio, and a circuit model that rebuilds
// each pad's end impedances and power ratio from its three resistors. padOf picks piPad or teePad,
// so one data row serves both shapes. circuitOf turns a PadResistors back into PadCircuit figures,
// and describe prints the triple into each failure message. Pads that must be refused are checked
// only through isBuildable, whose own rows fix which raw values count as buildable. ohmUnits fixes
// the unit factor table.
enum class Pad { Pi, Tee };

PadResistors padOf(Pad pad, double db, double zin, double zout)
{
    return pad == Pad::Pi ? piPad(db, zin, zout) : teePad(db, zin, zout);
}

// Two resistances in parallel; 50 and 75 give 30.
double parallel(double a, double b) { return a * b / (a + b); }

// Prints ra, rb and rc with 12 significant digits, so a failing comparison shows the whole pad it
// got.
QByteArray describe(const PadResistors& r)
{
    return QByteArray::number(r.ra, 'g', 12) + ", " + QByteArray::number(r.rb, 'g', 12) + ", "
         + QByteArray::number(r.rc, 'g', 12);
}

// What the pad's circuit does: the impedance seen at each end with the other end terminated,
// and the power ratio of what goes in to what comes out.
struct PadCircuit {
    double inputOhms, outputOhms, powerRatio;
};

// The Pi is modelled as shunt ra at the input, series rb, then shunt rc at the output. The Tee is
// series ra, shunt rc from the junction, then series rb. Each end impedance is taken with the far
// end loaded by its own terminating impedance. The power ratio is (Vin²/zin)/(Vout²/zout), so it
// equals the voltage ratio squared times zout/zin.
PadCircuit circuitOf(Pad pad, const PadResistors& r, double zin, double zout)
{
    if (pad == Pad::Pi) {
        // rb drives rc in parallel with the load, so the output voltage is the share loadSide/(rb
        // + loadSide) of the input voltage.
        const double loadSide = parallel(r.rc, zout);
        const double voltageRatio = (r.rb + loadSide) / loadSide;
        // Seen from the output, the source zin sits in parallel with ra, then in series with rb,
        // and all of that is in parallel with rc.
        return {parallel(r.ra, r.rb + loadSide), parallel(r.rc, r.rb + parallel(r.ra, zin)),
                voltageRatio * voltageRatio * zout / zin};
    }
    // The junction sees rc in parallel with rb plus the load.
    const double junctionLoad = parallel(r.rc, r.rb + zout);
    const double input = r.ra + junctionLoad;
    // There are two dividers: input to junction through ra, then junction to load through rb.
    const double voltageRatio = (input / junctionLoad) * ((r.rb + zout) / zout);
    return {input, r.rb + parallel(r.rc, r.ra + zin), voltageRatio * voltageRatio * zout / zin};
}

} // namespace

Q_DECLARE_METATYPE(Pad)
Q_DECLARE_METATYPE(PadResistors)

class TestAttenuatorPads : public QObject {
    Q_OBJECT
private slots:

    void workedExamples_data()
    {
        QTest::addColumn<Pad>("pad");
        QTest::addColumn<double>("db");
        QTest::addColumn<double>("zin");
        QTest::addColumn<double>("zout");
        QTest::addColumn<PadResistors>("expected");
        QTest::addColumn<double>("tolerance");
        const auto row = [](const char* name, Pad pad, double db, double zin, double zout, PadResistors expected,
                            double tolerance) {
            QTest::newRow(name) << pad << db << zin << zout << expected << tolerance;
        };
        // Each tolerance follows the digits quoted: 1e-11 for ten-digit values, looser for rows
        // given to four or five digits.
        row("Pi, 50 to 75 ohms, 20 dB", Pad::Pi, 20, 50, 75, {58.4622180497, 303.1243556694, 97.0523501095}, 1e-11);
        // Scaling both impedances by 1000 must scale every resistor by 1000 at the same
        // attenuation.
        row("Pi, the same in K ohm", Pad::Pi, 20, 50e3, 75e3, {58462.2180497, 303124.3556694, 97052.3501095}, 1e-11);
        row("Pi, 75 to 50 ohms swaps the shunts", Pad::Pi, 20, 75, 50, {97.0523501095, 303.1243556694, 58.4622180497},
            1e-11);
        // At 20 dB, k = 10, so the symmetric forms give ra = rc = 50·11/9 = 550/9 and rb =
        // 50·99/20 = 247.5.
        row("Pi, 50 ohms, 20 dB", Pad::Pi, 20, 50, 50, {550.0 / 9, 247.5, 550.0 / 9}, 1e-12);
        row("Pi, 50 ohms, 6 dB", Pad::Pi, 6, 50, 50, {150.476, 37.352, 150.476}, 1e-5);
        // Near the least attenuation that can match 50 to 75 ohms, the output shunt grows large
        // (2390 ohms). That value is quoted to three digits, hence 2e-3.
        row("Pi, 50 to 75 ohms, 6 dB", Pad::Pi, 6, 50, 75, {86.517, 45.747, 2390}, 2e-3);
        row("Tee, 50 to 75 ohms, 20 dB", Pad::Tee, 20, 50, 75, {38.638940693, 64.143991198, 12.371160317}, 1e-10);
        row("Tee, 75 to 50 ohms swaps the series arms", Pad::Tee, 20, 75, 50, {64.1439912, 38.63894069, 12.37116032},
            1e-9);
        // The Tee forms with k = 10 give ra = rb = 50·9/11 = 450/11 and rc = 2·50·10/99 = 1000/99.
        row("Tee, 50 ohms, 20 dB", Pad::Tee, 20, 50, 50, {450.0 / 11, 450.0 / 11, 1000.0 / 99}, 1e-12);
        row("Tee, 50 ohms, 6 dB", Pad::Tee, 6, 50, 50, {16.6139, 16.6139, 66.9310}, 1e-5);
        row("Tee, 600 ohms, 10 dB", Pad::Tee, 10, 600, 600, {311.6963, 311.6963, 421.6370}, 1e-6);
        // Near that same limit the Tee's input series arm shrinks to about 1.57 ohms.
        row("Tee, 50 to 75 ohms, 6 dB", Pad::Tee, 6, 50, 75, {1.5715, 43.3440, 81.9734}, 1e-4);
    }

    void workedExamples()
    {
        QFETCH(Pad, pad);
        QFETCH(double, db);
        QFETCH(double, zin);
        QFETCH(double, zout);
        QFETCH(PadResistors, expected);
        QFETCH(double, tolerance);
        const PadResistors r = padOf(pad, db, zin, zout);
        QVERIFY2(nearRelative(r.ra, expected.ra, tolerance) && nearRelative(r.rb, expected.rb, tolerance)
                     && nearRelative(r.rc, expected.rc, tolerance),
                 describe(r));
        // Every worked example must also pass isBuildable, so each one is a pad the program would
        // accept.
        QVERIFY(isBuildable(r));
    }

    // Symmetric 50-ohm pads against their textbook closed forms, k the voltage ratio.
    void symmetricClosedForms_data()
    {
        QTest::addColumn<double>("db");
        for (const double db : {3.0, 6.0, 10.0, 20.0})
            QTest::addRow("%g dB", db) << db;
    }

    void symmetricClosedForms()
    {
        QFETCH(double, db);
        const double z = 50;
        // k is the voltage ratio: 20 dB gives 10, and 6 dB gives about 1.995.
        const double k = std::pow(10.0, db / 20);
        const PadResistors pi = piPad(db, z, z);
        QVERIFY2(nearRelative(pi.ra, z * (k + 1) / (k - 1), 1e-12) && nearRelative(pi.rc, pi.ra, 1e-12), describe(pi));
        QVERIFY2(nearRelative(pi.rb, z * (k * k - 1) / (2 * k), 1e-12), describe(pi));
        const PadResistors tee = teePad(db, z, z);
        QVERIFY2(nearRelative(tee.ra, z * (k - 1) / (k + 1), 1e-12) && nearRelative(tee.rb, tee.ra, 1e-12), describe(tee));
        QVERIFY2(nearRelative(tee.rc, 2 * z * k / (k * k - 1), 1e-12), describe(tee));
    }

    // Every buildable pad, looked at as a circuit, matches both ends and attenuates as asked.
    void matchesBothEndsAndAttenuates_data()
    {
        QTest::addColumn<Pad>("pad");
        QTest::addColumn<double>("db");
        QTest::addColumn<double>("zin");
        QTest::addColumn<double>("zout");
        for (const Pad pad : {Pad::Pi, Pad::Tee}) {
            const char* name = pad == Pad::Pi ? "Pi" : "Tee";
            // 5.8 dB lies just above the least attenuation that matches 50 to 75 ohms, about 5.7
            // dB.
            QTest::addRow("%s, 50 to 75 ohms, 5.8 dB", name) << pad << 5.8 << 50.0 << 75.0;
            QTest::addRow("%s, 75 to 50 ohms, 10 dB", name) << pad << 10.0 << 75.0 << 50.0;
            QTest::addRow("%s, 600 to 50 ohms, 20 dB", name) << pad << 20.0 << 600.0 << 50.0;
            // 70 dB and 120 dB (a power ratio of 1e12) spread the resistors over many decades. At
            // 0.1 dB, k is close to 1 and the k - 1 terms are small. Each case must still hold to
            // 1e-9.
            QTest::addRow("%s, 1 M to 1 K ohm, 70 dB", name) << pad << 70.0 << 1e6 << 1e3;
            QTest::addRow("%s, 50 ohms, 0.1 dB", name) << pad << 0.1 << 50.0 << 50.0;
            QTest::addRow("%s, 50 ohms, 120 dB", name) << pad << 120.0 << 50.0 << 50.0;
        }
    }

    void matchesBothEndsAndAttenuates()
    {
        QFETCH(Pad, pad);
        QFETCH(double, db);
        QFETCH(double, zin);
        QFETCH(double, zout);
        const PadResistors r = padOf(pad, db, zin, zout);
        QVERIFY2(isBuildable(r), describe(r));
        const PadCircuit circuit = circuitOf(pad, r, zin, zout);
        // These three checks define a matched pad: zin seen at the input with zout on the output,
        // zout seen at the output with zin on the input, and a power ratio of 10^(db/10).
        QVERIFY2(nearRelative(circuit.inputOhms, zin, 1e-9), QByteArray::number(circuit.inputOhms));
        QVERIFY2(nearRelative(circuit.outputOhms, zout, 1e-9), QByteArray::number(circuit.outputOhms));
        QVERIFY2(nearRelative(circuit.powerRatio, std::pow(10.0, db / 10), 1e-9), QByteArray::number(circuit.powerRatio));
    }

    void unbuildable_data()
    {
        QTest::addColumn<Pad>("pad");
        QTest::addColumn<double>("db");
        QTest::addColumn<double>("zin");
        QTest::addColumn<double>("zout");
        // An impedance ratio of 1.5 needs about 5.7 dB to be matched, so 5 dB and 3 dB cannot be
        // met.
        QTest::newRow("Pi, 50 to 75 ohms below the least attenuation") << Pad::Pi << 5.0 << 50.0 << 75.0;
        QTest::newRow("Pi, 50 to 75 ohms at 3 dB") << Pad::Pi << 3.0 << 50.0 << 75.0;
        QTest::newRow("Tee, 50 to 75 ohms below the least attenuation") << Pad::Tee << 5.0 << 50.0 << 75.0;
        // An impedance ratio of 1500 needs about 37.8 dB, far more than 20.
        QTest::newRow("Tee, 50 ohms to 75 K ohm at 20 dB") << Pad::Tee << 20.0 << 50.0 << 75e3;
        // The power ratio computes as exactly 1: the formulas divide by zero.
        QTest::newRow("Pi, power ratio exactly 1") << Pad::Pi << 1e-17 << 50.0 << 75.0;
        QTest::newRow("Tee, power ratio exactly 1, equal ends") << Pad::Tee << 1e-17 << 50.0 << 50.0;
        QTest::newRow("Tee, power ratio exactly 1") << Pad::Tee << 1e-17 << 50.0 << 75.0;
        // The power ratio, or its product with the impedances, overflows.
        QTest::newRow("Pi, power ratio overflows") << Pad::Pi << 4000.0 << 50.0 << 75.0;
        QTest::newRow("Tee, power ratio overflows") << Pad::Tee << 4000.0 << 50.0 << 75.0;
        // 10^308 still fits in a double, but multiplying it by 50 or 75 does not.
        QTest::newRow("Tee, product overflows") << Pad::Tee << 3080.0 << 50.0 << 75.0;
        // 1e200 times 1e200 is past the largest double.
        QTest::newRow("Pi, impedances overflow") << Pad::Pi << 20.0 << 1e200 << 1e200;
        // The series arm underflows to zero and leaves the shunt arms at minus zero.
        QTest::newRow("Pi, impedances underflow") << Pad::Pi << 20.0 << 1e-200 << 1e-200;
    }

    void unbuildable()
    {
        QFETCH(Pad, pad);
        QFETCH(double, db);
        QFETCH(double, zin);
        QFETCH(double, zout);
        const PadResistors r = padOf(pad, db, zin, zout);
        QVERIFY2(!isBuildable(r), describe(r));
    }

    void buildableValues_data()
    {
        QTest::addColumn<PadResistors>("pad");
        QTest::addColumn<bool>("buildable");
        constexpr double inf = std::numeric_limits<double>::infinity();
        // These rows fix isBuildable: zero and huge finite values pass, while minus zero, any
        // negative value, NaN and infinity fail.
        QTest::newRow("zero ohms") << PadResistors{0, 0, 0} << true;
        QTest::newRow("minus zero") << PadResistors{1, -0.0, 1} << false;
        QTest::newRow("slightly negative") << PadResistors{1, 1, -1e-300} << false;
        QTest::newRow("not a number") << PadResistors{std::nan(""), 1, 1} << false;
        QTest::newRow("infinite") << PadResistors{1, 1, inf} << false;
        QTest::newRow("huge") << PadResistors{1e300, 1e300, 1e300} << true;
    }

    void buildableValues()
    {
        QFETCH(PadResistors, pad);
        QFETCH(bool, buildable);
        QCOMPARE(isBuildable(pad), buildable);
    }

    void ohmUnits()
    {
        // Indices 0, 1 and 2 give 1, 1000 and 1e6. Any other index, here 3 and -1, falls back to
        // 1.
        QCOMPARE(ohmUnitFactor(0), 1.0);
        QCOMPARE(ohmUnitFactor(1), 1000.0);
        QCOMPARE(ohmUnitFactor(2), 1000000.0);
        QCOMPARE(ohmUnitFactor(3), 1.0);
        QCOMPARE(ohmUnitFactor(-1), 1.0);
    }
};

// The pad functions are plain arithmetic, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestAttenuatorPads)
#include "tst_attenuatorpads.moc"
