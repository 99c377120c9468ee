// The launcher "Select A Tool": one button per calculator window, and one for the help.
#pragma once

#include "platform/calcwindow.h"

class StartWindow : public CalcWindow {
    Q_OBJECT
public:
    StartWindow();

    void Event_Open() override;
    void MyCalcButton_Action(int index);
};
