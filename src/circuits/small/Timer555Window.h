// "555 Timer Oscillator Calculator": the frequency and the high and low times of a 555 astable
// oscillator, computed when "Calculate" is pressed. The window is built hidden; whoever asks
// for it shows it.
#pragma once

#include "platform/calcwindow.h"

class Timer555Window : public CalcWindow {
    Q_OBJECT
public:
    Timer555Window();

    void PushButton1_Action();
};
