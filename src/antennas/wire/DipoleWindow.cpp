#include "antennas/wire/DipoleWindow.h"

#include "antennas/wire/lengthtext.h"
#include "antennas/wire/wireantennas.h"
#include "arithmetic/numtext.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const WindowDesign kDesign{.title = "Dipole Antenna", .width = 400, .height = 200};

const ControlSpec kControls[] = {
    {ControlKind::Label, "StaticText1", 20, 35, 75, 20, "Frequency:"},
    {ControlKind::TextField, "FreqField", 107, 34, 100, 22, "14"},
    {ControlKind::Label, "StaticText2", 226, 35, 100, 20, "MHz"},
    {ControlKind::Label, "StaticText3", 20, 85, 150, 20, "Length of each element:"},
    {ControlKind::Label, "FeetText", 182, 85, 200, 20, "-"},
    {ControlKind::Label, "MetersText", 182, 115, 200, 20, "-"},
    {ControlKind::PushButton, "PushButton1", 182, 160, 69, 20, "Close"},
};

const QString kUndefined = QStringLiteral("Undefined");

} // namespace

DipoleWindow::DipoleWindow() : CalcWindow("DipoleWindow", kDesign)
{
    createControls(kControls);
    onTextChange(QStringLiteral("FreqField"), [this] { FreqField_TextChange(); });
    onAction(QStringLiteral("PushButton1"), [this] { PushButton1_Action(); });
}

void DipoleWindow::Event_Open() { setFieldText(field(QStringLiteral("FreqField")), QStringLiteral("21")); }

void DipoleWindow::FreqField_TextChange()
{
    const double mhz = numtext::textToNumber(field(QStringLiteral("FreqField"))->text());
    const auto element = mhz > kDipoleLowestMhz ? dipoleLengthTexts(dipoleElementMetres(mhz)) : std::nullopt;
    label(QStringLiteral("FeetText"))->setText(element ? element->feetInches : kUndefined);
    label(QStringLiteral("MetersText"))->setText(element ? element->metres : kUndefined);
}

void DipoleWindow::PushButton1_Action() { close(); }
