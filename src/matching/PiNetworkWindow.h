// "Pi Network Calculator": the inductor and the two shunt capacitors that match two
// resistances at one frequency for a chosen loaded Q, computed when "Calculate" is pressed.
#pragma once

#include "platform/calcwindow.h"

class PiNetworkWindow : public CalcWindow {
    Q_OBJECT
public:
    PiNetworkWindow();

    void PushButton1_Action();
};
