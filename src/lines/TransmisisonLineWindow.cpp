#include "lines/TransmisisonLineWindow.h"

#include "arithmetic/constants.h"
#include "arithmetic/numtext.h"
#include "arithmetic/rfhelpers.h"
#include "lines/lineloss.h"
#include "lines/transmissionline.h"
#include "settings/appproperties.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <cmath>

namespace {

const WindowDesign kDesign{.title = "Transmission Line Calculator", .width = 592, .height = 515};

constexpr int kMetreRow = 1;  // row "m" of LengthPopup

using enum ControlKind;
using numtext::formatMask;

// In creation order, which is also the tab order of the controls that take the focus.
const ControlSpec kControls[] = {
    {PopupMenu, "CablePopup", 74, 14, 220, 20},
    {TextField, "ImpedanceText", 363, 13, 60, 22},
    {TextField, "EditVF", 492, 14, 60, 22},
    {TextField, "EditFreq", 71, 48, 80, 22, "7"},
    {TextField, "LengthEdit", 70, 112, 120, 22},
    {TextField, "EditResistance", 131, 204, 80, 22, "73"},
    {TextField, "EditImpedance", 324, 204, 80, 22, "0"},
    {TextField, "SWREdit", 47, 377, 60, 22, "\r"},
    {TextField, "EditWatts", 87, 408, 80, 22, "100"},
    {.kind = PopupMenu, .name = "BandPopup", .left = 310, .top = 49, .width = 120, .height = 20,
     .text = kBandPopupRows, .selectedRow = 0},
    {.kind = PopupMenu, .name = "LengthPopup", .left = 214, .top = 113, .width = 80, .height = 20,
     .text = "ft\nm", .selectedRow = 0},
    {Label, "StaticText1", 11, 14, 51, 20, "Cable:"},
    {Label, "StaticText2", 251, 49, 43, 20, "Band:"},
    {Label, "StaticText3", 10, 113, 51, 20, "Length:"},
    {Label, "AttenuationText", 309, 113, 250, 20, "Attenuation:"},
    {Label, "Attenuation2Text", 133, 377, 210, 20, "Attenuation due to SWR: "},
    {Label, "StaticText4", 10, 377, 35, 20, "SWR:"},
    {Label, "StaticText5", 11, 49, 50, 20, "Freq:"},
    {Label, "StaticText6", 179, 49, 40, 20, "MHz"},
    {Label, "StaticText7", 316, 14, 48, 20, "Ohms:"},
    {Label, "StaticText8", 457, 14, 30, 20, "VF:"},
    {Label, "StaticMatchedLoss", 11, 81, 300, 20, "Matched Loss:"},
    {Label, "StaticTotalLoss", 370, 377, 170, 20, "Total Loss:"},
    // ProgressElectricalLength comes here; it is made after the table (no control kind of its own).
    {Label, "StaticText9", 73, 182, 20, 20, "0"},
    {Label, "StaticText10", 165, 182, 25, 20, "1/4"},
    {Label, "StaticText11", 260, 182, 25, 20, "1/2"},
    {Label, "StaticText12", 10, 153, 60, 35, "Electrical\nLength"},
    {Label, "StaticElectricalLength", 294, 161, 250, 20, "-"},
    {Label, "StaticText13", 105, 145, 170, 20, "Modulo 1/2 Wavelength"},
    {Label, "StaticLoadText", 10, 205, 117, 21, "Load Resistance:"},
    {Label, "StaticText15", 242, 205, 75, 20, "Reactance:"},
    {Label, "StaticText16", 11, 409, 80, 20, "Input Watts:"},
    {Label, "StaticPower", 195, 409, 380, 20, "-"},
    {Label, "StaticText17", 10, 260, 20, 20, "R"},
    {Label, "StaticText18", 11, 286, 20, 20, "X"},
    {Label, "StaticText19", 11, 311, 20, 20, "Z"},
    {Label, "StaticText20", 10, 336, 30, 20, "SWR"},
    {Label, "StaticText21", 70, 240, 50, 20, "Input"},
    {Label, "StaticText22", 200, 241, 50, 20, "Load"},
    {Label, "StaticRInput", 70, 260, 100, 20, "-"},
    {Label, "StaticRLoad", 200, 260, 100, 20, "-"},
    {Label, "StaticXInput", 70, 286, 100, 20, "-"},
    {Label, "StaticXLoad", 200, 286, 100, 20, "-"},
    {Label, "StaticZInput", 70, 311, 100, 20, "-"},
    {Label, "StaticZLoad", 200, 311, 100, 20, "-"},
    {Label, "StaticSWRInput", 70, 336, 100, 20, "-"},
    {Label, "StaticSWRLoad", 195, 336, 100, 20, "-"},
    {UpDownArrows, "LittleArrows1", 432, 12, 13, 23},
    {UpDownArrows, "LittleArrows2", 559, 14, 13, 23},
    {UpDownArrows, "LittleArrows3", 157, 48, 13, 23},
    {UpDownArrows, "LittleArrows4", 195, 112, 13, 23},
    {UpDownArrows, "LittleArrows5", 217, 203, 13, 23},
    {UpDownArrows, "LittleArrows6", 410, 204, 13, 23},
    {UpDownArrows, "LittleArrows7", 174, 407, 13, 23},
    {UpDownArrows, "LittleArrows8", 113, 377, 13, 23},
    {RadioButton, "RadioButtonLoad", 432, 205, 60, 20, "Load"},
    {RadioButton, "RadioButtonInput", 509, 205, 60, 20, "Input"},
    {PushButton, "PushButton1", 261, 475, 80, 20, "Close"},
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

double fieldNumber(const QLineEdit* field) { return numtext::textToNumber(field->text()); }

// "<wavelengths> wavelengths  <degrees> º"; empty without a frequency or a finite length.
QString electricalLengthText(double mhz, double wavelengths)
{
    const double degrees = 360 * wavelengths;
    if (!(mhz > 0) || !std::isfinite(degrees))
        return QString();
    return formatMask(wavelengths, u"###.####") + QStringLiteral(" wavelengths  ") + formatMask(degrees, u"####.##")
           + QStringLiteral(" \u00BA");
}

} // namespace

TransmisisonLineWindow::TransmisisonLineWindow() : CalcWindow("TransmisisonLineWindow", kDesign)
{
    createControls(kControls);
    auto* bar = new QProgressBar(centralWidget());
    bar->setObjectName(QStringLiteral("ProgressElectricalLength"));
    bar->setGeometry(75, 163, 200, 12);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);

