// "Zener Diode Calculator": the series resistor of a shunt zener regulator and what it and the
// diode dissipate, computed when "Calculate" is pressed, under a schematic of the regulator.
#pragma once

#include "circuits/small/zenerregulator.h"
#include "platform/calcwindow.h"

class ZenerWindow : public CalcWindow {
    Q_OBJECT
public:
    ZenerWindow();

    void Canvas1_Paint(FigureSink& g);
    void PushButton1_Action();
    void SetOutputs();

private:
    ZenerRegulator m_results{};  // R, Rp, Vout and Zp of the last calculation
};
