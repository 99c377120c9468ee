/*
 * Runs a transmission line window in which nearly every handler funnels into UpdateAttenuation.
 * The SWR field is the exception: it reruns only the loss budget, from the matched loss stored in
 * cableloss. UpdateAttenuation writes the per-100 ft and whole-line matched losses, runs the loss
 * budget, stores the loss, and shows the electrical length. It then passes the line's phase to
 * ComputeImpedanceTransformer. That step solves both ends of the line and writes the load SWR into
 * the SWR field, which is the SWR the loss budget reads. The cable row and the length in feet live
 * in members that only their own handlers change.
 */
#include "lines/TransmisisonLineWindow.h"

#include "arithmetic/numtext.h"
#include "arithmetic/rfhelpers.h"
#include "lines/lineloss.h"
#include "arithmetic/stepping.h"
#include "lines/transmissionline.h"
#include "settings/appproperties.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>

#include <cmath>

namespace {

const WindowDesign kDesign{.title = "Transmission Line Calculator", .width = 592, .height = 515};

using numtext::formatMask;

// In creation order, which is also the tab order of the controls that take the focus.
const ControlSpec kControls[] = {
    popupMenu("CablePopup", {74, 14, 220, 20}),
    textField("ImpedanceText", {363, 13, 60, 22}),
    textField("EditVF", {492, 14, 60, 22}),
    textField("EditFreq", {71, 48, 80, 22}, "7"),
    textField("LengthEdit", {70, 112, 120, 22}),
    textField("EditResistance", {131, 204, 80, 22}, "73"),
    textField("EditImpedance", {324, 204, 80, 22}, "0"),
    textField("SWREdit", {47, 377, 60, 22}, "\r"),
    textField("EditWatts", {87, 408, 80, 22}, "100"),
    popupMenu("BandPopup", {310, 49, 120, 20}, kBandPopupRows).selected(0),
    popupMenu("LengthPopup", {214, 113, 80, 20}, kUnitPopupRows<kCableLengthUnits>).selected(0),
    label("StaticText1", {11, 14, 51, 20}, "Cable:"),
    label("StaticText2", {251, 49, 43, 20}, "Band:"),
    label("StaticText3", {10, 113, 51, 20}, "Length:"),
    label("AttenuationText", {309, 113, 250, 20}, "Attenuation:"),
    label("Attenuation2Text", {133, 377, 210, 20}, "Attenuation due to SWR: "),
    label("StaticText4", {10, 377, 35, 20}, "SWR:"),
    label("StaticText5", {11, 49, 50, 20}, "Freq:"),
    label("StaticText6", {179, 49, 40, 20}, "MHz"),
    label("StaticText7", {316, 14, 48, 20}, "Ohms:"),
    label("StaticText8", {457, 14, 30, 20}, "VF:"),
    label("StaticMatchedLoss", {11, 81, 300, 20}, "Matched Loss:"),
    label("StaticTotalLoss", {370, 377, 170, 20}, "Total Loss:"),
    progressBar("ProgressElectricalLength", {75, 163, 200, 12}, 100),
    label("StaticText9", {73, 182, 20, 20}, "0"),
    label("StaticText10", {165, 182, 25, 20}, "1/4"),
    label("StaticText11", {260, 182, 25, 20}, "1/2"),
    label("StaticText12", {10, 153, 60, 35}, "Electrical\nLength"),
    label("StaticElectricalLength", {294, 161, 250, 20}, "-"),
    label("StaticText13", {105, 145, 170, 20}, "Modulo 1/2 Wavelength"),
    label("StaticLoadText", {10, 205, 117, 21}, "Load Resistance:"),
    label("StaticText15", {242, 205, 75, 20}, "Reactance:"),
    label("StaticText16", {11, 409, 80, 20}, "Input Watts:"),
    label("StaticPower", {195, 409, 380, 20}, "-"),
    label("StaticText17", {10, 260, 20, 20}, "R"),
    label("StaticText18", {11, 286, 20, 20}, "X"),
    label("StaticText19", {11, 311, 20, 20}, "Z"),
    label("StaticText20", {10, 336, 30, 20}, "SWR"),
    label("StaticText21", {70, 240, 50, 20}, "Input"),
    label("StaticText22", {200, 241, 50, 20}, "Load"),
    label("StaticRInput", {70, 260, 100, 20}, "-"),
    label("StaticRLoad", {200, 260, 100, 20}, "-"),
    label("StaticXInput", {70, 286, 100, 20}, "-"),
    label("StaticXLoad", {200, 286, 100, 20}, "-"),
    label("StaticZInput", {70, 311, 100, 20}, "-"),
    label("StaticZLoad", {200, 311, 100, 20}, "-"),
    label("StaticSWRInput", {70, 336, 100, 20}, "-"),
    label("StaticSWRLoad", {195, 336, 100, 20}, "-"),
    upDownArrows("LittleArrows1", {432, 12, 13, 23}),
    upDownArrows("LittleArrows2", {559, 14, 13, 23}),
    upDownArrows("LittleArrows3", {157, 48, 13, 23}),
    upDownArrows("LittleArrows4", {195, 112, 13, 23}),
    upDownArrows("LittleArrows5", {217, 203, 13, 23}),
    upDownArrows("LittleArrows6", {410, 204, 13, 23}),
    upDownArrows("LittleArrows7", {174, 407, 13, 23}),
    upDownArrows("LittleArrows8", {113, 377, 13, 23}),
    radioButton("RadioButtonLoad", {432, 205, 60, 20}, "Load", "EnteredEnd"),
    radioButton("RadioButtonInput", {509, 205, 60, 20}, "Input", "EnteredEnd"),
    pushButton("PushButton1", {261, 475, 80, 20}, "Close"),
};

// Each arrow pair steps the field beside it; only the velocity factor has an upper bound,
// and only the reactance may go below 0.
struct ArrowPair {
    const char* arrows;
    const char* field;
    ArrowStep up, down;
};

const ArrowPair kArrowPairs[] = {
    {"LittleArrows1", "ImpedanceText", {1}, {-1, 0}},
    {"LittleArrows2", "EditVF", {.delta = 0.01, .max = 1}, {-0.01, 0}},
    {"LittleArrows3", "EditFreq", {1}, {-1, 0}},
    {"LittleArrows4", "LengthEdit", {1}, {-1, 0}},
    {"LittleArrows5", "EditResistance", {1}, {-1, 0}},
    {"LittleArrows6", "EditImpedance", {1}, {-1}},
    {"LittleArrows7", "EditWatts", {1}, {-1, 0}},
    {"LittleArrows8", "SWREdit", {0.1, 0}, {-0.1, 0}},
};

constexpr char16_t kSwrMask[] = u"##.00";
constexpr char16_t kOhmsMask[] = u"####.000";
constexpr char16_t kReactanceMask[] = u"-####.000";  // a capacitive reactance keeps its sign

// One cell of the impedance table: its label, the end and value it shows, and how.
struct TableCell {
    const char* label;
    bool loadEnd;
    // A pointer to the LineEnd member to show, so one loop fills every cell whichever end and
    // quantity it names.
    std::optional<double> LineEnd::*value;
    const char16_t* mask;
    const char16_t* unit;
};

// In the order the labels are written.
const TableCell kTable[] = {
    {"StaticRInput", false, &LineEnd::resistanceOhms, kOhmsMask, u" ohms"},
    {"StaticRLoad", true, &LineEnd::resistanceOhms, kOhmsMask, u" ohms"},
    {"StaticXInput", false, &LineEnd::reactanceOhms, kReactanceMask, u" ohms"},
    {"StaticXLoad", true, &LineEnd::reactanceOhms, kReactanceMask, u" ohms"},
    {"StaticZInput", false, &LineEnd::impedanceOhms, kOhmsMask, u" ohms"},
    {"StaticZLoad", true, &LineEnd::impedanceOhms, kOhmsMask, u" ohms"},
    {"StaticSWRLoad", true, &LineEnd::swr, kSwrMask, u""},
    {"StaticSWRInput", false, &LineEnd::swr, kSwrMask, u""},
};

constexpr char16_t kLossMask[] = u"###.###";
constexpr char16_t kWattsMask[] = u"####.##";

// "<wavelengths> wavelengths  <degrees> º"; empty without a frequency or a finite length.
QString electricalLengthText(double mhz, double wavelengths)
{
    // For example, 0.25 wavelengths gives 90 degrees.
    const double degrees = 360 * wavelengths;
    // A negated test, so that a NaN frequency also yields empty text.
    if (!(mhz > 0) || !std::isfinite(degrees))
        return QString();
    return formatMask(wavelengths, u"###.####") + QStringLiteral(" wavelengths  ") + formatMask(degrees, u"####.##")
           + QStringLiteral(" \u00BA");
}

} // namespace

