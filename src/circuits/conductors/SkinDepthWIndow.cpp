/*
 * Builds the skin depth window from a fixed control layout and fills its metals list from the
 * shipped metals file when it opens. Calculate reads the three fields, refuses any value of zero
 * or less with a message, and writes the micrometre and microinch depths into the two result
 * labels, or "-" where skinDepth gives none. A click on a metal row copies its resistivity and
 * permeability into the fields and then clicks Calculate, so every result comes through the same
 * action.
 */
#include "circuits/conductors/SkinDepthWIndow.h"

#include "circuits/conductors/skindepth.h"
#include "platform/listbox.h"
#include "platform/resources.h"
#include "platform/services.h"

#include <QAbstractButton>

namespace {

const WindowDesign kDesign{.title = "Skin Depth Calculator",
                           .width = 600,
                           .height = 400,
                           .resizable = true,
                           .minWidth = 600,
                           .minHeight = 400};

// Label7 and Label8 are the two result slots that PushButton1_Action writes. Listbox1's three
// columns take the name, resistivity and permeability cells that metalRows builds.
const ControlSpec kControls[] = {
    label("Label1", {20, 27, 175, 20}, "Frequency:").alignRight(),
    label("Label2", {20, 67, 175, 20}, "Resistivity (\u03C1):").alignRight(),
    label("Label3", {20, 99, 175, 20}, "Relative Permeability (\u03BCr):").alignRight(),
    label("Label4", {72, 163, 100, 20}, "Skin Depth:").alignRight(),
    label("Label5", {330, 163, 100, 20}, "\u03BCmeters"),
    label("Label6", {330, 197, 100, 20}, "\u03BCinches"),
    label("Label7", {218, 163, 100, 20}, "-"),
    label("Label8", {218, 197, 100, 20}, "-"),
    textField("TextField1", {220, 27, 80, 22}, "10000"),
    textField("TextField2", {218, 66, 80, 22}, "1.69"),
    textField("TextField3", {218, 98, 80, 22}, "1"),
    // Micro sign, then the ohm sign (U+2126) twice.
    label("Label9", {330, 65, 136, 20}, "\u00B5\u2126\u00D7cm (\u2126\u00D710-8m)"),
    label("Label10", {330, 27, 100, 20}, "MHz"),
    pushButton("PushButton1", {115, 132, 80, 20}, "Calculate"),
    listBox("Listbox1", {20, 244, 560, 136}, 3).widths("50%,25%,25%").anchored(AnchorLeft | AnchorRight | AnchorBottom),
};

// These are indexes into each row of metalRows: 0 is the name, 1 the resistivity and 2 the
// relative permeability. The cell click copies only the last two.
constexpr int kResistivityColumn = 1;
constexpr int kPermeabilityColumn = 2;

// The shipped metals, split once: the file is read once per run and never changes after.
const QList<QStringList>& shippedMetals()
{
    // The function-local static is built on the first call and returned to every window opened
    // later in the run.
    static const QList<QStringList> rows = metalRows(skindepthmetals());
    return rows;
}

} // namespace

SkinDepthWIndow::SkinDepthWIndow() : CalcWindow("SkinDepthWIndow", kDesign)
{
    createControls(kControls);
    onAction("PushButton1", [this] { PushButton1_Action(); });
    onSortColumn("Listbox1", [this](int column) { return Listbox1_SortColumn(column); });
    onCellClick("Listbox1", [this](int row, int column) { Listbox1_CellClick(row, column); });
}

void SkinDepthWIndow::Event_Open()
{
    ListBox* list = listBox("Listbox1");
    list->addRows(shippedMetals());
    list->setHeading(0, QStringLiteral("Metal"));
    list->setHeading(1, QStringLiteral("Resistivity"));
    list->setHeading(2, QStringLiteral("Permeability"));
    // The programmatic click runs the Calculate action on the design defaults (10000 MHz, 1.69,
    // 1), so the results show as soon as the window opens instead of "-".
    button("PushButton1")->click();
}

void SkinDepthWIndow::PushButton1_Action()
{
    const double mhz = number("TextField1");
    const double microOhmCm = number("TextField2");
    const double relativePermeability = number("TextField3");
    // The check is written as a negation so that a NaN field fails too. skinDepth repeats the
    // check, but only this path shows the message.
    if (!(mhz > 0 && microOhmCm > 0 && relativePermeability > 0)) {
        services().showMessage(QStringLiteral("All values must be larger than zero"));
        return;
    }
    const std::optional<SkinDepth> depth = skinDepth(mhz, microOhmCm, relativePermeability);
    // depth can still be empty when the result is not finite. Both labels then show "-" rather
    // than keep a stale number.
    writeNumber("Label7", depth ? std::optional(depth->micrometres) : std::nullopt, QStringLiteral("-"));
    writeNumber("Label8", depth ? std::optional(depth->microinches) : std::nullopt, QStringLiteral("-"));
}

// Heading clicks never sort: the metals stay in file order.
bool SkinDepthWIndow::Listbox1_SortColumn(int) { return true; }

void SkinDepthWIndow::Listbox1_CellClick(int row, int)
{
    const ListBox* list = listBox("Listbox1");
    // A click that names no row of the list reads nothing.
    if (row < 0 || row > list->lastIndex())
        return;
    write("TextField2", list->cell(row, kResistivityColumn));
    write("TextField3", list->cell(row, kPermeabilityColumn));
    // The recomputation uses the copied values with whatever frequency the field already holds.
    button("PushButton1")->click();
}
