/*
 * Drives the long-Yagi window: the constructor builds the controls from the table and wires their
 * handlers. Reading the frequency refreshes F and the two wavelengths that every conversion and
 * the MININEC export use. Calculate turns the typed gain or length and the diameters into
 * wavelengths and asks designLongYagi for a design. It keeps that design in m_design and refills
 * the list from it, along with the current field texts. The unit pop-up relabels and converts the
 * typed lengths; printing draws the list, and the MININEC save writes the kept design at the
 * present frequency and unit.
 */
#include "antennas/yagi/LongYagiWindow.h"

#include "antennas/yagi/longyagilist.h"
#include "antennas/yagi/longyagiprintout.h"
#include "antennas/yagi/mininec.h"
#include "arithmetic/constants.h"
#include "platform/atomicsave.h"
#include "platform/listbox.h"
#include "platform/printing.h"
#include "platform/services.h"
#include "settings/appproperties.h"

#include <QComboBox>
#include <cmath>

namespace {

const WindowDesign kDesign{.title = "Long Yagi Design", .width = 800, .height = 327};

const ControlSpec kControls[] = {
    label("StaticText1", {20, 41, 100, 20}, "Frequency:"),
    textField("EditFreq", {133, 39, 80, 22}, "2450"),
    popupMenu("PopupInputType", {20, 82, 107, 20}, "Gain:\nLength:").selected(0),
    textField("EditInput", {133, 82, 80, 22}, "12.2"),
    label("StaticInputUnits", {229, 83, 121, 20}),
    label("StaticText2", {226, 40, 100, 20}, "MHz"),
    label("StaticText3", {20, 147, 100, 20}, "Boom:"),
    popupMenu("PopupBoom", {133, 146, 212, 20},
              "Metal - Bonded Elements\nMetal - Insulated Elements\nNon Metallic").selected(0),
    label("StaticText4", {20, 177, 100, 20}, "Boom Diameter:"),
    textField("EditBoomDiameter", {133, 177, 80, 22}, "5"),
    label("StaticBoomDiaUnits", {231, 179, 100, 20}),
    label("StaticText5", {20, 8, 100, 20}, "Units:"),
    popupMenu("PopupUnits", {133, 7, 103, 20}, "mm\ninch").selected(0),
    label("StaticText6", {20, 204, 100, 20}, "Driven El Dia:"),
    label("StaticText7", {20, 227, 100, 20}, "Parasitic Dia:"),
    textField("EditDrivenDia", {133, 203, 80, 22}, "1"),
    textField("EditParasiticDia", {134, 226, 80, 22}, "1"),
    label("StaticDrivenDiaUnits", {229, 203, 100, 20}),
    label("StaticParasiticDiaUnits", {229, 226, 100, 20}),
    pushButton("PushButtonCalc", {21, 269, 80, 20}, "Calculate"),
    listBox("Listbox1", {365, 7, 415, 293}, 3).widths("40%,30%,30%"),
};

// Row indices follow the item lists in kControls. DoCalc casts PopupBoom's index straight to
// BoomKind, so those rows must stay in the enum's order.
constexpr int kLengthInputRow = 1;   // "Length:" of PopupInputType
constexpr int kNonMetallicRow = 2;   // of PopupBoom
using constants::kMillimetresPerInch;

// SetMeasureUnits rewrites all three of these, and PopupInputType_Change copies the first one when
// Length is chosen.
const char* const kDiameterUnitLabels[] = {"StaticBoomDiaUnits", "StaticDrivenDiaUnits", "StaticParasiticDiaUnits"};

// The range shown matches the gain limits that designLongYagi checks.
QString gainUnits() { return QStringLiteral("dB (11.8 - 21.5)"); }

QString unitWord(LengthUnit unit)
{
    return unit == LengthUnit::Millimetres ? QStringLiteral("mm") : QStringLiteral("inches");
}

} // namespace