// Builds the controls, then wires the handlers. The arrow pairs are bound in a loop from
// kArrowPairs, each stepping the field named beside it.
TransmisisonLineWindow::TransmisisonLineWindow() : CalcWindow("TransmisisonLineWindow", kDesign)
{
    createControls(kControls);
    onOpen("CablePopup", [this] { CablePopup_Open(); });
    onChange("CablePopup", [this](int row) { CablePopup_Change(row); });
    onTextChange("ImpedanceText", [this] { ImpedanceText_TextChange(); });
    onTextChange("EditVF", [this] { EditVF_TextChange(); });
    onTextChange("EditFreq", [this] { EditFreq_TextChange(); });
    onTextChange("LengthEdit", [this] { LengthEdit_TextChange(); });
    onTextChange("EditResistance", [this] { EditResistance_TextChange(); });
    onTextChange("EditImpedance", [this] { EditImpedance_TextChange(); });
    onTextChange("SWREdit", [this] { SWREdit_TextChange(); });
    onTextChange("EditWatts", [this] { EditWatts_TextChange(); });
    onChange("BandPopup", [this](int row) { BandPopup_Change(row); });
    // The row is ignored because LengthPopup_Change reads the pop-up's current row itself.
    onChange("LengthPopup", [this](int) { LengthPopup_Change(); });
    for (const ArrowPair& pair : kArrowPairs)
        bindStepper(pair.arrows, pair.field, pair.up, pair.down);
    onAction("RadioButtonLoad", [this] { RadioButtonLoad_Action(); });
    onAction("RadioButtonInput", [this] { RadioButtonInput_Action(); });
    onAction("PushButton1", [this] { PushButton1_Action(); });
}

