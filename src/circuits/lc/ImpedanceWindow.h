// "Impedance Calculator": the reactance of an inductor and of a capacitor at one frequency,
// each row computed by its own "Calc Z" button.
#pragma once

#include "platform/calcwindow.h"

#include <optional>

class ImpedanceWindow : public CalcWindow {
    Q_OBJECT
public:
    ImpedanceWindow();

    void PushButton1_Action();
    void CalcL_Action();
    void CalcC_Action();

private:
    // "Z: <ohms> ohms", or "Z: undefined", into one row's result label.
    void showReactance(const char* labelName, const std::optional<double>& ohms);
};
