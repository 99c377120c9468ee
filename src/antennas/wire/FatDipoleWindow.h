// "Fat Dipole": the length of each element and the spacing between the elements of a fat
// dipole, recomputed as the frequency is typed.
#pragma once

#include "platform/calcwindow.h"

class FatDipoleWindow : public CalcWindow {
    Q_OBJECT
public:
    FatDipoleWindow();

    void Event_Open() override;
    void FreqField_TextChange();
    void PushButton1_Action();
};