void TransmisisonLineWindow::Event_Open()
{
    // The load end is checked first, so the first recompute treats the entered resistance and
    // reactance as at the load.
    button("RadioButtonLoad")->setChecked(true);
    // The cable choice recomputes before the length field is filled: it already uses 100 ft.
    length = 100;
    // Row 2 of the cable table is the starting cable.
    popup("CablePopup")->setCurrentIndex(2);
    setFieldText(field("LengthEdit"), QStringLiteral("100"));
}

void TransmisisonLineWindow::CablePopup_Open()
{
    // Refilled from cableNames each time the list opens, so it follows App()->maxCableNum at that
    // moment.
    fillPopup(popup("CablePopup"), cableNames(App()->maxCableNum));
}

void TransmisisonLineWindow::CablePopup_Change(int row)
{
    // The cable's own impedance and velocity factor overwrite whatever was typed in those fields
    // before the recompute reads them.
    cable = row;
    write("ImpedanceText", numtext::integerToText(GetCoaxOhms(cable)));
    writeNumber("EditVF", GetCoaxVF(cable));
    UpdateAttenuation();
}

// These edits change an input of the full recompute and nothing else.
void TransmisisonLineWindow::ImpedanceText_TextChange() { UpdateAttenuation(); }
void TransmisisonLineWindow::EditVF_TextChange() { UpdateAttenuation(); }
void TransmisisonLineWindow::EditFreq_TextChange() { UpdateAttenuation(); }
void TransmisisonLineWindow::EditResistance_TextChange() { UpdateAttenuation(); }
void TransmisisonLineWindow::EditImpedance_TextChange() { UpdateAttenuation(); }
void TransmisisonLineWindow::EditWatts_TextChange() { UpdateAttenuation(); }

