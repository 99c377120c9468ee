// Ladder filter synthesis: prototype values against their closed forms and the worked values
// (pi taken as 3.1415927, the ripple divided by 17.37), element values and their places in the
// ladder, scaling, the input corrections, and designs whose values no double can show.
#include "arithmetic/constants.h"
#include "circuits/lc/filterdesign.h"
#include "quotedvalue.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// A cut-off or impedance too large for any element value to be scaled from it.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// How far the stored pi lies above pi, 4.6e-8.
constexpr double kPiExcess = constants::kPiToEightDigits - std::numbers::pi;

// Chebyshev designs take odd orders only, so loops over orders step by 2 for them.
bool isChebyshev(FilterType type) { return type == FilterType::ChebyshevLowPass || type == FilterType::ChebyshevHighPass; }

// All four filter types, for tests that must hold for each.
const FilterType kTypes[] = {FilterType::ButterworthLowPass, FilterType::ButterworthHighPass,
                             FilterType::ChebyshevLowPass, FilterType::ChebyshevHighPass};

// A design request at the given order, cut-off in Hz and impedance in ohms; fields not named keep
// their defaults, and the ripple only matters for Chebyshev types.
FilterInputs inputs(qint64 order, double hertz, double ohms, double ripple = 3)
{
    return {.cutoffFreq = hertz, .impedance = ohms, .order = order, .ripple = ripple};
}

// `values` (index 1 on) in shown units match the quoted texts to their last digit, and every
// later entry is 0.
void verifyQuoted(const std::array<double, kElementRows + 1>& values, double multiplier, const QStringList& quoted,
                  const char* what)
{
    // Index 0 is not an element row and is left unchecked here.
    for (qsizetype j = 1; j <= kElementRows; ++j) {
        const double shown = values[std::size_t(j)] * multiplier;
        // Past the quoted count the value must be exactly 0, not merely small.
        if (j > quoted.size()) {
            QVERIFY2(shown == 0, qPrintable(QStringLiteral("%1%2 = %3").arg(what).arg(j).arg(shown)));
            continue;
        }
        const QString& expected = quoted[j - 1];
        // matchesQuoted allows half a unit of the quoted text's last decimal, so "6366.1976"
        // admits ±0.00005.
        QVERIFY2(matchesQuoted(shown, expected),
                 qPrintable(QStringLiteral("%1%2 = %3, expected %4").arg(what).arg(j).arg(shown, 0, 'g', 12).arg(expected)));
    }
}

// The Chebyshev prototype of an odd order as the textbooks state it, written apart from the
// code under test: pi in full, beta = ln coth(ripple / 17.37) from tanh, gamma = sinh(beta / 2n).
std::vector<double> textbookChebyshev(int n, double rippleDb)
{
    // ln coth x equals -ln tanh x, so beta needs no coth.
    const double beta = -std::log(std::tanh(rippleDb / 17.37));
    const double gamma = std::sinh(beta / (2 * n));
    const auto a = [n](int k) { return std::sin((2 * k - 1) * std::numbers::pi / (2 * n)); };
    const auto b = [n, gamma](int k) { return gamma * gamma + std::pow(std::sin(k * std::numbers::pi / n), 2); };
    // g[0] is 0 so that g[k] is g_k; the first value is 2 a(1) / gamma.
    std::vector<double> g{0, 2 * a(1) / gamma};
    // Each later value follows from the one before: g_k = 4 a(k-1) a(k) / (b(k-1) g_(k-1)).
    for (int k = 2; k <= n; ++k)
        g.push_back(4 * a(k - 1) * a(k) / (b(k - 1) * g[std::size_t(k - 1)]));
    return g;
}

} // namespace

// Lets FilterType be a data column in QTest tables.
Q_DECLARE_METATYPE(FilterType)

class TestFilterDesign : public QObject {
    Q_OBJECT
private slots:

