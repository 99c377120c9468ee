// The transmission line calculator: electrical length, power budget and impedance transform
// against textbook line formulas, and the window's live behaviour through its controls.
#include "arithmetic/numtext.h"
#include "arithmetic/rfhelpers.h"
#include "lines/TransmisisonLineWindow.h"
#include "lines/lineloss.h"
#include "lines/transmissionline.h"
#include "platform/updownarrows.h"
#include "shell/menu.h"
#include "tolerance.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using Complex = std::complex<double>;

// With 12/39 m per foot, 39 ft is exactly 12 m. This foot is about 0.95% longer than 0.3048 m, so
// expected wavelengths built with 0.3048 would miss the window's figures.
constexpr double kFeetToMetres = 12.0 / 39;  // the calculator's own foot, kept deliberately

// Textbook lossy line: gamma l = alpha l + j beta l, with alpha l in nepers from the matched
// loss in dB (20 log10 e dB per neper) and beta l = 2 pi times the length in wavelengths.
Complex gammaLength(double lossDb, double wavelengths)
{
    // 20 log10 e ≈ 8.686 dB per neper, so 3 dB of matched loss becomes about 0.345 Np of
    // attenuation.
    return {lossDb / (20 * std::log10(std::numbers::e)), 2 * std::numbers::pi * wavelengths};
}

// Zin = Z0 (ZL + Z0 tanh gl) / (Z0 + ZL tanh gl), and its inverse from the input to the load.
Complex inputFromLoad(double z0, Complex load, Complex gl)
{
    // For a loss-free quarter wave, γl = jπ/2 and tanh is j tan(π/2), which is huge but finite in
    // doubles. The ratio therefore tends to Z0² / ZL; for example, 50² / 100 = 25 Ω.
    const Complex t = std::tanh(gl);
    return z0 * (load + z0 * t) / (z0 + load * t);
}

Complex loadFromInput(double z0, Complex input, Complex gl)
{
    const Complex t = std::tanh(gl);
    // Solving Zin (Z0 + ZL t) = Z0 (ZL + Z0 t) for ZL gives this form, so the two functions undo
    // each other.
    return z0 * (input - z0 * t) / (z0 - input * t);
}

double swrOn(double z0, Complex z)
{
    // |Γ| of z on a line of impedance z0. 73 Ω on 50 Ω gives 23/123 ≈ 0.187 and an SWR of 1.46,
    // which is 73/50. At |Γ| = 1 the division yields infinity.
    const double g = std::abs((z - z0) / (z + z0));
    return (1 + g) / (1 - g);
}

// Extra loss of a mismatch from power flow: accepted power at the input over power in the load.
double mismatchLossDb(double matchedLossDb, double swrAtLoad)
{
    const double a = std::pow(10.0, matchedLossDb / 10);
    const double gLoad = (swrAtLoad - 1) / (swrAtLoad + 1);
    const double gInput = gLoad / a;
    // Accepted power over delivered power as one ratio, a (1 − gInput²) / (1 − gLoad²), starting
    // from forward power 1 at the input. Subtracting the matched loss leaves the mismatch's share.
    return 10 * std::log10(a * (1 - gInput * gInput) / (1 - gLoad * gLoad)) - matchedLossDb;
}

// The number that follows `prefix` in a label; NaN when the text does not start with it.
double numberAfter(const QString& text, const QString& prefix)
{
    // An empty prefix matches every text, so labels that begin with their number are read from the
    // start.
    if (!text.startsWith(prefix))
        return std::nan("");
    // Trailing unit text such as " ohms" is left to textToNumber; the label checks below rely on
    // it stopping at the number.
    return numtext::textToNumber(QStringView(text).mid(prefix.size()));
}

double labelNumber(const CalcWindow* window, const char* name, const QString& prefix = QString())
{
    return numberAfter(window->label(QLatin1StringView(name))->text(), prefix);
}

// The two spaces belong to the label text, so this exact prefix must match before the number is
// read.
const QString kSwrLine = QStringLiteral("Attenuation due to SWR:  ");

// One figure of the power line, such as "Power Out", in watts.
double powerFigure(const CalcWindow* window, const QString& name)
{
    const QString line = window->label("StaticPower")->text();
    // Searching from the figure's name skips any figures before it in the line, which reads "Cable
    // Loss: …W   SWR Loss: …W   Power Out: …W".
    return numberAfter(line.mid(line.indexOf(name)), name + QStringLiteral(": "));
}

// This is a macro rather than a function because QVERIFY2 returns from the enclosing slot on
// failure. The failure message gives both numbers to 12 significant digits.
#define QVERIFY_NEAR(shown, expected, tolerance)                                                                    \
    QVERIFY2(nearAbsolute((shown), (expected), (tolerance)),                                                        \
             qPrintable(QStringLiteral("%1 shown, %2 expected").arg((shown), 0, 'g', 12).arg((expected), 0, 'g', 12)))

void clickArrow(CalcWindow* window, const char* arrows, bool up)
{
    // The arrow pairs are found by object name, LittleArrows1 to LittleArrows8.
    auto* pair = window->findChild<UpDownArrows*>(QLatin1StringView(arrows));
    (up ? pair->upButton() : pair->downButton())->click();
}

// Which of R, X, Z, SWR an end shows: "rxzs", with "-" for a value not shown.
QString shownValues(const LineEnd& end)
{
    // std::optional tests true whenever a value is present, so a value of 0 still counts as shown.
    // For example, "rxz-" means resistance, reactance and impedance, but no SWR.
    return QString() + (end.resistanceOhms ? u'r' : u'-') + (end.reactanceOhms ? u'x' : u'-')
           + (end.impedanceOhms ? u'z' : u'-') + (end.swr ? u's' : u'-');
}

// The input and load labels for each of R, X, Z and SWR; the placeholder rows use all eight when
// nothing can be shown.
const char* const kTableLabels[] = {"StaticRInput", "StaticRLoad", "StaticXInput", "StaticXLoad",
                                    "StaticZInput", "StaticZLoad", "StaticSWRInput", "StaticSWRLoad"};

