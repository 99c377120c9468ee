/*
 * Builds the LC calculator window from a fixed control table and sends each of its three calculate
 * buttons down one path. That path reads all three fields into an LCCircuit in SI units, solves
 * for the button's quantity, and writes the result back into that quantity's own field, or
 * "Undefined" when there is none. The close button only closes the window.
 */
#include "circuits/lc/LCCalcWindow.h"

#include "circuits/lc/lcresonance.h"

#include <QLineEdit>

namespace {

const WindowDesign kDesign{.title = "LC Circuit Calculator", .width = 410, .height = 160};

const ControlSpec kControls[] = {
    pushButton("PushButton1", {175, 119, 69, 20}, "Close"),
    label("StaticText1", {10, 15, 50, 20}, "L:"),
    label("StaticText2", {10, 45, 50, 20}, "C:"),
    label("StaticText3", {10, 75, 50, 20}, "Freq:"),
    textField("LField", {70, 15, 120, 22}, "75"),
    textField("CField", {70, 45, 120, 22}, "100"),
    textField("FField", {70, 75, 120, 22}),
    label("StaticText4", {200, 16, 30, 20}, "uH"),
    label("StaticText5", {200, 48, 30, 20}, "pF"),
    label("StaticText6", {200, 75, 30, 20}, "MHz"),
    pushButton("CalcLButton", {240, 15, 150, 20}, "Calculate L"),
    pushButton("CalcCButton", {240, 45, 150, 20}, "Calculate C"),
    pushButton("CalcFButton", {240, 75, 150, 20}, "Calculate Freq"),
};

} // namespace

LCCalcWindow::LCCalcWindow() : CalcWindow("LCCalcWindow", kDesign)
{
    createControls(kControls);
    // The handlers capture this and find controls by name, so each name here is one from
    // kControls.
    onAction("PushButton1", [this] { PushButton1_Action(); });
    onAction("CalcLButton", [this] { CalcLButton_Action(); });
    onAction("CalcCButton", [this] { CalcCButton_Action(); });
    onAction("CalcFButton", [this] { CalcFButton_Action(); });
}

void LCCalcWindow::PushButton1_Action() { close(); }

// Every press reads all three fields, including the one being solved for; the solver then ignores
// that field's value.
void LCCalcWindow::CalcLButton_Action() { showResult("LField", resonantMicrohenries(readFields())); }
void LCCalcWindow::CalcCButton_Action() { showResult("CField", resonantPicofarads(readFields())); }
// With the opening 75 uH and 100 pF, LC is 7.5e-15 and its root is 8.66e-8 s, so the result is
// about 1.838 MHz.
void LCCalcWindow::CalcFButton_Action() { showResult("FField", resonantMegahertz(readFields())); }

LCCircuit LCCalcWindow::readFields() const
{
    return lcCircuitFromFields(number("LField"), number("CField"), number("FField"));
}

void LCCalcWindow::showResult(const char* fieldName, const std::optional<double>& value)
{
    writeNumber(fieldName, value, QStringLiteral("Undefined"));
}
