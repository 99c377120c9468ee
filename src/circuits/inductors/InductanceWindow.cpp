/*
 * Builds the inductance window, whose four calculate buttons each solve one coil quantity from the
 * other three. Every button first rereads all four fields into the members, so a value typed since
 * the last click is used, then passes the other three to the matching coil function. showSolved
 * stores a result in its member and writes it into that quantity's own field. On no result it
 * writes "undefined" there and leaves the member holding the value just read. The Close button
 * closes the window.
 */
#include "circuits/inductors/InductanceWindow.h"

#include "circuits/inductors/coil.h"

namespace {

const WindowDesign kDesign{.title = "Inductance Calculator", .width = 448, .height = 197};

const ControlSpec kControls[] = {
    pushButton("PushButton1", {185, 157, 69, 20}, "Close"),
    label("StaticText1", {10, 20, 70, 20}, "L:"),
    label("StaticText2", {10, 50, 70, 20}, "Turns:"),
    label("StaticText3", {10, 80, 70, 20}, "Length:"),
    label("StaticText4", {10, 110, 70, 20}, "Diameter:"),
    textField("LField", {100, 20, 100, 22}, "100"),
    textField("TField", {100, 50, 100, 22}),
    textField("LengthField", {100, 80, 100, 22}, "30"),
    textField("DiameterField", {100, 110, 100, 22}, "10"),
    label("StaticText5", {210, 20, 28, 20}, "uH"),
    label("StaticText6", {210, 81, 23, 19}, "cm"),
    label("StaticText7", {210, 110, 23, 20}, "cm"),
    pushButton("CalcL", {279, 20, 140, 20}, "Calculate L"),
    pushButton("CalcTurns", {279, 50, 140, 20}, "Calculate Turns"),
    pushButton("CalcLength", {279, 80, 140, 20}, "Calculate Length"),
    pushButton("CalcDiameter", {279, 110, 140, 20}, "Calculate Diameter"),
};

} // namespace

InductanceWindow::InductanceWindow() : CalcWindow("InductanceWindow", kDesign)
{
    createControls(kControls);
    onAction("PushButton1", [this] { PushButton1_Action(); });
    onAction("CalcL", [this] { CalcL_Action(); });
    onAction("CalcTurns", [this] { CalcTurns_Action(); });
    onAction("CalcLength", [this] { CalcLength_Action(); });
    onAction("CalcDiameter", [this] { CalcDiameter_Action(); });
}

void InductanceWindow::PushButton1_Action() { close(); }

void InductanceWindow::CalcL_Action()
{
    // All four fields are read before solving because the other buttons may have overwritten one
    // of them, and the user may have typed since.
    readFields();
    showSolved("LField", inductance, coilMicrohenries(turns, length, diameter));
}

void InductanceWindow::CalcTurns_Action()
{
    readFields();
    // The inductance, length and diameter just read are the inputs; turns is the value being
    // replaced.
    showSolved("TField", turns, coilTurns(inductance, length, diameter));
}

void InductanceWindow::CalcLength_Action()
{
    readFields();
    showSolved("LengthField", length, coilLengthCm(inductance, turns, diameter));
}

void InductanceWindow::CalcDiameter_Action()
{
    readFields();
    showSolved("DiameterField", diameter, coilDiameterCm(inductance, turns, length));
}

void InductanceWindow::readFields()
{
    inductance = number("LField");
    turns = number("TField");
    length = number("LengthField");
    diameter = number("DiameterField");
}

void InductanceWindow::showSolved(const char* fieldName, double& property, std::optional<double> solved)
{
    // On no result the member is left as read, and only the field text changes.
    if (!solved) {
        write(fieldName, QStringLiteral("undefined"));
        return;
    }
    // The member is set before the field is written, so the two agree after a solve.
    property = *solved;
    writeNumber(fieldName, property);
}