    // g_k = 2 sin(x pi) with x below 1 moves by at most 2 per unit of pi.
    void butterworthMatchesTheClosedForm()
    {
        // Every order up to kMaxFilterOrder, even ones included.
        for (int n = 1; n <= kMaxFilterOrder; ++n) {
            const Prototype g = butterworthPrototype(n);
            // g_0 is always 0.
            QCOMPARE(g[0], 0.0);
            for (int k = 1; k <= n; ++k) {
                const double closed = 2 * std::sin((2 * k - 1) * std::numbers::pi / (2 * n));
                QVERIFY2(std::abs(g[std::size_t(k)] - closed) <= 2 * kPiExcess, qPrintable(QStringLiteral("n %1, g%2").arg(n).arg(k)));
            }
            // Entries past the order must be exactly 0.
            for (std::size_t k = std::size_t(n) + 1; k < g.size(); ++k)
                QCOMPARE(g[k], 0.0);
        }
    }

    // Each step of the recursion carries the relative excess of the stored pi once or twice, so
    // g_k may stray from the textbook value by up to 2n times it.
    void chebyshevMatchesTheTextbookRecursion()
    {
        // Both ripple limits are included along with values in between.
        for (const double ripple : {kRippleFloorDb, 0.1, 0.5, 1.0, 3.0, 10.0, 100.0, kRippleCeilingDb}) {
            for (int n = 1; n <= kMaxFilterOrder; n += 2) {
                const Prototype g = chebyshevPrototype(n, ripple);
                const std::vector<double> textbook = textbookChebyshev(n, ripple);
                // The tolerance is relative: 2n × 4.6e-8 / π, about 3.2e-7 at order 11.
                const double tolerance = 2 * n * kPiExcess / std::numbers::pi;
                for (int k = 1; k <= n; ++k) {
                    const double expected = textbook[std::size_t(k)];
                    QVERIFY2(std::abs(g[std::size_t(k)] - expected) <= tolerance * expected,
                             qPrintable(QStringLiteral("ripple %1, n %2, g%3 = %4, textbook %5")
                                            .arg(ripple).arg(n).arg(k).arg(g[std::size_t(k)], 0, 'g', 12)
                                            .arg(expected, 0, 'g', 12)));
                }
            }
        }
    }

    void workedPrototypes_data()
    {
        QTest::addColumn<bool>("chebyshev");
        QTest::addColumn<int>("order");
        QTest::addColumn<double>("ripple");
        QTest::addColumn<QStringList>("g");
        // Butterworth rows ignore the ripple column.
        QTest::newRow("Butterworth 8") << false << 8 << 0.0
            << QStringList{"0.390181", "1.111140", "1.662939", "1.961571", "1.961571", "1.662939", "1.111140", "0.390181"};
        QTest::newRow("Butterworth 11") << false << 11 << 0.0
            << QStringList{"0.284630", "0.830830", "1.309721", "1.682507", "1.918986", "2", "1.918986", "1.682507",
                           "1.309721", "0.830830", "0.284630"};
        QTest::newRow("Chebyshev 9, 3 dB") << true << 9 << 3.0
            << QStringList{"3.534141", "0.7760042", "4.669295", "0.8117664", "4.727254", "0.8117664", "4.669295",
                           "0.7760042", "3.534141"};
        QTest::newRow("Chebyshev 3, 0.5 dB") << true << 3 << 0.5 << QStringList{"1.596331", "1.096681", "1.596331"};
        QTest::newRow("Chebyshev 1, 3 dB") << true << 1 << 3.0 << QStringList{"1.995398"};
        QTest::newRow("Chebyshev 11, 0.01 dB") << true << 11 << 0.01
            << QStringList{"0.8235275", "1.444230", "1.829885", "1.743723", "1.955482", "1.785545", "1.955482",
                           "1.743723", "1.829885", "1.444230", "0.8235273"};
        // "300354.0" allows ±0.05 while "0.000008878412" allows about ±5e-13, so the tiny middle
        // value is still checked closely.
        QTest::newRow("Chebyshev 3, 100 dB") << true << 3 << 100.0 << QStringList{"300354.0", "0.000008878412", "300354.0"};
    }