    onChange(QStringLiteral("CablePopup"), [this](int row) { CablePopup_Change(row); });
    onTextChange(QStringLiteral("ImpedanceText"), [this] { ImpedanceText_TextChange(); });
    onTextChange(QStringLiteral("EditVF"), [this] { EditVF_TextChange(); });
    onTextChange(QStringLiteral("EditFreq"), [this] { EditFreq_TextChange(); });
    onTextChange(QStringLiteral("LengthEdit"), [this] { LengthEdit_TextChange(); });
    onTextChange(QStringLiteral("EditResistance"), [this] { EditResistance_TextChange(); });
    onTextChange(QStringLiteral("EditImpedance"), [this] { EditImpedance_TextChange(); });
    onTextChange(QStringLiteral("SWREdit"), [this] { SWREdit_TextChange(); });
    onTextChange(QStringLiteral("EditWatts"), [this] { EditWatts_TextChange(); });
    onChange(QStringLiteral("BandPopup"), [this](int row) { BandPopup_Change(row); });
    onChange(QStringLiteral("LengthPopup"), [this](int) { LengthPopup_Change(); });
    for (const ArrowPair& pair : kArrowPairs)
        onUpDown(QLatin1StringView(pair.arrows), [this, &pair] { stepField(pair.field, pair.up); },
                 [this, &pair] { stepField(pair.field, pair.down); });
    onAction(QStringLiteral("RadioButtonLoad"), [this] { RadioButtonLoad_Action(); });
    onAction(QStringLiteral("RadioButtonInput"), [this] { RadioButtonInput_Action(); });
    onAction(QStringLiteral("PushButton1"), [this] { PushButton1_Action(); });
}

void TransmisisonLineWindow::Event_Open()
{
    // The cable rows must exist before one of them is selected.
    CablePopup_Open();
    button(QStringLiteral("RadioButtonLoad"))->setChecked(true);
    // The cable choice recomputes before the length field is filled: it already uses 100 ft.
    length = 100;
    popup(QStringLiteral("CablePopup"))->setCurrentIndex(2);
    setFieldText(field(QStringLiteral("LengthEdit")), QStringLiteral("100"));
}

void TransmisisonLineWindow::CablePopup_Open()
{
    fillPopup(popup(QStringLiteral("CablePopup")), cableNames(App()->maxCableNum));
}

void TransmisisonLineWindow::CablePopup_Change(int row)
{
    cable = row;
    field(QStringLiteral("ImpedanceText"))->setText(numtext::integerToText(GetCoaxOhms(cable)));
    field(QStringLiteral("EditVF"))->setText(numtext::numberToText(GetCoaxVF(cable)));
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
    length = fieldNumber(field(QStringLiteral("LengthEdit")));
    if (popup(QStringLiteral("LengthPopup"))->currentIndex() == kMetreRow)
        length /= constants::kMetresPerFoot;
    UpdateAttenuation();
}

// A new unit reads the typed number again, exactly as an edit of the length does.
void TransmisisonLineWindow::LengthPopup_Change() { LengthEdit_TextChange(); }

void TransmisisonLineWindow::SWREdit_TextChange() { CalcSWRLoss(cableloss); }

void TransmisisonLineWindow::BandPopup_Change(int row)
{
    BandSetFreq(row);
    UpdateAttenuation();
}

