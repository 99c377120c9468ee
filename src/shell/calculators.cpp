/*
 * Builds, once and in one static table, the row of every window of the suite: the class name and
 * factory the window registry creates it by, the menu command that shows it and its place on the
 * launcher. The menu code reads the Antennas and Tools items from this table in table order. The
 * application binds each row's item to showing that row's window. The launcher is built from the
 * rows whose button index is not negative. Its own row is made by hand, since its factory needs
 * the other rows' buttons, and because the table refers to that factory while the factory reads
 * the table, rows() is declared ahead of both.
 */
#include "shell/calculators.h"

#include "antennas/arrays/CubicQuadWindow.h"
#include "antennas/arrays/HelixWindow.h"
#include "antennas/arrays/LogPeriodicWindow.h"
#include "antennas/arrays/LoopAntennaWindow.h"
#include "antennas/wire/DipoleWindow.h"
#include "antennas/wire/FatDipoleWindow.h"
#include "antennas/wire/JPoleWindow.h"
#include "antennas/wire/SuperJPoleWindow.h"
#include "antennas/wire/VerticalWindow.h"
#include "antennas/yagi/LongYagiWindow.h"
#include "antennas/yagi/YagiWindow.h"
#include "circuits/conductors/SkinDepthWIndow.h"
#include "circuits/conductors/WireGaugeWindow.h"
#include "circuits/inductors/InductanceWindow.h"
#include "circuits/inductors/ToroidCalcWindow.h"
#include "circuits/inductors/WireInductanceWindow.h"
#include "circuits/lc/FilterWindow.h"
#include "circuits/lc/ImpedanceWindow.h"
#include "circuits/lc/LCCalcWindow.h"
#include "circuits/resistors/ResistorCalc.h"
#include "circuits/resistors/ResistorColor.h"
#include "circuits/small/PiAttenuator.h"
#include "circuits/small/TeeAttenuatorWindow.h"
#include "circuits/small/Timer555Window.h"
#include "circuits/small/ZenerWindow.h"
#include "levels/DbCalcWindow.h"
#include "levels/PathLossWindow.h"
#include "levels/ThermalNoiseWindow.h"
#include "lines/CoaxLossWindow.h"
#include "lines/ParallelWireCalcWindow.h"
#include "lines/TransmisisonLineWindow.h"
#include "matching/GammaMatchWindow.h"
#include "matching/LNetworkWindow.h"
#include "matching/PiNetworkWindow.h"
#include "settings/AboutDialog.h"
#include "settings/PrefsWindow.h"

