#include "lines/ParallelWireCalcWindow.h"

#include "arithmetic/numtext.h"
#include "lines/parallelwire.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

const WindowDesign kDesign{.title = "Parallel Transmission Line Calc", .width = 544, .height = 264};

// Rows of PopupMenuUnits.
enum UnitRow { GaugeRow = 0, MillimetreRow = 1, InchRow = 2 };

const ControlSpec kControls[] = {
    {ControlKind::TextField, "TextFieldDia", 195, 14, 80, 22, "16"},
    {ControlKind::TextField, "TextFieldSpacing", 195, 48, 80, 22, "4"},
    {ControlKind::TextField, "TextFieldEr", 195, 82, 80, 22, "1"},
    {ControlKind::Label, "Label1", 20, 49, 61, 20, "Spacing:"},
    {ControlKind::Label, "Label2", 20, 15, 61, 20, "Diameter:"},
    {ControlKind::Label, "Label3", 20, 82, 69, 20, "Relative Er:"},
    {.kind = ControlKind::PopupMenu, .name = "PopupMenuUnits", .left = 287, .top = 14, .width = 80, .height = 20,
     .text = "#\nmm\ninches", .selectedRow = GaugeRow},
    {ControlKind::Label, "LabelUnits", 287, 49, 100, 20, "Untitled"},
    {ControlKind::Label, "LabelGaugeDia", 386, 14, 157, 20, "Untitled"},
    {ControlKind::Label, "Label4", 20, 128, 100, 20, "Inductance:"},
    {ControlKind::Label, "Label5", 20, 160, 100, 20, "Capacitance:"},
    {ControlKind::Label, "Label6", 20, 192, 100, 20, "Impedance:"},
    {ControlKind::Label, "Label7", 20, 224, 125, 20, "Propagation Delay:"},
    {ControlKind::Label, "LabelInductance", 195, 128, 100, 20, "Untitled"},
    {ControlKind::Label, "LabelCapacitance", 195, 160, 100, 20, "Untitled"},
    {ControlKind::Label, "LabelImpedance", 195, 192, 100, 20, "Untitled"},
    {ControlKind::Label, "LabelDelay", 195, 224, 100, 20, "Untitled"},
};

// The results' placeholder when the inputs describe no line.
const QString kNoResult = QStringLiteral("-");

} // namespace

ParallelWireCalcWindow::ParallelWireCalcWindow() : CalcWindow("ParallelWireCalcWindow", kDesign)
{
    createControls(kControls);
    onTextChange(QStringLiteral("TextFieldDia"), [this] { TextFieldDia_TextChange(); });
    onTextChange(QStringLiteral("TextFieldSpacing"), [this] { TextFieldSpacing_TextChange(); });
    onTextChange(QStringLiteral("TextFieldEr"), [this] { TextFieldEr_TextChange(); });
    onChange(QStringLiteral("PopupMenuUnits"), [this](int) { PopupMenuUnits_Change(); });
}

void ParallelWireCalcWindow::Event_Open() { DoCalc(); }

void ParallelWireCalcWindow::TextFieldDia_TextChange() { DoCalc(); }
void ParallelWireCalcWindow::TextFieldSpacing_TextChange() { DoCalc(); }
void ParallelWireCalcWindow::TextFieldEr_TextChange() { DoCalc(); }
void ParallelWireCalcWindow::PopupMenuUnits_Change() { DoCalc(); }

void ParallelWireCalcWindow::DoCalc()
{
    const int unit = popup(QStringLiteral("PopupMenuUnits"))->currentIndex();
    if (unit != GaugeRow && unit != MillimetreRow && unit != InchRow) {
        showResults(std::nullopt, PerLength::Inch);
        return;
    }
    const auto number = [this](const char* name) {
        return numtext::textToNumber(field(QString::fromLatin1(name))->text());
    };
    // The gauge and inch rows read the spacing in inches and give figures per inch.
    label(QStringLiteral("LabelUnits"))->setText(unit == MillimetreRow ? QStringLiteral("mm") : QStringLiteral("inches"));
    const double spacing = number("TextFieldSpacing");
    const double er = number("TextFieldEr");
    double diameter = number("TextFieldDia");
    QString gaugeText;
    if (unit == GaugeRow) {
        diameter = awgDiameterInches(diameter);
        gaugeText = std::isfinite(diameter) ? numtext::formatMask(diameter, u"#.000") + QStringLiteral(" inches") : kNoResult;
    }
    label(QStringLiteral("LabelGaugeDia"))->setText(gaugeText);
    const PerLength per = unit == MillimetreRow ? PerLength::Metre : PerLength::Inch;
    showResults(parallelLine(diameter, spacing, er, per), per);
}

void ParallelWireCalcWindow::showResults(const std::optional<ParallelLine>& line, PerLength unit)
{
    const QString per = unit == PerLength::Metre ? QStringLiteral("/m") : QStringLiteral("/in");
    const auto show = [this](const char* name, const QString& text) { label(QString::fromLatin1(name))->setText(text); };
    if (!line) {
        for (const char* name : {"LabelInductance", "LabelCapacitance", "LabelImpedance", "LabelDelay"})
            show(name, kNoResult);
        return;
    }
    show("LabelInductance", numtext::formatMask(line->inductanceNh, u"#.000") + QStringLiteral(" nH") + per);
    show("LabelCapacitance", numtext::formatMask(line->capacitancePf, u"#.000") + QStringLiteral(" pF") + per);
    show("LabelImpedance", numtext::formatMask(line->impedanceOhms, u"#.0") + QStringLiteral(" Ohms"));
    show("LabelDelay", numtext::formatMask(line->delayPs, u"#.0") + QStringLiteral(" ps") + per);
}
