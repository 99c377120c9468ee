/*
 * Keeps three fields in step. A user edit of any field is converted through dbconvert into a
 * DbRatio, and showRatio writes the other two fields from it. On open, the power field is set to 2
 * and converted by hand. The Close button only closes the window.
 */
#include "levels/DbCalcWindow.h"

#include "levels/dbconvert.h"

namespace {

const WindowDesign kDesign{.title = "dB Calculations", .width = 291, .height = 171};

const ControlSpec kControls[] = {
    pushButton("PushButton1", {111, 131, 69, 20}, "Close"),
    textField("EditPower", {73, 18, 120, 22}, "1"),
    textField("EditVoltage", {73, 48, 120, 22}),
    label("StaticText1", {7, 19, 60, 20}, "Power:"),
    label("StaticText2", {7, 49, 60, 20}, "Voltage:"),
    textField("EditDb", {73, 78, 120, 22}),
    label("StaticText3", {7, 79, 60, 20}, "dB:"),
    label("StaticText4", {205, 19, 50, 20}, "(ratio)"),
    label("StaticText5", {205, 49, 50, 20}, "(ratio)"),
};

} // namespace

DbCalcWindow::DbCalcWindow() : CalcWindow("DbCalcWindow", kDesign)
{
    createControls(kControls);
    onAction("PushButton1", [this] { PushButton1_Action(); });
    // Typing alone converts: the writes below raise no edit, so fields never feed back.
    onTextEdited("EditPower", [this] { EditPower_TextEdited(); });
    onTextEdited("EditVoltage", [this] { EditVoltage_TextEdited(); });
    onTextEdited("EditDb", [this] { EditDb_TextEdited(); });
}

void DbCalcWindow::Event_Open()
{
    // The layout's "1" is replaced and the conversion is called directly, because a write from
    // code triggers no edit handler. Without this call the voltage and dB fields would open empty.
    write("EditPower", QStringLiteral("2"));
    EditPower_TextEdited();
}

void DbCalcWindow::PushButton1_Action() { close(); }

void DbCalcWindow::EditPower_TextEdited() { showRatio(fromPowerRatio(number("EditPower")), "EditPower"); }
void DbCalcWindow::EditVoltage_TextEdited() { showRatio(fromVoltageRatio(number("EditVoltage")), "EditVoltage"); }
void DbCalcWindow::EditDb_TextEdited() { showRatio(fromDecibels(number("EditDb")), "EditDb"); }

void DbCalcWindow::showRatio(const std::optional<DbRatio>& ratio, std::string_view editedField)
{
    // A ratio with no level leaves the other two fields showing whatever they held before.
    if (!ratio)
        return;
    const std::pair<std::string_view, double> values[] = {
        {"EditPower", ratio->power}, {"EditVoltage", ratio->voltage}, {"EditDb", ratio->db}};
    // The field being edited is skipped, so the user's text stays exactly as typed while the other
    // two follow it.
    for (const auto& [name, value] : values)
        if (name != editedField)
            writeNumber(name, value, QStringLiteral("-"));  // a ratio beyond a double's range shows a dash
}
