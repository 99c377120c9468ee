/*
 * Builds the dipole window from a fixed control table and recomputes the element length whenever
 * the frequency field changes. It writes the length in feet and inches and in metres into two
 * labels, or "Undefined" in both.
 */
#include "antennas/wire/DipoleWindow.h"

#include "antennas/wire/lengthtext.h"
#include "antennas/wire/wireantennas.h"
#include "arithmetic/numtext.h"

namespace {

const WindowDesign kDesign{.title = "Dipole Antenna", .width = 400, .height = 200};

const ControlSpec kControls[] = {
    label("StaticText1", {20, 35, 75, 20}, "Frequency:"),
    textField("FreqField", {107, 34, 100, 22}, "14"),
    label("StaticText2", {226, 35, 100, 20}, "MHz"),
    label("StaticText3", {20, 85, 150, 20}, "Length of each element:"),
    label("FeetText", {182, 85, 200, 20}, "-"),
    label("MetersText", {182, 115, 200, 20}, "-"),
    pushButton("PushButton1", {182, 160, 69, 20}, "Close"),
};

// Shared by both result labels whenever there is no length to show.
const QString kUndefined = QStringLiteral("Undefined");

} // namespace

DipoleWindow::DipoleWindow() : CalcWindow("DipoleWindow", kDesign)
{
    createControls(kControls);
    onTextChange("FreqField", [this] { FreqField_TextChange(); });
    onAction("PushButton1", [this] { PushButton1_Action(); });
}

// Opening replaces the table's default frequency of 14 with 21.
void DipoleWindow::Event_Open() { setFieldText(field("FreqField"), QStringLiteral("21")); }

void DipoleWindow::FreqField_TextChange()
{
    const double mhz = number("FreqField");
    // A frequency at or below kDipoleLowestMhz, or a length that dipoleLengthTexts cannot show,
    // leaves both labels at Undefined.
    const auto element = mhz > kDipoleLowestMhz ? dipoleLengthTexts(dipoleElementMetres(mhz)) : std::nullopt;
    write("FeetText", element ? element->feetInches : kUndefined);
    write("MetersText", element ? element->metres : kUndefined);
}

void DipoleWindow::PushButton1_Action() { close(); }
