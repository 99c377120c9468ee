// The one menu bar of the application: File, Edit, Antennas, Tools and Help. Each item is
// one QAction (objectName = item name) shared by the menu bars of all windows, so it has one
// handler and one enabled state everywhere.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;

class Menu : public QObject {
    Q_OBJECT
public:
    // The shared instance; the first call builds the whole bar.
    static Menu& instance();

    QList<QMenu*> menus() const { return m_menus; }
    // The item (or menu) of that name anywhere on the bar; throws std::logic_error for none.
    QAction* item(const QString& name) const;
    // A new menu bar for one window, holding the shared menus.
    QMenuBar* createMenuBar() const;

    // Binds an application-level command to an item name; takes effect at the next refresh.
    using Handler = std::function<bool()>;
    void addApplicationHandler(const QString& itemName, Handler handler);
    bool applicationHandles(const QString& itemName) const { return m_appHandlers.count(itemName) > 0; }
    // Runs the command of an item: the front window's binding, else the application's.
    bool dispatch(const QString& itemName);

    // Whether the item is enabled while something handles it; the others wait for the
    // application's enabling rule.
    static bool isAutoEnabled(const QAction* action);

    // Refreshes the enabled state: items with automatic enabling are enabled while something
    // handles them; the others are disabled until the enabling hook enables them.
    void refresh();
    void setEnablingHook(std::function<void()> hook) { m_enablingHook = std::move(hook); }

private:
    Menu();

    QList<QMenu*> m_menus;
    std::map<QString, Handler> m_appHandlers;
    std::function<void()> m_enablingHook;
};
