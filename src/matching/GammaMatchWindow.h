// "Gamma Match Calculator": the impedance at the input of a gamma match and the series
// capacitance that tunes it, computed when "Calculate" is pressed; the unit pop-up only
// relabels the four length fields.
#pragma once

#include "platform/calcwindow.h"

class GammaMatchWindow : public CalcWindow {
    Q_OBJECT
public:
    GammaMatchWindow();

    void PushButton1_Action();
    void PopupUnits_Change();
    void DoCalc();
};
