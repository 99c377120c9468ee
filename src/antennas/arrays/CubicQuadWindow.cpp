/*
 * Implements the cubic quad window: one frequency field and a Calculate button. The button's
 * handler asks cubicQuadLines for the result lines, writes them into four labels and adds a fixed
 * note. Nothing is computed until Calculate is pressed, and a frequency for which cubicQuadLines
 * returns no lines leaves all five labels empty.
 */
#include "antennas/arrays/CubicQuadWindow.h"

#include "antennas/arrays/cubicquad.h"

namespace {

const WindowDesign kDesign{.title = "Cubic Quad Antenna", .width = 600, .height = 300};

const ControlSpec kControls[] = {
    label("StaticText1", {10, 14, 72, 20}, "Frequency:"),
    textField("FreqField", {101, 13, 80, 22}, "14"),
    label("StaticText2", {199, 14, 100, 20}, "MHz"),
    pushButton("CalcButton", {255, 14, 100, 20}, "Calculate"),
    label("DirectorText", {130, 70, 450, 20}, "-"),
    label("DrivenText", {130, 100, 450, 20}, "-"),
    label("ReflectorText", {130, 130, 450, 20}, "-"),
    label("SpacingText", {130, 160, 450, 20}, "-"),
    label("NoteText", {130, 190, 450, 20}, "-"),
    label("StaticText3", {10, 160, 100, 20}, "Spacing:"),
    label("StaticText4", {10, 190, 100, 20}, "Note:"),
    label("StaticText5", {10, 130, 100, 20}, "Reflector:"),
    label("StaticText6", {10, 100, 100, 20}, "Driven Element:"),
    label("StaticText7", {10, 68, 100, 20}, "Director:"),
};

// In the order the lines of cubicQuadLines() come.
const char* const kResultLabels[] = {"DirectorText", "DrivenText", "ReflectorText", "SpacingText"};

} // namespace

CubicQuadWindow::CubicQuadWindow() : CalcWindow("CubicQuadWindow", kDesign)
{
    createControls(kControls);
    onAction("CalcButton", [this] { CalcButton_Action(); });
}

void CubicQuadWindow::CalcButton_Action()
{
    const std::optional<QStringList> lines = cubicQuadLines(number("FreqField"));
    // The lines are read by position, so a returned list must hold at least four entries. When the
    // optional is empty, every result label gets an empty string rather than a dash.
    for (int i = 0; i < 4; ++i)
        write(kResultLabels[i], lines ? lines->at(i) : QString());
    write("NoteText", lines ? QStringLiteral("Each element is square, with each side 1/4 of the total length.")
                            : QString());
}
