// "Cubic Quad Antenna": the total loop lengths of a three-element quad and its element
// spacing, computed when Calculate is pressed.
#pragma once

#include "platform/calcwindow.h"

class CubicQuadWindow : public CalcWindow {
    Q_OBJECT
public:
    CubicQuadWindow();

    void CalcButton_Action();
};
