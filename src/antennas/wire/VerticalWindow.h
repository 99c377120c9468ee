// "Vertical Antenna": the common length of the radiator and the radials of a quarter-wave
// vertical, recomputed as the frequency is typed, beside a fixed figure of the antenna.
#pragma once

#include "platform/calcwindow.h"

class VerticalWindow : public CalcWindow {
    Q_OBJECT
public:
    VerticalWindow();

    void Event_Open() override;
    void FreqField_TextChange();
    void PushButton1_Action();
};
