/*
 * Runs a cable loss window whose controls come from a fixed table. Each edit or pop-up change goes
 * to a handler, and every handler ends in UpdateAttenuation. That recompute rereads the frequency
 * and SWR fields each time but takes the cable row and the length in feet from members. Only the
 * cable and length handlers update those two members, so any new input path must set them before
 * recomputing.
 */
#include "lines/CoaxLossWindow.h"

#include "arithmetic/numtext.h"
#include "arithmetic/rfhelpers.h"
#include "lines/coaxloss.h"
#include "lines/lineloss.h"
#include "settings/appproperties.h"

#include <QComboBox>

namespace {

const WindowDesign kDesign{.title = "Transmission Line Loss Calculator", .width = 449, .height = 237};

// The names here are the keys that popup, field, number and write use below, so a renamed control
// must be renamed at every call too.
const ControlSpec kControls[] = {
    popupMenu("CablePopup", {74, 14, 220, 20}),
    textField("EditFreq", {73, 44, 80, 22}),
    popupMenu("BandPopup", {310, 46, 120, 20}, kBandPopupRows).selected(0),
    textField("LengthEdit", {74, 78, 120, 22}),
    popupMenu("LengthPopup", {215, 78, 80, 20}, kUnitPopupRows<kCableLengthUnits>).selected(0),
    textField("SWREdit", {74, 142, 80, 22}),
    pushButton("TheCloseButton", {190, 197, 69, 20}, "Close"),
    label("StaticText1", {11, 14, 51, 20}, "Cable:"),
    label("StaticText2", {251, 46, 43, 20}, "Band:"),
    label("StaticText3", {11, 78, 51, 20}, "Length:"),
    label("AttenuationText", {11, 110, 300, 20}, "Attenuation:"),
    label("ImpedanceText", {315, 14, 100, 20}, "-"),
    label("Attenuation2Text", {11, 174, 394, 20}, "Extra attenuation due to SWR: "),
    label("StaticText4", {11, 142, 40, 20}, "SWR:"),
    label("StaticText5", {11, 46, 50, 20}, "Freq:"),
    label("StaticText6", {162, 45, 40, 20}, "MHz"),
};

} // namespace

CoaxLossWindow::CoaxLossWindow() : CalcWindow("CoaxLossWindow", kDesign)
{
    createControls(kControls);
    onOpen("CablePopup", [this] { CablePopup_Open(); });
    onChange("CablePopup", [this](int row) { CablePopup_Change(row); });
    onTextChange("EditFreq", [this] { EditFreq_TextChange(); });
    onChange("BandPopup", [this](int row) { BandPopup_Change(row); });
    onTextChange("LengthEdit", [this] { LengthEdit_TextChange(); });
    onChange("LengthPopup", [this](int row) { LengthPopup_Change(row); });
    onTextChange("SWREdit", [this] { SWREdit_TextChange(); });
    onAction("TheCloseButton", [this] { TheCloseButton_Action(); });
}

void CoaxLossWindow::Event_Open()
{
    // Seeds the cable row and the three fields, then recomputes once so the result lines reflect
    // the defaults.
    popup("CablePopup")->setCurrentIndex(0);
    setFieldText(field("SWREdit"), QStringLiteral("1.5"));
    setFieldText(field("LengthEdit"), QStringLiteral("50"));
    setFieldText(field("EditFreq"), QStringLiteral("1.85"));
    UpdateAttenuation();
}

void CoaxLossWindow::CablePopup_Open()
{
    // Refilled from cableNames each time the list opens, so its rows follow App()->maxCableNum as
    // it stands at that moment.
    fillPopup(popup("CablePopup"), cableNames(App()->maxCableNum));
}

void CoaxLossWindow::CablePopup_Change(int row)
{
    // The row becomes the cable index that the loss model reads; the impedance label is written
    // before the recompute uses it.
    cable = row;
    write("ImpedanceText", numtext::integerToText(GetCoaxOhms(cable)) + QStringLiteral(" ohms"));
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
    // The text changed but the unit did not, so the unit row is read from the pop-up as it stands.
    readLength(popup("LengthPopup")->currentIndex());
    UpdateAttenuation();
}

void CoaxLossWindow::LengthPopup_Change(int row)
{
    // The new row arrives as the argument, and the same typed number is reread in that unit.
    readLength(row);
    UpdateAttenuation();
}

void CoaxLossWindow::readLength(int unitRow)
{
    // Stored in feet whatever unit is shown, so coaxLossLines always receives feet.
    length = feetOfTypedLength(number("LengthEdit"), unitRow);
}

void CoaxLossWindow::TheCloseButton_Action() { close(); }

void CoaxLossWindow::BandSetFreq(int bandRow)
{
    // The :: prefix calls the free preset lookup rather than this member. A row with no preset
    // leaves the typed frequency as it is.
    if (const std::optional<BandPreset> preset = ::BandSetFreq(bandRow))
        setFieldText(field("EditFreq"), QString::fromLatin1(preset->freqText));
}

void CoaxLossWindow::UpdateAttenuation()
{
    const CoaxLossLines lines = coaxLossLines(number("EditFreq"), cable, length, number("SWREdit"));
    const auto dbText = [](const std::optional<double>& db) {
        // Each line shows its value or "Not calculated" when coaxLossLines has none, for instance
        // with a negative frequency or an SWR of 1 or below for the extra loss.
        return db ? numtext::numberToText(*db) + QStringLiteral(" dB") : QStringLiteral("Not calculated");
    };
    write("AttenuationText", QStringLiteral("Attenuation: ") + dbText(lines.matchedLossDb));
    write("Attenuation2Text", QStringLiteral("Extra attenuation due to SWR:  ") + dbText(lines.extraLossDb));
}
