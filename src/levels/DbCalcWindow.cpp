#include "levels/DbCalcWindow.h"

#include "arithmetic/numtext.h"
#include "levels/dbconvert.h"

#include <QLineEdit>

#include <cmath>

namespace {

const WindowDesign kDesign{.title = "dB Calculations", .width = 291, .height = 171};

using enum ControlKind;

const ControlSpec kControls[] = {
    {PushButton, "PushButton1", 111, 131, 69, 20, "Close"},
    {TextField, "EditPower", 73, 18, 120, 22, "1"},
    {TextField, "EditVoltage", 73, 48, 120, 22, ""},
    {Label, "StaticText1", 7, 19, 60, 20, "Power:"},
    {Label, "StaticText2", 7, 49, 60, 20, "Voltage:"},
    {TextField, "EditDb", 73, 78, 120, 22, ""},
    {Label, "StaticText3", 7, 79, 60, 20, "dB:"},
    {Label, "StaticText4", 205, 19, 50, 20, "(ratio)"},
    {Label, "StaticText5", 205, 49, 50, 20, "(ratio)"},
};

// A ratio beyond the range of a double has no text of its own.
QString numberOrDash(double value)
{
    return std::isfinite(value) ? numtext::numberToText(value) : QStringLiteral("-");
}

} // namespace

DbCalcWindow::DbCalcWindow() : CalcWindow("DbCalcWindow", kDesign)
{
    createControls(kControls);
    onAction(QStringLiteral("PushButton1"), [this] { PushButton1_Action(); });
    // textEdited, unlike textChanged, is not raised by the writes below, so fields never feed back.
    connect(field(QStringLiteral("EditPower")), &QLineEdit::textEdited, this, [this] { EditPower_TextEdited(); });
    connect(field(QStringLiteral("EditVoltage")), &QLineEdit::textEdited, this, [this] { EditVoltage_TextEdited(); });
    connect(field(QStringLiteral("EditDb")), &QLineEdit::textEdited, this, [this] { EditDb_TextEdited(); });
}

void DbCalcWindow::Event_Open()
{
    field(QStringLiteral("EditPower"))->setText(QStringLiteral("2"));
    EditPower_TextEdited();
}

void DbCalcWindow::PushButton1_Action() { close(); }

void DbCalcWindow::EditPower_TextEdited()
{
    const QString name = QStringLiteral("EditPower");
    showRatio(fromPowerRatio(numtext::textToNumber(field(name)->text())), name);
}

void DbCalcWindow::EditVoltage_TextEdited()
{
    const QString name = QStringLiteral("EditVoltage");
    showRatio(fromVoltageRatio(numtext::textToNumber(field(name)->text())), name);
}

void DbCalcWindow::EditDb_TextEdited()
{
    const QString name = QStringLiteral("EditDb");
    showRatio(fromDecibels(numtext::textToNumber(field(name)->text())), name);
}

void DbCalcWindow::showRatio(const std::optional<DbRatio>& ratio, const QString& editedField)
{
    if (!ratio)
        return;
    const std::pair<const char*, double> values[] = {
        {"EditPower", ratio->power}, {"EditVoltage", ratio->voltage}, {"EditDb", ratio->db}};
    for (const auto& [name, value] : values)
        if (QString::fromLatin1(name) != editedField)
            field(QString::fromLatin1(name))->setText(numberOrDash(value));
}
