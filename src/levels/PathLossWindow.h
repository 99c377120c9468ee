// "RF Link Budget": a free-space link solved for the distance, the transmit power or the gain
// margin, recomputed on every edit, arrow step and choice.
#pragma once

#include "platform/calcwindow.h"

class PathLossWindow : public CalcWindow {
    Q_OBJECT
public:
    PathLossWindow();

    void Event_Open() override;
    // Hides the solved field and its arrows, puts the result label in its place, names the unit.
    void UpdateGUI();
    void CalcResults();
};
