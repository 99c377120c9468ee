/*
 * Builds the J-pole window from three tables: its controls, a fixed figure of the antenna, and a
 * table linking each result label to a JPoleLengths field. On each frequency change the lengths
 * are computed and handed, together with that label table, to showLengthLabels.
 */
#include "antennas/wire/JPoleWindow.h"

#include "antennas/wire/lengthlabels.h"
#include "antennas/wire/wireantennas.h"
#include "arithmetic/numtext.h"
#include "platform/figure.h"

namespace {

const WindowDesign kDesign{.title = "J Pole Antenna", .width = 600, .height = 400};

// The result labels' names are repeated as strings in kResults, so renaming one here means
// renaming it there too.
const ControlSpec kControls[] = {
    label("StaticText1", {10, 20, 75, 20}, "Frequency:"),
    textField("FreqField", {97, 19, 80, 22}, "146"),
    label("StaticText2", {189, 20, 100, 20}, "MHz"),
    pushButton("PushButton1", {283, 369, 69, 20}, "Close"),
    label("Length1Text", {60, 205, 229, 20}, "-"),
    label("SpacingText", {218, 337, 280, 20}, "-"),
    label("Length2Text", {370, 238, 210, 20}, "-"),
    label("FeedText", {10, 274, 433, 20}, "-"),
};

// In the order the labels are written.
const LengthLabel<JPoleLengths> kResults[] = {
    {"Length1Text", "", &JPoleLengths::longElementMetres},
    {"Length2Text", "", &JPoleLengths::shortElementMetres},
    {"SpacingText", "Spacing: ", &JPoleLengths::spacingMetres},
    {"FeedText", "Feed: ", &JPoleLengths::feedMetres},
};

// The U of a tube 10 pixels wide with its two open ends, the feed points and the feed leads.
const FigurePrimitive kFigure[] = {
    figureOval(300, 50, 10, 5),
    figureLine(300, 52, 300, 310),
    figureLine(310, 52, 310, 300),
    figureLine(300, 310, 360, 310),
    figureLine(360, 310, 360, 230),
    figureLine(350, 230, 350, 300),
    figureLine(350, 300, 310, 300),
    figureOval(350, 228, 10, 5),
    figureFilledOval(300, 280, 10, 5),
    figureFilledOval(351, 280, 10, 5),
    figureLine(300, 282, 280, 282),
    figureLine(360, 282, 380, 282),
};

} // namespace

JPoleWindow::JPoleWindow() : CalcWindow("JPoleWindow", kDesign)
{
    createControls(kControls);
    // kFigure uses fixed pixel coordinates laid out around the label positions in kControls, so
    // moving either means moving the other.
    setFigure(kFigure);
    onTextChange("FreqField", [this] { FreqField_TextChange(); });
    onAction("PushButton1", [this] { PushButton1_Action(); });
}

// Opening replaces the table's default frequency of 146 with 145.
void JPoleWindow::Event_Open() { setFieldText(field("FreqField"), QStringLiteral("145")); }

void JPoleWindow::FreqField_TextChange()
{
    const double mhz = number("FreqField");
    // A frequency of 0 or below, or NaN, fails the test, so no lengths are passed on.
    showLengthLabels(*this, kResults, mhz > 0 ? std::optional(jPoleLengths(mhz)) : std::nullopt);
}

void JPoleWindow::PushButton1_Action() { close(); }