    void workedPrototypes()
    {
        QFETCH(bool, chebyshev);
        QFETCH(int, order);
        QFETCH(double, ripple);
        QFETCH(QStringList, g);
        const Prototype values = chebyshev ? chebyshevPrototype(order, ripple) : butterworthPrototype(order);
        for (int k = 1; k <= order; ++k)
            QVERIFY2(matchesQuoted(values[std::size_t(k)], g[k - 1]),
                     qPrintable(QStringLiteral("g%1 = %2").arg(k).arg(values[std::size_t(k)], 0, 'g', 12)));
    }

    // Element values in the units quoted: capacitors first, then inductors.
    void workedElements_data()
    {
        QTest::addColumn<FilterType>("type");
        QTest::addColumn<int>("order");
        QTest::addColumn<double>("hertz");
        QTest::addColumn<double>("ripple");
        QTest::addColumn<double>("capacitorUnit");
        QTest::addColumn<QStringList>("capacitors");
        QTest::addColumn<double>("inductorUnit");
        QTest::addColumn<QStringList>("inductors");
        // Multipliers from farads and henries to the units the values are quoted in.
        constexpr double pF = 1e12, nF = 1e9, nH = 1e9, uH = 1e6;
        // Order 1 low-pass is one shunt capacitor: g1 = 2 and C = 2 / (2π · 1e6 · 50) = 6.366e-9
        // F, quoted as 6366.1976 pF.
        QTest::newRow("Butterworth 1, low-pass") << FilterType::ButterworthLowPass << 1 << 1e6 << 0.0
            << pF << QStringList{"6366.1976"} << nH << QStringList{};
        // Order 1 high-pass is one series inductor: L = 50 / (2 · 2π · 1e6) = 3.979e-6 H, quoted
        // as 3978.8735 nH.
        QTest::newRow("Butterworth 1, high-pass") << FilterType::ButterworthHighPass << 1 << 1e6 << 0.0
            << pF << QStringList{} << nH << QStringList{"3978.8735"};
        // C1 and C2 differ in the eighth digit through the stored pi.
        QTest::newRow("Butterworth 3, low-pass") << FilterType::ButterworthLowPass << 3 << 1e6 << 0.0
            << pF << QStringList{"3183.0989", "3183.0986"} << nH << QStringList{"15915.4941"};
        QTest::newRow("Butterworth 3, high-pass") << FilterType::ButterworthHighPass << 3 << 1e6 << 0.0
            << pF << QStringList{"1591.5494"} << nH << QStringList{"7957.7469", "7957.7476"};
        QTest::newRow("Butterworth 8, low-pass") << FilterType::ButterworthLowPass << 8 << 2e6 << 0.0
            << pF << QStringList{"620.9918", "2646.6500", "3121.9364", "1768.4349"}
            << nH << QStringList{"4421.0874", "7804.8412", "6616.6247", "1552.4791"};
        QTest::newRow("Butterworth 8, high-pass") << FilterType::ButterworthHighPass << 8 << 2e6 << 0.0
            << pF << QStringList{"1432.3566", "811.3648", "957.0701", "4079.0075"}
            << nH << QStringList{"10197.5163", "2392.6752", "2028.4121", "3580.8918"};
        QTest::newRow("Chebyshev 9, 3 dB, low-pass") << FilterType::ChebyshevLowPass << 9 << 2e6 << 3.0
            << nF << QStringList{"5.624760", "7.431413", "7.523658", "7.431413", "5.624759"}
            << uH << QStringList{"3.087623", "3.229916", "3.229916", "3.087623"};
        QTest::newRow("Chebyshev 9, 3 dB, high-pass") << FilterType::ChebyshevHighPass << 9 << 2e6 << 3.0
            << nF << QStringList{"2.050955", "1.960600", "1.960600", "2.050955"}
            << uH << QStringList{"1.125839", "0.8521358", "0.8416881", "0.8521359", "1.125839"};
        // C = 1.995398 / (2π · 2e6 · 50) = 3.176e-9 F, quoted as 3.175775 nF.
        QTest::newRow("Chebyshev 1, 3 dB, low-pass") << FilterType::ChebyshevLowPass << 1 << 2e6 << 3.0
            << nF << QStringList{"3.175775"} << uH << QStringList{};
        QTest::newRow("Chebyshev 1, 3 dB, high-pass") << FilterType::ChebyshevHighPass << 1 << 2e6 << 3.0
            << nF << QStringList{} << uH << QStringList{"1.994025"};
    }

