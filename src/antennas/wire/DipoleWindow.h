// "Dipole Antenna": the length of each element of a half-wave dipole, recomputed as the
// frequency is typed.
#pragma once

#include "platform/calcwindow.h"

class DipoleWindow : public CalcWindow {
    Q_OBJECT
public:
    DipoleWindow();

    void Event_Open() override;
    void FreqField_TextChange();
    void PushButton1_Action();
};
