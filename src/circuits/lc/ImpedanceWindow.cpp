/*
 * Computes the reactance of an inductor or a capacitor at the frequency in FreqField: each "Calc
 * Z" button reads that field and its own row's value, passes both as read to the function from
 * reactance.h, and showReactance writes the outcome into that row's label. The two rows share only
 * the frequency field.
 */
#include "circuits/lc/ImpedanceWindow.h"

#include "arithmetic/numtext.h"
#include "circuits/lc/reactance.h"

namespace {

const WindowDesign kDesign{.title = "Impedance Calculator", .width = 500, .height = 197};

const ControlSpec kControls[] = {
    pushButton("PushButton1", {216, 157, 69, 20}, "Close"),
    textField("FreqField", {100, 20, 100, 22}, "28"),
    label("StaticText1", {10, 73, 70, 20}, "Inductance:"),
    label("StaticText2", {10, 103, 78, 20}, "Capacitance:"),
    textField("LField", {100, 73, 100, 22}, "2"),
    textField("CField", {100, 103, 100, 22}, "100"),
    label("StaticText5", {210, 73, 28, 20}, "uH"),
    label("StaticText7", {212, 103, 23, 20}, "pF"),
    pushButton("CalcL", {250, 74, 75, 20}, "Calc Z"),
    pushButton("CalcC", {250, 103, 75, 20}, "Calc Z"),
    label("StaticText3", {10, 21, 78, 20}, "Frequency:"),
    label("StaticText4", {210, 21, 28, 20}, "MHz"),
    label("StaticZL", {346, 74, 141, 20}, "Z:"),
    label("StaticZC", {346, 105, 141, 18}, "Z:"),
};

} // namespace

ImpedanceWindow::ImpedanceWindow() : CalcWindow("ImpedanceWindow", kDesign)
{
    createControls(kControls);
    onAction("PushButton1", [this] { PushButton1_Action(); });
    onAction("CalcL", [this] { CalcL_Action(); });
    onAction("CalcC", [this] { CalcC_Action(); });
}

void ImpedanceWindow::PushButton1_Action() { close(); }

void ImpedanceWindow::CalcL_Action()
{
    // Frequency is read on each press, so after changing it the other row's label still shows a
    // result for the old frequency.
    showReactance("StaticZL", inductiveReactanceOhms(number("FreqField"), number("LField")));
}

void ImpedanceWindow::CalcC_Action()
{
    showReactance("StaticZC", capacitiveReactanceOhms(number("FreqField"), number("CField")));
}

void ImpedanceWindow::showReactance(const char* labelName, const std::optional<double>& ohms)
{
    // No unit scaling happens here; the ohms are formatted exactly as returned.
    write(labelName, ohms ? QStringLiteral("Z: ") + numtext::numberToText(*ohms) + QStringLiteral(" ohms")
                          : QStringLiteral("Z: undefined"));
}