    void workedElements()
    {
        QFETCH(FilterType, type);
        QFETCH(int, order);
        QFETCH(double, hertz);
        QFETCH(double, ripple);
        QFETCH(double, capacitorUnit);
        QFETCH(QStringList, capacitors);
        QFETCH(double, inductorUnit);
        QFETCH(QStringList, inductors);
        // Every worked design uses 50 ohm ends.
        const FilterDesign design = designFilter(type, inputs(order, hertz, 50, ripple));
        QVERIFY(design.representable);
        // Element values are held in farads and henries, hence the unit multipliers.
        verifyQuoted(design.elements.capacitorValues, capacitorUnit, capacitors, "C");
        verifyQuoted(design.elements.inductorValues, inductorUnit, inductors, "L");
    }

    // A low-pass ladder alternates C1, L1, C2, ...; a high-pass one L1, C1, L2, ...: each kind
    // fills its rows from the first, and only the rows the order needs.
    void elementsFillTheLadderInOrder()
    {
        for (const FilterType type : kTypes) {
            const bool lowPass = type == FilterType::ButterworthLowPass || type == FilterType::ChebyshevLowPass;
            for (int n = 1; n <= kMaxFilterOrder; n += isChebyshev(type) ? 2 : 1) {
                const FilterElements e = designFilter(type, inputs(n, 1e6, 50)).elements;
                // The ladder begins with a shunt element, so order n has (n + 1) / 2 shunt and n /
                // 2 series elements: order 5 gives 3 and 2.
                const int shunt = (n + 1) / 2, series = n / 2;
                // Low-pass puts capacitors in shunt and inductors in series; high-pass swaps them.
                const int capacitors = lowPass ? shunt : series, inductors = lowPass ? series : shunt;
                for (std::size_t j = 0; j <= kElementRows; ++j) {
                    // Row 0 stays 0, rows up to the count are positive and every row after is 0.
                    QCOMPARE(e.capacitorValues[j] > 0, j >= 1 && int(j) <= capacitors);
                    QCOMPARE(e.inductorValues[j] > 0, j >= 1 && int(j) <= inductors);
                }
            }
        }
    }

    void doublingScalesEveryElement()
    {
        for (const FilterType type : kTypes) {
            // Order 7 is odd, so no type corrects it.
            const FilterElements base = designFilter(type, inputs(7, 3.5e6, 75)).elements;
            const FilterElements faster = designFilter(type, inputs(7, 7e6, 75)).elements;
            const FilterElements higher = designFilter(type, inputs(7, 3.5e6, 150)).elements;
            for (std::size_t j = 1; j <= kElementRows; ++j) {
                // Doubling the cut-off halves every capacitor and inductor; rows past the order
                // are 0 on both sides and pass trivially.
                QVERIFY(std::abs(faster.capacitorValues[j] * 2 - base.capacitorValues[j]) <= 1e-12 * base.capacitorValues[j]);
                QVERIFY(std::abs(faster.inductorValues[j] * 2 - base.inductorValues[j]) <= 1e-12 * base.inductorValues[j]);
                // Doubling the impedance halves the capacitors but doubles the inductors.
                QVERIFY(std::abs(higher.capacitorValues[j] * 2 - base.capacitorValues[j]) <= 1e-12 * base.capacitorValues[j]);
                QVERIFY(std::abs(higher.inductorValues[j] - 2 * base.inductorValues[j]) <= 1e-12 * base.inductorValues[j]);
            }
        }
    }

