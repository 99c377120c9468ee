/*
 * Lays out the link budget window, ties each field to its pair of arrows and recomputes on every
 * change. Two paths lead to CalcResults: a text change in any stepped field, and a press of any
 * radio button. A radio press first runs UpdateGUI, so the layout matches the chosen unknown.
 * CalcResults reads every field, takes the unknown from the checked Calculation button and calls
 * solveLinkBudget. It writes the solved value into the label that UpdateGUI moved over the hidden
 * field, plus the loss and received-level lines. Event_Open runs the same pair once, so the window
 * opens matching its default choices.
 */
#include "levels/PathLossWindow.h"

#include "arithmetic/numtext.h"
#include "arithmetic/stepping.h"
#include "levels/linkbudget.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

const WindowDesign kDesign{.title = "RF Link Budget", .width = 600, .height = 303};

// Radio buttons are placed inside their group box, so their positions are relative to it.
const ControlSpec kControls[] = {
    textField("EditFrequency", {157, 20, 80, 22}, "2450"),
    label("StaticText1", {20, 21, 100, 20}, "Frequency:"),
    upDownArrows("UpDownArrows1", {244, 20, 13, 23}),
    label("StaticTransmit", {20, 56, 110, 20}, "Transmit Power:"),
    textField("EditTxPower", {157, 55, 80, 22}, "24"),
    label("StaticText3", {20, 81, 116, 20}, "Tx Antenna Gain:"),
    textField("EditTxGain", {157, 80, 80, 22}, "10"),
    textField("EditTxCableLoss", {157, 105, 80, 22}, "2"),
    label("StaticText4", {20, 106, 100, 20}, "Cable Loss:"),
    label("StaticText5", {20, 176, 131, 20}, "Receiver Sensitivity:"),
    textField("EditRxSensitivity", {157, 175, 80, 22}, "-90"),
    label("StaticText6", {20, 201, 116, 20}, "Rx Antenna Gain:"),
    textField("EditRxGain", {157, 200, 80, 22}, "10"),
    textField("EditRxCableLoss", {157, 225, 80, 22}, "2"),
    label("StaticText7", {20, 226, 100, 20}, "Cable Loss:"),
    textField("EditFadeMargin", {157, 260, 80, 22}, "18"),
    label("StaticMargin", {20, 261, 100, 20}, "Gain Margin:"),
    upDownArrows("UpDownArrowsTransmit", {244, 55, 13, 23}),
    upDownArrows("UpDownArrows3", {244, 80, 13, 23}),
    upDownArrows("UpDownArrows4", {244, 105, 13, 23}),
    upDownArrows("UpDownArrows5", {244, 175, 13, 23}),
    upDownArrows("UpDownArrows6", {244, 200, 13, 23}),
    upDownArrows("UpDownArrows7", {244, 225, 13, 23}),
    upDownArrows("UpDownArrowsMargin", {244, 260, 13, 23}),
    textField("EditDistance", {157, 140, 80, 22}, "10"),
    upDownArrows("UpDownArrowsDistance", {244, 140, 13, 23}),
    label("StaticDistance", {20, 141, 100, 20}, "Distance:"),
    label("StaticText10", {344, 235, 236, 20}, "-"),
    label("StaticText11", {344, 259, 236, 20}, "-"),
    groupBox("GroupBox1", {344, 20, 178, 72}, "Units"),
    radioButton("RadioButtonMiles", {7, 20, 100, 20}, "miles", "Units").checked().in("GroupBox1"),
    radioButton("RadioButtonKilometers", {7, 44, 100, 20}, "kilometers", "Units").in("GroupBox1"),
    groupBox("GroupBox2", {344, 111, 178, 100}, "Calculation"),
    radioButton("RadioButtonDistance", {7, 21, 100, 20}, "Distance", "Calculation").checked().in("GroupBox2"),
    radioButton("RadioButtonTxPower", {7, 45, 100, 20}, "Tx Power", "Calculation").in("GroupBox2"),
    radioButton("RadioButtonGainMargin", {7, 69, 114, 20}, "Gain Margin", "Calculation").in("GroupBox2"),
    label("StaticText12", {269, 21, 46, 20}, "MHz"),
    label("StaticTransmitUnit", {269, 56, 46, 20}, "dBm"),
    label("StaticText14", {269, 81, 46, 20}, "dBi"),
    label("StaticText15", {269, 106, 46, 20}, "dB"),
    label("StaticDistanceUnit", {269, 141, 46, 20}, "miles"),
    label("StaticText17", {269, 176, 46, 20}, "dBm"),
    label("StaticText18", {269, 201, 46, 20}, "dBi"),
    label("StaticText19", {269, 226, 46, 20}, "dB"),
    label("StaticGainMarginUnit", {269, 261, 46, 20}, "dB"),
    label("StaticCalcResult", {509, 100, 71, 20}, "-"),
};

// Each pair of arrows steps one field by a fixed amount.
struct Stepper {
    // The name of the up/down arrows control.
    const char* arrows;
    const char* field;
    // Added to the field on the up arrow and subtracted on the down arrow. For example, the cable
    // losses move by 0.1 dB and the frequency by 10 MHz.
    double step;
};