// Nothing non-finite anywhere, no negative SWR, and an SWR field that is empty or a real SWR.
void verifyShowsNoBadNumber(const CalcWindow* window)
{
    const QString shown = testapp::visibleTexts(window).join(u'\n');
    QVERIFY2(!shown.contains(u"nan", Qt::CaseInsensitive) && !shown.contains(u"inf", Qt::CaseInsensitive),
             qPrintable(shown));
    // An SWR is never below 1, so "-" and numbers of at least 1 are the only valid label texts.
    for (const char* name : {"StaticSWRInput", "StaticSWRLoad"}) {
        const QString swr = window->label(QLatin1StringView(name))->text();
        QVERIFY2(swr == u"-" || numtext::textToNumber(swr) >= 1, qPrintable(swr));
    }
    const QString swrField = window->field("SWREdit")->text();
    // The SWR field may also be empty, which is what it holds when the load SWR cannot be
    // computed.
    QVERIFY2(swrField.isEmpty() || numtext::textToNumber(swrField) >= 1, qPrintable(swrField));
}

} // namespace

class TestTransmissionLine : public WindowTest {
    Q_OBJECT
private slots:

    // ---- arithmetic ----

    void electricalLength_data()
    {
        QTest::addColumn<double>("feet");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("velocityFactor");
        QTest::addColumn<double>("wavelengths");
        // 39 ft is 12 m with 12/39 m per foot; at 300 MHz a wavelength is 1 m times the VF.
        QTest::newRow("12 m at 300 MHz") << 39.0 << 300.0 << 1.0 << 12.0;
        // 3.25 ft is 1 m. At 300 MHz with VF 0.5 a wavelength is 0.5 m, which gives 2 wavelengths.
        QTest::newRow("slow line") << 3.25 << 300.0 << 0.5 << 2.0;
        // 39/48 ft is 0.25 m, and 75 MHz has a 4 m wavelength, so the line is 1/16 of a wave.
        QTest::newRow("quarter wave") << 39.0 / 48 << 75.0 << 1.0 << 0.0625;
        QTest::newRow("negative length") << -39.0 << 300.0 << 1.0 << -12.0;
        // A zero or negative frequency yields 0 wavelengths, rather than a negative or infinite
        // count.
        QTest::newRow("no frequency") << 100.0 << 0.0 << 0.66 << 0.0;
        QTest::newRow("negative frequency") << 100.0 << -7.0 << 0.66 << 0.0;
    }
    void electricalLength()
    {
        QFETCH(double, feet);
        QFETCH(double, mhz);
        QFETCH(double, velocityFactor);
        QFETCH(double, wavelengths);
        QVERIFY_NEAR(lineWavelengths(feet, mhz, velocityFactor), wavelengths, 1e-12);
    }

