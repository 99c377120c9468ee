#include "levels/PathLossWindow.h"

#include "arithmetic/numtext.h"
#include "levels/linkbudget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

const WindowDesign kDesign{.title = "RF Link Budget", .width = 600, .height = 303};

using enum ControlKind;

// Radio buttons are placed inside their group box, so their positions are relative to it.
const ControlSpec kControls[] = {
    {TextField, "EditFrequency", 157, 20, 80, 22, "2450"},
    {Label, "StaticText1", 20, 21, 100, 20, "Frequency:"},
    {UpDownArrows, "UpDownArrows1", 244, 20, 13, 23},
    {Label, "StaticTransmit", 20, 56, 110, 20, "Transmit Power:"},
    {TextField, "EditTxPower", 157, 55, 80, 22, "24"},
    {Label, "StaticText3", 20, 81, 116, 20, "Tx Antenna Gain:"},
    {TextField, "EditTxGain", 157, 80, 80, 22, "10"},
    {TextField, "EditTxCableLoss", 157, 105, 80, 22, "2"},
    {Label, "StaticText4", 20, 106, 100, 20, "Cable Loss:"},
    {Label, "StaticText5", 20, 176, 131, 20, "Receiver Sensitivity:"},
    {TextField, "EditRxSensitivity", 157, 175, 80, 22, "-90"},
    {Label, "StaticText6", 20, 201, 116, 20, "Rx Antenna Gain:"},
    {TextField, "EditRxGain", 157, 200, 80, 22, "10"},
    {TextField, "EditRxCableLoss", 157, 225, 80, 22, "2"},
    {Label, "StaticText7", 20, 226, 100, 20, "Cable Loss:"},
    {TextField, "EditFadeMargin", 157, 260, 80, 22, "18"},
    {Label, "StaticMargin", 20, 261, 100, 20, "Gain Margin:"},
    {UpDownArrows, "UpDownArrowsTransmit", 244, 55, 13, 23},
    {UpDownArrows, "UpDownArrows3", 244, 80, 13, 23},
    {UpDownArrows, "UpDownArrows4", 244, 105, 13, 23},
    {UpDownArrows, "UpDownArrows5", 244, 175, 13, 23},
    {UpDownArrows, "UpDownArrows6", 244, 200, 13, 23},
    {UpDownArrows, "UpDownArrows7", 244, 225, 13, 23},
    {UpDownArrows, "UpDownArrowsMargin", 244, 260, 13, 23},
    {TextField, "EditDistance", 157, 140, 80, 22, "10"},
    {UpDownArrows, "UpDownArrowsDistance", 244, 140, 13, 23},
    {Label, "StaticDistance", 20, 141, 100, 20, "Distance:"},
    {Label, "StaticText10", 344, 235, 236, 20, "-"},
    {Label, "StaticText11", 344, 259, 236, 20, "-"},
    {GroupBox, "GroupBox1", 344, 20, 178, 72, "Units"},
    {RadioButton, "RadioButtonMiles", 7, 20, 100, 20, "miles", Checked, -1, 12, "GroupBox1"},
    {RadioButton, "RadioButtonKilometers", 7, 44, 100, 20, "kilometers", 0, -1, 12, "GroupBox1"},
    {GroupBox, "GroupBox2", 344, 111, 178, 100, "Calculation"},
    {RadioButton, "RadioButtonDistance", 7, 21, 100, 20, "Distance", Checked, -1, 12, "GroupBox2"},
    {RadioButton, "RadioButtonTxPower", 7, 45, 100, 20, "Tx Power", 0, -1, 12, "GroupBox2"},
    {RadioButton, "RadioButtonGainMargin", 7, 69, 114, 20, "Gain Margin", 0, -1, 12, "GroupBox2"},
    {Label, "StaticText12", 269, 21, 46, 20, "MHz"},
    {Label, "StaticTransmitUnit", 269, 56, 46, 20, "dBm"},
    {Label, "StaticText14", 269, 81, 46, 20, "dBi"},
    {Label, "StaticText15", 269, 106, 46, 20, "dB"},
    {Label, "StaticDistanceUnit", 269, 141, 46, 20, "miles"},
    {Label, "StaticText17", 269, 176, 46, 20, "dBm"},
    {Label, "StaticText18", 269, 201, 46, 20, "dBi"},
    {Label, "StaticText19", 269, 226, 46, 20, "dB"},
    {Label, "StaticGainMarginUnit", 269, 261, 46, 20, "dB"},
    {Label, "StaticCalcResult", 509, 100, 71, 20, "-"},
};