    // Typed numbers in, corrected inputs out. The order goes through orderFromNumber as typed.
    void corrections_data()
    {
        QTest::addColumn<FilterType>("type");
        QTest::addColumn<double>("orderTyped");
        QTest::addColumn<double>("cutoffTyped");
        QTest::addColumn<double>("freqMultiplier");
        QTest::addColumn<double>("impedanceTyped");
        QTest::addColumn<double>("impedanceMultiplier");
        QTest::addColumn<double>("rippleTyped");
        QTest::addColumn<qint64>("order");
        QTest::addColumn<double>("cutoff");
        QTest::addColumn<double>("impedance");
        QTest::addColumn<double>("ripple");
        QTest::addColumn<int>("corrected");  // bits: 1 order, 2 cut-off, 4 impedance, 8 ripple
        const FilterType bw = FilterType::ButterworthLowPass, ch = FilterType::ChebyshevHighPass;
        QTest::newRow("as typed") << bw << 8.0 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(8) << 2e6 << 50.0 << 3.0 << 0;
        // orderFromNumber drops the fraction before the design sees it, so 8.9 arrives as a plain
        // 8 and counts as uncorrected.
        QTest::newRow("order 8.9 truncated") << bw << 8.9 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(8) << 2e6 << 50.0 << 3.0 << 0;
        // Orders under 1 become 1 and orders over 11 become 11.
        QTest::newRow("order 0") << bw << 0.0 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(1) << 2e6 << 50.0 << 3.0 << 1;
        QTest::newRow("order -0.7") << bw << -0.7 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(1) << 2e6 << 50.0 << 3.0 << 1;
        QTest::newRow("order -3") << bw << -3.0 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(1) << 2e6 << 50.0 << 3.0 << 1;
        QTest::newRow("order 12") << bw << 12.0 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(11) << 2e6 << 50.0 << 3.0 << 1;
        QTest::newRow("order 40") << bw << 40.0 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(11) << 2e6 << 50.0 << 3.0 << 1;
        QTest::newRow("order 1e30") << bw << 1e30 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(11) << 2e6 << 50.0 << 3.0 << 1;
        // A NaN order becomes 1.
        QTest::newRow("order not a number") << bw << std::nan("") << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(1) << 2e6 << 50.0 << 3.0 << 1;
        QTest::newRow("order -1e30") << bw << -1e30 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(1) << 2e6 << 50.0 << 3.0 << 1;
        // Butterworth leaves the ripple as typed, even a negative one, and does not flag it.
        QTest::newRow("Butterworth keeps an even order and ignores the ripple")
            << bw << 10.0 << 2.0 << 1e6 << 50.0 << 1.0 << -1.0 << qint64(10) << 2e6 << 50.0 << -1.0 << 0;
        // A Chebyshev even order is raised to the next odd one: 8 to 9, 10 to 11.
        QTest::newRow("Chebyshev 8 made odd") << ch << 8.0 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(9) << 2e6 << 50.0 << 3.0 << 1;
        QTest::newRow("Chebyshev 10") << ch << 10.0 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(11) << 2e6 << 50.0 << 3.0 << 1;
        // 12 would be raised to 13, past the limit, so it ends at 11.
        QTest::newRow("Chebyshev 12 raised, then held") << ch << 12.0 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(11) << 2e6 << 50.0 << 3.0 << 1;
        QTest::newRow("Chebyshev 0") << ch << 0.0 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(1) << 2e6 << 50.0 << 3.0 << 1;
        QTest::newRow("Chebyshev -2") << ch << -2.0 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(1) << 2e6 << 50.0 << 3.0 << 1;
        // orderFromNumber first gives 2, which is then raised to 3.
        QTest::newRow("Chebyshev 2.5") << ch << 2.5 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(3) << 2e6 << 50.0 << 3.0 << 1;
        QTest::newRow("Chebyshev 11") << ch << 11.0 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(11) << 2e6 << 50.0 << 3.0 << 0;
        QTest::newRow("Chebyshev 1e30") << ch << 1e30 << 2.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(11) << 2e6 << 50.0 << 3.0 << 1;
        // A cut-off corrected here becomes 1000 of the typed unit: 0.5 Hz becomes 1000 Hz, 0 MHz
        // becomes 1e9 Hz.
        QTest::newRow("0.5 Hz") << bw << 8.0 << 0.5 << 1.0 << 50.0 << 1.0 << 3.0 << qint64(8) << 1000.0 << 50.0 << 3.0 << 2;
        QTest::newRow("0 MHz") << bw << 8.0 << 0.0 << 1e6 << 50.0 << 1.0 << 3.0 << qint64(8) << 1e9 << 50.0 << 3.0 << 2;
        QTest::newRow("1 Hz passes") << bw << 8.0 << 1.0 << 1.0 << 50.0 << 1.0 << 3.0 << qint64(8) << 1.0 << 50.0 << 3.0 << 0;
        // A non-positive impedance becomes 50 of the typed unit, so -50 kΩ becomes 50 × 1e3; the
        // last row's -1 MΩ becomes 5e7 Ω, not 1e6 Ω.
        QTest::newRow("-50 K ohm") << bw << 8.0 << 2.0 << 1e6 << -50.0 << 1e3 << 3.0 << qint64(8) << 2e6 << 50000.0 << 3.0 << 4;
        // Zero-ohm ends would make every capacitor infinite.
        QTest::newRow("0 ohm") << bw << 8.0 << 2.0 << 1e6 << 0.0 << 1.0 << 3.0 << qint64(8) << 2e6 << 50.0 << 3.0 << 4;
        QTest::newRow("ripple 0.01 passes") << ch << 9.0 << 2.0 << 1e6 << 50.0 << 1.0 << 0.01 << qint64(9) << 2e6 << 50.0 << 0.01 << 0;
        // A ripple under 0.01 dB is raised to 0.01.
        QTest::newRow("ripple 0.005") << ch << 9.0 << 2.0 << 1e6 << 50.0 << 1.0 << 0.005 << qint64(9) << 2e6 << 50.0 << 0.01 << 8;
        QTest::newRow("ripple 0") << ch << 9.0 << 2.0 << 1e6 << 50.0 << 1.0 << 0.0 << qint64(9) << 2e6 << 50.0 << 0.01 << 8;
        QTest::newRow("ripple -1") << ch << 9.0 << 2.0 << 1e6 << 50.0 << 1.0 << -1.0 << qint64(9) << 2e6 << 50.0 << 0.01 << 8;
        // 120 dB is the highest ripple kept.
        QTest::newRow("ripple at the ceiling") << ch << 9.0 << 2.0 << 1e6 << 50.0 << 1.0 << 120.0 << qint64(9) << 2e6 << 50.0 << 120.0 << 0;
        // From about 320 dB the prototype collapses to infinite and zero values.
        QTest::newRow("ripple 400") << ch << 9.0 << 2.0 << 1e6 << 50.0 << 1.0 << 400.0 << qint64(9) << 2e6 << 50.0 << 120.0 << 8;
        QTest::newRow("ripple 1e308") << ch << 9.0 << 2.0 << 1e6 << 50.0 << 1.0 << 1e308 << qint64(9) << 2e6 << 50.0 << 120.0 << 8;
        // All four corrections at once set all four bits, 15: order 40 to 11, -1 kHz to 1e6 Hz, -1
        // MΩ to 5e7 Ω and 1e4 dB to 120 dB.
        QTest::newRow("everything at once") << ch << 40.0 << -1.0 << 1e3 << -1.0 << 1e6 << 1e4 << qint64(11) << 1e6 << 5e7 << 120.0 << 15;
    }