// Lists all nine input fields, so hooking every entry's text change in the constructor is what
// makes any input recompute the results.
const Stepper kSteppers[] = {
    {"UpDownArrows1", "EditFrequency", 10},
    {"UpDownArrowsTransmit", "EditTxPower", 1},
    {"UpDownArrows3", "EditTxGain", 1},
    {"UpDownArrows4", "EditTxCableLoss", 0.1},
    {"UpDownArrowsDistance", "EditDistance", 1},
    {"UpDownArrows5", "EditRxSensitivity", 1},
    {"UpDownArrows6", "EditRxGain", 1},
    {"UpDownArrows7", "EditRxCableLoss", 0.1},
    {"UpDownArrowsMargin", "EditFadeMargin", 1},
};

// The buttons of both groups. A unit change alters the distance unit label and the result, so it
// takes the same path as a change of unknown.
const char* const kChoiceButtons[] = {"RadioButtonMiles", "RadioButtonKilometers", "RadioButtonDistance",
                                      "RadioButtonTxPower", "RadioButtonGainMargin"};

// A quantity that can be solved for: its radio button, and the field and arrows it replaces.
struct SolvedRow {
    const char* radio;
    const char* field;
    const char* arrows;
    // What CalcResults passes to solveLinkBudget while this row's button is checked.
    LinkUnknown unknown;
};

// In the order in which the window is rearranged.
const SolvedRow kSolvedRows[] = {
    {"RadioButtonTxPower", "EditTxPower", "UpDownArrowsTransmit", LinkUnknown::TxPower},
    {"RadioButtonGainMargin", "EditFadeMargin", "UpDownArrowsMargin", LinkUnknown::GainMargin},
    {"RadioButtonDistance", "EditDistance", "UpDownArrowsDistance", LinkUnknown::Distance},
};

// A value that cannot be computed (zero frequency or distance) shows the layout's "-".
QString resultText(QStringView before, double value, QStringView mask, QStringView after)
{
    // NaN and infinities both end here, and the prefix and suffix are dropped with the number, so
    // the line reads only "-".
    if (!std::isfinite(value))
        return QStringLiteral("-");
    QString text = before.toString();
    text += numtext::formatMask(value, mask);
    text += after;
    return text;
}

} // namespace

// Recalculation hangs on each field's text change rather than on its arrows, so typing and
// stepping share one path.
PathLossWindow::PathLossWindow() : CalcWindow("PathLossWindow", kDesign)
{
    createControls(kControls);
    for (const Stepper& s : kSteppers) {
        // Every field calls the same CalcResults, which rereads all fields, so it does not matter
        // which field changed.
        onTextChange(s.field, [this] { CalcResults(); });
        bindStepper(s.arrows, s.field, ArrowStep{s.step}, ArrowStep{-s.step});
    }
    for (const char* radio : kChoiceButtons)
        onAction(radio, [this] {
            // UpdateGUI runs first, so the layout and the result change together in one press.
            UpdateGUI();
            CalcResults();
        });
}

void PathLossWindow::Event_Open()
{
    // Without this call the solved field would stay visible and the result label would stay at its
    // layout place until the first edit or choice.
    UpdateGUI();
    CalcResults();
}

void PathLossWindow::UpdateGUI()
{
    QLabel* result = label("StaticCalcResult");
    // Each row is shown again when its button is unchecked, so switching the unknown restores the
    // field it used to replace. If no row were checked, the label would keep its last place.
    for (const SolvedRow& row : kSolvedRows) {
        const bool solved = isChecked(row.radio);
        QLineEdit* rowField = field(row.field);
        rowField->setVisible(!solved);
        control(row.arrows)->setVisible(!solved);
        if (solved)
            result->setGeometry(rowField->geometry());
    }
    // Only this label follows the unit choice; the distance value itself is read as miles or km
    // through the kilometres flag.
    write("StaticDistanceUnit", isChecked("RadioButtonKilometers") ? QStringLiteral("km") : QStringLiteral("miles"));
}

void PathLossWindow::CalcResults()
{
    const LinkInputs inputs{.frequencyMhz = number("EditFrequency"),
                            .txPowerDbm = number("EditTxPower"),
                            .txGainDbi = number("EditTxGain"),
                            .txCableLossDb = number("EditTxCableLoss"),
                            .rxGainDbi = number("EditRxGain"),
                            .rxCableLossDb = number("EditRxCableLoss"),
                            .gainMarginDb = number("EditFadeMargin"),
                            .rxSensitivityDbm = number("EditRxSensitivity"),
                            .distance = number("EditDistance"),
                            .kilometres = isChecked("RadioButtonKilometers")};
    // Distance is used if none of the three is checked. Otherwise the last checked row in
    // kSolvedRows order wins.
    LinkUnknown unknown = LinkUnknown::Distance;
    for (const SolvedRow& row : kSolvedRows)
        if (isChecked(row.radio))
            unknown = row.unknown;

    // The hidden field of the unknown is still read into inputs, holding whatever it showed before
    // it was hidden.
    const LinkBudget budget = solveLinkBudget(inputs, unknown);
    // The result carries no unit text of its own; it is read with the unit label that stays beside
    // the hidden field.
    write("StaticCalcResult", resultText(u"", budget.solved, u"####.0", u""));
    write("StaticText10", resultText(u"Free space loss: ", budget.freeSpaceLossDb, u"###.0", u" dB"));
    write("StaticText11", resultText(u"Received signal strength: ", budget.receivedDbm, u"-###.0", u" dB"));
}
