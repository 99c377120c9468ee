#include "shell/StartWindow.h"

#include "platform/windowregistry.h"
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

std::vector<StartWindow::Button> byIndex(std::vector<StartWindow::Button> buttons)
{
    buttons.push_back({&kHelpButton, nullptr});
    std::sort(buttons.begin(), buttons.end(), [](const StartWindow::Button& a, const StartWindow::Button& b) {
        return a.place->index < b.place->index;
    });
    return buttons;
}

// The buttons in index order, which is also the tab order, with the column headings among them.
std::vector<ControlSpec> launcherControls(const std::vector<StartWindow::Button>& buttons)
{
    std::vector<ControlSpec> specs;
    for (const StartWindow::Button& b : buttons) {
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

StartWindow::StartWindow(std::vector<Button> calculators)
    : CalcWindow("StartWindow", kDesign), m_buttons(byIndex(std::move(calculators)))
{
    createControls(launcherControls(m_buttons));
    onArrayAction("MyCalcButton", [this](int index) { MyCalcButton_Action(index); });
}

void StartWindow::Event_Open()
{
    // Captions go on the left column first, then on the others by index.
    std::vector<Button> order = m_buttons;
    std::stable_partition(order.begin(), order.end(), [](const Button& b) { return b.place->left == kLeftColumn; });
    for (const Button& b : order)
        button("MyCalcButton", b.place->index)->setText(QString::fromUtf8(b.place->caption));
}

void StartWindow::MyCalcButton_Action(int index)
{
    const auto pressed = std::find_if(m_buttons.begin(), m_buttons.end(),
                                      [index](const Button& b) { return b.place->index == index; });
    if (pressed == m_buttons.end())
        return;
    if (!pressed->windowClass)
        DisplayTheHelp();
    else
        showWindow(QString::fromLatin1(pressed->windowClass));
}
