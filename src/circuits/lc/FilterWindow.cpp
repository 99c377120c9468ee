/*
 * A filter design window whose state runs one way: Calculate fills inputs from the fields, already
 * scaled by the frequency and impedance unit multipliers, runs design for the selected type, and
 * then SetResults shows the stored elements. design keeps the inputs designFilter returns, which
 * may be corrected, and writes each corrected value back into its field. The inductor and
 * capacitor unit popups only rerun SetResults, so they rescale the last design without recomputing
 * it. Controls given one name with member(n) form arrays of six, reached as field(name, n) or
 * label(name, n).
 */
#include "circuits/lc/FilterWindow.h"

#include "arithmetic/numtext.h"
#include "platform/services.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

const WindowDesign kDesign{.title = "Filter Calculator", .width = 600, .height = 323};

// Rows of PopupMenuTypeCalc, in the order its menu text lists them.
constexpr int kButterworthLowPassRow = 0;
constexpr int kButterworthHighPassRow = 1;
constexpr int kChebyshevLowPassRow = 2;
constexpr int kChebyshevHighPassRow = 3;

// Shown after the results whenever the last design reports itself unrepresentable.
const QString kUnrepresentable = QStringLiteral(
    "These cut-off frequency and impedance values give element values too large or too small to "
    "calculate. Please check them.");

// The element fields are read-only as well as refusing every key, so that paste, cut, drops
// and undo from the context menu or the mouse cannot change a result either; their text can
// still be selected and copied.
const ControlSpec kControls[] = {
    textField("EditCutoff", {142, 13, 80, 22}, "2"),
    textField("EditImpedance", {142, 39, 80, 22}, "50"),
    textField("EditOrder", {142, 65, 80, 22}, "8"),
    popupMenu("PopupFreqMode", {237, 15, 80, 20}, kUnitPopupRows<kFrequencyUnits>).selected(2),
    popupMenu("PopupImpedanceMode", {237, 41, 80, 20}, kUnitPopupRows<kImpedanceUnits>).selected(0),
    popupMenu("PopupInductorsMode", {142, 124, 80, 20}, kUnitPopupRows<kInductanceUnits>).selected(0),
    popupMenu("PopupCapacitorsMode", {428, 124, 80, 20}, kUnitPopupRows<kCapacitanceUnits>).selected(0),
    textField("EditInductors", {142, 151, 80, 22}).member(0).readOnly(),
    textField("EditInductors", {142, 177, 80, 22}).member(1).readOnly(),
    textField("EditInductors", {142, 203, 80, 22}).member(2).readOnly(),
    textField("EditInductors", {142, 229, 80, 22}).member(3).readOnly(),
    textField("EditInductors", {142, 255, 80, 22}).member(4).readOnly(),
    textField("EditInductors", {142, 281, 80, 22}).member(5).readOnly(),
    textField("EditCapacitors", {428, 151, 80, 22}).member(0).readOnly(),
    textField("EditCapacitors", {428, 177, 80, 22}).member(1).readOnly(),
    textField("EditCapacitors", {428, 203, 80, 22}).member(2).readOnly(),
    textField("EditCapacitors", {428, 229, 80, 22}).member(3).readOnly(),
    textField("EditCapacitors", {428, 255, 80, 22}).member(4).readOnly(),
    label("StaticText1", {20, 14, 100, 20}, "Cutoff Freq:"),
    label("StaticText2", {20, 40, 100, 20}, "Impedance:"),
    label("StaticText3", {20, 66, 100, 20}, "Components:"),
    label("StaticOrder", {237, 66, 176, 20}, "(1-11)"),
    label("StaticText5", {20, 125, 100, 20}, "Inductors:"),
    label("StaticText6", {306, 125, 100, 20}, "Capacitors:"),
    textField("EditCapacitors", {428, 281, 80, 22}).member(5).readOnly(),
    pushButton("PushButton1", {359, 40, 80, 20}, "Calculate"),
    label("StaticLID", {20, 152, 25, 20}, "L1").member(0),
    label("StaticLID", {20, 178, 25, 20}, "L2").member(1),
    label("StaticLID", {20, 204, 25, 20}, "L3").member(2),
    label("StaticLID", {20, 230, 25, 20}, "L4").member(3),
    label("StaticLID", {20, 256, 25, 20}, "L5").member(4),
    label("StaticLID", {20, 282, 25, 20}, "L6").member(5),
    label("StaticCID", {306, 152, 25, 20}, "C1").member(0),
    label("StaticCID", {306, 178, 25, 20}, "C2").member(1),
    label("StaticCID", {306, 204, 25, 20}, "C3").member(2),
    label("StaticCID", {306, 230, 25, 20}, "C4").member(3),
    label("StaticCID", {306, 256, 25, 20}, "C5").member(4),
    label("StaticCID", {306, 282, 25, 20}, "C6").member(5),
    popupMenu("PopupMenuTypeCalc", {359, 15, 197, 20},
              "Butterworth Low Pass\nButterworth High Pass\nChebyshev Low Pass\nChebyshev High Pass")
        .selected(kButterworthLowPassRow),
    textField("EditRipple", {142, 91, 80, 22}, "3"),
    label("StaticRipple", {20, 92, 114, 20}, "Passband Ripple:"),
    label("StaticDB", {237, 92, 100, 20}, "dB"),
};

} // namespace

