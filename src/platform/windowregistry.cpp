/*
 * Keeps the open windows front to back from the observer calls and emits changed on each real
 * change. windowInstance reuses an open window of the class or builds one from the registered
 * classes.
 */
#include "platform/windowregistry.h"

#include "platform/calcwindow.h"

#include <stdexcept>

WindowRegistry& WindowRegistry::instance()
{
    static WindowRegistry registry;
    return registry;
}

CalcWindow* WindowRegistry::findOpen(const QString& className) const
{
    for (CalcWindow* window : m_order)
        if (window->objectName() == className)
            return window;
    return nullptr;
}

void WindowRegistry::opened(CalcWindow* window)
{
    // A new window counts as frontmost.
    m_order.prepend(window);
    emit changed();
}

void WindowRegistry::closed(CalcWindow* window)
{
    // closed() can arrive twice for one window; only the first removal emits.
    if (m_order.removeOne(window))
        emit changed();
}

void WindowRegistry::broughtToFront(CalcWindow* window)
{
    // Ignores windows not registered as open.
    const qsizetype at = m_order.indexOf(window);
    if (at < 0)
        return;
    m_order.move(at, 0);
    emit changed();
}

CalcWindow* windowInstance(const QString& className)
{
    if (CalcWindow* open = WindowRegistry::instance().findOpen(className))
        return open;
    for (const WindowClass& windowClass : WindowRegistry::instance().windowClasses())
        if (className == QLatin1String(windowClass.name))
            return windowClass.create();
    throw std::logic_error("no window class named " + className.toStdString());
}

void showWindow(const QString& className)
{
    CalcWindow* window = windowInstance(className);
    window->show();
    window->raise();
    window->activateWindow();
    WindowRegistry::instance().broughtToFront(window);
}
