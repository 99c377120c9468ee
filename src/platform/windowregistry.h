// The open windows of the application, front to back, and single-instance access by class.
#pragma once

#include "platform/calcwindow.h"

#include <QList>
#include <QObject>
#include <span>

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

signals:
    // A window opened, closed or came to the front.
    void changed();

private:
    QList<CalcWindow*> m_order;
};

// One window class of the suite: its name and how to build a new window of it.
struct WindowClass {
    const char* name;
    CalcWindow* (*create)();
};

// Builds a window of class W: construction, then its Open event.
template <class W>
CalcWindow* createWindow()
{
    auto* window = new W();
    window->Event_Open();
    return window;
}

// Every window class that exists (defined with the list of window classes in the shell).
std::span<const WindowClass> windowClasses();

// The open window of the class, or a new one; nullptr for a class that is not built.
CalcWindow* windowInstance(const QString& className);

template <class W>
W* instance()
{
    return static_cast<W*>(windowInstance(QString::fromLatin1(W::staticMetaObject.className())));
}

// Gets the window of the class and shows it in front; does nothing for a class not built.
void showWindow(const QString& className);