void TransmisisonLineWindow::LengthEdit_TextChange()
{
    // Converted to feet with the unit row the pop-up shows now, so the member is always in feet.
    length = feetOfTypedLength(number("LengthEdit"), popup("LengthPopup")->currentIndex());
    UpdateAttenuation();
}

// A new unit reads the typed number again, exactly as an edit of the length does.
void TransmisisonLineWindow::LengthPopup_Change() { LengthEdit_TextChange(); }

// Changing the SWR alone reruns only the loss and power lines, using the matched loss saved by the
// last full recompute; the impedance table and the electrical length stay as they are.
void TransmisisonLineWindow::SWREdit_TextChange() { CalcSWRLoss(cableloss); }

void TransmisisonLineWindow::BandPopup_Change(int row)
{
    BandSetFreq(row);
    UpdateAttenuation();
}

void TransmisisonLineWindow::RadioButtonLoad_Action()
{
    // Reads the checked state instead of assuming it, and relabels the entered value as load or
    // input resistance before the recompute.
    const bool load = isChecked("RadioButtonLoad");
    write("StaticLoadText", load ? QStringLiteral("Load Resistance:") : QStringLiteral("Input Resistance:"));
    UpdateAttenuation();
}

void TransmisisonLineWindow::RadioButtonInput_Action()
{
    const bool input = isChecked("RadioButtonInput");
    // The mirror of the load handler: the same label and recompute, decided from this button's
    // state.
    write("StaticLoadText", input ? QStringLiteral("Input Resistance:") : QStringLiteral("Load Resistance:"));
    UpdateAttenuation();
}

void TransmisisonLineWindow::PushButton1_Action() { close(); }

void TransmisisonLineWindow::BandSetFreq(int bandRow)
{
    // The :: prefix calls the free preset lookup rather than this member. A row with no preset
    // leaves the frequency field unchanged.
    if (const std::optional<BandPreset> preset = ::BandSetFreq(bandRow))
        write("EditFreq", QString::fromLatin1(preset->freqText));
}

void TransmisisonLineWindow::UpdateAttenuation()
{
    const double f = number("EditFreq");
    // A negative frequency leaves the loss model's square root without a value.
    const double per100Feet = CalcCoaxLoss(f, cable, 100);
    // Always quoted per 100 ft whatever the length, as a figure for the cable itself.
    write("StaticMatchedLoss", std::isfinite(per100Feet)
                                   ? QStringLiteral("Matched Loss: ") + formatMask(per100Feet, kLossMask)
                                         + QStringLiteral(" dB/100 ft")
                                   : QStringLiteral("Matched Loss: Not calculated"));

    const double loss = CalcCoaxLoss(f, cable, length);
    // Kept in a member because ComputeImpedanceTransformer reads the matched loss from there
    // rather than from an argument.
    matchedLoss = loss;
    // Unlike the per-100 ft line, a negative loss also counts as not calculated here, just as
    // coaxLossLines treats it.
    write("AttenuationText", std::isfinite(loss) && loss >= 0
                                 ? QStringLiteral("Attenuation: ") + formatMask(loss, kLossMask) + QStringLiteral(" dB")
                                 : QStringLiteral("Attenuation: Not calculated"));
    CalcSWRLoss(loss);
    // cableloss is set before ComputeImpedanceTransformer writes the SWR field. SWREdit_TextChange
    // reads cableloss, so any run of it after this point sees this recompute's loss.
    cableloss = loss;

    // The electrical length uses the clamped velocity factor, while the field keeps the text as
    // typed.
    const double velocityFactor = clampVelocityFactor(number("EditVF"));
    const double wavelengths = lineWavelengths(length, f, velocityFactor);
    write("StaticElectricalLength", electricalLengthText(f, wavelengths));
    // The bar has a range of 100 and is marked 0, 1/4 and 1/2. halfWaveBar maps the length onto it
    // modulo a half wavelength.
    progressBar("ProgressElectricalLength")->setValue(halfWaveBar(wavelengths));

    // acos(0) is pi/2, so the argument is 2 pi times the wavelengths, the line's phase in radians;
    // e.g. 0.25 wavelengths gives pi/2.
    ComputeImpedanceTransformer(std::acos(0.0) * wavelengths * 4);
}