LongYagiWindow::LongYagiWindow() : CalcWindow("LongYagiWindow", kDesign)
{
    createControls(kControls);
    onTextChange("EditFreq", [this] { EditFreq_TextChange(); });
    onChange("PopupInputType", [this](int row) { PopupInputType_Change(row); });
    onChange("PopupUnits", [this](int row) { PopupUnits_Change(row); });
    onAction("PushButtonCalc", [this] { PushButtonCalc_Action(); });
    onOpen("Listbox1", [this] { Listbox1_Open(); });
    addMenuHandler(QStringLiteral("FilePrint"), [this] { return _FilePrint_Action(); });
    addMenuHandler(QStringLiteral("FileSaveMININECFile"), [this] { return _FileSaveMININECFile_Action(); });
}

void LongYagiWindow::readFrequency()
{
    // At 2450 MHz, MM = 299793 / 2450 ≈ 122.36 mm and INCH ≈ 4.8175 in. At F = 0 both become
    // infinite; DoCalc and the MININEC save both refuse F ≤ 0.
    F = number("EditFreq");
    MM = millimetreWavelength(F);
    INCH = inchWavelength(F);
}

LengthUnit LongYagiWindow::unit() const
{
    // Only row 1 means inches; any other index, including none selected, counts as millimetres.
    return popup("PopupUnits")->currentIndex() == 1 ? LengthUnit::Inches : LengthUnit::Millimetres;
}

void LongYagiWindow::EditFreq_TextChange() { readFrequency(); }

void LongYagiWindow::Listbox1_Open()
{
    ListBox* list = listBox("Listbox1");
    list->setHeading(0, QStringLiteral("Element"));
    list->setHeading(1, QStringLiteral("Length"));
    list->setHeading(2, QStringLiteral("Spacing"));
}

void LongYagiWindow::Event_Open()
{
    // Row 0 is selected already, so selecting it raises no change: run the handler here.
    popup("PopupInputType")->setCurrentIndex(0);
    PopupInputType_Change(0);
    // The window opens with a non-metallic boom, whose diameter designLongYagi does not check.
    popup("PopupBoom")->setCurrentIndex(kNonMetallicRow);
    SetMeasureUnits();
}

void LongYagiWindow::PopupInputType_Change(int row)
{
    // For length input this copies the boom-diameter unit label, so that label must already hold
    // the current unit word.
    write("StaticInputUnits", row == kLengthInputRow ? text("StaticBoomDiaUnits") : gainUnits());
}

void LongYagiWindow::SetMeasureUnits()
{
    const QString word = unitWord(unit());
    for (const char* name : kDiameterUnitLabels)
        write(name, word);
    // Only a length input follows the unit; a gain keeps its dB text.
    if (popup("PopupInputType")->currentIndex() == kLengthInputRow)
        write("StaticInputUnits", word);
}

// The typed lengths were in the other unit until now; a value too large to convert keeps its text.
void LongYagiWindow::PopupUnits_Change(int)
{
    SetMeasureUnits();
    // The new unit is already selected, so the factor converts from the other one: switching to mm
    // multiplies by millimetres per inch, and switching to inches divides by it.
    const double factor = unit() == LengthUnit::Millimetres ? kMillimetresPerInch : 1 / kMillimetresPerInch;
    QStringList converted{"EditBoomDiameter", "EditDrivenDia", "EditParasiticDia"};
    // EditInput holds a length only on the Length row; a gain is never converted.
    if (popup("PopupInputType")->currentIndex() == kLengthInputRow)
        converted << QStringLiteral("EditInput");
    for (const QString& name : converted) {
        const double value = number(name) * factor;
        // A non-finite product leaves the field's text as it was.
        if (std::isfinite(value))
            writeNumber(name, value);
    }
}

double LongYagiWindow::ConvertToWavelengths(double x)
{
    // The frequency is re-read on each call, so every conversion uses the wavelength of the
    // field's present text. Example: 5 mm at 2450 MHz gives 5 / 122.36 ≈ 0.0409 wavelengths.
    readFrequency();
    return x / (unit() == LengthUnit::Millimetres ? MM : INCH);
}

void LongYagiWindow::PushButtonCalc_Action() { DoCalc(); }

