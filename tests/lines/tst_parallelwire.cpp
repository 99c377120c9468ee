// The parallel-wire line calculator: gauge diameters, the line figures in gauge, mm and inches,
// and bad input, which clears the results.
#include "circuits/conductors/wiregauge.h"
#include "lines/ParallelWireCalcWindow.h"
#include "lines/parallelwire.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cmath>

namespace {

// The unit pop-up's rows.
constexpr int kGauge = 0, kMm = 1, kInches = 2;

// Opens the calculator, then sets the unit pop-up before the three fields. The callers read the
// labels straight afterwards, so they rely on each change recomputing at once, with the last
// setText leaving figures for all four inputs.
ParallelWireCalcWindow* enter(int unitRow, const QString& diameter, const QString& spacing, const QString& er)
{
    auto* window = testapp::open<ParallelWireCalcWindow>();
    window->popup("PopupMenuUnits")->setCurrentIndex(unitRow);
    window->field("TextFieldDia")->setText(diameter);
    window->field("TextFieldSpacing")->setText(spacing);
    window->field("TextFieldEr")->setText(er);
    return window;
}

// Collects the result labels in the order inductance, capacitance, impedance, delay, which matches
// the results column of the data rows.
QStringList resultTexts(const ParallelWireCalcWindow* window)
{
    QStringList texts;
    for (const char* name : {"LabelInductance", "LabelCapacitance", "LabelImpedance", "LabelDelay"})
        texts << window->label(QString::fromLatin1(name))->text();
    return texts;
}

} // namespace

class TestParallelWire : public WindowTest {
    Q_OBJECT
private slots:

    // Expected diameters follow 0.005 · 92^((36 − n)/39) inches: gauge 36 gives 0.005, and gauge
    // -3 gives 0.005 · 92^1 = 0.46. Fractional gauges are floored, so 16.7 acts as 16 and -0.5
    // acts as -1, which gives the exponent 37/39.
    void gaugeDiameter_data()
    {
        QTest::addColumn<double>("gauge");
        QTest::addColumn<double>("inches");
        QTest::newRow("16") << 16.0 << 0.050820704954026824;
        QTest::newRow("16.7 is gauge 16") << 16.7 << 0.050820704954026824;
        QTest::newRow("0") << 0.0 << 0.324860740242971;
        QTest::newRow("36") << 36.0 << 0.005;
        QTest::newRow("-3") << -3.0 << 0.46;
        QTest::newRow("-0.5 is gauge -1") << -0.5 << 0.005 * std::pow(92.0, 37.0 / 39);
    }

    void gaugeDiameter()
    {
        QFETCH(double, gauge);
        QFETCH(double, inches);
        // The 1e-12 inch tolerance checks the diameter formula itself, not the three-decimal text
        // the window shows.
        QVERIFY(qAbs(awgDiameterInches(gauge) - inches) < 1e-12);
    }

    // Closed forms from the textbook: Z0 -> (120 / sqrt(er)) ln(2s/d) for wide spacing,
    // Z0 = sqrt(L / C), and a delay of sqrt(er) / c.
    void agreesWithTextbook_data()
    {
        QTest::addColumn<double>("er");
        QTest::newRow("air") << 1.0;
        QTest::newRow("polyethylene") << 2.25;
    }

    void agreesWithTextbook()
    {
        QFETCH(double, er);
        // Diameter 1 and spacing 1000 give a spacing ratio of 1000. At that width the textbook
        // form, 120 ln 2000 ≈ 912.1 Ω for air, agrees to within 0.01 Ω.
        const std::optional<ParallelLine> line = parallelLine(1, 1000, er, PerLength::Metre);
        QVERIFY(line);
        QVERIFY(qAbs(line->impedanceOhms - 120 / std::sqrt(er) * std::log(2000.0)) < 0.01);
        // L in nH over C in pF carries a factor 1e-9 / 1e-12 = 1000 into ohms squared, hence the
        // 1000 inside the root.
        QVERIFY(qAbs(std::sqrt(1000 * line->inductanceNh / line->capacitancePf) - line->impedanceOhms) < 1e-9);
        const double delayPsPerMetre = std::sqrt(er) / 299792458.0 * 1e12;
        // The tolerance is a relative 0.1%. Air's exact 3335.6 ps/m lies within it of the 3333.0
        // ps/m the window shows in the mm rows.
        QVERIFY(qAbs(line->delayPs / delayPsPerMetre - 1) < 0.001);
    }

