/*
 * Implements the loop antenna window, which recomputes when it opens and on every edit of its five
 * fields or the turns box; every handler simply calls DoCalc. DoCalc collects the inputs and stops
 * with a message if loopInputsPositive rejects them. Otherwise it writes the inductance and the
 * frequency range from loopAntenna, or dashes when loopAntenna returns nothing. Since each change
 * reruns the check, every edit that leaves an entry rejected shows the message again.
 */
#include "antennas/arrays/LoopAntennaWindow.h"

#include "antennas/arrays/loopantenna.h"
#include "arithmetic/numtext.h"
#include "platform/services.h"

namespace {

const WindowDesign kDesign{.title = "Loop Antenna Calculator", .width = 472, .height = 333};

const ControlSpec kControls[] = {
    label("Label1", {20, 14, 81, 20}, "Loop Height:"),
    label("Label2", {20, 46, 81, 20}, "Loop Width:"),
    label("Label3", {20, 78, 110, 20}, "Winding Spacing:"),
    label("Label4", {20, 110, 155, 20}, "Maximum Capacitance:"),
    label("Label5", {20, 142, 148, 20}, "Minimum Capacitance:"),
    label("Label6", {20, 174, 148, 20}, "Number of Turns:"),
    textField("TextFieldHeight", {223, 13, 80, 22}, "36"),
    textField("TextFieldWidth", {223, 45, 80, 22}, "36"),
    textField("TextFieldSpacing", {223, 77, 80, 22}, "0.25"),
    // The two capacitance names run against their rows: "MinCap" holds the maximum.
    textField("TextFieldMinCap", {223, 109, 80, 22}, "365"),
    textField("TextFieldMaxCap", {223, 141, 80, 22}, "25"),
    comboBox("ComboBox1Turns", {223, 174, 80, 20},
             "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20")
        .selected(0),
    label("Label7", {20, 229, 163, 20}, "Calculated Inductance:"),
    label("Label8", {20, 261, 163, 20}, "Lowest Frequency:"),
    label("Label9", {20, 293, 163, 20}, "Highest Frequency:"),
    label("LabelInd", {223, 229, 100, 20}, "-"),
    label("LabelLowFreq", {223, 261, 100, 20}, "-"),
    label("LabelHighFreq", {223, 293, 100, 20}, "-"),
    label("Label13", {315, 14, 100, 20}, "inches"),
    label("Label14", {315, 110, 100, 20}, "pF"),
    label("Label15", {315, 47, 100, 20}, "inches"),
    label("Label16", {315, 78, 100, 20}, "inches"),
    label("Label17", {315, 143, 100, 20}, "pF"),
};

// The placeholder written to all three result labels when loopAntenna gives no result.
const QString kNoResult = QStringLiteral("-");

} // namespace

LoopAntennaWindow::LoopAntennaWindow() : CalcWindow("LoopAntennaWindow", kDesign)
{
    createControls(kControls);
    onTextChange("TextFieldHeight", [this] { TextFieldHeight_TextChange(); });
    onTextChange("TextFieldWidth", [this] { TextFieldWidth_TextChange(); });
    onTextChange("TextFieldSpacing", [this] { TextFieldSpacing_TextChange(); });
    onTextChange("TextFieldMinCap", [this] { TextFieldMinCap_TextChange(); });
    onTextChange("TextFieldMaxCap", [this] { TextFieldMaxCap_TextChange(); });
    // The turns box takes both a list selection and typed text, and each of these kinds of change
    // leads to DoCalc.
    onChange("ComboBox1Turns", [this](int) { ComboBox1Turns_Change(); });
    onTextChange("ComboBox1Turns", [this] { ComboBox1Turns_TextChanged(); });
}

void LoopAntennaWindow::Event_Open() { DoCalc(); }

void LoopAntennaWindow::TextFieldHeight_TextChange() { DoCalc(); }
void LoopAntennaWindow::TextFieldWidth_TextChange() { DoCalc(); }
void LoopAntennaWindow::TextFieldSpacing_TextChange() { DoCalc(); }
void LoopAntennaWindow::TextFieldMinCap_TextChange() { DoCalc(); }
void LoopAntennaWindow::TextFieldMaxCap_TextChange() { DoCalc(); }
void LoopAntennaWindow::ComboBox1Turns_Change() { DoCalc(); }
void LoopAntennaWindow::ComboBox1Turns_TextChanged() { DoCalc(); }

void LoopAntennaWindow::DoCalc()
{
    // The capacitance fields are read crosswise, TextFieldMaxCap into minPf and TextFieldMinCap
    // into maxPf. With the defaults this gives a minimum of 25 pF and a maximum of 365 pF.
    const LoopInputs inputs{.turns = number("ComboBox1Turns"),
                            .widthInches = number("TextFieldWidth"),
                            .heightInches = number("TextFieldHeight"),
                            .spacingInches = number("TextFieldSpacing"),
                            .minPf = number("TextFieldMaxCap"),
                            .maxPf = number("TextFieldMinCap")};
    // A rejection returns before any write, so the result labels keep whatever the last accepted
    // inputs produced.
    if (!loopInputsPositive(inputs)) {
        services().showMessage(QStringLiteral("Please check your inputs for an entry less than or equal to zero"));
        return;
    }
    const std::optional<LoopResults> loop = loopAntenna(inputs);
    // The inductance is masked to one decimal with uH, and both frequencies to three decimals with
    // MHz. All three labels take the dash together when loop is empty.
    write("LabelInd", loop ? numtext::formatMask(loop->inductanceMicrohenries, u"#.0") + QStringLiteral(" uH")
                           : kNoResult);
    write("LabelHighFreq", loop ? numtext::formatMask(loop->highestMhz, u"#.000") + QStringLiteral(" MHz")
                                : kNoResult);
    write("LabelLowFreq", loop ? numtext::formatMask(loop->lowestMhz, u"#.000") + QStringLiteral(" MHz")
                               : kNoResult);
}
