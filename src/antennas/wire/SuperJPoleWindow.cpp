/*
 * Builds the Super J-pole window from a control table, a fixed figure and a table tying each of
 * the seven result labels to a SuperJPoleLengths field. Every change of the frequency computes the
 * lengths once and passes them, with that table, to showLengthLabels. A frequency of 0 or below
 * passes none.
 */
#include "antennas/wire/SuperJPoleWindow.h"

#include "antennas/wire/lengthlabels.h"
#include "antennas/wire/wireantennas.h"
#include "arithmetic/numtext.h"
#include "platform/figure.h"

namespace {

// Unlike the J-pole window, this one can be resized, minimized and maximized, yet its labels and
// figure still sit at fixed pixel positions.
const WindowDesign kDesign{.title = "Super J Pole Antenna",
                           .width = 600,
                           .height = 400,
                           .resizable = true,
                           .minimizeButton = true,
                           .maximizeButton = true};

// PhasingSpacingtext keeps its lower-case t, and kResults uses the same spelling, so a rename must
// change both.
const ControlSpec kControls[] = {
    label("StaticText1", {10, 20, 75, 20}, "Frequency:"),
    textField("FreqField", {97, 19, 80, 22}, "146"),
    label("StaticText2", {189, 20, 100, 20}, "MHz"),
    pushButton("PushButton1", {283, 369, 69, 20}, "Close"),
    label("Length2Text", {44, 205, 245, 20}, "-"),
    label("SpacingText", {218, 337, 280, 20}, "-"),
    label("Length3Text", {367, 238, 228, 20}, "-"),
    label("FeedText", {20, 271, 284, 20}, "-"),
    label("Length1Text", {343, 64, 246, 20}, "-"),
    label("PhasingSpacingtext", {317, 119, 263, 20}, "-"),
    label("PhasingText", {10, 101, 288, 20}, "-"),
};

// In the order the labels are written.
const LengthLabel<SuperJPoleLengths> kResults[] = {
    {"Length1Text", "", &SuperJPoleLengths::upperSectionMetres},
    {"Length2Text", "", &SuperJPoleLengths::lowerSectionMetres},
    {"Length3Text", "", &SuperJPoleLengths::stubMetres},
    {"SpacingText", "Spacing: ", &SuperJPoleLengths::spacingMetres},
    {"FeedText", "Feed: ", &SuperJPoleLengths::feedMetres},
    {"PhasingSpacingtext", "Spacing: ", &SuperJPoleLengths::phasingSpacingMetres},
    {"PhasingText", "Phasing: ", &SuperJPoleLengths::phasingMetres},
};

// A tube 10 pixels wide drawn by its two edges: the upper section, the phasing loop bent out
// to the left, the long lower section, the bottom join and the stub; its two open ends, the
// feed points and the feed leads.
const FigurePrimitive kFigure[] = {
    figureOval(300, 20, 10, 5),
    figureLine(300, 22, 300, 120),
    figureLine(300, 135, 300, 330),
    figureLine(310, 22, 310, 123),
    figureLine(310, 132, 310, 320),
    figureLine(300, 330, 360, 330),
    figureLine(360, 330, 360, 230),
    figureLine(350, 230, 350, 320),
    figureLine(350, 320, 310, 320),
    figureOval(350, 228, 10, 5),
    figureLine(300, 120, 250, 120),
    figureLine(310, 123, 253, 123),
    figureLine(250, 120, 250, 135),
    figureLine(250, 135, 300, 135),
    figureLine(253, 123, 253, 132),
    figureLine(253, 132, 310, 132),
    figureFilledOval(300, 280, 10, 5),
    figureFilledOval(351, 280, 10, 5),
    figureLine(300, 282, 280, 282),
    figureLine(360, 282, 380, 282),
};

} // namespace

SuperJPoleWindow::SuperJPoleWindow() : CalcWindow("SuperJPoleWindow", kDesign)
{
    createControls(kControls);
    // The figure's phasing loop bends left to x 250 between y 120 and 135. That places it between
    // PhasingText on the left and PhasingSpacingtext on the right, near their heights.
    setFigure(kFigure);
    onTextChange("FreqField", [this] { FreqField_TextChange(); });
    onAction("PushButton1", [this] { PushButton1_Action(); });
}

// Opening replaces the table's default frequency of 146 with 145.
void SuperJPoleWindow::Event_Open() { setFieldText(field("FreqField"), QStringLiteral("145")); }

void SuperJPoleWindow::FreqField_TextChange()
{
    const double mhz = number("FreqField");
    // The lengths are computed only for a positive frequency; NaN fails the test too.
    showLengthLabels(*this, kResults, mhz > 0 ? std::optional(superJPoleLengths(mhz)) : std::nullopt);
}

void SuperJPoleWindow::PushButton1_Action() { close(); }
