#include "launcher/StartWindow.h"

#include "platform/windowregistry.h"
#include "shell/calculators.h"
#include "shell/help.h"

#include <QAbstractButton>

#include <algorithm>
#include <vector>

namespace {

const WindowDesign kDesign{.title = "Select A Tool", .width = 603, .height = 462};

// The help button stands at the top of the right column; every other button opens the window
// of its row in the window table.
const LauncherButton kHelpButton{32, 413, 14, 170, "Help / Documentation"};
constexpr int kLeftColumn = 40;

// The buttons by index, each with the window it opens (none for the help button).
struct Button {
    const LauncherButton* place;
    const char* windowClass;
};

std::vector<Button> buttonsByIndex()
{
    std::vector<Button> buttons{{&kHelpButton, nullptr}};
    for (const WindowRow& row : windowTable())
        if (row.button.index >= 0)
            buttons.push_back({&row.button, row.window.name});
    std::sort(buttons.begin(), buttons.end(), [](const Button& a, const Button& b) { return a.place->index < b.place->index; });
    return buttons;
}

const std::vector<Button>& buttons()
{
    static const std::vector<Button> byIndex = buttonsByIndex();
    return byIndex;
}

// The buttons in index order, which is also the tab order, with the column headings among them.
std::vector<ControlSpec> launcherControls()
{
    std::vector<ControlSpec> specs;
    for (const Button& b : buttons()) {
        const LauncherButton& place = *b.place;
        specs.push_back(bevelButton("MyCalcButton", {place.left, place.top, place.width, 22}, "Untitled").member(place.index));
        if (place.index == 9)
            specs.push_back(label("Label1", {40, 14, 100, 20}, "Antennas"));
        if (place.index == 19)
            specs.push_back(label("Label2", {213, 13, 100, 20}, "Calculators"));
    }
    return specs;
}

} // namespace

StartWindow::StartWindow() : CalcWindow("StartWindow", kDesign)
{
    createControls(launcherControls());
    onArrayAction("MyCalcButton", [this](int index) { MyCalcButton_Action(index); });
}

void StartWindow::Event_Open()
{
    // Captions go on the left column first, then on the others by index.
    std::vector<Button> order = buttons();
    std::stable_partition(order.begin(), order.end(), [](const Button& b) { return b.place->left == kLeftColumn; });
    for (const Button& b : order)
        button("MyCalcButton", b.place->index)->setText(QString::fromUtf8(b.place->caption));
}

void StartWindow::MyCalcButton_Action(int index)
{
    const auto pressed = std::find_if(buttons().begin(), buttons().end(),
                                      [index](const Button& b) { return b.place->index == index; });
    if (pressed == buttons().end())
        return;
    if (!pressed->windowClass)
        DisplayTheHelp();
    else
        showWindow(QString::fromLatin1(pressed->windowClass));
}
