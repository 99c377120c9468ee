#include "levels/ThermalNoiseWindow.h"

#include "arithmetic/numtext.h"
#include "levels/thermalnoise.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>

namespace {

const WindowDesign kDesign{.title = "Thermal Noise Calculator", .width = 436, .height = 228, .minimizeButton = true};

using enum ControlKind;

const ControlSpec kControls[] = {
    {Label, "StaticText1", 20, 14, 100, 20, "Temperature"},
    {Label, "StaticText2", 20, 40, 100, 20, "Bandwidth:"},
    {Label, "StaticText3", 20, 66, 100, 20, "Resistance:"},
    {Label, "StaticText4", 20, 136, 130, 20, "RMS Noise voltage:"},
    {Label, "StaticText5", 20, 162, 100, 20, "Noise level:"},
    {Label, "StaticText6", 20, 188, 100, 20, "Noise level:"},
    {PushButton, "PushButton1", 20, 98, 80, 20, "Calculate"},
    {TextField, "EditTemperature", 185, 13, 120, 22, "25"},
    {TextField, "EditBandwidth", 185, 39, 120, 22, "10000"},
    {TextField, "EditResistance", 185, 65, 120, 22, "75"},
    {TextField, "EditNoise", 185, 135, 120, 22, ""},
    {TextField, "EditdBu", 185, 161, 120, 22, ""},
    {TextField, "EditdBV", 185, 187, 120, 22, ""},
    {.kind = PopupMenu, .name = "PopupTemp", .left = 318, .top = 14, .width = 80, .height = 20,
     .text = "C\nF\nK", .selectedRow = 0},
    {Label, "StaticText7", 322, 40, 76, 20, "Hz"},
    {Label, "StaticText8", 322, 65, 76, 20, "ohms"},
    {Label, "static1", 318, 135, 76, 20, "uV"},
    {Label, "static2", 318, 162, 76, 20, "dBu"},
    {Label, "static3", 318, 188, 76, 20, "dBV"},
};

// Zero or negative noise power has no level (or no voltage): those results read "-".
QString maskedOrDash(double value, QStringView mask)
{
    return std::isfinite(value) ? numtext::formatMask(value, mask) : QStringLiteral("-");
}

} // namespace

ThermalNoiseWindow::ThermalNoiseWindow() : CalcWindow("ThermalNoiseWindow", kDesign)
{
    createControls(kControls);
    onAction(QStringLiteral("PushButton1"), [this] { PushButton1_Action(); });
}

void ThermalNoiseWindow::PushButton1_Action()
{
    const double temperature = numtext::textToNumber(field(QStringLiteral("EditTemperature"))->text());
    const double bandwidthHz = numtext::textToNumber(field(QStringLiteral("EditBandwidth"))->text());
    const double ohms = numtext::textToNumber(field(QStringLiteral("EditResistance"))->text());
    const auto unit = static_cast<TemperatureUnit>(popup(QStringLiteral("PopupTemp"))->currentIndex());

    const ThermalNoise noise = thermalNoise(toKelvin(temperature, unit), bandwidthHz, ohms);
    field(QStringLiteral("EditNoise"))->setText(maskedOrDash(noise.microvolts, u"####.######"));
    field(QStringLiteral("EditdBu"))->setText(maskedOrDash(noise.dBu, u"-####.######"));
    field(QStringLiteral("EditdBV"))->setText(maskedOrDash(noise.dBV, u"-####.######"));
}
