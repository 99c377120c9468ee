// Resonance solved for L, C or f: the worked values (pi taken as 3.14159), agreement with the
// closed form, round trips between the three solvers, and the inputs that have no result.
#include "circuits/lc/lcresonance.h"
#include "tolerance.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// Chooses which of the three resonance solvers solve calls; the metatype declaration below lets it
// be a test data column.
enum class Solve { L, C, F };

// Builds the circuit from the three field values in the same units the window uses, then returns
// the chosen solver's result; the solved quantity's value is passed in as well.
std::optional<double> solve(Solve what, double microhenries, double picofarads, double megahertz)
{
    const LCCircuit circuit = lcCircuitFromFields(microhenries, picofarads, megahertz);
    switch (what) {
    case Solve::L: return resonantMicrohenries(circuit);
    case Solve::C: return resonantPicofarads(circuit);
    case Solve::F: return resonantMegahertz(circuit);
    }
    // Reached only for a Solve value outside its three enumerators.
    return std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(Solve)

class TestLcResonance : public QObject {
    Q_OBJECT
private slots:

    void workedValues_data()
    {
        QTest::addColumn<Solve>("what");
        QTest::addColumn<double>("microhenries");
        QTest::addColumn<double>("picofarads");
        QTest::addColumn<double>("megahertz");
        QTest::addColumn<double>("expected");
        // Rows pass 0 for the quantity being solved, since that value is not an input.
        QTest::newRow("f of 75 uH, 100 pF") << Solve::F << 75.0 << 100.0 << 0.0 << 1.837764537;
        QTest::newRow("f of 1 uH, 100 pF") << Solve::F << 1.0 << 100.0 << 0.0 << 15.91550775;
        QTest::newRow("L for 100 pF at 14 MHz") << Solve::L << 0.0 << 100.0 << 14.0 << 1.292364219;
        QTest::newRow("C for 75 uH at 14 MHz") << Solve::C << 75.0 << 0.0 << 14.0 << 1.723152293;
        QTest::newRow("C for 1 uH at 10 MHz") << Solve::C << 1.0 << 0.0 << 10.0 << 253.303387;
        // The solved quantity's own value is never read.
        QTest::newRow("L ignores a negative L") << Solve::L << -5.0 << 100.0 << 14.0 << 1.292364219;
    }

    void workedValues()
    {
        QFETCH(Solve, what);
        QFETCH(double, microhenries);
        QFETCH(double, picofarads);
        QFETCH(double, megahertz);
        QFETCH(double, expected);
        const std::optional<double> result = solve(what, microhenries, picofarads, megahertz);
        QVERIFY(result);
        // The relative bound 1e-9 fits expected values given to ten digits; on failure the message
        // prints the result to 17 digits.
        QVERIFY2(nearRelative(*result, expected, 1e-9), qPrintable(QString::number(*result, 'g', 17)));
    }

    // f = 1 / (2 pi sqrt(LC)) with pi in full: 3.14159 is 8.4e-7 short of it, so f is that much
    // high and L or C twice that.
    void agreesWithTheClosedForm()
    {
        // Pairs of microhenries and picofarads spanning small, middling and large parts.
        const std::pair<double, double> circuits[] = {{75, 100}, {0.01, 3.3}, {2200, 1e6}};
        for (const auto& [microhenries, picofarads] : circuits) {
            // The closed form works in henries, farads and hertz; the solvers take uH, pF and MHz,
            // so the F result is scaled by 1e6 and hertz is divided by 1e6 on the way in.
            const double henries = microhenries * 1e-6, farads = picofarads * 1e-12;
            const double hertz = 1 / (2 * std::numbers::pi * std::sqrt(henries * farads));
            QVERIFY(nearRelative(*solve(Solve::F, microhenries, picofarads, 0) * 1e6, hertz, 1e-6));
            // Feeding the full-pi frequency back in makes each solve a round trip against the
            // closed form.
            QVERIFY(nearRelative(*solve(Solve::L, 0, picofarads, hertz / 1e6), microhenries, 2e-6));
            QVERIFY(nearRelative(*solve(Solve::C, microhenries, 0, hertz / 1e6), picofarads, 2e-6));
        }
    }

    void undefinedInputs_data()
    {
        QTest::addColumn<Solve>("what");
        QTest::addColumn<double>("microhenries");
        QTest::addColumn<double>("picofarads");
        QTest::addColumn<double>("megahertz");
        // Each row puts a zero or negative value where the chosen solver divides or takes a root.
        QTest::newRow("L at 0 MHz") << Solve::L << 1.0 << 100.0 << 0.0;
        QTest::newRow("L at -3 MHz") << Solve::L << 1.0 << 100.0 << -3.0;
        QTest::newRow("L with 0 pF") << Solve::L << 1.0 << 0.0 << 14.0;
        QTest::newRow("C at 0 MHz") << Solve::C << 1.0 << 100.0 << 0.0;
        QTest::newRow("C with -5 uH") << Solve::C << -5.0 << 100.0 << 14.0;
        QTest::newRow("f with 0 uH") << Solve::F << 0.0 << 100.0 << 14.0;
        QTest::newRow("f with -5 pF") << Solve::F << 1.0 << -5.0 << 14.0;
        // Tiny inputs whose products underflow to 0: the quotient would be infinite.
        QTest::newRow("L overflows") << Solve::L << 1.0 << 1e-300 << 1e-300;
        // Each of these rows makes a different pair of the solved quantity's inputs the tiny ones.
        QTest::newRow("C overflows") << Solve::C << 1e-300 << 1.0 << 1e-300;
        QTest::newRow("f overflows") << Solve::F << 1e-300 << 1e-300 << 1.0;
    }

    void undefinedInputs()
    {
        QFETCH(Solve, what);
        QFETCH(double, microhenries);
        QFETCH(double, picofarads);
        QFETCH(double, megahertz);
        // An undefined result is an empty optional, not 0 and not infinity.
        QCOMPARE(solve(what, microhenries, picofarads, megahertz), std::nullopt);
    }
};

// No application object is created, because the solvers are plain functions.
QTEST_APPLESS_MAIN(TestLcResonance)
#include "tst_lcresonance.moc"