FilterWindow::FilterWindow() : CalcWindow("FilterWindow", kDesign)
{
    createControls(kControls);
    // The unit popups ignore the row they report; SetResults reads the current row itself.
    onChange("PopupInductorsMode", [this](int) { PopupInductorsMode_Change(); });
    onChange("PopupCapacitorsMode", [this](int) { PopupCapacitorsMode_Change(); });
    // The lambdas pass only the key's text on, and each handler returns true for every key.
    onArrayKeyDown("EditInductors",
                   [this](int index, QKeyEvent& key) { return EditInductors_KeyDown(index, key.text()); });
    onArrayKeyDown("EditCapacitors",
                   [this](int index, QKeyEvent& key) { return EditCapacitors_KeyDown(index, key.text()); });
    onAction("PushButton1", [this] { PushButton1_Action(); });
    onChange("PopupMenuTypeCalc", [this](int row) { PopupMenuTypeCalc_Change(row); });
}

// Row 0 is already selected by design, so selecting it raises no change: run its logic here.
void FilterWindow::Event_Open()
{
    popup("PopupMenuTypeCalc")->setCurrentIndex(kButterworthLowPassRow);
    // For row 0 this shows "(1-11)" and hides the ripple field, its label and its dB unit.
    PopupMenuTypeCalc_Change(kButterworthLowPassRow);
}

void FilterWindow::PopupInductorsMode_Change() { SetResults(); }
void FilterWindow::PopupCapacitorsMode_Change() { SetResults(); }

bool FilterWindow::EditInductors_KeyDown(int, const QString&) { return true; }
bool FilterWindow::EditCapacitors_KeyDown(int, const QString&) { return true; }

void FilterWindow::PopupMenuTypeCalc_Change(int row)
{
    // Only the Chebyshev rows use a ripple, so the ripple controls appear for them alone and the
    // order hint mentions odd order only.
    const bool chebyshev = row == kChebyshevLowPassRow || row == kChebyshevHighPassRow;
    write("StaticOrder", chebyshev ? QStringLiteral("(1-11, odd order only)") : QStringLiteral("(1-11)"));
    label("StaticDB")->setVisible(chebyshev);
    label("StaticRipple")->setVisible(chebyshev);
    field("EditRipple")->setVisible(chebyshev);
}

