/*
 * Runs the short Yagi window. Calculate asks shortYagiLines for the text lines of the chosen row
 * and frequency, then writes them into labels in kResultLines order. It shows only as many lines
 * as came back and moves and resizes each bar whose line carries geometry. kResultLines ties each
 * line index to its label and, for element lines, to a bar and title, so its order must match what
 * shortYagiLines returns.
 */
#include "antennas/yagi/YagiWindow.h"

#include "antennas/yagi/shortyagi.h"
#include "platform/drawncontrols.h"

#include <QComboBox>
#include <QLabel>

namespace {

const WindowDesign kDesign{.title = "Yagi Antenna", .width = 600, .height = 400};

const ControlSpec kControls[] = {
    label("StaticText1", {10, 20, 75, 20}, "Frequency:"),
    textField("FreqField", {97, 19, 80, 22}, "146"),
    label("StaticText2", {189, 20, 35, 20}, "MHz"),
    label("StaticText3", {236, 20, 66, 20}, "Elements:"),
    popupMenu("ElementsPopup", {323, 20, 80, 20}, "2\n3\n4\n6").selected(0),
    pushButton("CalcButton", {443, 20, 100, 20}, "Calculate"),
    label("DrTitle", {20, 308, 91, 20}, "Driven Element"),
    rectangle("DrivenRect", {120, 315, 200, 8}),
    rectangle("ReflectorRect", {120, 375, 200, 8}),
    label("RTitle", {20, 368, 91, 20}, "Reflector"),
    rectangle("Director1Rect", {120, 255, 200, 8}),
    rectangle("Director2Rect", {120, 195, 200, 8}),
    rectangle("Director3Rect", {120, 135, 200, 8}),
    rectangle("Director4Rect", {120, 75, 200, 8}),
    label("D1Title", {20, 248, 91, 20}, "Director"),
    label("D2Title", {20, 188, 91, 20}, "Director"),
    label("D3Title", {20, 128, 91, 20}, "Director"),
    label("D4Title", {20, 68, 91, 20}, "Director"),
    label("Spacing1Field", {136, 340, 384, 20}, "Spacing:"),
    label("Spacing2Field", {136, 280, 384, 20}, "Spacing:"),
    label("Spacing3Field", {136, 220, 384, 20}, "Spacing:"),
    label("Spacing4Field", {136, 160, 384, 20}, "Spacing:"),
    label("Spacing5Field", {136, 100, 384, 20}, "Spacing:"),
    label("ReflectorLengthField", {335, 368, 245, 20}, "-"),
    label("DrivenLengthField", {335, 308, 245, 20}, "-"),
    label("Director1LengthField", {335, 248, 245, 20}, "-"),
    label("Director2LengthField", {335, 188, 245, 20}, "-"),
    label("Director3LengthField", {335, 128, 245, 20}, "-"),
    label("Director4LengthField", {335, 68, 245, 20}, "-"),
};

// The controls of each result line, in the order shortYagiLines() gives them; spacings have
// no bar and no title.
struct ResultLine {
    const char* label;
    // For spacing lines, bar and title are both null; otherwise both are set. showResultLines
    // tests only bar before using title.
    const char* bar;
    const char* title;
};
// The order is driven, director 1, a spacing, reflector, then alternating spacing and director. A
// shorter result therefore leaves the later entries hidden.
const ResultLine kResultLines[] = {
    {"DrivenLengthField", "DrivenRect", "DrTitle"},
    {"Director1LengthField", "Director1Rect", "D1Title"},
    {"Spacing2Field", nullptr, nullptr},
    {"ReflectorLengthField", "ReflectorRect", "RTitle"},
    {"Spacing1Field", nullptr, nullptr},
    {"Director2LengthField", "Director2Rect", "D2Title"},
    {"Spacing3Field", nullptr, nullptr},
    {"Director3LengthField", "Director3Rect", "D3Title"},
    {"Spacing4Field", nullptr, nullptr},
    {"Director4LengthField", "Director4Rect", "D4Title"},
    {"Spacing5Field", nullptr, nullptr},
};

// Row 2 is the "4" item, selected each time the window opens.
constexpr int kFourElementsRow = 2;

} // namespace

YagiWindow::YagiWindow() : CalcWindow("YagiWindow", kDesign)
{
    createControls(kControls);
    onAction("CalcButton", [this] { CalcButton_Action(); });
}

void YagiWindow::Event_Open()
{
    // Every result line, bar and title is hidden until the first Calculate.
    showResultLines(0);
    popup("ElementsPopup")->setCurrentIndex(kFourElementsRow);
}

void YagiWindow::CalcButton_Action()
{
    // The pop-up's row index goes to shortYagiLines unchanged. The lines are indexed into
    // kResultLines, so there can be no more than its 11 entries.
    const std::vector<ShortYagiLine> lines = shortYagiLines(popup("ElementsPopup")->currentIndex(), number("FreqField"));
    for (std::size_t i = 0; i < lines.size(); ++i)
        write(kResultLines[i].label, lines[i].text);
    // Runs after the texts are written, and hides lines left over from a longer earlier result.
    showResultLines(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines without bar geometry leave their bar untouched. A line that has geometry must map
        // to an entry whose bar is not null.
        if (!lines[i].bar)
            continue;
        RectangleControl* bar = rectangle(kResultLines[i].bar);
        // Each bar takes its width and left edge from its line, so the column of bars is redrawn
        // for the new design.
        bar->setWidth(lines[i].bar->width);
        bar->setLeft(lines[i].bar->left);
    }
}

void YagiWindow::showResultLines(std::size_t lineCount)
{
    for (std::size_t i = 0; i < std::size(kResultLines); ++i) {
        const bool shown = i < lineCount;
        label(kResultLines[i].label)->setVisible(shown);
        // Spacing entries have no bar or title, so only their label is toggled.
        if (kResultLines[i].bar) {
            rectangle(kResultLines[i].bar)->setVisible(shown);
            label(kResultLines[i].title)->setVisible(shown);
        }
    }
}
