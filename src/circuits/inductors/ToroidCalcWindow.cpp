/*
 * Builds the toroid window. A type pop-up (iron powder or ferrite) decides which core sizes fill
 * the core pop-up and which core file and material list the table uses. A change of core or
 * inductance rebuilds the table. For each core-file line whose size matches the selected core,
 * every material entry matching that line's material adds a row with the winding that windingFor
 * finds for the typed inductance. The core files are read and split once per run. The material
 * lists are filled on open, before Event_Open runs the first type change by hand.
 */
#include "circuits/inductors/ToroidCalcWindow.h"

#include "arithmetic/numtext.h"
#include "platform/listbox.h"
#include "platform/resources.h"

#include <QComboBox>

namespace {

const WindowDesign kDesign{.title = "Toroid Calculator", .width = 600, .height = 400};

// Row 0 of the type pop-up decides both the sizes that coreSizes returns and the branch that
// refreshTable takes.
constexpr int kIronPowderRow = 0;  // of PopupMenuType

const ControlSpec kControls[] = {
    popupMenu("PopupMenuCore", {124, 52, 130, 20}),
    popupMenu("PopupMenuType", {124, 20, 130, 20}, "Iron Powder\nFerrite").selected(kIronPowderRow),
    listBox("Listbox1", {12, 116, 581, 264}, 5).widths("35%,13%,13%,13%,26%"),
    label("Label1", {20, 21, 61, 20}, "Type:"),
    label("Label2", {20, 52, 61, 20}, "Core:"),
    label("Label3", {20, 84, 73, 20}, "Inductance:"),
    textField("TextFieldInductance", {124, 83, 130, 22}, "0.75"),
    label("Label4", {266, 84, 100, 20}, "uH"),
    label("LabelDiameter", {266, 53, 248, 20}, "-"),
};

// Each entry's text becomes the table's material cell, and the key that materialKey takes from it
// is compared with a core line's material.
const char* const kIronPowderMaterials[] = {
    "0 (brown) μ=1",       "1 (blue) μ=20",        "2 (red) μ;=10",          "3 (gray) μ=35",
    "6 (yellow) μ=8",      "7 (white) μ=9",        "10 (black) μ=6",         "12 (green/white) μ=4",
    "15 (red/white) μ=25", "17 (blue/yellow) μ=4", "26 (yellow/white) μ=75",
};

const char* const kFerriteMaterials[] = {
    "43 μ=850", "61 μ=125", "63 μ=40", "67 μ=40", "68 μ=20", "75 μ=5000", "77 μ=2000", "F μ=3000", "J μ=5000",
};

// The core sizes of each type, in the order of PopupMenuCore.
const QStringList& coreSizes(int typeRow)
{
    static const QStringList ironPowder = {
        "T-12",   "T-16",  "T-20",   "T-25",  "T-30",   "T-37",  "T-44",   "T-50",   "T-68",
        "T-80",   "T-94",  "T-106",  "T-130", "T-157",  "T-184", "T-200",  "T-200A", "T-225",
        "T-225A", "T-300", "T-300A", "T-400", "T-400A", "T-520", "T-650",
    };
    static const QStringList ferrite = {
        "FT-23",  "FT-37",   "FT-50",  "FT-50A", "FT-50B",  "FT-82",  "FT-87",   "FT-87A",
        "FT-114", "FT-114A", "FT-140", "FT-150", "FT-150A", "FT-193", "FT-193A", "FT-240",
    };
    // Any type row other than 0, including -1, gives the ferrite sizes.
    return typeRow == kIronPowderRow ? ironPowder : ferrite;
}

// The core files are read once per run and their lines split once.
const std::vector<CoreLine>& ironPowderCoreLines()
{
    // The static is built on the first call and shared by all windows for the rest of the run.
    static const std::vector<CoreLine> lines = readCoreLines(ironpowdercore(), CoreType::IronPowder);
    return lines;
}

const std::vector<CoreLine>& ferriteCoreLines()
{
    static const std::vector<CoreLine> lines = readCoreLines(ferritecore(), CoreType::Ferrite);
    return lines;
}

} // namespace