    void velocityFactorBounds_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("used");
        // Typed values are clamped into the range 0.1 to 1, so an empty field, which reads as 0,
        // uses 0.1.
        QTest::newRow("empty or 0") << 0.0 << 0.1;
        QTest::newRow("negative") << -0.7 << 0.1;
        QTest::newRow("below 0.1") << 0.05 << 0.1;
        QTest::newRow("in range") << 0.66 << 0.66;
        QTest::newRow("1") << 1.0 << 1.0;
        QTest::newRow("above 1") << 1.5 << 1.0;
    }
    void velocityFactorBounds()
    {
        QFETCH(double, typed);
        QFETCH(double, used);
        QCOMPARE(clampVelocityFactor(typed), used);
    }

    // The bar shows the position within the current half wave, 200 × fmod(wavelengths, 0.5),
    // except that whole multiples of a half wave fill it. So 0.25 gives 50, 0.5 gives 100, and
    // 0.501 gives 0.2, truncated to 0.
    void halfWaveBar_data()
    {
        QTest::addColumn<double>("wavelengths");
        QTest::addColumn<int>("value");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("1/4") << 0.25 << 50;
        QTest::newRow("1/2 fills") << 0.5 << 100;
        QTest::newRow("3/4") << 0.75 << 50;
        QTest::newRow("1 fills") << 1.0 << 100;
        QTest::newRow("3/2 fills") << 1.5 << 100;
        QTest::newRow("just over 1/2") << 0.501 << 0;
        // 1e300 is an exact multiple of 0.5 in doubles, so it fills the bar. Negative, infinite
        // and NaN lengths give 0.
        QTest::newRow("huge") << 1e300 << 100;
        QTest::newRow("negative is empty") << -0.3 << 0;
        QTest::newRow("hugely negative") << -1e300 << 0;
        QTest::newRow("infinite") << HUGE_VAL << 0;
        QTest::newRow("not a number") << std::nan("") << 0;
    }
    void halfWaveBar()
    {
        QFETCH(double, wavelengths);
        QFETCH(int, value);
        QCOMPARE(::halfWaveBar(wavelengths), value);
    }

    void lossBudget_data()
    {
        QTest::addColumn<double>("matchedDb");
        QTest::addColumn<double>("swr");
        QTest::addColumn<double>("watts");
        QTest::addColumn<double>("cableWatts");
        QTest::addColumn<double>("swrWatts");
        QTest::addColumn<bool>("swrLossShown");
        // 3 dB is a power ratio of 1.995: half the power, a little less, is lost in the cable.
        QTest::newRow("3 dB, matched") << 3.0 << 1.0 << 100.0 << 49.881277 << 0.0 << false;
        // An SWR below 1 counts as matched: no SWR loss is shown and no watts are lost to it.
        QTest::newRow("3 dB, SWR below 1") << 3.0 << 0.4 << 100.0 << 49.881277 << 0.0 << false;
        // With no input power every watt figure is 0, yet the SWR loss in dB is still shown.
        QTest::newRow("no input power") << 2.0 << 3.0 << 0.0 << 0.0 << 0.0 << true;
        // A loss-free line loses no power at any SWR; its SWR loss is still present, at 0 dB.
        QTest::newRow("no loss") << 0.0 << 3.0 << 100.0 << 0.0 << 0.0 << true;
        // The SWR watts follow the loss cut to thousandths of a dB, the figure the window shows.
        // 79.432823 W is what 1 dB leaves of 100 W, and 20.567177 W is the cable's share.
        const double cutMismatchDb = std::floor(mismatchLossDb(1, 3) * 1000) / 1000;
        QTest::newRow("1 dB, SWR 3") << 1.0 << 3.0 << 100.0 << 20.567177
                                     << (1 - std::pow(10.0, -cutMismatchDb / 10)) * 79.432823 << true;
    }
    void lossBudget()
    {
        QFETCH(double, matchedDb);
        QFETCH(double, swr);
        QFETCH(double, watts);
        QFETCH(double, cableWatts);
        QFETCH(double, swrWatts);
        QFETCH(bool, swrLossShown);
        const std::optional<LossBudget> budget = ::lossBudget(matchedDb, swr, watts);
        QVERIFY(budget);
        QCOMPARE(budget->swrLossDb.has_value(), swrLossShown);
        QVERIFY_NEAR(budget->cableLossWatts, cableWatts, 1e-5);
        QVERIFY_NEAR(budget->swrLossWatts, swrWatts, 1e-5);
        // Power out is the remainder of the two losses, so its tolerance is the sum of theirs.
        QVERIFY_NEAR(budget->powerOutWatts, watts - cableWatts - swrWatts, 2e-5);
        // The total is the matched loss plus the cut SWR loss, or the matched loss alone when no
        // SWR loss is shown.
        QVERIFY_NEAR(budget->totalLossDb, matchedDb + budget->swrLossDb.value_or(0), 1e-12);
        // What reaches the load is the input less the total loss.
        QVERIFY_NEAR(budget->powerOutWatts, watts * std::pow(10.0, -budget->totalLossDb / 10), 1e-9);
    }

    void noLossBudget_data()
    {
        QTest::addColumn<double>("matchedDb");
        QTest::addColumn<double>("swr");
        // These rows stand for what the window passes: a negative matched loss from a negative
        // length, NaN from a negative frequency, and infinity from an overflowing length.
        QTest::newRow("negative length") << -0.18 << 1.5;
        QTest::newRow("negative frequency") << std::nan("") << 1.5;
        QTest::newRow("overflow") << HUGE_VAL << 1.5;
        // The SWR loss is infinite: neither the total nor the power out is the matched line's.
        QTest::newRow("SWR so high the load reflects everything") << 1.0 << 1e300;
    }
    void noLossBudget()
    {
        QFETCH(double, matchedDb);
        QFETCH(double, swr);
        QVERIFY(!::lossBudget(matchedDb, swr, 100));
    }

    void transformMatchesTextbook_data()
    {
        QTest::addColumn<double>("z0");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("lossDb");
        QTest::addColumn<double>("wavelengths");
        QTest::addColumn<bool>("atLoad");
        // A loss-free quarter wave on 50 Ω turns a 100 Ω load into a 25 Ω input.
        QTest::newRow("loss-free quarter wave") << 50.0 << 100.0 << 0.0 << 0.0 << 0.25 << true;
        // 0.8067 wavelengths is the open state's 100 ft at 7 MHz and VF 0.89, using the 12/39 m
        // foot: 30.77 m over a 38.14 m wavelength.
        QTest::newRow("dipole on 9913, open state") << 50.0 << 73.0 << 0.0 << 0.3234 << 0.8067 << true;
        QTest::newRow("capacitive load") << 50.0 << 25.0 << -40.0 << 1.5 << 0.13 << true;
        QTest::newRow("inductive input") << 50.0 << 30.0 << 20.0 << 1.0 << 0.37 << false;
        QTest::newRow("long 75 ohm line") << 75.0 << 200.0 << 150.0 << 3.0 << 12.3 << true;
        // A 300 Ω input on a 300 Ω line is matched: the line transforms nothing, so the load is
        // also 300 + j0.
        QTest::newRow("matched input") << 300.0 << 300.0 << 0.0 << 2.0 << 1.7 << false;
    }
    void transformMatchesTextbook()
    {
        QFETCH(double, z0);
        QFETCH(double, r);
        QFETCH(double, x);
        QFETCH(double, lossDb);
        QFETCH(double, wavelengths);
        QFETCH(bool, atLoad);
        // The fixed 7 MHz keeps frequency from gating the result. Length is passed as radians, 2π
        // × wavelengths, the same βl the textbook model uses.
        const LineEnds ends = transformLine({.z0 = z0, .resistance = r, .reactance = x, .mhz = 7,
                                             .matchedLossDb = lossDb, .radians = 2 * std::numbers::pi * wavelengths,
                                             .enteredAtLoad = atLoad});
        const Complex entered(r, x);
        const Complex gl = gammaLength(lossDb, wavelengths);
        const Complex load = atLoad ? entered : loadFromInput(z0, entered, gl);
        const Complex input = atLoad ? inputFromLoad(z0, entered, gl) : entered;
        // The tolerance scales with Z0: 5e-5 Ω on 50 Ω, 3e-4 Ω on 300 Ω.
        const double tolerance = 1e-6 * z0;
        // std::optional::value throws when a value is absent, so these checks also require every
        // value at both ends to be present.
        QVERIFY_NEAR(ends.load.resistanceOhms.value(), load.real(), tolerance);
        QVERIFY_NEAR(ends.load.reactanceOhms.value(), load.imag(), tolerance);
        QVERIFY_NEAR(ends.load.impedanceOhms.value(), std::abs(load), tolerance);
        QVERIFY_NEAR(ends.load.swr.value(), swrOn(z0, load), 1e-6);
        QVERIFY_NEAR(ends.input.resistanceOhms.value(), input.real(), tolerance);
        QVERIFY_NEAR(ends.input.reactanceOhms.value(), input.imag(), tolerance);
        QVERIFY_NEAR(ends.input.impedanceOhms.value(), std::abs(input), tolerance);
        QVERIFY_NEAR(ends.input.swr.value(), swrOn(z0, input), 1e-6);
    }

    // Values that cannot be shown: "rxzs" lists what each end shows.
    void transformPlaceholders_data()
    {
        QTest::addColumn<double>("z0");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("radians");
        QTest::addColumn<bool>("atLoad");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("load");
        // Without a positive Z0, neither end has any value.
        QTest::newRow("Z0 of 0") << 0.0 << 73.0 << 7.0 << 1.0 << true << "----" << "----";
        QTest::newRow("negative Z0") << -50.0 << 73.0 << 7.0 << 1.0 << true << "----" << "----";
        // A negative frequency is paired below with a NaN matched loss, and both ends are blanked.
        QTest::newRow("negative frequency") << 50.0 << 73.0 << -7.0 << 0.0 << true << "----" << "----";
        // Entered at the input, a short has |Γ| = 1 there, so the input SWR is hidden, and no load
        // gives that input through a lossy line.
        QTest::newRow("short at the input: impossible load") << 50.0 << 0.0 << 7.0 << 1.0 << false << "rxz-" << "----";
        // A shorted load has an infinite SWR, which is hidden. The line loss brings the input
        // reflection below 1, so the input shows every value.
        QTest::newRow("shorted load") << 50.0 << 0.0 << 7.0 << 1.0 << true << "rxzs" << "rxz-";
        // A negative load resistance keeps its R, X and Z on the load side but has no SWR, and no
        // input is computed from it.
        QTest::newRow("negative load resistance") << 50.0 << -10.0 << 7.0 << 1.0 << true << "----" << "rxz-";
        QTest::newRow("length not finite") << 50.0 << 73.0 << 7.0 << HUGE_VAL << true << "----" << "rxz-";
        QTest::newRow("no frequency, still shown") << 50.0 << 73.0 << 0.0 << 0.0 << true << "rxzs" << "rxzs";
    }
    void transformPlaceholders()
    {
        QFETCH(double, z0);
        QFETCH(double, r);
        QFETCH(double, mhz);
        QFETCH(double, radians);
        QFETCH(bool, atLoad);
        QFETCH(QString, input);
        QFETCH(QString, load);
        const LineEnds ends = transformLine({.z0 = z0, .resistance = r, .reactance = 0, .mhz = mhz,
                                             .matchedLossDb = mhz < 0 ? std::nan("") : 0.5, .radians = radians,
                                             .enteredAtLoad = atLoad});
        QCOMPARE(shownValues(ends.input), input);
        QCOMPARE(shownValues(ends.load), load);
    }

    // ---- the window ----

    // The open state: cable row 2 (50 ohms, VF 0.89), 7 MHz, 100 ft, 73 + j0 ohms at the load,
    // 100 W, every result against the textbook line.
    void openState()
    {
        const TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Transmission Line Calculator"));
        QCOMPARE(window->popup("CablePopup")->currentIndex(), 2);
        QCOMPARE(window->field("ImpedanceText")->text(), QStringLiteral("50"));
        QCOMPARE(window->field("EditVF")->text(), QStringLiteral("0.89"));
        QCOMPARE(window->field("EditFreq")->text(), QStringLiteral("7"));
        QCOMPARE(window->popup("BandPopup")->currentText(), QStringLiteral("160m"));
        QCOMPARE(window->field("LengthEdit")->text(), QStringLiteral("100"));
        QCOMPARE(window->popup("LengthPopup")->currentText(), QStringLiteral("ft"));
        QCOMPARE(window->field("EditResistance")->text(), QStringLiteral("73"));
        QCOMPARE(window->field("EditImpedance")->text(), QStringLiteral("0"));
        QCOMPARE(window->field("EditWatts")->text(), QStringLiteral("100"));
        QVERIFY(window->button("RadioButtonLoad")->isChecked());
        QVERIFY(!window->button("RadioButtonInput")->isChecked());
        QCOMPARE(window->label("StaticLoadText")->text(), QStringLiteral("Load Resistance:"));

        const double z0 = 50, watts = 100;
        // For 100 ft the attenuation equals the per-100-ft matched loss, so the same lossDb checks
        // both the "Matched Loss" and the "Attenuation" lines.
        const double lossDb = CalcCoaxLoss(7, 2, 100);
        // At 7 MHz a wavelength is 300/7 m times VF 0.89, about 38.14 m. 100 ft is 30.77 m, so the
        // line is about 0.807 wavelengths.
        const double wavelengths = 100 * kFeetToMetres / (300.0 / 7 * 0.89);
        const Complex load(73, 0);
        const Complex input = inputFromLoad(z0, load, gammaLength(lossDb, wavelengths));

        QVERIFY_NEAR(labelNumber(window, "StaticMatchedLoss", QStringLiteral("Matched Loss: ")), lossDb, 5e-4);
        QVERIFY(window->label("StaticMatchedLoss")->text().endsWith(u" dB/100 ft"));
        QVERIFY_NEAR(labelNumber(window, "AttenuationText", QStringLiteral("Attenuation: ")), lossDb, 5e-4);

        const QString electrical = window->label("StaticElectricalLength")->text();
        QVERIFY_NEAR(numberAfter(electrical, QString()), wavelengths, 5e-5);
        // 13 is the length of "wavelengths" plus its two spaces, so the degree figure is read from
        // that point on.
        const qsizetype degreesAt = electrical.indexOf(u"wavelengths  ") + 13;
        QVERIFY_NEAR(numberAfter(electrical.mid(degreesAt), QString()), 360 * wavelengths, 5e-3);
        QVERIFY(electrical.endsWith(u" \u00BA"));
        // At 0.8067 wavelengths the bar shows 200 × 0.3067, truncated to 61.
        QCOMPARE(window->findChild<QProgressBar*>("ProgressElectricalLength")->value(),
                 int(200 * std::fmod(wavelengths, 0.5)));

        // Values entered at the load are echoed in the load column to three decimals.
        QCOMPARE(window->label("StaticRLoad")->text(), QStringLiteral("73.000 ohms"));
        QCOMPARE(window->label("StaticXLoad")->text(), QStringLiteral("0.000 ohms"));
        QCOMPARE(window->label("StaticZLoad")->text(), QStringLiteral("73.000 ohms"));
        QVERIFY_NEAR(labelNumber(window, "StaticRInput"), input.real(), 6e-4);
        QVERIFY_NEAR(labelNumber(window, "StaticXInput"), input.imag(), 6e-4);
        QVERIFY_NEAR(labelNumber(window, "StaticZInput"), std::abs(input), 6e-4);
        QVERIFY(window->label("StaticXInput")->text().endsWith(u" ohms"));
        const double swrAtLoad = swrOn(z0, load);
        QVERIFY_NEAR(labelNumber(window, "StaticSWRLoad"), swrAtLoad, 5e-3);
        QVERIFY_NEAR(labelNumber(window, "StaticSWRInput"), swrOn(z0, input), 5e-3);
        // The SWR field is filled with the load SWR text exactly as the label shows it.
        QCOMPARE(window->field("SWREdit")->text(), window->label("StaticSWRLoad")->text());

        const double extraDb = mismatchLossDb(lossDb, swrAtLoad);
        // The open state's SWR of 1.46 puts the extra loss above 0.01 dB, so the SWR loss line is
        // checked at a non-trivial value.
        QVERIFY(extraDb > 0.01);
        // The 3e-3 tolerance allows for the cut to thousandths of a dB in the shown SWR loss.
        QVERIFY_NEAR(labelNumber(window, "Attenuation2Text", kSwrLine), extraDb, 3e-3);
        QVERIFY_NEAR(labelNumber(window, "StaticTotalLoss", QStringLiteral("Total Loss: ")), lossDb + extraDb, 3e-3);
        // The power line follows the SWR loss as shown, cut to thousandths of a dB.
        const double shownExtraDb = labelNumber(window, "Attenuation2Text", kSwrLine);
        // The cable watts come from the matched loss alone. The SWR watts are whatever lies
        // between the cable watts and the power out.
        const double cableWatts = watts * (1 - std::pow(10.0, -lossDb / 10));
        const double outWatts = watts * std::pow(10.0, -(lossDb + shownExtraDb) / 10);
        QVERIFY_NEAR(powerFigure(window, QStringLiteral("Cable Loss")), cableWatts, 6e-3);
        QVERIFY_NEAR(powerFigure(window, QStringLiteral("SWR Loss")), watts - cableWatts - outWatts, 6e-3);
        QVERIFY_NEAR(powerFigure(window, QStringLiteral("Power Out")), outWatts, 6e-3);
        QVERIFY(window->label("StaticPower")->text().endsWith(u"W"));
    }

    // Entered at the input, the load column is the textbook inverse of the line.
    void inputEntered()
    {
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        // Clicking the input radio makes the entered 73 + j0 the input impedance and relabels the
        // entry as "Input Resistance:".
        window->button("RadioButtonInput")->click();
        QVERIFY(!window->button("RadioButtonLoad")->isChecked());
        QCOMPARE(window->label("StaticLoadText")->text(), QStringLiteral("Input Resistance:"));
        QCOMPARE(window->label("StaticRInput")->text(), QStringLiteral("73.000 ohms"));
        const double lossDb = CalcCoaxLoss(7, 2, 100);
        const double wavelengths = 100 * kFeetToMetres / (300.0 / 7 * 0.89);
        const Complex load = loadFromInput(50, Complex(73, 0), gammaLength(lossDb, wavelengths));
        QVERIFY_NEAR(labelNumber(window, "StaticRLoad"), load.real(), 6e-4);
        QVERIFY_NEAR(labelNumber(window, "StaticXLoad"), load.imag(), 6e-4);
        // The SWR field now shows the SWR of the computed load, not of the entered input.
        QVERIFY_NEAR(numtext::textToNumber(window->field("SWREdit")->text()), swrOn(50, load), 5e-3);

        // Switching back puts the entered 73 Ω at the load again.
        window->button("RadioButtonLoad")->click();
        QVERIFY(!window->button("RadioButtonInput")->isChecked());
        QCOMPARE(window->label("StaticLoadText")->text(), QStringLiteral("Load Resistance:"));
        QCOMPARE(window->label("StaticRLoad")->text(), QStringLiteral("73.000 ohms"));
    }

    void lengthUnits()
    {
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        const QString atHundredFeet = window->label("AttenuationText")->text();
        // Row 1 reads the same "100" as a length whose loss equals that of 328.084 ft, that is 100
        // / 0.3048, so this loss converts with 0.3048 m per foot.
        window->popup("LengthPopup")->setCurrentIndex(1);
        QCOMPARE(window->field("LengthEdit")->text(), QStringLiteral("100"));
        QVERIFY_NEAR(labelNumber(window, "AttenuationText", QStringLiteral("Attenuation: ")),
                     CalcCoaxLoss(7, 2, 328.0839895013123), 5e-4);
        // 30.48 in that unit is 100 ft, so the attenuation text returns to the open one.
        window->field("LengthEdit")->setText(QStringLiteral("30.48"));
        QCOMPARE(window->label("AttenuationText")->text(), atHundredFeet);
        window->field("LengthEdit")->setText(QStringLiteral("100"));
        window->popup("LengthPopup")->setCurrentIndex(0);
        QCOMPARE(window->label("AttenuationText")->text(), atHundredFeet);
    }

    void bandPresets_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("freq");
        QTest::newRow("40m") << 2 << "7.2";
        QTest::newRow("2m") << 7 << "146";
        QTest::newRow("440 MHz") << 8 << "440";
        QTest::newRow("1296 MHz") << 9 << "1296";
    }
    void bandPresets()
    {
        QFETCH(int, row);
        QFETCH(QString, freq);
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        // Choosing a band fills the frequency text, and the matched loss is recomputed for that
        // frequency.
        window->popup("BandPopup")->setCurrentIndex(row);
        QCOMPARE(window->field("EditFreq")->text(), freq);
        QVERIFY_NEAR(labelNumber(window, "StaticMatchedLoss", QStringLiteral("Matched Loss: ")),
                     CalcCoaxLoss(freq.toDouble(), 2, 100), 5e-4);
        // A typed frequency leaves the band pop-up where it was.
        window->field("EditFreq")->setText(QStringLiteral("5"));
        QCOMPARE(window->popup("BandPopup")->currentIndex(), row);
    }

    void noBandNoFrequency_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("-1") << -1;
        QTest::newRow("10") << 10;
    }
    void noBandNoFrequency()
    {
        QFETCH(int, row);
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        window->field("EditFreq")->setText(QStringLiteral("12.5"));
        // Calling BandSetFreq directly with a row outside 0 to 9 leaves the typed frequency
        // untouched.
        window->BandSetFreq(row);
        QCOMPARE(window->field("EditFreq")->text(), QStringLiteral("12.5"));
    }

    void arrowSteps_data()
    {
        QTest::addColumn<QString>("arrows");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        // The steps seen here are 1 for Z0, frequency, length, resistance, reactance and watts;
        // 0.01 for VF; and 0.1 for SWR. Results below 0 become 0, except for reactance, and VF
        // also stops at 1.
        QTest::newRow("Z0 up") << "LittleArrows1" << "ImpedanceText" << "50" << true << "51";
        QTest::newRow("Z0 down stops at 0") << "LittleArrows1" << "ImpedanceText" << "0.5" << false << "0";
        QTest::newRow("VF up from empty") << "LittleArrows2" << "EditVF" << "" << true << "0.01";
        QTest::newRow("VF up stops at 1") << "LittleArrows2" << "EditVF" << "0.995" << true << "1";
        QTest::newRow("VF up at 1") << "LittleArrows2" << "EditVF" << "1" << true << "1";
        QTest::newRow("VF down stops at 0") << "LittleArrows2" << "EditVF" << "0.005" << false << "0";
        QTest::newRow("freq up") << "LittleArrows3" << "EditFreq" << "7" << true << "8";
        // Text that is not a number steps down to 0.
        QTest::newRow("freq down from text") << "LittleArrows3" << "EditFreq" << "abc" << false << "0";
        QTest::newRow("length down to 0") << "LittleArrows4" << "LengthEdit" << "0.5" << false << "0";
        QTest::newRow("length down at 0") << "LittleArrows4" << "LengthEdit" << "0" << false << "0";
        QTest::newRow("resistance down at 0") << "LittleArrows5" << "EditResistance" << "0" << false << "0";
        QTest::newRow("reactance goes negative") << "LittleArrows6" << "EditImpedance" << "0" << false << "-1";
        QTest::newRow("watts down") << "LittleArrows7" << "EditWatts" << "100" << false << "99";
        QTest::newRow("SWR up") << "LittleArrows8" << "SWREdit" << "1.5" << true << "1.6";
        // -5 + 0.1 is still negative, so the SWR is raised to 0.
        QTest::newRow("SWR up from negative") << "LittleArrows8" << "SWREdit" << "-5" << true << "0";
        QTest::newRow("SWR down stops at 0") << "LittleArrows8" << "SWREdit" << "0.05" << false << "0";
    }
    void arrowSteps()
    {
        QFETCH(QString, arrows);
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(bool, up);
        QFETCH(QString, after);
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        window->field(field)->setText(before);
        // qPrintable's pointer lives until the end of this full expression, which is long enough
        // for clickArrow's lookup.
        clickArrow(window, qPrintable(arrows), up);
        QCOMPARE(window->field(field)->text(), after);
    }

    // An arrow step recomputes through the field's own handler.
    void arrowStepRecomputes()
    {
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        // LittleArrows4 steps the length to 101 ft, and the attenuation follows through the length
        // field's handler.
        clickArrow(window, "LittleArrows4", true);
        QVERIFY_NEAR(labelNumber(window, "AttenuationText", QStringLiteral("Attenuation: ")), CalcCoaxLoss(7, 2, 101),
                     5e-4);
        // LittleArrows8 steps the SWR field. The SWR loss then follows the stepped value together
        // with the new length's matched loss.
        clickArrow(window, "LittleArrows8", true);
        const double swr = numtext::textToNumber(window->field("SWREdit")->text());
        QVERIFY_NEAR(labelNumber(window, "Attenuation2Text", kSwrLine),
                     mismatchLossDb(CalcCoaxLoss(7, 2, 101), swr), 1e-3);
    }

    void arrowsNeverTakeFocus()
    {
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        // The window must be active for keyboard focus to land in it, so the test waits for
        // activation before setting focus.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QLineEdit* freq = window->field("EditFreq");
        freq->setFocus();
        // All eight pairs get real mouse clicks. With NoFocus on every button, the clicks leave
        // focus in the frequency field.
        for (int i = 1; i <= 8; ++i) {
            auto* pair = window->findChild<UpDownArrows*>(QStringLiteral("LittleArrows%1").arg(i));
            QVERIFY(pair);
            QTest::mouseClick(pair->upButton(), Qt::LeftButton);
            QTest::mouseClick(pair->downButton(), Qt::LeftButton);
            QCOMPARE(pair->upButton()->focusPolicy(), Qt::NoFocus);
            QCOMPARE(pair->downButton()->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(QApplication::focusWidget(), freq);
    }

    // A typed SWR changes only the SWR-dependent lines; the next full recompute replaces it.
    void typedSwr()
    {
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        const QString table = window->label("StaticRInput")->text();
        const QString computedSwr = window->field("SWREdit")->text();
        // A typed SWR of 3 drives the SWR loss together with the current matched loss.
        window->field("SWREdit")->setText(QStringLiteral("3"));
        const double lossDb = CalcCoaxLoss(7, 2, 100);
        QVERIFY_NEAR(labelNumber(window, "Attenuation2Text", kSwrLine),
                     mismatchLossDb(lossDb, 3), 1e-3);
        // The impedance table and the load SWR label keep their computed values.
        QCOMPARE(window->label("StaticRInput")->text(), table);
        QCOMPARE(window->label("StaticSWRLoad")->text(), computedSwr);

        window->field("SWREdit")->setText(QStringLiteral("1"));
        // An SWR of 1 gives "Not calc", and the total falls back to the matched loss.
        QCOMPARE(window->label("Attenuation2Text")->text(), kSwrLine + QStringLiteral("Not calc"));
        QVERIFY_NEAR(labelNumber(window, "StaticTotalLoss", QStringLiteral("Total Loss: ")), lossDb, 5e-4);

        // The watts change triggers a full recompute, which rewrites the SWR field with the
        // computed text.
        window->field("EditWatts")->setText(QStringLiteral("50"));
        QCOMPARE(window->field("SWREdit")->text(), computedSwr);
    }

    // A load equal to the cable's impedance: SWR 1 at both ends, no SWR loss.
    void matchedLoad()
    {
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        window->field("EditResistance")->setText(QStringLiteral("50"));
        QCOMPARE(window->label("StaticSWRLoad")->text(), QStringLiteral("1.00"));
        QCOMPARE(window->label("StaticSWRInput")->text(), QStringLiteral("1.00"));
        // A load equal to Z0 reads the same at the input even on a lossy line, because tanh drops
        // out of the transform when ZL = Z0.
        QCOMPARE(window->label("StaticRInput")->text(), QStringLiteral("50.000 ohms"));
        QCOMPARE(window->label("Attenuation2Text")->text(), kSwrLine + QStringLiteral("Not calc"));
        // The numbers are compared exactly: with no SWR loss, the total is the attenuation.
        QCOMPARE(labelNumber(window, "StaticTotalLoss", QStringLiteral("Total Loss: ")),
                 labelNumber(window, "AttenuationText", QStringLiteral("Attenuation: ")));
    }

    // No frequency: no loss, no electrical length; both columns show the entered impedance.
    void noFrequency()
    {
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        window->field("EditFreq")->setText(QString());
        QCOMPARE(window->label("StaticMatchedLoss")->text(), QStringLiteral("Matched Loss: 0 dB/100 ft"));
        QCOMPARE(window->label("AttenuationText")->text(), QStringLiteral("Attenuation: 0 dB"));
        QCOMPARE(window->label("StaticElectricalLength")->text(), QString());
        QCOMPARE(window->findChild<QProgressBar*>("ProgressElectricalLength")->value(), 0);
        QCOMPARE(window->label("StaticRInput")->text(), window->label("StaticRLoad")->text());
        QCOMPARE(window->label("StaticSWRInput")->text(), window->label("StaticSWRLoad")->text());
        // With no loss, the full 100 W reaches the output.
        QCOMPARE(window->label("StaticPower")->text(),
                 QStringLiteral("Cable Loss: 0W   SWR Loss: 0W   Power Out: 100W"));
    }

    // A negative length has no loss to show: nothing claims more power out than in.
    void negativeLength()
    {
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        window->field("LengthEdit")->setText(QStringLiteral("-100"));
        QCOMPARE(window->label("AttenuationText")->text(), QStringLiteral("Attenuation: Not calculated"));
        // The matched loss per 100 ft is still positive; only the attenuation of the negative
        // length is refused.
        QVERIFY(labelNumber(window, "StaticMatchedLoss", QStringLiteral("Matched Loss: ")) > 0);
        QCOMPARE(window->label("Attenuation2Text")->text(), kSwrLine + QStringLiteral("Not calc"));
        QCOMPARE(window->label("StaticTotalLoss")->text(), QStringLiteral("Total Loss: Not calc"));
        QCOMPARE(window->label("StaticPower")->text(), QStringLiteral("Power Out: Not calculated"));
        // The electrical length is still shown, as a negative count with an empty bar.
        QVERIFY(labelNumber(window, "StaticElectricalLength") < 0);
        QCOMPARE(window->findChild<QProgressBar*>("ProgressElectricalLength")->value(), 0);
        // Typing an SWR keeps the lines unclaimed.
        window->field("SWREdit")->setText(QStringLiteral("2"));
        QCOMPARE(window->label("StaticPower")->text(), QStringLiteral("Power Out: Not calculated"));
        verifyShowsNoBadNumber(window);
    }

    void badInputShowsPlaceholders_data()
    {
        QTest::addColumn<QStringList>("edits");  // "field=text", in order
        QTest::addColumn<bool>("inputEntered");
        QTest::addColumn<QStringList>("placeholders");  // table labels that show "-"
        // All eight table labels, for rows where neither end can show anything.
        const QStringList all(std::begin(kTableLabels), std::end(kTableLabels));
        const QStringList loadColumn{"StaticRLoad", "StaticXLoad", "StaticZLoad", "StaticSWRLoad"};
        QTest::newRow("Z0 of 0") << QStringList{"ImpedanceText=0"} << false << all;
        QTest::newRow("negative Z0") << QStringList{"ImpedanceText=-50"} << false << all;
        QTest::newRow("negative frequency") << QStringList{"EditFreq=-7"} << false << all;
        QTest::newRow("short at the input: impossible load")
            << QStringList{"EditResistance=0"} << true << loadColumn + QStringList{"StaticSWRInput"};
        // A shorted load keeps every value except its own, infinite, SWR.
        QTest::newRow("shorted load") << QStringList{"EditResistance=0"} << false << QStringList{"StaticSWRLoad"};
        // 323 dB of loss: no load can show a 73 ohm input (its reflection would be infinite).
        QTest::newRow("input through a line of immense loss: impossible load")
            << QStringList{"LengthEdit=100000"} << true << loadColumn;
        // Rounding makes the reflection exactly 1 here, yet the load resistance comes out negative.
        QTest::newRow("huge reactance at the input: impossible load")
            << QStringList{"EditResistance=0", "EditImpedance=1e154", "LengthEdit=1e-300"} << true
            << loadColumn + QStringList{"StaticSWRInput"};
        // These rows expect no placeholders; they only must avoid NaN, infinity or an invalid SWR.
        QTest::newRow("huge frequency") << QStringList{"EditFreq=1e300"} << false << QStringList();
        QTest::newRow("huge length") << QStringList{"LengthEdit=1e300"} << false << QStringList();
        QTest::newRow("huge length and frequency")
            << QStringList{"LengthEdit=1e308", "EditFreq=1e306", "EditVF=0.1"} << false << QStringList();
        QTest::newRow("huge impedance") << QStringList{"EditResistance=1e200", "EditImpedance=-1e200"} << true
                                        << QStringList{"StaticZInput"};
        // Input power near the largest double, together with a negative length.
        QTest::newRow("huge input power") << QStringList{"EditWatts=1.7e308", "LengthEdit=-5"} << false
                                          << QStringList();
    }
    void badInputShowsPlaceholders()
    {
        QFETCH(QStringList, edits);
        QFETCH(bool, inputEntered);
        QFETCH(QStringList, placeholders);
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        // The radio is clicked before the edits, so the edits are read as input values.
        if (inputEntered)
            window->button("RadioButtonInput")->click();
        for (const QString& edit : edits)
            window->field(edit.section(u'=', 0, 0))->setText(edit.section(u'=', 1));
        verifyShowsNoBadNumber(window);
        for (const QString& name : placeholders)
            QVERIFY2(window->label(name)->text() == u"-",
                     qPrintable(name + QStringLiteral(": ") + window->label(name)->text()));
        // Whenever the load SWR is a placeholder, the SWR field is empty and the SWR loss line
        // shows "Not calc".
        if (placeholders.contains(u"StaticSWRLoad")) {
            QCOMPARE(window->field("SWREdit")->text(), QString());
            QCOMPARE(window->label("Attenuation2Text")->text(), kSwrLine + QStringLiteral("Not calc"));
        }
    }

    void negativeFrequencyLossLines()
    {
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        window->field("EditFreq")->setText(QStringLiteral("-7"));
        // A negative frequency refuses the matched loss itself, not only the attenuation, and it
        // blanks the electrical length.
        QCOMPARE(window->label("StaticMatchedLoss")->text(), QStringLiteral("Matched Loss: Not calculated"));
        QCOMPARE(window->label("AttenuationText")->text(), QStringLiteral("Attenuation: Not calculated"));
        QCOMPARE(window->label("StaticTotalLoss")->text(), QStringLiteral("Total Loss: Not calc"));
        QCOMPARE(window->label("StaticElectricalLength")->text(), QString());
    }

    // Every cable fills Z0 and VF from the table, replacing typed values, and sets the loss.
    void cableChoice_data()
    {
        QTest::addColumn<int>("row");
        // Rows run from 0 to kLastCableIndex inclusive, each named after its cable.
        for (int row = 0; row <= kLastCableIndex; ++row)
            QTest::newRow(qPrintable(GetCoaxName(row))) << row;
    }
    void cableChoice()
    {
        QFETCH(int, row);
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        // Z0 and VF are typed first, to show that the cable choice overwrites them.
        window->field("ImpedanceText")->setText(QStringLiteral("123"));
        window->field("EditVF")->setText(QStringLiteral("0.5"));
        // QComboBox signals only a real change, so the pop-up first moves to another row (row 2,
        // or row 0 when the target is 2) to make the next selection a change.
        window->popup("CablePopup")->setCurrentIndex(row == 2 ? 0 : 2);
        window->popup("CablePopup")->setCurrentIndex(row);
        QCOMPARE(window->popup("CablePopup")->currentText(), GetCoaxName(row));
        QCOMPARE(window->field("ImpedanceText")->text(), QString::number(GetCoaxOhms(row)));
        // VF is compared as a number, so the text format of the field does not matter.
        QCOMPARE(numtext::textToNumber(window->field("EditVF")->text()), GetCoaxVF(row));
        QVERIFY_NEAR(labelNumber(window, "AttenuationText", QStringLiteral("Attenuation: ")), CalcCoaxLoss(7, row, 100),
                     5e-4);
        verifyShowsNoBadNumber(window);
    }

    // Refilling the cable rows selects nothing and raises no change.
    void refillingCablesRaisesNoChange()
    {
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        window->popup("CablePopup")->setCurrentIndex(5);
        const QString attenuation = window->label("AttenuationText")->text();
        // Refilling lists 29 cables with no row selected, while the fields keep row 5's values.
        window->CablePopup_Open();
        QCOMPARE(window->popup("CablePopup")->count(), 29);
        QCOMPARE(window->popup("CablePopup")->currentIndex(), -1);
        QCOMPARE(window->field("ImpedanceText")->text(), QString::number(GetCoaxOhms(5)));
        // A later recompute leaves the attenuation at its row 5 value, so the refill changed none
        // of the window's figures.
        window->field("EditWatts")->setText(QStringLiteral("10"));
        QCOMPARE(window->label("AttenuationText")->text(), attenuation);
    }

    void oneWindowAtATime()
    {
        TransmisisonLineWindow* window = testapp::open<TransmisisonLineWindow>();
        window->field("EditWatts")->setText(QStringLiteral("5"));
        // Triggering the menu while the window is open brings back the same window with its edit
        // kept.
        Menu::instance().item(QStringLiteral("ToolsTransmissionLineCalc"))->trigger();
        QCOMPARE(testapp::open<TransmisisonLineWindow>(), window);
        QCOMPARE(window->field("EditWatts")->text(), QStringLiteral("5"));
        // PushButton1 closes the window. Deletion is deferred, so posted DeferredDelete events are
        // flushed before the registry is checked.
        window->button("PushButton1")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!WindowRegistry::instance().findOpen(QStringLiteral("TransmisisonLineWindow")));
        // A fresh open starts from the defaults, with 100 W.
        QCOMPARE(testapp::open<TransmisisonLineWindow>()->field("EditWatts")->text(), QStringLiteral("100"));
    }
};

QTEST_MAIN(TestTransmissionLine)
#include "tst_transmissionline.moc"
