#include "antennas/wire/FatDipoleWindow.h"

#include "antennas/wire/lengthtext.h"
#include "antennas/wire/wireantennas.h"
#include "arithmetic/numtext.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const WindowDesign kDesign{.title = "Fat Dipole", .width = 406, .height = 257};

const ControlSpec kControls[] = {
    {ControlKind::Label, "StaticText1", 20, 35, 75, 20, "Frequency:"},
    {ControlKind::TextField, "FreqField", 107, 34, 100, 22, "14"},
    {ControlKind::Label, "StaticText2", 226, 35, 100, 20, "MHz"},
    {ControlKind::Label, "StaticText3", 20, 85, 150, 20, "Length of each element:"},
    {ControlKind::Label, "FeetText", 190, 85, 200, 20, "-"},
    {ControlKind::Label, "MetersText", 190, 115, 200, 20, "-"},
    {ControlKind::PushButton, "PushButton1", 182, 227, 69, 20, "Close"},
    {ControlKind::Label, "StaticText4", 20, 158, 160, 20, "Spacing between elements:"},
    {ControlKind::Label, "SpacingFeetText", 190, 158, 200, 20, "-"},
    {ControlKind::Label, "SpacingMetersText", 190, 188, 200, 20, "-"},
};

const QString kUndefined = QStringLiteral("Undefined");

} // namespace

FatDipoleWindow::FatDipoleWindow() : CalcWindow("FatDipoleWindow", kDesign)
{
    createControls(kControls);
    onTextChange(QStringLiteral("FreqField"), [this] { FreqField_TextChange(); });
    onAction(QStringLiteral("PushButton1"), [this] { PushButton1_Action(); });
}

void FatDipoleWindow::Event_Open() { setFieldText(field(QStringLiteral("FreqField")), QStringLiteral("21")); }

void FatDipoleWindow::FreqField_TextChange()
{
    const double mhz = numtext::textToNumber(field(QStringLiteral("FreqField"))->text());
    std::optional<DipoleLengthTexts> element;
    std::optional<DipoleLengthTexts> spacing;
    if (mhz > kDipoleLowestMhz) {
        const FatDipoleLengths lengths = fatDipoleLengths(mhz);
        element = dipoleLengthTexts(lengths.elementMetres);
        spacing = dipoleLengthTexts(lengths.spacingMetres);
    }
    const bool shown = element && spacing;
    label(QStringLiteral("FeetText"))->setText(shown ? element->feetInches : kUndefined);
    label(QStringLiteral("MetersText"))->setText(shown ? element->metres : kUndefined);
    label(QStringLiteral("SpacingFeetText"))->setText(shown ? spacing->feetInches : kUndefined);
    label(QStringLiteral("SpacingMetersText"))->setText(shown ? spacing->metres : kUndefined);
}

void FatDipoleWindow::PushButton1_Action() { close(); }
