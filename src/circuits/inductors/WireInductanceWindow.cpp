/*
 * Computes one straight wire's inductance on request: Close shuts the window, and Calculate L
 * reads length and radius, asks straightWireMicrohenries and shows the result or "undefined" in
 * the L label.
 */
#include "circuits/inductors/WireInductanceWindow.h"

#include "circuits/inductors/wireinductance.h"

namespace {

const WindowDesign kDesign{.title = "Wire Inductance Calculator", .width = 448, .height = 197};

const ControlSpec kControls[] = {
    pushButton("PushButton1", {185, 157, 69, 20}, "Close"),
    label("StaticText1", {10, 20, 70, 20}, "L:"),
    label("StaticText3", {10, 80, 70, 20}, "Length:"),
    label("StaticText4", {10, 51, 70, 20}, "Radius:"),
    textField("RadiusField", {100, 50, 100, 22}, "2"),
    textField("LengthField", {100, 80, 100, 22}, "10"),
    label("StaticText5", {210, 20, 28, 20}, "uH"),
    label("StaticText6", {210, 81, 23, 19}, "m"),
    label("StaticText7", {210, 51, 23, 20}, "mm"),
    pushButton("CalcL", {279, 20, 140, 20}, "Calculate L"),
    label("LField", {100, 20, 100, 20}, "-"),
};

} // namespace

WireInductanceWindow::WireInductanceWindow() : CalcWindow("WireInductanceWindow", kDesign)
{
    createControls(kControls);
    onAction("PushButton1", [this] { PushButton1_Action(); });
    onAction("CalcL", [this] { CalcL_Action(); });
}

void WireInductanceWindow::PushButton1_Action() { close(); }

void WireInductanceWindow::CalcL_Action()
{
    // Stored first, so these keep the last inputs even when the result is undefined and inductance
    // keeps its old value.
    length = number("LengthField");
    radius = number("RadiusField");
    // With the default radius 2 and length 10: l = 1000 cm, d = 0.4 cm, L ≈ 2000 × (ln 10000 −
    // 0.75) nH ≈ 16.92 µH.
    const std::optional<double> microhenries = straightWireMicrohenries(radius, length);
    if (!microhenries) {
        write("LField", QStringLiteral("undefined"));
        return;
    }
    inductance = *microhenries;
    writeNumber("LField", inductance);
}