namespace {

// The class name is the Qt meta-object's class name, the same name addMenuHandlers later passes to
// showWindow, so W must declare Q_OBJECT or className() would report its nearest base that does.
template <class W>
WindowClass built()
{
    return {W::staticMetaObject.className(), &createWindow<W>};
}

// File rows carry no caption because the File menu builds its items from its own list in the menu
// code; from these rows the application reads the item name and the result when it binds commands.
constexpr MenuCommand fileItem(const char* item, bool result) { return {MenuPlace::File, item, nullptr, true, result}; }
// Loop Antenna below passes autoEnable true and result true, so refresh enables it as soon as its
// handler exists and its command reports true. Dipole passes false and false, so it stays off
// until the enabling hook turns it on, and its command reports false after showing the window.
constexpr MenuCommand antennasItem(const char* item, const char* caption, bool autoEnable, bool result)
{
    return {MenuPlace::Antennas, item, caption, autoEnable, result};
}
constexpr MenuCommand toolsItem(const char* item, const char* caption, bool autoEnable, bool result)
{
    return {MenuPlace::Tools, item, caption, autoEnable, result};
}
// With item nullptr, addMenuHandlers skips the row, and with place None, itemsOf adds it to no
// menu, so such a window opens from the launcher only.
constexpr MenuCommand noItem() { return {MenuPlace::None, nullptr, nullptr, true, false}; }

// The launcher's columns: buttons 120 wide on the left, 170 in the middle and on the right.
constexpr LauncherButton left(int index, int top, const char* caption) { return {index, 40, top, 120, caption}; }
// The middle column starts at 213 and, 170 wide, ends at 383, 30 short of the right column at 413;
// the left column at 40 and 120 wide ends at 160. Tops are mostly 34 apart, as in 45, 79, 113.
constexpr LauncherButton middle(int index, int top, const char* caption) { return {index, 213, top, 170, caption}; }
constexpr LauncherButton right(int index, int top, const char* caption) { return {index, 413, top, 170, caption}; }
// Index -1 marks a row without a launcher button; createLauncher takes only rows with index >= 0,
// so the zero place and null caption of such a row are never passed on.
constexpr LauncherButton noButton() { return {-1, 0, 0, 0, nullptr}; }

// Declared ahead because createLauncher, the factory stored in the table's first row, reads the
// table itself.
const std::vector<WindowRow>& rows();

// The launcher, with a button for each row that has one.
CalcWindow* createLauncher()
{
    // The buttons are collected in table order; StartWindow sorts them by index and adds its help
    // button, so this order does not matter. The pointers go into the static table, so they stay
    // valid for every launcher that is created.
    std::vector<StartWindow::Button> calculators;
    for (const WindowRow& row : rows())
        if (row.button.index >= 0)
            calculators.push_back({&row.button, row.window.name});
    // The launcher's row uses this function instead of built<StartWindow>, because StartWindow's
    // constructor takes the buttons as its argument.
    return createWindow<StartWindow>(std::move(calculators));
}

const std::vector<WindowRow>& rows()
{
    // Built on the first call and kept until the process ends, so windowTable, windowClasses and
    // createLauncher all read this one vector. Row order is the Antennas and Tools item order,
    // while the button index sets the launcher's tab order. Loop Antenna, for example, sits in the
    // menu between Log Periodic and Quad but takes index 30, after the left column's 0 to 9, at
    // top 385 below Long Yagi at 352. Indices 0 to 34 are each used once, except 32, which is left
    // for the launcher's help button.
    static const std::vector<WindowRow> table = {
        {{"StartWindow", &createLauncher}, fileItem("FileCalculatorSelectionWindow", true), noButton()},
        {built<AboutDialog>(), {MenuPlace::File, "AppleAboutPelmora", nullptr, false, false}, noButton()},
        {built<PrefsWindow>(), fileItem("FilePreferences", false), noButton()},

        {built<DipoleWindow>(), antennasItem("AntennasDipole", "Dipole...", false, false), left(0, 46, "Dipole")},
        {built<FatDipoleWindow>(), antennasItem("AntennasFatDipole", "Fat Dipole...", false, false),
         left(1, 80, "Fat Dipole")},
        {built<HelixWindow>(), antennasItem("AntennasHelical", "Helical...", false, false), left(2, 114, "Helical")},
        {built<JPoleWindow>(), antennasItem("AntennasJPole", "J-Pole...", false, false), left(3, 148, "J-Pole")},
        {built<SuperJPoleWindow>(), antennasItem("AntennasSuperJPole", "Super J-Pole...", false, false),
         left(4, 182, "Super J-Pole")},
        {built<LogPeriodicWindow>(), antennasItem("AntennasLogPeriodic", "Log Periodic...", false, false),
         left(5, 216, "Log Periodic")},
        {built<LoopAntennaWindow>(), antennasItem("AntennasLoopAntenna", "Loop Antenna...", true, true),
         left(30, 385, "Loop Antenna")},
        {built<CubicQuadWindow>(), antennasItem("AntennasQuad", "Quad...", false, false), left(6, 250, "Quad")},
        {built<VerticalWindow>(), antennasItem("AntennasVertical", "Vertical...", false, false),
         left(7, 284, "Vertical")},
        {built<YagiWindow>(), antennasItem("AntennasYagi", "Yagi...", false, false), left(8, 318, "Yagi")},
        {built<LongYagiWindow>(), antennasItem("AntennasLongYagi", "Long Yagi...", true, true),
         left(9, 352, "Long Yagi")},

        {built<Timer555Window>(), toolsItem("ToolsTimerCalc", "555 Timer Calc", true, true),
         middle(10, 45, "555 Timer")},
        {built<DbCalcWindow>(), toolsItem("ToolsdBCalc", "dB Calc", true, false), middle(11, 79, "dB")},
        {built<GammaMatchWindow>(), toolsItem("ToolsGammaMatchCalc", "Gamma Match Calc", true, true),
         middle(12, 113, "Gamma Match")},
        {built<FilterWindow>(), toolsItem("ToolsFilters", "Filters Calc", true, true), middle(13, 147, "Filters")},
        {built<ImpedanceWindow>(), toolsItem("ToolsImpedanceCalc", "Impedance Calc", false, false),
         middle(14, 181, "Impedance")},
        {built<InductanceWindow>(), toolsItem("ToolsInductanceCalc", "Inductance Calc", false, false),
         middle(15, 215, "Inductance")},
        {built<LNetworkWindow>(), toolsItem("ToolsLNetwork", "L Network Filter Calc", false, false),
         middle(16, 249, "L Network Filter")},
        {built<LCCalcWindow>(), toolsItem("ToolsLCCircuits", "LC Circuits Calc", false, false),
         middle(17, 283, "LC Circuits")},
        {built<ParallelWireCalcWindow>(),
         toolsItem("ToolsParallelTransmissionLineCalc", "Parallel Transmission Line Calc", true, true),
         middle(31, 386, "Parallel Transmssion Line")},
        {built<PiNetworkWindow>(), toolsItem("ToolsPiNetwork", "Pi Network Filter Calc", false, false),
         middle(18, 317, "Pi Network Filter")},
        {built<PiAttenuator>(), toolsItem("ToolsPiAttenuator", "Pi Attenuator", true, true),
         middle(19, 351, "Pi Attenuator")},
        {built<ResistorCalc>(), toolsItem("ToolsResistorCalc", "Resistor Calc", true, false),
         right(20, 46, "Resistor")},
        {built<ResistorColor>(), toolsItem("ToolsResistorColorCode", "Resistor Color Code", true, true),
         right(21, 80, "Resistor Color Code")},
        {built<PathLossWindow>(), toolsItem("ToolsRFLinkBudget", "RF Link Budget", true, true),
         right(22, 114, "RF Link Budget")},
        {built<SkinDepthWIndow>(), toolsItem("ToolsSkinDepthCalc", "Skin Depth Calc", true, true),
         right(23, 148, "Skin Depth")},
        {built<ZenerWindow>(), toolsItem("ToolsZenerDiode", "Zezer Diode Calc", true, true),
         right(24, 182, "Zener Diode Calc")},
        {built<ThermalNoiseWindow>(), toolsItem("ToolsThermanNoiseCalc", "Thermal Noise Calc", true, true),
         right(25, 216, "Thermal Noise")},
        {built<TransmisisonLineWindow>(), toolsItem("ToolsTransmissionLineCalc", "Transmission Line Calc", true, false),
         right(26, 250, "Transmission Line")},
        {built<ToroidCalcWindow>(), toolsItem("ToolsToroidCoreCalc", "Toroid Core Calc", true, true),
         middle(34, 419, "Toroid Core")},
        {built<CoaxLossWindow>(), toolsItem("ToolsTransmissionLineLoss", "Transmission Line Loss Calc", false, false),
         right(27, 284, "Transmission Line Loss")},
        {built<WireGaugeWindow>(), toolsItem("ToolsWireGauge", "Wire Gauge Calc", false, false),
         right(28, 318, "Wire Gauge")},
        {built<WireInductanceWindow>(), toolsItem("ToolsWireInductanceCalc", "Wire Inductance Calc", false, false),
         right(29, 352, "Wire Inductance")},

        // The Tee pad opens from the launcher only.
        {built<TeeAttenuatorWindow>(), noItem(), right(33, 386, "Tee Attenuator")},
    };
    // A reference to the static, so every caller shares the same rows and the pointers into them
    // stay valid.
    return table;
}

} // namespace

// The span never dangles, since it views the static vector that rows() returns by reference.
std::span<const WindowRow> windowTable() { return rows(); }

// A copy of each row's class in table order, the launcher's first; a window is listed exactly when
// it has a row.
std::vector<WindowClass> windowClasses()
{
    std::vector<WindowClass> classes;
    for (const WindowRow& row : rows())
        classes.push_back(row.window);
    return classes;
}