void TransmisisonLineWindow::ComputeImpedanceTransformer(double radians)
{
    // All inputs are reread from the fields except the matched loss, which comes from the member.
    // The load radio button decides which end the entered resistance and reactance belong to.
    const LineEnds ends = transformLine({
        .z0 = number("ImpedanceText"),
        .resistance = number("EditResistance"),
        .reactance = number("EditImpedance"),
        .mhz = number("EditFreq"),
        .matchedLossDb = matchedLoss,
        .radians = radians,
        .enteredAtLoad = isChecked("RadioButtonLoad"),
    });
    for (const TableCell& cell : kTable) {
        // Picks the load or input end, then the member this cell names; a missing value shows "-".
        const std::optional<double> value = (cell.loadEnd ? ends.load : ends.input).*cell.value;
        write(cell.label, value ? formatMask(*value, cell.mask).append(QStringView(cell.unit)) : QStringLiteral("-"));
    }
    // The load SWR feeds the SWR loss; an unknown one leaves the field empty ("Not calc").
    write("SWREdit", ends.load.swr ? formatMask(*ends.load.swr, kSwrMask) : QString());
}

void TransmisisonLineWindow::CalcSWRLoss(double matchedLossDb)
{
    const double watts = number("EditWatts");
    // No budget at all turns all three lines into "not calc" messages. With a budget, only the SWR
    // loss itself may still be missing.
    const std::optional<LossBudget> budget = lossBudget(matchedLossDb, number("SWREdit"), watts);
    QLabel* swrLine = label("Attenuation2Text");
    QLabel* totalLine = label("StaticTotalLoss");
    QLabel* powerLine = label("StaticPower");
    if (!budget) {
        swrLine->setText(QStringLiteral("Attenuation due to SWR:  Not calc"));
        totalLine->setText(QStringLiteral("Total Loss: Not calc"));
        powerLine->setText(QStringLiteral("Power Out: Not calculated"));
        return;
    }
    const QString swrLoss = budget->swrLossDb ? formatMask(*budget->swrLossDb, kLossMask) + QStringLiteral(" dB")
                                              : QStringLiteral("Not calc");
    swrLine->setText(QStringLiteral("Attenuation due to SWR:  ") + swrLoss);
    totalLine->setText(QStringLiteral("Total Loss: ") + formatMask(budget->totalLossDb, kLossMask)
                       + QStringLiteral(" dB"));
    // Splits the input watts into cable loss, SWR loss and the power that comes out, each shown to
    // hundredths of a watt.
    powerLine->setText(QStringLiteral("Cable Loss: ") + formatMask(budget->cableLossWatts, kWattsMask)
                       + QStringLiteral("W   SWR Loss: ") + formatMask(budget->swrLossWatts, kWattsMask)
                       + QStringLiteral("W   Power Out: ") + formatMask(budget->powerOutWatts, kWattsMask)
                       + QStringLiteral("W"));
}
