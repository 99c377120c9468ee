/*
 * Builds the vertical antenna window with a fixed figure of the radiator, four radials and the
 * feed line. On each frequency change it writes one line giving the length shared by all elements.
 * The length comes from verticalElementMetres and is formatted by cutLengthLine. A frequency of 0
 * or below, or a length too long to show, leaves the note empty.
 */
#include "antennas/wire/VerticalWindow.h"

#include "antennas/wire/lengthtext.h"
#include "antennas/wire/wireantennas.h"
#include "arithmetic/numtext.h"
#include "platform/figure.h"

namespace {

const WindowDesign kDesign{.title = "Vertical Antenna", .width = 550, .height = 410};

// NoteText starts as "Label:" and is replaced whenever the frequency changes.
const ControlSpec kControls[] = {
    label("StaticText1", {10, 20, 70, 20}, "Frequency:"),
    textField("FreqField", {92, 19, 80, 22}, "14"),
    label("StaticText2", {180, 20, 100, 20}, "MHz"),
    pushButton("PushButton1", {257, 380, 69, 20}, "Close"),
    label("NoteText", {72, 333, 375, 20}, "Label:"),
};

// Feed point, radiator (a thin closed rectangle), four radials (two edges and an outer end
// each) and the feed line with its caption; kept within x 120 to 460, y 50 to 306.
const FigurePrimitive kFigure[] = {
    figureOval(275, 200, 30, 20),
    figureLine(288, 210, 288, 50),
    figureLine(292, 210, 292, 50),
    figureLine(288, 210, 292, 210),
    figureLine(288, 50, 292, 50),
    figureLine(305, 208, 460, 121),
    figureLine(302, 205, 457, 118),
    figureLine(460, 121, 457, 118),
    figureLine(305, 212, 460, 300),
    figureLine(302, 215, 457, 303),
    figureLine(460, 300, 457, 303),
    figureLine(278, 215, 123, 303),
    figureLine(281, 218, 126, 306),
    figureLine(123, 303, 126, 306),
    figureLine(275, 205, 120, 118),
    figureLine(278, 202, 123, 115),
    figureLine(120, 118, 123, 115),
    figureLine(290, 210, 290, 250),
    figureLine(287, 219, 287, 250),
    figureText(250, 265, QStringLiteral("Transmission")),
    figureText(275, 280, QStringLiteral("Line")),
};

} // namespace

VerticalWindow::VerticalWindow() : CalcWindow("VerticalWindow", kDesign)
{
    createControls(kControls);
    // The figure's fixed pixel coordinates stay between x 120 and 460, clear of the frequency
    // field above and the note below.
    setFigure(kFigure);
    onTextChange("FreqField", [this] { FreqField_TextChange(); });
    onAction("PushButton1", [this] { PushButton1_Action(); });
}

// Opening replaces the table's default frequency of 14 with 145.
void VerticalWindow::Event_Open() { setFieldText(field("FreqField"), QStringLiteral("145")); }

void VerticalWindow::FreqField_TextChange()
{
    const double mhz = number("FreqField");
    const auto line = mhz > 0 ? cutLengthLine(verticalElementMetres(mhz), u" meters.   ") : std::nullopt;
    // With no line, the note is cleared rather than set to Undefined as in the dipole windows.
    write("NoteText", line ? QStringLiteral("All elements are ") + *line : QString());
}

void VerticalWindow::PushButton1_Action() { close(); }
