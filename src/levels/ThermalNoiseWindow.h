// "Thermal Noise Calculator": the RMS noise voltage of a resistance, in microvolts, dBu and
// dBV, computed when "Calculate" is pressed.
#pragma once

#include "platform/calcwindow.h"

class ThermalNoiseWindow : public CalcWindow {
    Q_OBJECT
public:
    ThermalNoiseWindow();

    void PushButton1_Action();
};