    void corrections()
    {
        QFETCH(FilterType, type);
        QFETCH(double, orderTyped);
        QFETCH(double, cutoffTyped);
        QFETCH(double, freqMultiplier);
        QFETCH(double, impedanceTyped);
        QFETCH(double, impedanceMultiplier);
        QFETCH(double, rippleTyped);
        QFETCH(qint64, order);
        QFETCH(double, cutoff);
        QFETCH(double, impedance);
        QFETCH(double, ripple);
        QFETCH(int, corrected);
        // Frequency and impedance arrive already multiplied by their units, and the multipliers go
        // along so that a corrected value can be put back in the typed unit.
        const FilterInputs typed{.cutoffFreq = cutoffTyped * freqMultiplier,
                                 .impedance = impedanceTyped * impedanceMultiplier,
                                 .order = orderFromNumber(orderTyped),
                                 .ripple = rippleTyped,
                                 .freqMultiplier = freqMultiplier,
                                 .impedanceMultiplier = impedanceMultiplier};
        const FilterDesign design = designFilter(type, typed);
        QCOMPARE(design.inputs.order, order);
        QCOMPARE(design.inputs.cutoffFreq, cutoff);
        QCOMPARE(design.inputs.impedance, impedance);
        QCOMPARE(design.inputs.ripple, ripple);
        QCOMPARE(design.corrected.order, bool(corrected & 1));
        QCOMPARE(design.corrected.cutoff, bool(corrected & 2));
        QCOMPARE(design.corrected.impedance, bool(corrected & 4));
        QCOMPARE(design.corrected.ripple, bool(corrected & 8));
        // After correction every design must give finite values.
        QVERIFY(design.representable);
        for (std::size_t j = 1; j <= kElementRows; ++j) {
            QVERIFY(std::isfinite(design.elements.capacitorValues[j]));
            QVERIFY(std::isfinite(design.elements.inductorValues[j]));
        }
    }

