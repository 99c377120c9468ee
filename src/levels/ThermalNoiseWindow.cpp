/*
 * When "Calculate" is pressed, reads the temperature, bandwidth and resistance. It converts the
 * temperature to kelvin through the unit chosen in the pop-up. It then shows the RMS noise voltage
 * in microvolts and the noise level in dBu and dBV. Nothing is recomputed while typing, so the
 * result fields show the last press until the next one.
 */
#include "levels/ThermalNoiseWindow.h"

#include "arithmetic/numtext.h"
#include "levels/thermalnoise.h"

#include <QComboBox>

#include <cmath>

namespace {

const WindowDesign kDesign{.title = "Thermal Noise Calculator", .width = 436, .height = 228, .minimizeButton = true};

const ControlSpec kControls[] = {
    label("StaticText1", {20, 14, 100, 20}, "Temperature"),
    label("StaticText2", {20, 40, 100, 20}, "Bandwidth:"),
    label("StaticText3", {20, 66, 100, 20}, "Resistance:"),
    label("StaticText4", {20, 136, 130, 20}, "RMS Noise voltage:"),
    label("StaticText5", {20, 162, 100, 20}, "Noise level:"),
    label("StaticText6", {20, 188, 100, 20}, "Noise level:"),
    pushButton("PushButton1", {20, 98, 80, 20}, "Calculate"),
    textField("EditTemperature", {185, 13, 120, 22}, "25"),
    textField("EditBandwidth", {185, 39, 120, 22}, "10000"),
    textField("EditResistance", {185, 65, 120, 22}, "75"),
    textField("EditNoise", {185, 135, 120, 22}),
    textField("EditdBu", {185, 161, 120, 22}),
    textField("EditdBV", {185, 187, 120, 22}),
    popupMenu("PopupTemp", {318, 14, 80, 20}, "C\nF\nK").selected(0),
    label("StaticText7", {322, 40, 76, 20}, "Hz"),
    label("StaticText8", {322, 65, 76, 20}, "ohms"),
    label("static1", {318, 135, 76, 20}, "uV"),
    label("static2", {318, 162, 76, 20}, "dBu"),
    label("static3", {318, 188, 76, 20}, "dBV"),
};

// Zero or negative noise power has no level (or no voltage): those results read "-".
QString maskedOrDash(double value, QStringView mask)
{
    // Infinite and NaN values alike read "-", so one result can show a dash while the others still
    // show numbers.
    return std::isfinite(value) ? numtext::formatMask(value, mask) : QStringLiteral("-");
}

} // namespace

ThermalNoiseWindow::ThermalNoiseWindow() : CalcWindow("ThermalNoiseWindow", kDesign)
{
    createControls(kControls);
    onAction("PushButton1", [this] { PushButton1_Action(); });
}

void ThermalNoiseWindow::PushButton1_Action()
{
    const double temperature = number("EditTemperature");
    const double bandwidthHz = number("EditBandwidth");
    const double ohms = number("EditResistance");
    // The pop-up rows C, F and K are taken by position, so their order must match
    // TemperatureUnit's. The layout preselects row 0.
    const auto unit = static_cast<TemperatureUnit>(popup("PopupTemp")->currentIndex());

    // The typed values go to thermalNoise unchecked; any value it cannot turn into a level comes
    // back non-finite and is shown as a dash below.
    const ThermalNoise noise = thermalNoise(toKelvin(temperature, unit), bandwidthHz, ohms);
    write("EditNoise", maskedOrDash(noise.microvolts, u"####.######"));
    write("EditdBu", maskedOrDash(noise.dBu, u"-####.######"));
    write("EditdBV", maskedOrDash(noise.dBV, u"-####.######"));
}
