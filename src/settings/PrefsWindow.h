// The Preferences window: whether the application looks for a newer version at start-up.
#pragma once

#include "platform/calcwindow.h"

class PrefsWindow : public CalcWindow {
    Q_OBJECT
public:
    PrefsWindow();

    void Event_Open() override;
    void PushButton1_Action();
    void PushButton2_Action();
};
