#include "shell/menu.h"

#include "platform/windowregistry.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

struct ItemSpec {
    const char* name;
    const char* caption;
    const char* shortcut;  // Ctrl stands for the Command key
    bool autoEnable;
};

struct MenuSpec {
    const char* name;
    const char* title;
    bool autoEnable;
    std::initializer_list<ItemSpec> items;
};

// Menus and items in their order on the bar. A caption "-" is a separator.
const MenuSpec kMenus[] = {
    {"UntitledMenu4", "File", false, {
        {"FileCalculatorSelectionWindow", "Calculator Selection Window", "", true},
        {"FileClose", "Close", "Ctrl+W", false},
        {"AppleAboutPelmora", "About Ostrel...", "", false},
        {"FilePreferences", "Preferences...", "", true},
        {"AppleGoToOstrelWebsite", "Go To Ostrel Website...", "", true},
        {"UntitledSeparator", "-", "", true},
        {"FilePageSetup", "Page Setup...", "Shift+P", true},
        {"FilePrint", "Print...", "Ctrl+P", true},
        {"FileSaveMININECFile", "Save MININEC File...", "", true},
        {"FileQuit", "Quit", "Ctrl+Q", true},
    }},
    {"UntitledMenu2", "Edit", false, {
        {"EditUndo", "Undo", "Ctrl+Z", false},
        {"UntitledMenu3", "-", "", false},
        {"EditCut", "Cut", "Ctrl+X", false},
        {"EditCopy", "Copy", "Ctrl+C", false},
        {"EditPaste", "Paste", "Ctrl+V", false},
        {"EditClear", "Clear", "", false},
    }},
    {"UntitledMenu1", "Antennas", false, {
        {"AntennasDipole", "Dipole...", "", false},
        {"AntennasFatDipole", "Fat Dipole...", "", false},
        {"AntennasHelical", "Helical...", "", false},
        {"AntennasJPole", "J-Pole...", "", false},
        {"AntennasSuperJPole", "Super J-Pole...", "", false},
        {"AntennasLogPeriodic", "Log Periodic...", "", false},
        {"AntennasLoopAntenna", "Loop Antenna...", "", true},
        {"AntennasQuad", "Quad...", "", false},
        {"AntennasVertical", "Vertical...", "", false},
        {"AntennasYagi", "Yagi...", "", false},
        {"AntennasLongYagi", "Long Yagi...", "", true},
    }},
    {"UntitledMenu0", "Tools", false, {
        {"ToolsTimerCalc", "555 Timer Calc", "", true},
        {"ToolsdBCalc", "dB Calc", "", true},
        {"ToolsGammaMatchCalc", "Gamma Match Calc", "", true},
        {"ToolsFilters", "Filters Calc", "", true},
        {"ToolsImpedanceCalc", "Impedance Calc", "", false},
        {"ToolsInductanceCalc", "Inductance Calc", "", false},
        {"ToolsLNetwork", "L Network Filter Calc", "", false},
        {"ToolsLCCircuits", "LC Circuits Calc", "", false},
        {"ToolsParallelTransmissionLineCalc", "Parallel Transmission Line Calc", "", true},
        {"ToolsPiNetwork", "Pi Network Filter Calc", "", false},
        {"ToolsPiAttenuator", "Pi Attenuator", "", true},
        {"ToolsResistorCalc", "Resistor Calc", "", true},
        {"ToolsResistorColorCode", "Resistor Color Code", "", true},
        {"ToolsRFLinkBudget", "RF Link Budget", "", true},
        {"ToolsSkinDepthCalc", "Skin Depth Calc", "", true},
        {"ToolsZenerDiode", "Zezer Diode Calc", "", true},
        {"ToolsThermanNoiseCalc", "Thermal Noise Calc", "", true},
        {"ToolsTransmissionLineCalc", "Transmission Line Calc", "", true},
        {"ToolsToroidCoreCalc", "Toroid Core Calc", "", true},
        {"ToolsTransmissionLineLoss", "Transmission Line Loss Calc", "", false},
        {"ToolsWireGauge", "Wire Gauge Calc", "", false},
        {"ToolsWireInductanceCalc", "Wire Inductance Calc", "", false},
    }},
    {"HelpMenu", "Help", true, {
        {"HelpOpenHelp", "Open Help", "", true},
    }},
};

constexpr const char* kQuitItem = "FileQuit";

bool isAutoEnabled(const QAction* action) { return action->property("AutoEnable").toBool(); }

} // namespace

Menu& Menu::instance()
{
    static Menu* menu = new Menu();  // lives until the process ends, like the application
    return *menu;
}

Menu::Menu()
{
    for (const MenuSpec& spec : kMenus) {
        auto* menu = new QMenu(QString::fromUtf8(spec.title));
        menu->setObjectName(QString::fromLatin1(spec.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(spec.name));
        menu->menuAction()->setProperty("AutoEnable", spec.autoEnable);
        for (const ItemSpec& item : spec.items) {
            QAction* action = QString::fromLatin1(item.caption) == QLatin1String("-")
                ? menu->addSeparator()
                : menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            action->setProperty("AutoEnable", item.autoEnable);
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            if (!action->isSeparator()) {
                const QString name = action->objectName();
                connect(action, &QAction::triggered, this, [this, name] { dispatch(name); });
            }
        }
        m_menus.append(menu);
    }
    connect(&WindowRegistry::instance(), &WindowRegistry::changed, this, &Menu::refresh);
    refresh();
}

QAction* Menu::item(const QString& name) const
{
    for (QMenu* menu : m_menus) {
        if (menu->objectName() == name)
            return menu->menuAction();
        for (QAction* action : menu->actions())
            if (action->objectName() == name)
                return action;
    }
    return nullptr;
}

QMenuBar* Menu::createMenuBar() const
{
    auto* bar = new QMenuBar();
    for (QMenu* menu : m_menus)
        bar->addMenu(menu);
    return bar;
}

void Menu::addApplicationHandler(const QString& itemName, Handler handler)
{
    m_appHandlers[itemName] = std::move(handler);
}

bool Menu::dispatch(const QString& itemName)
{
    if (CalcWindow* front = WindowRegistry::instance().frontWindow()) {
        const auto& bound = front->menuHandlers();
        if (const auto it = bound.find(itemName); it != bound.end())
            return it->second();
    }
    if (const auto it = m_appHandlers.find(itemName); it != m_appHandlers.end())
        return it->second();
    if (itemName == QLatin1String(kQuitItem)) {
        QApplication::closeAllWindows();
        QApplication::quit();
        return true;
    }
    return false;
}

void Menu::refresh()
{
    const CalcWindow* front = WindowRegistry::instance().frontWindow();
    for (QMenu* menu : m_menus) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString name = action->objectName();
            const bool handled = applicationHandles(name) || name == QLatin1String(kQuitItem)
                              || (front && front->menuHandlers().count(name) > 0);
            action->setEnabled(isAutoEnabled(action) && handled);
        }
    }
    if (m_enablingHook)
        m_enablingHook();
}