ToroidCalcWindow::ToroidCalcWindow() : CalcWindow("ToroidCalcWindow", kDesign)
{
    createControls(kControls);
    onChange("PopupMenuCore", [this](int) { PopupMenuCore_Change(); });
    onChange("PopupMenuType", [this](int row) { PopupMenuType_Change(row); });
    onTextChange("TextFieldInductance", [this] { TextFieldInductance_TextChange(); });
}

void ToroidCalcWindow::Event_Open()
{
    // The material lists must be filled before the type change below, because that change rebuilds
    // the table, which reads these lists.
    for (const char* entry : kIronPowderMaterials)
        ironPowderMaterials.append(QString::fromUtf8(entry));
    for (const char* entry : kFerriteMaterials)
        ferriteMaterials.append(QString::fromUtf8(entry));
    // The type is already on its design row, so selecting it raises no change: run it here.
    PopupMenuType_Change(kIronPowderRow);
    ListBox* table = listBox("Listbox1");
    const char* const headings[] = {"Material", "AL", "Turns", "uH", "Frequency Range MHz"};
    // The five headings match the five cells that DoCalc adds per row.
    for (int column = 0; column < 5; ++column)
        table->setHeading(column, QString::fromLatin1(headings[column]));
}

void ToroidCalcWindow::PopupMenuType_Change(int row)
{
    QComboBox* cores = popup("PopupMenuCore");
    // The core pop-up's rows are replaced with the sizes of the new type.
    fillPopup(cores, coreSizes(row));
    // The refilled list has no row selected, so this is always a change and rebuilds the table.
    cores->setCurrentIndex(0);
}

void ToroidCalcWindow::PopupMenuCore_Change() { refreshTable(); }

void ToroidCalcWindow::TextFieldInductance_TextChange() { refreshTable(); }

void ToroidCalcWindow::refreshTable()
{
    // Any type row other than iron powder takes the ferrite path.
    if (popup("PopupMenuType")->currentIndex() == kIronPowderRow)
        UpdateIronPowder();
    else
        UpdateFerrite();
}

void ToroidCalcWindow::UpdateIronPowder() { rebuildTable(ironPowderCoreLines(), ironPowderMaterials); }

void ToroidCalcWindow::UpdateFerrite() { rebuildTable(ferriteCoreLines(), ferriteMaterials); }

void ToroidCalcWindow::rebuildTable(const std::vector<CoreLine>& coreLines, const QStringList& materials)
{
    ListBox* table = listBox("Listbox1");
    // The table is cleared first because DoCalc only adds rows; without this, the rows of the
    // previous core or inductance would stay.
    table->deleteAllRows();
    const QString size = popup("PopupMenuCore")->currentText();
    for (const CoreLine& line : coreLines) {
        // Lines of other core sizes are skipped.
        if (!sameCoreText(line.size, size))
            continue;
        // A core line yields one row for each matching material entry. A line whose material
        // matches no entry adds nothing.
        for (const QString& entry : materials)
            if (sameCoreText(materialKey(entry), line.material))
                DoCalc(entry, line.alPer100Turns, line.diameterMm, line.frequencyRange);
    }
    // The diameter of an earlier core must not stand beside a table that lists no core.
    if (table->rowCount() == 0)
        write("LabelDiameter", QStringLiteral("-"));
}

void ToroidCalcWindow::DoCalc(const QString& material, double al, double diameterMm, const QString& frequencyRange)
{
    const std::optional<Winding> winding = windingFor(number("TextFieldInductance"), al);
    // When windingFor gives no winding, the row is left out and the diameter label is not touched
    // for this line.
    if (!winding)
        return;
    listBox("Listbox1")->addRows({{material, numtext::numberToText(al), numtext::integerToText(winding->turns),
                                   numtext::numberToText(winding->reachedMicrohenries), frequencyRange}});
    // Every added row rewrites the label, so it shows the diameter of the core line behind the
    // last added row.
    write("LabelDiameter",
          QStringLiteral("Diameter: ") + numtext::numberToText(diameterMm) + QStringLiteral(" mm"));
}
