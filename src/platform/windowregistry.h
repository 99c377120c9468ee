// The open windows of the application, front to back, and single-instance access by class.
#pragma once

#include "platform/calcwindow.h"

#include <QList>
#include <QObject>
#include <functional>
#include <vector>

class QMenuBar;

// One window class of the suite: its name and how to build a new window of it.
struct WindowClass {
    const char* name;
    CalcWindow* (*create)();
};

class WindowRegistry : public QObject {
    Q_OBJECT
public:
    static WindowRegistry& instance();

    // Open windows, the frontmost first; the order follows window activation.
    QList<CalcWindow*> openWindows() const { return m_order; }
    CalcWindow* frontWindow() const { return m_order.isEmpty() ? nullptr : m_order.first(); }
    CalcWindow* findOpen(const QString& className) const;

    void opened(CalcWindow* window);
    void closed(CalcWindow* window);
    void broughtToFront(CalcWindow* window);

    // What the application above hands the windows: the classes that can be built, and a new
    // menu bar for each window that carries one.
    void setWindowClasses(std::vector<WindowClass> classes) { m_classes = std::move(classes); }
    const std::vector<WindowClass>& windowClasses() const { return m_classes; }
    void setMenuBarFactory(std::function<QMenuBar*()> factory) { m_menuBarFactory = std::move(factory); }
    // A new menu bar, or nullptr when no application set a factory.
    QMenuBar* createMenuBar() const { return m_menuBarFactory ? m_menuBarFactory() : nullptr; }

signals:
    // A window opened, closed or came to the front.
    void changed();

private:
    QList<CalcWindow*> m_order;
    std::vector<WindowClass> m_classes;
    std::function<QMenuBar*()> m_menuBarFactory;
};

// Builds a window of class W: construction, then its Open events.
template <class W>
CalcWindow* createWindow()
{
    auto* window = new W();
    window->open();
    return window;
}

// The open window of the class, or a new one; a name that is no window class throws
// std::logic_error.
CalcWindow* windowInstance(const QString& className);

// Gets the window of the class and shows it in front.
void showWindow(const QString& className);
