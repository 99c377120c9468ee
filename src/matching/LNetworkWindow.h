// "L Network Calculator": the series inductor and shunt capacitor that match two resistances
// at one frequency, computed when "Calculate" is pressed.
#pragma once

#include "platform/calcwindow.h"

class LNetworkWindow : public CalcWindow {
    Q_OBJECT
public:
    LNetworkWindow();

    void PushButton1_Action();
};