// Each pair of arrows steps one field by a fixed amount.
struct Stepper {
    const char* arrows;
    const char* field;
    double step;
};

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

const char* const kChoiceButtons[] = {"RadioButtonMiles", "RadioButtonKilometers", "RadioButtonDistance",
                                      "RadioButtonTxPower", "RadioButtonGainMargin"};

// A quantity that can be solved for: its radio button, and the field and arrows it replaces.
struct SolvedRow {
    const char* radio;
    const char* field;
    const char* arrows;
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
    if (!std::isfinite(value))
        return QStringLiteral("-");
    QString text = before.toString();
    text += numtext::formatMask(value, mask);
    text += after;
    return text;
}

} // namespace

PathLossWindow::PathLossWindow() : CalcWindow("PathLossWindow", kDesign)
{
    createControls(kControls);
    for (const Stepper& s : kSteppers) {
        onTextChange(QString::fromLatin1(s.field), [this] { CalcResults(); });
        const QString fieldName = QString::fromLatin1(s.field);
        onUpDown(
            QString::fromLatin1(s.arrows), [this, fieldName, s] { AdjustEditFieldValue(field(fieldName), s.step); },
            [this, fieldName, s] { AdjustEditFieldValue(field(fieldName), -s.step); });
    }
    for (const char* radio : kChoiceButtons)
        onAction(QString::fromLatin1(radio), [this] {
            UpdateGUI();
            CalcResults();
        });
}

void PathLossWindow::Event_Open()
{
    UpdateGUI();
    CalcResults();
}

void PathLossWindow::UpdateGUI()
{
    QLabel* result = label(QStringLiteral("StaticCalcResult"));
    for (const SolvedRow& row : kSolvedRows) {
        const bool solved = button(QString::fromLatin1(row.radio))->isChecked();
        QLineEdit* rowField = field(QString::fromLatin1(row.field));
        rowField->setVisible(!solved);
        control(QString::fromLatin1(row.arrows))->setVisible(!solved);
        if (solved)
            result->setGeometry(rowField->geometry());
    }
    label(QStringLiteral("StaticDistanceUnit"))
        ->setText(button(QStringLiteral("RadioButtonKilometers"))->isChecked() ? QStringLiteral("km")
                                                                               : QStringLiteral("miles"));
}

void PathLossWindow::CalcResults()
{
    auto number = [this](const char* name) { return numtext::textToNumber(field(QString::fromLatin1(name))->text()); };
    const LinkInputs inputs{.frequencyMhz = number("EditFrequency"),
                            .txPowerDbm = number("EditTxPower"),
                            .txGainDbi = number("EditTxGain"),
                            .txCableLossDb = number("EditTxCableLoss"),
                            .rxGainDbi = number("EditRxGain"),
                            .rxCableLossDb = number("EditRxCableLoss"),
                            .gainMarginDb = number("EditFadeMargin"),
                            .rxSensitivityDbm = number("EditRxSensitivity"),
                            .distance = number("EditDistance"),
                            .kilometres = button(QStringLiteral("RadioButtonKilometers"))->isChecked()};
    LinkUnknown unknown = LinkUnknown::Distance;
    for (const SolvedRow& row : kSolvedRows)
        if (button(QString::fromLatin1(row.radio))->isChecked())
            unknown = row.unknown;

    const LinkBudget budget = solveLinkBudget(inputs, unknown);
    label(QStringLiteral("StaticCalcResult"))->setText(resultText(u"", budget.solved, u"####.0", u""));
    label(QStringLiteral("StaticText10"))
        ->setText(resultText(u"Free space loss: ", budget.freeSpaceLossDb, u"###.0", u" dB"));
    label(QStringLiteral("StaticText11"))
        ->setText(resultText(u"Received signal strength: ", budget.receivedDbm, u"-###.0", u" dB"));
}

void PathLossWindow::AdjustEditFieldValue(QLineEdit* field, double step)
{
    field->setText(numtext::numberToText(numtext::textToNumber(field->text()) + step));
}
