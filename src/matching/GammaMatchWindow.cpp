/*
 * Builds the gamma match window from a control table. When Calculate is pressed, it reads the
 * fields into GammaInputs and writes either the gamma input impedance and tuning capacitance or a
 * dash. The unit pop-up's row decides whether gammaMatch reads the lengths as inches or
 * millimetres. Its change handler only swaps the unit labels, so a result stays computed in the
 * unit that was chosen when Calculate was last pressed. Control names link the table, the handlers
 * and every read or write, so a renamed control must be renamed in all of them.
 */
#include "matching/GammaMatchWindow.h"

#include "arithmetic/numtext.h"
#include "matching/gammamatch.h"

#include <QComboBox>

namespace {

const WindowDesign kDesign{.title = "Gamma Match Calculator", .width = 442, .height = 335};

constexpr int kEnglishRow = 0;  // row "English" of PopupUnits: lengths in inches

// The two result labels start as "-", the same text as kNoResult, so a window that has not been
// calculated looks the same as one whose inputs give no result.
const ControlSpec kControls[] = {
    label("StaticText1", {20, 14, 100, 20}, "Frequency:"),
    textField("EditFreq", {158, 13, 80, 22}, "14.3"),
    label("StaticText4", {250, 14, 45, 20}, "MHz"),
    label("StaticText5", {20, 47, 132, 20}, "Driven Element Dia:"),
    label("StaticText6", {20, 80, 114, 20}, "Gamma Rod Dia:"),
    textField("EditDrivenDia", {158, 46, 80, 22}, "1.5"),
    textField("EditRodDia", {158, 78, 80, 22}, "0.5"),
    label("StaticText7", {250, 47, 100, 20}, "inches"),
    label("StaticText8", {250, 80, 100, 20}, "inches"),
    label("StaticText9", {20, 113, 100, 20}, "Rod Spacing:"),
    textField("EditRodSpacing", {158, 112, 80, 22}, "6"),
    label("StaticText10", {250, 113, 100, 20}, "inches"),
    label("StaticText11", {20, 146, 100, 20}, "Rod Length:"),
    textField("EditRodLength", {158, 145, 80, 22}, "34"),
    label("StaticText12", {250, 146, 100, 20}, "inches"),
    pushButton("PushButton1", {181, 295, 80, 20}, "Calculate"),
    popupMenu("PopupUnits", {322, 13, 100, 20}, "English\nMetric").selected(kEnglishRow),
    label("StaticText13", {19, 179, 133, 20}, "Antenna Impedance:"),
    textField("EditAntennaReal", {158, 178, 80, 22}, "25"),
    label("StaticText14", {250, 179, 28, 20}, "+ j"),
    textField("EditAntennaReactive", {290, 178, 80, 22}, "-25"),
    label("StaticText15", {382, 179, 40, 20}, "ohms"),
    label("StaticText16", {20, 212, 126, 20}, "Gamma Input:"),
    label("StaticGammaIMpedance", {158, 212, 254, 20}, "-"),
    label("StaticText17", {20, 245, 126, 20}, "Capacitance:"),
    label("StaticCapacitance", {158, 245, 126, 20}, "-"),
};

// The unit labels of the four length fields.
const char* const kLengthUnitLabels[] = {"StaticText7", "StaticText8", "StaticText10", "StaticText12"};

// Shown in a result that the inputs leave undefined.
const QString kNoResult = QStringLiteral("-");

// The sign goes into the joining text and only the magnitude is formatted, so a reactance of -25
// is written as " - j" followed by 25 in the mask. A reactance of exactly 0 counts as inductive
// and reads " + j".
QString impedanceText(double ohms, double reactanceOhms)
{
    const bool inductive = reactanceOhms >= 0;
    return numtext::formatMask(ohms, u"#####.##") + (inductive ? QStringLiteral(" + j") : QStringLiteral(" - j"))
        + numtext::formatMask(inductive ? reactanceOhms : -reactanceOhms, u"#####.##") + QStringLiteral(" ohms");
}

} // namespace

// The handlers are attached after createControls, which makes the named controls they refer to.
GammaMatchWindow::GammaMatchWindow() : CalcWindow("GammaMatchWindow", kDesign)
{
    createControls(kControls);
    onAction("PushButton1", [this] { PushButton1_Action(); });
    onChange("PopupUnits", [this](int) { PopupUnits_Change(); });
}

void GammaMatchWindow::PushButton1_Action() { DoCalc(); }

// Relabels only: the fields keep their digits and the results stay as they are.
void GammaMatchWindow::PopupUnits_Change()
{
    // Only kEnglishRow means inches; any other row is labelled mm, which matches how DoCalc sets
    // .inches.
    const QString unit = popup("PopupUnits")->currentIndex() == kEnglishRow ? QStringLiteral("inches")
                                                                             : QStringLiteral("mm");
    for (const char* name : kLengthUnitLabels)
        write(name, unit);
}

void GammaMatchWindow::DoCalc()
{
    // Lengths are passed as typed; gammaMatch scales them to millimetres itself when .inches is
    // set.
    const GammaInputs in{.freqMhz = number("EditFreq"),
                         .drivenDiameter = number("EditDrivenDia"),
                         .rodDiameter = number("EditRodDia"),
                         .rodSpacing = number("EditRodSpacing"),
                         .rodLength = number("EditRodLength"),
                         .inches = popup("PopupUnits")->currentIndex() == kEnglishRow,
                         .antennaOhms = number("EditAntennaReal"),
                         .antennaReactanceOhms = number("EditAntennaReactive")};
    const std::optional<GammaMatch> match = gammaMatch(in);
    // Both results are overwritten, so a failed calculation never leaves the previous figures on
    // screen.
    if (!match) {
        write("StaticGammaIMpedance", kNoResult);
        write("StaticCapacitance", kNoResult);
        return;
    }
    write("StaticGammaIMpedance", impedanceText(match->inputOhms, match->inputReactanceOhms));
    // seriesPicofarads is none for a zero input reactance. Then only the capacitance shows a dash
    // while the impedance is still shown; a negative reactance gives a negative capacitance.
    write("StaticCapacitance", match->seriesPicofarads
                                   ? numtext::formatMask(*match->seriesPicofarads, u"#####") + QStringLiteral(" pF")
                                   : kNoResult);
}