    void figures_data()
    {
        QTest::addColumn<int>("unitRow");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("er");
        QTest::addColumn<QString>("spacingUnit");
        QTest::addColumn<QString>("gaugeDiameter");
        QTest::addColumn<QStringList>("results");  // inductance, capacitance, impedance, delay
        // 120 ln(2 · 4 / 0.0508) ≈ 607.1 Ω: at a spacing ratio of about 79, the wide-spacing form
        // already gives the shown impedance.
        QTest::newRow("open: gauge 16, 4 inches apart, air")
            << kGauge << "16" << "4" << "1" << "inches" << "0.051 inches"
            << QStringList{"50.583 nH/in", "0.137 pF/in", "607.1 Ohms", "83.3 ps/in"};
        QTest::newRow("gauge 16.7 is gauge 16")
            << kGauge << "16.7" << "4" << "1" << "inches" << "0.051 inches"
            << QStringList{"50.583 nH/in", "0.137 pF/in", "607.1 Ohms", "83.3 ps/in"};
        // Gauge 0 is 0.325 inches thick. The smaller ratio, 4 / 0.325 ≈ 12.3, lowers the impedance
        // to 384.3 Ω.
        QTest::newRow("gauge 0") << kGauge << "0" << "4" << "1" << "inches" << "0.325 inches"
                                 << QStringList{"32.018 nH/in", "0.217 pF/in", "384.3 Ohms", "83.3 ps/in"};
        QTest::newRow("gauge 36") << kGauge << "36" << "4" << "1" << "inches" << "0.005 inches"
                                  << QStringList{"73.770 nH/in", "0.094 pF/in", "885.3 Ohms", "83.3 ps/in"};
        QTest::newRow("gauge -3") << kGauge << "-3" << "4" << "1" << "inches" << "0.460 inches"
                                  << QStringList{"28.524 nH/in", "0.243 pF/in", "342.3 Ohms", "83.3 ps/in"};
        // This is a spacing ratio of 5. 120 acosh 5 ≈ 275.1 Ω matches the shown figure, while the
        // wide-spacing 120 ln 10 ≈ 276.3 Ω does not.
        QTest::newRow("mm: 2 wide, 10 apart, air")
            << kMm << "2" << "10" << "1" << "mm" << ""
            << QStringList{"916.881 nH/m", "12.116 pF/m", "275.1 Ohms", "3333.0 ps/m"};
        // A ratio of 3 gives 120 acosh 3 ≈ 211.5 Ω in air. An er of 4 divides that by √4 to 105.8
        // Ω and doubles the delay to 6666.0 ps/m.
        QTest::newRow("mm in a dielectric of 4")
            << kMm << "0.5" << "1.5" << "4" << "mm" << ""
            << QStringList{"705.028 nH/m", "63.027 pF/m", "105.8 Ohms", "6666.0 ps/m"};
        // A ratio of 10 gives about 359.2 Ω in air, divided by √2.25 = 1.5 to reach 239.5 Ω. The
        // delay becomes 83.3 × 1.5 = 125.0 ps/in.
        QTest::newRow("inches: 0.1 wide, 1 apart, er 2.25")
            << kInches << "0.1" << "1" << "2.25" << "inches" << ""
            << QStringList{"29.929 nH/in", "0.522 pF/in", "239.5 Ohms", "125.0 ps/in"};
    }

    void figures()
    {
        QFETCH(int, unitRow);
        QFETCH(QString, diameter);
        QFETCH(QString, spacing);
        QFETCH(QString, er);
        QFETCH(QString, spacingUnit);
        QFETCH(QString, gaugeDiameter);
        QFETCH(QStringList, results);
        const ParallelWireCalcWindow* window = enter(unitRow, diameter, spacing, er);
        // Gauge rows and inch rows both show "inches", and the gauge diameter is given in inches.
        // Rows in mm show "mm" and an empty gauge diameter.
        QCOMPARE(window->label("LabelUnits")->text(), spacingUnit);
        QCOMPARE(window->label("LabelGaugeDia")->text(), gaugeDiameter);
        QCOMPARE(resultTexts(window), results);
    }

    // "#" is the gauge row. The open figures equal the row for gauge 16, 4 inches apart, in air.
    void openState()
    {
        const ParallelWireCalcWindow* window = testapp::open<ParallelWireCalcWindow>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Parallel Transmission Line Calc"));
        QCOMPARE(window->centralWidget()->size(), QSize(544, 264));
        QCOMPARE(window->popup("PopupMenuUnits")->currentText(), QStringLiteral("#"));
        QCOMPARE(window->field("TextFieldDia")->text(), QStringLiteral("16"));
        QCOMPARE(window->field("TextFieldSpacing")->text(), QStringLiteral("4"));
        QCOMPARE(window->field("TextFieldEr")->text(), QStringLiteral("1"));
        QCOMPARE(resultTexts(window), (QStringList{"50.583 nH/in", "0.137 pF/in", "607.1 Ohms", "83.3 ps/in"}));
    }

