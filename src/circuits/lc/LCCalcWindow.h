// "LC Circuit Calculator": resonance of an inductor and a capacitor solved for L, C or the
// frequency on a button press; the three fields are inputs and results alike.
#pragma once

#include "platform/calcwindow.h"

#include <optional>

struct LCCircuit;

class LCCalcWindow : public CalcWindow {
    Q_OBJECT
public:
    LCCalcWindow();

    void PushButton1_Action();
    void CalcLButton_Action();
    void CalcCButton_Action();
    void CalcFButton_Action();

private:
    // All three fields, read afresh at every press.
    LCCircuit readFields() const;
    // The solved quantity, or "Undefined", into its own field only.
    void showResult(const char* fieldName, const std::optional<double>& value);
};
