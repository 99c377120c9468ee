/*
 * Provides the window shared by the Pi and Tee pad calculators. It builds the controls from the
 * table and wires the Calculate button and the three result unit pop-ups. Calculate checks the
 * inputs, converts the two impedances to ohms through their unit pop-ups, runs the pad formula and
 * stores its result; SetOutputs then writes each resistor in the unit its pop-up shows. Changing a
 * result unit only rewrites the stored resistors without recomputing. The input unit pop-ups have
 * no handler, so a change there takes effect at the next Calculate.
 */
#include "circuits/small/AttenuatorPadWindow.h"

#include "platform/services.h"

#include <QComboBox>

namespace {

// The unit pop-ups and the Calculate button come before the input fields in the tab order.
const ControlSpec kControls[] = {
    canvas("Canvas1", {20, 14, 300, 174}),
    label("StaticText1", {20, 201, 38, 20}, "Zin:"),
    label("StaticText2", {20, 233, 50, 20}, "Zout:"),
    label("StaticText3", {20, 264, 87, 20}, "Attenuation:"),
    popupMenu("PopupZinM", {224, 200, 80, 20}, kUnitPopupRows<kOhmUnits>).selected(0),
    popupMenu("PopupZoutM", {224, 232, 80, 20}, kUnitPopupRows<kOhmUnits>).selected(0),
    label("StaticText4", {224, 264, 43, 20}, "dB"),
    label("StaticText5", {20, 338, 37, 20}, "Ra:"),
    pushButton("PushButton1", {20, 306, 87, 20}, "Calculate"),
    label("StaticText6", {20, 370, 37, 20}, "Rb:"),
    label("StaticText7", {20, 402, 37, 20}, "Rc:"),
    textField("EditZin", {119, 200, 93, 22}, "50"),
    textField("EditZout", {119, 232, 93, 22}, "75"),
    textField("EditAtt", {119, 263, 93, 22}, "20"),
    textField("EditRa", {119, 336, 93, 22}),
    textField("EditRb", {119, 369, 93, 22}),
    textField("EditRc", {119, 401, 93, 22}),
    popupMenu("PopupRaM", {224, 336, 80, 20}, kUnitPopupRows<kOhmUnits>).selected(0),
    popupMenu("PopupRbM", {224, 369, 80, 20}, kUnitPopupRows<kOhmUnits>).selected(0),
    popupMenu("PopupRcM", {224, 401, 80, 20}, kUnitPopupRows<kOhmUnits>).selected(0),
};

} // namespace

// The formula is kept for Calculate, and each subclass adds its own canvas paint handler.
AttenuatorPadWindow::AttenuatorPadWindow(const char* className, const char* title, PadFormula formula)
    : CalcWindow(className, WindowDesign{.title = title, .width = 340, .height = 449}), m_formula(formula)
{
    createControls(kControls);
    onAction("PushButton1", [this] { PushButton1_Action(); });
    onChange("PopupRaM", [this](int) { PopupRaM_Change(); });
    onChange("PopupRbM", [this](int) { PopupRbM_Change(); });
    onChange("PopupRcM", [this](int) { PopupRcM_Change(); });
}

void AttenuatorPadWindow::PushButton1_Action()
{
    const double attenuationDb = number("EditAtt");
    double zin = number("EditZin");
    double zout = number("EditZout");
    // A refused input leaves the stored resistors and the shown fields as they were. The
    // attenuation is in dB and never goes through a unit factor.
    if (attenuationDb <= 0 || zin <= 0 || zout <= 0) {
        services().showMessage(
            QStringLiteral("The attenuation and input and output impedances must be larger than zero ohms"));
        return;
    }
    // The factor is chosen by the pop-up's current row, which starts at row 0.
    zin *= ohmUnitFactor(popup("PopupZinM")->currentIndex());
    zout *= ohmUnitFactor(popup("PopupZoutM")->currentIndex());
    // The new result replaces the old one even when it cannot be built; SetOutputs decides what to
    // show.
    m_resistors = m_formula(attenuationDb, zin, zout);
    SetOutputs();
}

void AttenuatorPadWindow::PopupRaM_Change() { SetOutputs(); }
void AttenuatorPadWindow::PopupRbM_Change() { SetOutputs(); }
void AttenuatorPadWindow::PopupRcM_Change() { SetOutputs(); }

void AttenuatorPadWindow::SetOutputs()
{
    // Before the first Calculate there is nothing to show: zeros would look computed.
    if (!m_resistors)
        return;
    // When a pad cannot be built, the old field values stay, and each later unit change shows the
    // message again.
    if (!isBuildable(*m_resistors)) {
        services().showMessage(QStringLiteral("That combination of values cannot be realized"));
        return;
    }
    const auto show = [this](const char* fieldName, const char* unitPopup, double ohms) {
        // Division undoes the input scaling: a value in ohms appears in the unit chosen beside its
        // field.
        writeNumber(fieldName, ohms / ohmUnitFactor(popup(unitPopup)->currentIndex()));
    };
    show("EditRa", "PopupRaM", m_resistors->ra);
    show("EditRb", "PopupRbM", m_resistors->rb);
    show("EditRc", "PopupRcM", m_resistors->rc);
}