    // Bad input clears the four results rather than leaving the last ones standing.
    void badInputClearsResults_data()
    {
        QTest::addColumn<int>("unitRow");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("er");
        QTest::addColumn<QString>("spacingUnit");
        QTest::addColumn<QString>("gaugeDiameter");
        // A relative permittivity below 1 is refused, and so is an empty field.
        QTest::newRow("er below 1") << kGauge << "16" << "4" << "0.5" << "inches" << "0.051 inches";
        QTest::newRow("er empty") << kGauge << "16" << "4" << "" << "inches" << "0.051 inches";
        QTest::newRow("spacing 0") << kGauge << "16" << "0" << "1" << "inches" << "0.051 inches";
        QTest::newRow("spacing not a number") << kInches << "0.1" << "abc" << "1" << "inches" << "";
        QTest::newRow("mm diameter 0") << kMm << "0" << "10" << "1" << "mm" << "";
        QTest::newRow("inch diameter -1") << kInches << "-1" << "1" << "1" << "inches" << "";
        // The open texts 16 and 4, read as millimetres, make 16 mm wires 4 mm apart, so the wires
        // overlap. The next row shows that spacing equal to the diameter is refused as well, so
        // the spacing must exceed the diameter.
        QTest::newRow("mm with the open texts: wires overlap") << kMm << "16" << "4" << "1" << "mm" << "";
        QTest::newRow("spacing equal to the diameter") << kMm << "2" << "2" << "1" << "mm" << "";
        // Gauge 10000 makes 92^(-255.5) underflow to a zero diameter, shown as 0.000 inches. Gauge
        // -10000 overflows, and then the gauge diameter label itself shows "-".
        QTest::newRow("gauge so thin it has no diameter") << kGauge << "10000" << "4" << "1" << "inches"
                                                          << "0.000 inches";
        QTest::newRow("gauge so thick its diameter overflows") << kGauge << "-10000" << "4" << "1" << "inches"
                                                               << "-";
        // Spacing over diameter here is 1e600, beyond the range of a double.
        QTest::newRow("ratio overflows") << kMm << "1e-300" << "1e300" << "1" << "mm" << "";
    }

    void badInputClearsResults()
    {
        QFETCH(int, unitRow);
        QFETCH(QString, diameter);
        QFETCH(QString, spacing);
        QFETCH(QString, er);
        QFETCH(QString, spacingUnit);
        QFETCH(QString, gaugeDiameter);
        const ParallelWireCalcWindow* window = enter(unitRow, diameter, spacing, er);
        QCOMPARE(window->label("LabelUnits")->text(), spacingUnit);
        QCOMPARE(window->label("LabelGaugeDia")->text(), gaugeDiameter);
        QCOMPARE(resultTexts(window), (QStringList{"-", "-", "-", "-"}));
        // Beyond the four results, every visible text is scanned case-insensitively, so no "nan"
        // or "inf" appears anywhere in the window.
        const QString shown = testapp::visibleTexts(window).join(u'\n');
        QVERIFY2(!shown.contains(u"nan", Qt::CaseInsensitive) && !shown.contains(u"inf", Qt::CaseInsensitive),
                 qPrintable(shown));
    }

    // Another unit re-reads the same field texts in that unit.
    void unitChangeRereadsFields()
    {
        // The fields hold 2 and 10 in mm. After the switch to inches the same texts stay, the
        // ratio is still 5 so the impedance stays at 275.1 Ω, and the delay becomes the per-inch
        // air figure.
        ParallelWireCalcWindow* window = enter(kMm, "2", "10", "1");
        window->popup("PopupMenuUnits")->setCurrentIndex(kInches);
        QCOMPARE(window->field("TextFieldDia")->text(), QStringLiteral("2"));
        QCOMPARE(window->label("LabelUnits")->text(), QStringLiteral("inches"));
        QCOMPARE(resultTexts(window), (QStringList{"22.922 nH/in", "0.303 pF/in", "275.1 Ohms", "83.3 ps/in"}));
    }

    void opensFromToolsMenu()
    {
        // The Tools menu item opens the window, and the registry finds it by its class name.
        Menu::instance().item(QStringLiteral("ToolsParallelTransmissionLineCalc"))->trigger();
        QVERIFY(WindowRegistry::instance().findOpen(QStringLiteral("ParallelWireCalcWindow")));
    }
};

QTEST_MAIN(TestParallelWire)
#include "tst_parallelwire.moc"
