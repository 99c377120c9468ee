// The launcher "Select A Tool": one button per calculator window, and one for the help.
#pragma once

#include "platform/calcwindow.h"

#include <vector>

// A button of the launcher: its index in the button array, its place and its caption.
struct LauncherButton {
    int index;  // -1: not on the launcher
    int left, top, width;
    const char* caption;
};

class StartWindow : public CalcWindow {
    Q_OBJECT
public:
    // A button and the window class it opens.
    struct Button {
        const LauncherButton* place;
        const char* windowClass;
    };
    // The calculators' buttons, in any order; the launcher adds its help button.
    explicit StartWindow(std::vector<Button> calculators);

    void Event_Open() override;
    void MyCalcButton_Action(int index);

private:
    // Every button by index, the help button (no window class) among them.
    std::vector<Button> m_buttons;
};