void FilterWindow::PushButton1_Action()
{
    GetParameters();
    // The order is fixed: inputs must be read before a design, and the results shown before any
    // message. A row outside the four runs no design, so SetResults shows the previous elements
    // again.
    switch (popup("PopupMenuTypeCalc")->currentIndex()) {
    case kButterworthLowPassRow: DoLowPassButterworth(); break;
    case kButterworthHighPassRow: DoHighPassButterworth(); break;
    case kChebyshevLowPassRow: DoLowPassChebyshev(); break;
    case kChebyshevHighPassRow: DoHighPassChebyshev(); break;
    }
    SetResults();
    if (!lastDesignRepresentable)
        services().showMessage(kUnrepresentable);
}

void FilterWindow::GetParameters()
{
    // Every field is read on each press, ripple included even when its controls are hidden for a
    // Butterworth type.
    inputs.cutoffFreq = number("EditCutoff");
    inputs.impedance = number("EditImpedance");
    inputs.order = orderFromNumber(number("EditOrder"));
    inputs.ripple = number("EditRipple");
    inputs.freqMultiplier = multiplierOfRow(kFrequencyUnits, popup("PopupFreqMode")->currentIndex());
    // The unit multiplier is kept and also applied at once, so with a multiplier of 1000 a field
    // text of 2 becomes a cutoff of 2000.
    inputs.cutoffFreq *= inputs.freqMultiplier;
    inputs.impedanceMultiplier = multiplierOfRow(kImpedanceUnits, popup("PopupImpedanceMode")->currentIndex());
    inputs.impedance *= inputs.impedanceMultiplier;
}

void FilterWindow::DoLowPassButterworth() { design(FilterType::ButterworthLowPass); }
void FilterWindow::DoHighPassButterworth() { design(FilterType::ButterworthHighPass); }
void FilterWindow::DoLowPassChebyshev() { design(FilterType::ChebyshevLowPass); }
void FilterWindow::DoHighPassChebyshev() { design(FilterType::ChebyshevHighPass); }

void FilterWindow::design(FilterType type)
{
    const FilterDesign run = designFilter(type, inputs);
    // inputs is replaced before the writes below, which read the corrected order and ripple from
    // it.
    inputs = run.inputs;
    elements = run.elements;
    lastDesignRepresentable = run.representable;
    if (run.corrected.order)
        write("EditOrder", numtext::integerToText(inputs.order));
    // The cutoff and impedance fields get fixed texts rather than a value from inputs, which holds
    // those two scaled by their unit multiplier.
    if (run.corrected.cutoff)
        write("EditCutoff", QStringLiteral("1000"));
    if (run.corrected.impedance)
        write("EditImpedance", QStringLiteral("50"));
    if (run.corrected.ripple)
        writeNumber("EditRipple", inputs.ripple);
}

void FilterWindow::SetResults()
{
    // Both multipliers are read again at every call, which is what lets the unit popups rescale
    // the shown values.
    capacitorsMultiplier = multiplierOfRow(kCapacitanceUnits, popup("PopupCapacitorsMode")->currentIndex());
    inductorsMultiplier = multiplierOfRow(kInductanceUnits, popup("PopupInductorsMode")->currentIndex());
    for (int j = 1; j <= kElementRows; ++j) {
        // The element arrays are read from index 1: control row i shows element j = i + 1.
        const int i = j - 1;
        showElement(field("EditCapacitors", i), label("StaticCID", i), elements.capacitorValues[j], capacitorsMultiplier);
        showElement(field("EditInductors", i), label("StaticLID", i), elements.inductorValues[j], inductorsMultiplier);
    }
}

void FilterWindow::showElement(TextField* valueField, QLabel* caption, double value, double multiplier)
{
    // A value of 0 or less hides both the field and its L or C caption, so only elements the
    // design produced are listed.
    const bool shown = value > 0;
    if (shown)
        valueField->writeNumber(value * multiplier);
    else
        writeFieldText(valueField, QString());
    valueField->setVisible(shown);
    caption->setVisible(shown);
}