    // Inputs that a double cannot scale leave no element rather than an infinite, a zero or a
    // missing one.
    void valuesBeyondADoubleLeaveNoElements_data()
    {
        QTest::addColumn<FilterType>("type");
        QTest::addColumn<double>("hertz");
        QTest::addColumn<double>("ohms");
        QTest::newRow("infinite cut-off, low-pass") << FilterType::ButterworthLowPass << kInfinity << 50.0;
        QTest::newRow("infinite cut-off, high-pass") << FilterType::ChebyshevHighPass << kInfinity << 50.0;
        QTest::newRow("infinite impedance") << FilterType::ButterworthLowPass << 2e6 << kInfinity;
        // 1e-310 ohms is subnormal, and C = g / (2π · 1 · R) then passes the largest double.
        QTest::newRow("capacitors past a double") << FilterType::ButterworthLowPass << 1.0 << 1e-310;
        // Here C in farads still fits, about 1e297 F or more, but times 1e12 for pF it would pass
        // the largest double, about 1.8e308.
        QTest::newRow("capacitors past a double in pF") << FilterType::ChebyshevLowPass << 1.0 << 1e-298;
        // L = g R / (2π f) comes to about 1e-601 H, far below the smallest double, so it would
        // round to 0.
        QTest::newRow("inductors underflow") << FilterType::ButterworthLowPass << 1e300 << 1e-300;
    }

    void valuesBeyondADoubleLeaveNoElements()
    {
        QFETCH(FilterType, type);
        QFETCH(double, hertz);
        QFETCH(double, ohms);
        // Order 5 suits both Butterworth and Chebyshev.
        const FilterDesign design = designFilter(type, inputs(5, hertz, ohms));
        QVERIFY(!design.representable);
        // Not even row 0 may hold a value when the design is unrepresentable.
        for (std::size_t j = 0; j <= kElementRows; ++j) {
            QCOMPARE(design.elements.capacitorValues[j], 0.0);
            QCOMPARE(design.elements.inductorValues[j], 0.0);
        }
    }

    void unitRows()
    {
        // Row 0 of the capacitance units multiplies by 1e12, giving pF.
        QCOMPARE(multiplierOfRow(kCapacitanceUnits, 0), 1e12);
        QCOMPARE(multiplierOfRow(kCapacitanceUnits, 4), 1.0);
        QCOMPARE(multiplierOfRow(kFrequencyUnits, 3), 1e9);
        // Row -1 falls back to a multiplier of 1.0.
        QCOMPARE(multiplierOfRow(kInductanceUnits, -1), 1.0);
        QCOMPARE(multiplierOfRow(kInductanceUnits, 4), 1.0);
    }
};

// Needs no application object.
QTEST_APPLESS_MAIN(TestFilterDesign)
#include "tst_filterdesign.moc"
