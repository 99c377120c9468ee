/*
 * Implements the helical antenna window, which reads frequency, turns, diameter ratio and pitch
 * when Calculate is pressed. helixRefusal judges the inputs; on a refusal its message is shown and
 * nothing else changes. Otherwise helixDesign's six values are formatted into the result labels.
 * The turns field is first rewritten with the whole count helixTurns returns. One table of member
 * pointers drives both the finiteness check and the label writing, so a new result needs only one
 * new row there.
 */
#include "antennas/arrays/HelixWindow.h"

#include "antennas/arrays/helix.h"
#include "arithmetic/numtext.h"
#include "platform/services.h"

#include <cmath>

namespace {

const WindowDesign kDesign{.title = "Helical", .width = 515, .height = 200, .resizable = true};

const ControlSpec kControls[] = {
    label("StaticText1", {10, 15, 120, 20}, "Frequency (MHz):"),
    label("StaticText2", {10, 40, 100, 20}, "Turns:"),
    textField("EditFieldFreq", {142, 14, 80, 22}, "2400"),
    textField("EditFieldTurns", {142, 39, 80, 22}, "10"),
    label("StaticText3", {10, 65, 100, 20}, "Diameter Ratio:"),
    textField("EditFieldDiaRatio", {142, 64, 80, 22}, "1"),
    label("StaticText4", {10, 90, 100, 20}, "Pitch"),
    textField("EditFieldPitch", {142, 89, 80, 22}, "0.25"),
    label("StaticTextWavelength", {273, 15, 200, 20}, "-"),
    label("StaticSpacing", {273, 40, 200, 20}, "-"),
    label("StaticDiameter", {273, 65, 200, 20}, "-"),
    label("StaticGain", {273, 90, 200, 20}, "-"),
    pushButton("PushButton1", {63, 131, 100, 20}, "Calculate"),
    label("StaticImpedance", {273, 115, 200, 20}, "-"),
    label("StaticLength", {273, 140, 200, 20}, "-"),
};

// One result label: the HelixDesign member it shows, reached through a pointer to member, the text
// placed before and after the number, and the numtext::formatMask pattern for it.
struct HelixLabel {
    const char* name;
    const char* prefix;
    double HelixDesign::*value;
    const char16_t* mask;
    const char* unit;
};

// In the order the labels are written.
const HelixLabel kResults[] = {
    {"StaticTextWavelength", "Wavelength: ", &HelixDesign::wavelengthCm, u"##.000", " cm"},
    {"StaticDiameter", "Diameter: ", &HelixDesign::diameterCm, u"##.000", " cm"},
    {"StaticSpacing", "Spacing: ", &HelixDesign::spacingCm, u"##.000", " cm"},
    {"StaticGain", "Gain: ", &HelixDesign::gainDbi, u"###.0", " dBi"},
    {"StaticImpedance", "Impedance: ", &HelixDesign::impedanceOhms, u"####", " ohms"},
    {"StaticLength", "Length: ", &HelixDesign::lengthCm, u"##.0", " cm"},
};

// Returns true only when every member listed in kResults is finite. Members of HelixDesign that
// are not in the table are never checked.
bool allFinite(const HelixDesign& design)
{
    for (const HelixLabel& result : kResults)
        if (!std::isfinite(design.*(result.value)))
            return false;
    return true;
}

} // namespace

HelixWindow::HelixWindow() : CalcWindow("HelixWindow", kDesign)
{
    createControls(kControls);
    onAction("PushButton1", [this] { PushButton1_Action(); });
}

void HelixWindow::PushButton1_Action()
{
    const double mhz = number("EditFieldFreq");
    const std::optional<qint64> turns = helixTurns(number("EditFieldTurns"));
    // A count too large to hold stays as typed, and is refused below.
    if (turns)
        write("EditFieldTurns", numtext::integerToText(*turns));
    const double ratio = number("EditFieldDiaRatio");
    const double pitch = number("EditFieldPitch");
    const HelixRefusal refusal = helixRefusal(turns, mhz, ratio, pitch);
    // Turns is dereferenced below only after helixRefusal returns None, so that function must
    // refuse an empty turns count before the design is computed.
    if (refusal != HelixRefusal::None) {
        services().showMessage(helixMessage(refusal));
        return;
    }
    const HelixDesign design = helixDesign(mhz, *turns, ratio, pitch);
    // Inputs so large that a result overflows show the placeholder throughout.
    const bool shown = allFinite(design);
    // Either all six labels show a formatted value or all six show the dash; a design with one
    // non-finite value never shows a mix.
    for (const HelixLabel& result : kResults)
        write(result.name, shown ? QString::fromLatin1(result.prefix)
                                       + numtext::formatMask(design.*(result.value), result.mask)
                                       + QString::fromLatin1(result.unit)
                                 : QStringLiteral("-"));
}