void TransmisisonLineWindow::RadioButtonLoad_Action()
{
    const bool load = button(QStringLiteral("RadioButtonLoad"))->isChecked();
    label(QStringLiteral("StaticLoadText"))->setText(load ? QStringLiteral("Load Resistance:")
                                                          : QStringLiteral("Input Resistance:"));
    UpdateAttenuation();
}

void TransmisisonLineWindow::RadioButtonInput_Action()
{
    const bool input = button(QStringLiteral("RadioButtonInput"))->isChecked();
    label(QStringLiteral("StaticLoadText"))->setText(input ? QStringLiteral("Input Resistance:")
                                                           : QStringLiteral("Load Resistance:"));
    UpdateAttenuation();
}

void TransmisisonLineWindow::PushButton1_Action() { close(); }

void TransmisisonLineWindow::BandSetFreq(int bandRow)
{
    if (const std::optional<BandPreset> preset = ::BandSetFreq(bandRow))
        field(QStringLiteral("EditFreq"))->setText(preset->freqText.toString());
}

void TransmisisonLineWindow::UpdateAttenuation()
{
    const double f = fieldNumber(field(QStringLiteral("EditFreq")));
    // A negative frequency leaves the loss model's square root without a value.
    const double per100Feet = CalcCoaxLoss(f, cable, 100);
    label(QStringLiteral("StaticMatchedLoss"))
        ->setText(std::isfinite(per100Feet) ? QStringLiteral("Matched Loss: ") + formatMask(per100Feet, kLossMask)
                                                  + QStringLiteral(" dB/100 ft")
                                            : QStringLiteral("Matched Loss: Not calculated"));

    const double loss = CalcCoaxLoss(f, cable, length);
    matchedLoss = loss;
    label(QStringLiteral("AttenuationText"))
        ->setText(std::isfinite(loss) && loss >= 0
                      ? QStringLiteral("Attenuation: ") + formatMask(loss, kLossMask) + QStringLiteral(" dB")
                      : QStringLiteral("Attenuation: Not calculated"));
    CalcSWRLoss(loss);
    cableloss = loss;

    const double velocityFactor = clampVelocityFactor(fieldNumber(field(QStringLiteral("EditVF"))));
    const double wavelengths = lineWavelengths(length, f, velocityFactor);
    label(QStringLiteral("StaticElectricalLength"))->setText(electricalLengthText(f, wavelengths));
    qobject_cast<QProgressBar*>(control(QStringLiteral("ProgressElectricalLength")))
        ->setValue(halfWaveBar(wavelengths));

    ComputeImpedanceTransformer(std::acos(0.0) * wavelengths * 4);
}

void TransmisisonLineWindow::ComputeImpedanceTransformer(double radians)
{
    const LineEnds ends = transformLine({
        .z0 = fieldNumber(field(QStringLiteral("ImpedanceText"))),
        .resistance = fieldNumber(field(QStringLiteral("EditResistance"))),
        .reactance = fieldNumber(field(QStringLiteral("EditImpedance"))),
        .mhz = fieldNumber(field(QStringLiteral("EditFreq"))),
        .matchedLossDb = matchedLoss,
        .radians = radians,
        .enteredAtLoad = button(QStringLiteral("RadioButtonLoad"))->isChecked(),
    });
    for (const TableCell& cell : kTable) {
        const std::optional<double> value = (cell.loadEnd ? ends.load : ends.input).*cell.value;
        label(QLatin1StringView(cell.label))
            ->setText(value ? formatMask(*value, cell.mask).append(QStringView(cell.unit)) : QStringLiteral("-"));
    }
    // The load SWR feeds the SWR loss; an unknown one leaves the field empty ("Not calc").
    field(QStringLiteral("SWREdit"))->setText(ends.load.swr ? formatMask(*ends.load.swr, kSwrMask) : QString());
}

void TransmisisonLineWindow::CalcSWRLoss(double matchedLossDb)
{
    const double watts = fieldNumber(field(QStringLiteral("EditWatts")));
    const std::optional<LossBudget> budget =
        lossBudget(matchedLossDb, fieldNumber(field(QStringLiteral("SWREdit"))), watts);
    QLabel* swrLine = label(QStringLiteral("Attenuation2Text"));
    QLabel* totalLine = label(QStringLiteral("StaticTotalLoss"));
    QLabel* powerLine = label(QStringLiteral("StaticPower"));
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
    powerLine->setText(QStringLiteral("Cable Loss: ") + formatMask(budget->cableLossWatts, kWattsMask)
                       + QStringLiteral("W   SWR Loss: ") + formatMask(budget->swrLossWatts, kWattsMask)
                       + QStringLiteral("W   Power Out: ") + formatMask(budget->powerOutWatts, kWattsMask)
                       + QStringLiteral("W"));
}

void TransmisisonLineWindow::stepField(const char* fieldName, const ArrowStep& step)
{
    QLineEdit* stepped = field(QLatin1StringView(fieldName));
    stepped->setText(numtext::numberToText(stepValue(fieldNumber(stepped), step)));
}
