// "J Pole Antenna": the long and short elements, their spacing and the feed point of a J-pole,
// recomputed as the frequency is typed, beside a fixed figure of the antenna.
#pragma once

#include "platform/calcwindow.h"

class JPoleWindow : public CalcWindow {
    Q_OBJECT
public:
    JPoleWindow();

    void Event_Open() override;
    void FreqField_TextChange();
    void PushButton1_Action();
};