void LongYagiWindow::DoCalc()
{
    readFrequency();
    // Any row other than Length, including none selected, is treated as gain input.
    const bool gainInput = popup("PopupInputType")->currentIndex() != kLengthInputRow;
    // Only the field the input type needs is read; the other value stays zero. The boom diameter
    // is converted even for a non-metallic boom, where the design ignores it.
    LongYagiInputs inputs{
        .F = F,
        .input = gainInput ? DesignInput::Gain : DesignInput::Length,
        .G = gainInput ? number("EditInput") : 0,
        .BL = gainInput ? 0 : ConvertToWavelengths(number("EditInput")),
        .boom = static_cast<BoomKind>(popup("PopupBoom")->currentIndex()),
        .BD = ConvertToWavelengths(number("EditBoomDiameter")),
        .DD = ConvertToWavelengths(number("EditDrivenDia")),
        .ED = ConvertToWavelengths(number("EditParasiticDia")),
    };
    const LongYagiOutcome outcome = designLongYagi(inputs);
    // After a rejected input, the previous design and the list stay as they were.
    if (!outcome.design) {
        services().showMessage(outcome.message);
        return;
    }
    // Only this line replaces m_design, so printing and the MININEC save see the last accepted
    // design.
    m_design = *outcome.design;
    UpdateListBox();
}

void LongYagiWindow::UpdateListBox()
{
    // The list repeats the inputs as the fields show them now, not their converted values.
    const LongYagiListInputs shown{
        .frequency = text("EditFreq"),
        .boomMaterial = popup("PopupBoom")->currentText(),
        .boomDiameter = text("EditBoomDiameter"),
        .boomDiameterUnit = text("StaticBoomDiaUnits"),
        .drivenDiameter = text("EditDrivenDia"),
        .drivenDiameterUnit = text("StaticDrivenDiaUnits"),
        .parasiticDiameter = text("EditParasiticDia"),
        .parasiticDiameterUnit = text("StaticParasiticDiaUnits"),
    };
    ListBox* list = listBox("Listbox1");
    // Clearing first keeps a shorter design from leaving rows of the previous one behind.
    list->deleteAllRows();
    // Wavelength lengths are turned back into the current unit with MM and INCH, which DoCalc
    // refreshed just before.
    list->addRows(longYagiListRows(m_design, unit(), MM, INCH, shown));
}

bool LongYagiWindow::_FilePrint_Action()
{
    // Prints whatever rows the list holds at this moment.
    const PrintOutcome outcome = printPages(App()->pageSetup, [this](PageSink& sink) {
        drawLongYagiPrintOut(sink, *listBox("Listbox1"));
    });
    // Only a failure is reported; any other outcome passes silently.
    if (outcome == PrintOutcome::Failed)
        services().showMessage(QStringLiteral("The design could not be printed."));
    return true;
}

// Writes the last design at the frequency now in the field, in the unit now chosen.
bool LongYagiWindow::_FileSaveMININECFile_Action()
{
    readFrequency();  // the same as the last text change left, or the field's design text at opening
    // Written as !(F > 0) so that a NaN frequency is refused as well.
    if (!(F > 0)) {
        services().showMessage(frequencyMessage());
        return true;
    }
    // The design is stored in wavelengths, so a unit changed since Calculate only changes the
    // wavelength used to scale it. The diameters are read raw in the unit now shown.
    const LengthUnit fileUnit = unit();
    const MiniNecModel model{
        .frequencyText = text("EditFreq"),
        .unit = fileUnit,
        .wavelength = fileUnit == LengthUnit::Millimetres ? MM : INCH,
        .drivenDiameter = number("EditDrivenDia"),
        .parasiticDiameter = number("EditParasiticDia"),
    };
    const std::optional<QByteArray> file = miniNecFile(m_design, model);
    // A missing file is answered with the too-large message.
    if (!file) {
        services().showMessage(tooLargeMessage());
        return true;
    }
    const QString path = services().chooseSaveFile(QStringLiteral("Save MININEC File"), QStringLiteral("Untitled.ANT"));
    // An empty path writes nothing.
    if (path.isEmpty())
        return true;
    QString error;
    // The error text from the atomic save is appended to the message.
    if (!saveFileAtomically(path, *file, &error))
        services().showMessage(QStringLiteral("The MININEC file could not be saved. ") + error);
    return true;
}
