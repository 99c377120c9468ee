// What a window tells the application about itself, and the one thing it asks of it: a menu bar.
// The application fills it once, before the first window is built; the platform's windows
// reach nothing above them but this.
#pragma once

class CalcWindow;
class QMenuBar;

class WindowObserver {
public:
    virtual ~WindowObserver() = default;
    // A new menu bar for a window that carries one, or nullptr for none.
    virtual QMenuBar* createMenuBar() = 0;
    virtual void opened(CalcWindow* window) = 0;
    // Raised when its close is accepted, and again as it is destroyed (it may be deleted unclosed).
    virtual void closed(CalcWindow* window) = 0;
    virtual void broughtToFront(CalcWindow* window) = 0;
    // The window bound or replaced a menu command.
    virtual void menuHandlersChanged(CalcWindow* window) = 0;
};
