/*
 * Builds the application's single set of menus from a fixed list plus the window table's Antennas
 * and Tools rows, and sends every item's trigger to one dispatch. Dispatch offers an item first to
 * the front window's own handlers, then to the handlers the application registered, and treats
 * Quit as always handled. Refresh runs at construction and on every change the window registry
 * reports. It enables an item only when the item enables itself and something handles it, then
 * calls the application's enabling hook, which may enable more. A handler added after a refresh
 * shows in the enabled state only at the next refresh.
 */
#include "shell/menu.h"

#include "platform/calcwindow.h"
#include "platform/windowregistry.h"
#include "shell/calculators.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>
#include <vector>

namespace {

// One entry of a menu's own list; the name becomes the action's objectName, which item(), dispatch
// and both handler maps key on.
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
    MenuPlace place;  // Antennas and Tools take their items from the window table
    std::initializer_list<ItemSpec> items;
};

// Menus and items in their order on the bar. A caption "-" is a separator.
const MenuSpec kMenus[] = {
    {"UntitledMenu4", "File", false, MenuPlace::File, {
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
    {"UntitledMenu2", "Edit", false, MenuPlace::None, {
        {"EditUndo", "Undo", "Ctrl+Z", false},
        {"UntitledMenu3", "-", "", false},
        {"EditCut", "Cut", "Ctrl+X", false},
        {"EditCopy", "Copy", "Ctrl+C", false},
        {"EditPaste", "Paste", "Ctrl+V", false},
        {"EditClear", "Clear", "", false},
    }},
    {"UntitledMenu1", "Antennas", false, MenuPlace::Antennas, {}},
    {"UntitledMenu0", "Tools", false, MenuPlace::Tools, {}},
    {"HelpMenu", "Help", true, MenuPlace::None, {
        {"HelpOpenHelp", "Open Help", "", true},
    }},
};

// The items of a menu: its own list, or the window table's items of its place.
std::vector<ItemSpec> itemsOf(const MenuSpec& spec)
{
    // The menu's own list comes first. Antennas and Tools have empty lists, so their items are
    // exactly the table rows of that place, in table order, with no shortcut.
    std::vector<ItemSpec> items(spec.items);
    if (spec.place == MenuPlace::Antennas || spec.place == MenuPlace::Tools)
        for (const WindowRow& row : windowTable())
            if (row.command.menu == spec.place)
                items.push_back({row.command.item, row.command.caption, "", row.command.autoEnable});
    return items;
}

// Quit needs no bound handler: dispatch performs it itself and refresh counts it as handled.
constexpr const char* kQuitItem = "FileQuit";

} // namespace

// Reads the dynamic property set when the bar was built; an action without the property yields an
// invalid value, which converts to false.
bool Menu::isAutoEnabled(const QAction* action) { return action->property("AutoEnable").toBool(); }

Menu& Menu::instance()
{
    static Menu* menu = new Menu();  // lives until the process ends, like the application
    return *menu;
}

Menu::Menu()
{
    for (const MenuSpec& spec : kMenus) {
        // Menus are created without a parent and kept in m_menus; every bar from createMenuBar
        // adds these same QMenu objects, so an item's connection and enabled state are shared by
        // all bars.
        auto* menu = new QMenu(QString::fromUtf8(spec.title));
        menu->setObjectName(QString::fromLatin1(spec.name));
        // The menu's own action carries the name too, so item() can return a whole menu by name.
        menu->menuAction()->setObjectName(QString::fromLatin1(spec.name));
        menu->menuAction()->setProperty("AutoEnable", spec.autoEnable);
        for (const ItemSpec& item : itemsOf(spec)) {
            // A separator still gets its name, property and an empty shortcut, but no trigger
            // connection below.
            QAction* action = QString::fromLatin1(item.caption) == QLatin1String("-")
                ? menu->addSeparator()
                : menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            action->setProperty("AutoEnable", item.autoEnable);
            // An empty shortcut text gives an empty key sequence, so an item without a shortcut
            // has none.
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            if (!action->isSeparator()) {
                const QString name = action->objectName();
                // Going through dispatch lets the window in front at click time choose the
                // handler; the dispatch result is dropped here.
                connect(action, &QAction::triggered, this, [this, name] { dispatch(name); });
            }
        }
        m_menus.append(menu);
    }
    connect(&WindowRegistry::instance(), &WindowRegistry::changed, this, &Menu::refresh);
    // The enabling hook is not set yet, so this first refresh applies only the automatic rule.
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
    throw std::logic_error("the menu bar has no item named " + name.toStdString());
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
    // Called only for its throw, so a misspelled item name fails here instead of leaving a handler
    // that never runs. Registering the same name again replaces the earlier handler.
    item(itemName);  // a handler for an item that does not exist would never run
    m_appHandlers[itemName] = std::move(handler);
}

bool Menu::dispatch(const QString& itemName)
{
    // A front window's binding wins over an application handler of the same name.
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
    // False when nothing handles the item.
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
            // FileClose has an application handler but autoEnable false, so it is disabled here,
            // whereas ToolsdBCalc has autoEnable true and a handler, so it is enabled. A menu's
            // own action is not among its actions(), so menu titles are left as they are.
            const bool handled = applicationHandles(name) || name == QLatin1String(kQuitItem)
                              || (front && front->menuHandlers().count(name) > 0);
            action->setEnabled(isAutoEnabled(action) && handled);
        }
    }
    // The hook runs after the rule, so what it sets stays until the next refresh.
    if (m_enablingHook)
        m_enablingHook();
}
