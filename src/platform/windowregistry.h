// The open windows of the application, front to back, and single-instance access by class.
#pragma once

#include "platform/windowobserver.h"

#include <QList>
#include <QObject>
#include <functional>
#include <vector>

class CalcWindow;
class QMenuBar;

// One window class of the suite: its name and how to build a new window of it.
struct WindowClass {
    const char* name;
    CalcWindow* (*create)();
};

// It is the windows' observer: the application installs it with CalcWindow::setObserver.
class WindowRegistry : public QObject, public WindowObserver {
    Q_OBJECT
public:
    static WindowRegistry& instance();

    // Open windows, the frontmost first; the order follows window activation.
    QList<CalcWindow*> openWindows() const { return m_order; }
    CalcWindow* frontWindow() const { return m_order.isEmpty() ? nullptr : m_order.first(); }
    CalcWindow* findOpen(const QString& className) const;

    void opened(CalcWindow* window) override;
    void closed(CalcWindow* window) override;
    void broughtToFront(CalcWindow* window) override;
    void menuHandlersChanged(CalcWindow*) override { emit changed(); }

    // What the application above hands the windows: the classes that can be built, and a new
    // menu bar for each window that carries one.
    void setWindowClasses(std::vector<WindowClass> classes) { m_classes = std::move(classes); }
    const std::vector<WindowClass>& windowClasses() const { return m_classes; }
    void setMenuBarFactory(std::function<QMenuBar*()> factory) { m_menuBarFactory = std::move(factory); }
    // A new menu bar, or nullptr when no application set a factory.
    QMenuBar* createMenuBar() override { return m_menuBarFactory ? m_menuBarFactory() : nullptr; }

signals:
    // A window opened, closed, came to the front or changed its menu commands.
    void changed();

private:
    QList<CalcWindow*> m_order;
    std::vector<WindowClass> m_classes;
    std::function<QMenuBar*()> m_menuBarFactory;
};

// Builds a window of class W: construction, then its Open events.
template <class W, class... Arguments>
CalcWindow* createWindow(Arguments&&... arguments)
{
    auto* window = new W(std::forward<Arguments>(arguments)...);
    window->open();
    return window;
}

// The open window of the class, or a new one; a name that is no window class throws
// std::logic_error.
CalcWindow* windowInstance(const QString& className);

// Gets the window of the class and shows it in front.
void showWindow(const QString& className);
