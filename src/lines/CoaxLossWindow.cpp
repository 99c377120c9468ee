#include "lines/CoaxLossWindow.h"

#include "arithmetic/constants.h"
#include "arithmetic/numtext.h"
#include "arithmetic/rfhelpers.h"
#include "lines/coaxloss.h"
#include "lines/lineloss.h"
#include "settings/appproperties.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const WindowDesign kDesign{.title = "Transmission Line Loss Calculator", .width = 449, .height = 237};

constexpr int kMetreRow = 1;  // row "m" of LengthPopup

const ControlSpec kControls[] = {
    {ControlKind::PopupMenu, "CablePopup", 74, 14, 220, 20},
    {ControlKind::TextField, "EditFreq", 73, 44, 80, 22},
    {.kind = ControlKind::PopupMenu, .name = "BandPopup", .left = 310, .top = 46, .width = 120, .height = 20,
     .text = kBandPopupRows, .selectedRow = 0},
    {ControlKind::TextField, "LengthEdit", 74, 78, 120, 22},
    {.kind = ControlKind::PopupMenu, .name = "LengthPopup", .left = 215, .top = 78, .width = 80, .height = 20,
     .text = "ft\nm", .selectedRow = 0},
    {ControlKind::TextField, "SWREdit", 74, 142, 80, 22},
    {ControlKind::PushButton, "TheCloseButton", 190, 197, 69, 20, "Close"},
    {ControlKind::Label, "StaticText1", 11, 14, 51, 20, "Cable:"},
    {ControlKind::Label, "StaticText2", 251, 46, 43, 20, "Band:"},
    {ControlKind::Label, "StaticText3", 11, 78, 51, 20, "Length:"},
    {ControlKind::Label, "AttenuationText", 11, 110, 300, 20, "Attenuation:"},
    {ControlKind::Label, "ImpedanceText", 315, 14, 100, 20, "-"},
    {ControlKind::Label, "Attenuation2Text", 11, 174, 394, 20, "Extra attenuation due to SWR: "},
    {ControlKind::Label, "StaticText4", 11, 142, 40, 20, "SWR:"},
    {ControlKind::Label, "StaticText5", 11, 46, 50, 20, "Freq:"},
    {ControlKind::Label, "StaticText6", 162, 45, 40, 20, "MHz"},
};

double fieldNumber(const QLineEdit* field) { return numtext::textToNumber(field->text()); }

} // namespace

CoaxLossWindow::CoaxLossWindow() : CalcWindow("CoaxLossWindow", kDesign)
{
    createControls(kControls);
    onChange(QStringLiteral("CablePopup"), [this](int row) { CablePopup_Change(row); });
    onTextChange(QStringLiteral("EditFreq"), [this] { EditFreq_TextChange(); });
    onChange(QStringLiteral("BandPopup"), [this](int row) { BandPopup_Change(row); });
    onTextChange(QStringLiteral("LengthEdit"), [this] { LengthEdit_TextChange(); });
    onChange(QStringLiteral("LengthPopup"), [this](int row) { LengthPopup_Change(row); });
    onTextChange(QStringLiteral("SWREdit"), [this] { SWREdit_TextChange(); });
    onAction(QStringLiteral("TheCloseButton"), [this] { TheCloseButton_Action(); });
}

void CoaxLossWindow::Event_Open()
{
    // The cable rows must exist before the first of them is selected.
    CablePopup_Open();
    popup(QStringLiteral("CablePopup"))->setCurrentIndex(0);
    setFieldText(field(QStringLiteral("SWREdit")), QStringLiteral("1.5"));
    setFieldText(field(QStringLiteral("LengthEdit")), QStringLiteral("50"));
    setFieldText(field(QStringLiteral("EditFreq")), QStringLiteral("1.85"));
    UpdateAttenuation();
}

void CoaxLossWindow::CablePopup_Open()
{
    fillPopup(popup(QStringLiteral("CablePopup")), cableNames(App()->maxCableNum));
}

void CoaxLossWindow::CablePopup_Change(int row)
{
    cable = row;
    label(QStringLiteral("ImpedanceText"))->setText(numtext::integerToText(GetCoaxOhms(cable)) + QStringLiteral(" ohms"));
    UpdateAttenuation();
}

void CoaxLossWindow::EditFreq_TextChange() { UpdateAttenuation(); }
void CoaxLossWindow::SWREdit_TextChange() { UpdateAttenuation(); }

void CoaxLossWindow::BandPopup_Change(int row)
{
    BandSetFreq(row);
    UpdateAttenuation();
}

void CoaxLossWindow::LengthEdit_TextChange()
{
    readLength(popup(QStringLiteral("LengthPopup"))->currentIndex());
    UpdateAttenuation();
}

void CoaxLossWindow::LengthPopup_Change(int row)
{
    readLength(row);
    UpdateAttenuation();
}

void CoaxLossWindow::readLength(int unitRow)
{
    length = fieldNumber(field(QStringLiteral("LengthEdit")));
    if (unitRow == kMetreRow)
        length /= constants::kMetresPerFoot;
}

void CoaxLossWindow::TheCloseButton_Action() { close(); }

void CoaxLossWindow::BandSetFreq(int bandRow)
{
    if (const std::optional<BandPreset> preset = ::BandSetFreq(bandRow))
        setFieldText(field(QStringLiteral("EditFreq")), preset->freqText.toString());
}

void CoaxLossWindow::UpdateAttenuation()
{
    const CoaxLossLines lines = coaxLossLines(fieldNumber(field(QStringLiteral("EditFreq"))), cable, length,
                                              fieldNumber(field(QStringLiteral("SWREdit"))));
    const auto dbText = [](const std::optional<double>& db) {
        return db ? numtext::numberToText(*db) + QStringLiteral(" dB") : QStringLiteral("Not calculated");
    };
    label(QStringLiteral("AttenuationText"))->setText(QStringLiteral("Attenuation: ") + dbText(lines.matchedLossDb));
    label(QStringLiteral("Attenuation2Text"))
        ->setText(QStringLiteral("Extra attenuation due to SWR:  ") + dbText(lines.extraLossDb));
}
