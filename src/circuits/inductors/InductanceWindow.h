// "Inductance Calculator": a single-layer air-core coil solved for its inductance, turns,
// winding length or diameter from the other three, each by its own button, the answer written
// into that quantity's own field.
#pragma once

#include "platform/calcwindow.h"

#include <optional>

class InductanceWindow : public CalcWindow {
    Q_OBJECT
public:
    InductanceWindow();

    void PushButton1_Action();
    void CalcL_Action();
    void CalcTurns_Action();
    void CalcLength_Action();
    void CalcDiameter_Action();

private:
    // Reads all four fields afresh into the properties.
    void readFields();
    // Writes a solved quantity into its property and its field, or "undefined" into the field.
    void showSolved(const char* fieldName, double& property, std::optional<double> solved);

    double inductance = 0;  // µH
    double turns = 0;
    double length = 0;      // cm
    double diameter = 0;    // cm
};
