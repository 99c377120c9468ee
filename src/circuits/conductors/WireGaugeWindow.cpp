/*
 * Builds the wire gauge window. The gauge table is filled when the list opens, with row 14 (gauge
 * "11") selected, and CalcResistance shows that row's resistance and voltage drop. Edits of the
 * length and changes of the unit pop-up recompute at once. A 500 ms timer also recomputes, which
 * is how a new selection or current reaches the labels. CalcResistance reads the ohms per 1000
 * feet back from the table, turns the length into thousands of feet with the unit pop-up's factor,
 * and passes both with the current to conductorDrop.
 */
#include "circuits/conductors/WireGaugeWindow.h"

#include "arithmetic/numtext.h"
#include "circuits/conductors/wiregauge.h"
#include "platform/listbox.h"

#include <QComboBox>

#include <iterator>

namespace {

const WindowDesign kDesign{.title = "Wire Gauge and Voltage Drop",
                           .width = 475,
                           .height = 360,
                           .resizable = true,
                           .minimizeButton = true,
                           .maximizeButton = true};

constexpr unsigned kAllEdges = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom;

// UnitPopup's rows come from kLengthUnits, so its current index is exactly the row that
// thousandFeetPerUnit looks up; row 0 is inches.
const ControlSpec kControls[] = {
    textField("LengthEdit", {74, 43, 90, 21}, "100"),
    textField("CurrentEdit", {91, 103, 80, 22}, "2"),
    listBox("ListBox1", {15, 133, 445, 208}, 4).widths("15%,25%,30%,30%").anchored(kAllEdges),
    label("StaticText1", {20, 14, 42, 20}, "Gauge:"),
    label("StaticAWG", {74, 14, 46, 20}, "-"),
    label("StaticText3", {125, 14, 214, 20}, "(Select from table below)"),
    label("StaticText2", {20, 44, 47, 20}, "Length:"),
    popupMenu("UnitPopup", {186, 44, 124, 20}, kUnitPopupRows<kLengthUnits>).selected(0),
    label("StaticText4", {20, 74, 75, 20}, "Resistance:"),
    label("StaticResistance", {101, 74, 137, 20}, "-"),
    timer("Timer1", 500),
    label("StaticText5", {20, 104, 59, 20}, "Current:"),
    label("StaticText6", {176, 104, 41, 20}, "Amps"),
    label("StaticText7", {234, 104, 88, 20}, "Voltage Drop:"),
    label("StaticVoltageDrop", {334, 104, 100, 20}, "-"),
};

constexpr int kNameColumn = 0;
constexpr int kOhmsColumn = 3;
// The row index counts from the first table row, gauge -3 ("0000"): row 14 is gauge -3 + 14 = 11.
constexpr int kFirstSelectedRow = 14;  // gauge "11"

// The cells of the gauge table, computed once for every window of the run.
const QList<QStringList>& gaugeCells()
{
    // The lambda runs only on the first call. It makes one row for each gauge from -3 to 50, 54
    // rows in all, each holding name, diameter, area and ohms as text to match the four headings.
    static const QList<QStringList> cells = [] {
        QList<QStringList> rows;
        for (int gauge = kThickestGauge; gauge <= kThinnestGauge; ++gauge) {
            const AwgSize size = awgSize(gauge);
            rows.append({size.name, numtext::numberToText(size.diameterInches),
                         numtext::numberToText(size.areaCircularMils), numtext::numberToText(size.ohmsPer1000Feet)});
        }
        return rows;
    }();
    return cells;
}

} // namespace

WireGaugeWindow::WireGaugeWindow() : CalcWindow("WireGaugeWindow", kDesign)
{
    createControls(kControls);
    onTextChange("LengthEdit", [this] { LengthEdit_TextChange(); });
    onOpen("ListBox1", [this] { ListBox1_Open(); });
    onChange("UnitPopup", [this](int) { UnitPopup_Change(); });
    onAction("Timer1", [this] { Timer1_Action(); });
}

void WireGaugeWindow::LengthEdit_TextChange() { CalcResistance(); }
void WireGaugeWindow::UnitPopup_Change() { CalcResistance(); }
void WireGaugeWindow::Timer1_Action() { CalcResistance(); }

void WireGaugeWindow::ListBox1_Open()
{
    ListBox* list = listBox("ListBox1");
    const char* const headings[] = {"AWG", "Diameter (inch)", "Area (circular mil)", "Resistance per 1000 ft"};
    for (int column = 0; column < int(std::size(headings)); ++column)
        list->setHeading(column, QString::fromLatin1(headings[column]));
    list->addRows(gaugeCells());
    // Selecting starts nothing: the list has no selection handler, so the results wait for
    // the next computation.
    list->setSelectedRow(kFirstSelectedRow);
}

void WireGaugeWindow::CalcResistance()
{
    const ListBox* list = listBox("ListBox1");
    const int row = list->selectedRow();
    // With no selected row (-1), every label keeps what it showed.
    if (row < 0)
        return;
    // The resistance is the one the table shows, read back from its text.
    const double ohmsPer1000Feet = numtext::textToNumber(list->cell(row, kOhmsColumn));
    // The gauge label is updated even when the unit lookup below fails.
    write("StaticAWG", list->cell(row, kNameColumn));
    const double amps = number("CurrentEdit");
    const std::optional<double> perUnit = thousandFeetPerUnit(popup("UnitPopup")->currentIndex());
    // A unit row outside the seven, such as -1 for no selection, stops here. The resistance and
    // drop labels then keep their earlier values.
    if (!perUnit)
        return;

    // Example: gauge 11 has a diameter of about 0.0907 in, 8232 circular mils and about 1.26 ohms
    // per 1000 feet. 100 feet is 100 * 0.001 = 0.1 thousand feet, so about 0.126 ohms, and at 2 A
    // about 0.252 V.
    const ConductorDrop drop = conductorDrop(number("LengthEdit"), *perUnit, ohmsPer1000Feet, amps);
    // Each label shows "-" when conductorDrop leaves its value empty. Ohms is empty for a negative
    // or non-finite result; volts is also empty for a current of 0 or less.
    write("StaticResistance", drop.ohms ? numtext::formatMask(*drop.ohms, u"#.####") + QStringLiteral(" ohms")
                                        : QStringLiteral("-"));
    write("StaticVoltageDrop", drop.volts ? numtext::formatMask(*drop.volts, u"#.###") + QStringLiteral(" V")
                                          : QStringLiteral("-"));
}
