#include "launcher/StartWindow.h"

#include "platform/windowregistry.h"
#include "shell/help.h"

#include <QAbstractButton>

namespace {

const WindowDesign kDesign{.title = "Select A Tool", .width = 603, .height = 462};

constexpr int kHelpButton = 32;

// A launcher button: its index, where it stands, its caption and the window it shows.
struct LauncherButton {
    int index;
    int left, top, width;
    const char* caption;
    const char* windowClass;  // nullptr for the help button
};

// In creation order, which is also the tab order.
const LauncherButton kButtons[] = {
    {0, 40, 46, 120, "Dipole", "DipoleWindow"},
    {1, 40, 80, 120, "Fat Dipole", "FatDipoleWindow"},
    {2, 40, 114, 120, "Helical", "HelixWindow"},
    {3, 40, 148, 120, "J-Pole", "JPoleWindow"},
    {4, 40, 182, 120, "Super J-Pole", "SuperJPoleWindow"},
    {5, 40, 216, 120, "Log Periodic", "LogPeriodicWindow"},
    {6, 40, 250, 120, "Quad", "CubicQuadWindow"},
    {7, 40, 284, 120, "Vertical", "VerticalWindow"},
    {8, 40, 318, 120, "Yagi", "YagiWindow"},
    {9, 40, 352, 120, "Long Yagi", "LongYagiWindow"},
    {10, 213, 45, 170, "555 Timer", "Timer555Window"},
    {11, 213, 79, 170, "dB", "DbCalcWindow"},
    {12, 213, 113, 170, "Gamma Match", "GammaMatchWindow"},
    {13, 213, 147, 170, "Filters", "FilterWindow"},
    {14, 213, 181, 170, "Impedance", "ImpedanceWindow"},
    {15, 213, 215, 170, "Inductance", "InductanceWindow"},
    {16, 213, 249, 170, "L Network Filter", "LNetworkWindow"},
    {17, 213, 283, 170, "LC Circuits", "LCCalcWindow"},
    {18, 213, 317, 170, "Pi Network Filter", "PiNetworkWindow"},
    {19, 213, 351, 170, "Pi Attenuator", "PiAttenuator"},
    {20, 413, 46, 170, "Resistor", "ResistorCalc"},
    {21, 413, 80, 170, "Resistor Color Code", "ResistorColor"},
    {22, 413, 114, 170, "RF Link Budget", "PathLossWindow"},
    {23, 413, 148, 170, "Skin Depth", "SkinDepthWIndow"},
    {24, 413, 182, 170, "Zener Diode Calc", "ZenerWindow"},
    {25, 413, 216, 170, "Thermal Noise", "ThermalNoiseWindow"},
    {26, 413, 250, 170, "Transmission Line", "TransmisisonLineWindow"},
    {27, 413, 284, 170, "Transmission Line Loss", "CoaxLossWindow"},
    {28, 413, 318, 170, "Wire Gauge", "WireGaugeWindow"},
    {29, 413, 352, 170, "Wire Inductance", "WireInductanceWindow"},
    {30, 40, 385, 120, "Loop Antenna", "LoopAntennaWindow"},
    {31, 213, 386, 170, "Parallel Transmssion Line", "ParallelWireCalcWindow"},
    {32, 413, 14, 170, "Help / Documentation", nullptr},
    {33, 413, 386, 170, "Tee Attenuator", "TeeAttenuatorWindow"},
    {34, 213, 419, 170, "Toroid Core", "ToroidCalcWindow"},
};

// The controls: the buttons in their order, with the two column headings among them.
std::vector<ControlSpec> launcherControls()
{
    std::vector<ControlSpec> specs;
    for (const LauncherButton& b : kButtons) {
        specs.push_back({.kind = ControlKind::BevelButton, .name = "MyCalcButton", .left = b.left, .top = b.top,
                         .width = b.width, .height = 22, .text = "Untitled", .index = b.index});
        if (b.index == 9)
            specs.push_back({ControlKind::Label, "Label1", 40, 14, 100, 20, "Antennas"});
        if (b.index == 19)
            specs.push_back({ControlKind::Label, "Label2", 213, 13, 100, 20, "Calculators"});
    }
    return specs;
}

// Captions are set in this index order when the window opens.
const int kCaptionOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 30, 10, 11, 12, 13, 14, 15, 16, 17,
                             18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34};

const LauncherButton* buttonWithIndex(int index)
{
    for (const LauncherButton& b : kButtons)
        if (b.index == index)
            return &b;
    return nullptr;
}

} // namespace

StartWindow::StartWindow() : CalcWindow("StartWindow", kDesign)
{
    createControls(launcherControls());
    onArrayAction(QStringLiteral("MyCalcButton"), [this](int index) { MyCalcButton_Action(index); });
}

void StartWindow::Event_Open()
{
    for (int index : kCaptionOrder)
        button(QStringLiteral("MyCalcButton"), index)->setText(QString::fromUtf8(buttonWithIndex(index)->caption));
}

void StartWindow::MyCalcButton_Action(int index)
{
    const LauncherButton* pressed = buttonWithIndex(index);
    if (!pressed)
        return;
    if (index == kHelpButton)
        DisplayTheHelp();
    else
        showWindow(QString::fromLatin1(pressed->windowClass));
}
