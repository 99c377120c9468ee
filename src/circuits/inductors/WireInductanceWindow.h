// "Wire Inductance Calculator": the low-frequency inductance of one straight round wire, in
// microhenries, computed when "Calculate L" is pressed.
#pragma once

#include "platform/calcwindow.h"

class WireInductanceWindow : public CalcWindow {
    Q_OBJECT
public:
    WireInductanceWindow();

    void PushButton1_Action();
    void CalcL_Action();

private:
    double inductance = 0;  // µH
    double length = 0;      // metres
    double radius = 0;      // millimetres
};
