// "Super J Pole Antenna": the seven dimensions of a Super J-pole, recomputed as the frequency
// is typed, each label beside the part of the fixed figure that it measures.
#pragma once

#include "platform/calcwindow.h"

class SuperJPoleWindow : public CalcWindow {
    Q_OBJECT
public:
    SuperJPoleWindow();

    void Event_Open() override;
    void FreqField_TextChange();
    void PushButton1_Action();
};
