// "Wire Gauge and Voltage Drop": the AWG table with diameter, area and resistance per 1000
// feet, and the resistance and voltage drop of one conductor of the selected gauge. The length
// and its unit recompute at once; a new gauge or current shows at the next tick of a 500 ms
// timer.
#pragma once

#include "platform/calcwindow.h"

class WireGaugeWindow : public CalcWindow {
    Q_OBJECT
public:
    WireGaugeWindow();

    void LengthEdit_TextChange();
    void ListBox1_Open();
    void UnitPopup_Change();
    void Timer1_Action();

    void CalcResistance();
};
