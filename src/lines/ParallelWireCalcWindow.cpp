/*
 * Runs a two-wire line calculator in which every handler calls DoCalc. DoCalc reads the unit
 * pop-up and the three fields, turns a gauge number into an inch diameter, and hands the line to
 * parallelLine. showResults then writes four result labels, or dashes when there is no line.
 * Nothing is kept in members, so each recompute reads everything from the controls and the
 * handlers may fire in any order.
 */
#include "lines/ParallelWireCalcWindow.h"

#include "arithmetic/numtext.h"
#include "circuits/conductors/wiregauge.h"
#include "lines/parallelwire.h"

#include <QComboBox>

#include <cmath>

namespace {

const WindowDesign kDesign{.title = "Parallel Transmission Line Calc", .width = 544, .height = 264};

// Rows of PopupMenuUnits.
enum UnitRow { GaugeRow = 0, MillimetreRow = 1, InchRow = 2 };

const ControlSpec kControls[] = {
    textField("TextFieldDia", {195, 14, 80, 22}, "16"),
    textField("TextFieldSpacing", {195, 48, 80, 22}, "4"),
    textField("TextFieldEr", {195, 82, 80, 22}, "1"),
    label("Label1", {20, 49, 61, 20}, "Spacing:"),
    label("Label2", {20, 15, 61, 20}, "Diameter:"),
    label("Label3", {20, 82, 69, 20}, "Relative Er:"),
    popupMenu("PopupMenuUnits", {287, 14, 80, 20}, "#\nmm\ninches").selected(GaugeRow),
    label("LabelUnits", {287, 49, 100, 20}, "Untitled"),
    label("LabelGaugeDia", {386, 14, 157, 20}, "Untitled"),
    label("Label4", {20, 128, 100, 20}, "Inductance:"),
    label("Label5", {20, 160, 100, 20}, "Capacitance:"),
    label("Label6", {20, 192, 100, 20}, "Impedance:"),
    label("Label7", {20, 224, 125, 20}, "Propagation Delay:"),
    label("LabelInductance", {195, 128, 100, 20}, "Untitled"),
    label("LabelCapacitance", {195, 160, 100, 20}, "Untitled"),
    label("LabelImpedance", {195, 192, 100, 20}, "Untitled"),
    label("LabelDelay", {195, 224, 100, 20}, "Untitled"),
};

// The results' placeholder when the inputs describe no line.
const QString kNoResult = QStringLiteral("-");

} // namespace

ParallelWireCalcWindow::ParallelWireCalcWindow() : CalcWindow("ParallelWireCalcWindow", kDesign)
{
    createControls(kControls);
    onTextChange("TextFieldDia", [this] { TextFieldDia_TextChange(); });
    onTextChange("TextFieldSpacing", [this] { TextFieldSpacing_TextChange(); });
    onTextChange("TextFieldEr", [this] { TextFieldEr_TextChange(); });
    onChange("PopupMenuUnits", [this](int) { PopupMenuUnits_Change(); });
}

void ParallelWireCalcWindow::Event_Open() { DoCalc(); }

void ParallelWireCalcWindow::TextFieldDia_TextChange() { DoCalc(); }
void ParallelWireCalcWindow::TextFieldSpacing_TextChange() { DoCalc(); }
void ParallelWireCalcWindow::TextFieldEr_TextChange() { DoCalc(); }
void ParallelWireCalcWindow::PopupMenuUnits_Change() { DoCalc(); }

void ParallelWireCalcWindow::DoCalc()
{
    const int unit = popup("PopupMenuUnits")->currentIndex();
    // Any other row, such as -1 when the combo box has no current item, blanks every result and
    // leaves the unit and gauge labels untouched.
    if (unit != GaugeRow && unit != MillimetreRow && unit != InchRow) {
        showResults(std::nullopt, PerLength::Inch);
        return;
    }
    // The gauge and inch rows read the spacing in inches and give figures per inch.
    write("LabelUnits", unit == MillimetreRow ? QStringLiteral("mm") : QStringLiteral("inches"));
    const double spacing = number("TextFieldSpacing");
    const double er = number("TextFieldEr");
    double diameter = number("TextFieldDia");
    // Stays empty outside gauge mode, which clears the gauge diameter label.
    QString gaugeText;
    // In gauge mode the diameter field holds a gauge number, which becomes a diameter in inches
    // before the line is solved. A non-finite conversion shows a dash beside it and is still
    // passed on to parallelLine.
    if (unit == GaugeRow) {
        diameter = awgDiameterInches(diameter);
        gaugeText = std::isfinite(diameter) ? numtext::formatMask(diameter, u"#.000") + QStringLiteral(" inches") : kNoResult;
    }
    write("LabelGaugeDia", gaugeText);
    // Millimetre input gives figures per metre; gauge and inch input give them per inch.
    const PerLength per = unit == MillimetreRow ? PerLength::Metre : PerLength::Inch;
    // parallelLine yields no value when the inputs describe no line, and showResults then writes
    // dashes.
    showResults(parallelLine(diameter, spacing, er, per), per);
}

void ParallelWireCalcWindow::showResults(const std::optional<ParallelLine>& line, PerLength unit)
{
    // The per-length suffix goes on inductance, capacitance and delay; impedance is written
    // without it.
    const QString per = unit == PerLength::Metre ? QStringLiteral("/m") : QStringLiteral("/in");

    // The per-length unit is not used on this path, because every label gets the same placeholder.
    if (!line) {
        for (const char* name : {"LabelInductance", "LabelCapacitance", "LabelImpedance", "LabelDelay"})
            write(name, kNoResult);
        return;
    }
    write("LabelInductance", numtext::formatMask(line->inductanceNh, u"#.000") + QStringLiteral(" nH") + per);
    write("LabelCapacitance", numtext::formatMask(line->capacitancePf, u"#.000") + QStringLiteral(" pF") + per);
    write("LabelImpedance", numtext::formatMask(line->impedanceOhms, u"#.0") + QStringLiteral(" Ohms"));
    write("LabelDelay", numtext::formatMask(line->delayPs, u"#.0") + QStringLiteral(" ps") + per);
}
