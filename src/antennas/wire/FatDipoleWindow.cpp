/*
 * Builds the fat dipole window from its control table. On each change of the frequency it computes
 * the element length and the spacing, writing each in feet and inches and in metres. The four
 * result labels are filled together, or all four show "Undefined".
 */
#include "antennas/wire/FatDipoleWindow.h"

#include "antennas/wire/lengthtext.h"
#include "antennas/wire/wireantennas.h"
#include "arithmetic/numtext.h"

namespace {

const WindowDesign kDesign{.title = "Fat Dipole", .width = 406, .height = 257};

const ControlSpec kControls[] = {
    label("StaticText1", {20, 35, 75, 20}, "Frequency:"),
    textField("FreqField", {107, 34, 100, 22}, "14"),
    label("StaticText2", {226, 35, 100, 20}, "MHz"),
    label("StaticText3", {20, 85, 150, 20}, "Length of each element:"),
    label("FeetText", {190, 85, 200, 20}, "-"),
    label("MetersText", {190, 115, 200, 20}, "-"),
    pushButton("PushButton1", {182, 227, 69, 20}, "Close"),
    label("StaticText4", {20, 158, 160, 20}, "Spacing between elements:"),
    label("SpacingFeetText", {190, 158, 200, 20}, "-"),
    label("SpacingMetersText", {190, 188, 200, 20}, "-"),
};

const QString kUndefined = QStringLiteral("Undefined");

} // namespace

FatDipoleWindow::FatDipoleWindow() : CalcWindow("FatDipoleWindow", kDesign)
{
    createControls(kControls);
    // Both handlers refer to their controls by the names given in kControls.
    onTextChange("FreqField", [this] { FreqField_TextChange(); });
    onAction("PushButton1", [this] { PushButton1_Action(); });
}

// Opening replaces the table's default frequency of 14 with 21.
void FatDipoleWindow::Event_Open() { setFieldText(field("FreqField"), QStringLiteral("21")); }

void FatDipoleWindow::FreqField_TextChange()
{
    const double mhz = number("FreqField");
    std::optional<DipoleLengthTexts> element;
    std::optional<DipoleLengthTexts> spacing;
    // Only a frequency above kDipoleLowestMhz is computed; otherwise both texts stay empty.
    if (mhz > kDipoleLowestMhz) {
        const FatDipoleLengths lengths = fatDipoleLengths(mhz);
        element = dipoleLengthTexts(lengths.elementMetres);
        spacing = dipoleLengthTexts(lengths.spacingMetres);
    }
    // If either length cannot be shown, all four labels show Undefined rather than half a result.
    const bool shown = element && spacing;
    write("FeetText", shown ? element->feetInches : kUndefined);
    write("MetersText", shown ? element->metres : kUndefined);
    write("SpacingFeetText", shown ? spacing->feetInches : kUndefined);
    write("SpacingMetersText", shown ? spacing->metres : kUndefined);
}

void FatDipoleWindow::PushButton1_Action() { close(); }
