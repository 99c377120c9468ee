// "Loop Antenna Calculator": inductance of a rectangular loop of one or more turns and the
// band a tuning capacitor covers with it, recomputed on every change of an input.
#pragma once

#include "platform/calcwindow.h"

class LoopAntennaWindow : public CalcWindow {
    Q_OBJECT
public:
    LoopAntennaWindow();

    void Event_Open() override;
    void TextFieldHeight_TextChange();
    void TextFieldWidth_TextChange();
    void TextFieldSpacing_TextChange();
    void TextFieldMinCap_TextChange();
    void TextFieldMaxCap_TextChange();
    void ComboBox1Turns_Change();
    void ComboBox1Turns_TextChanged();

    void DoCalc();
};
