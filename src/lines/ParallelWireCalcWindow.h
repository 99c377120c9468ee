// "Parallel Transmission Line Calc": impedance, inductance, capacitance and delay of a
// two-wire line, the wire given as a diameter in mm or inches or as a gauge number.
#pragma once

#include "lines/parallelwire.h"
#include "platform/calcwindow.h"

class ParallelWireCalcWindow : public CalcWindow {
    Q_OBJECT
public:
    ParallelWireCalcWindow();

    void Event_Open() override;
    void TextFieldDia_TextChange();
    void TextFieldSpacing_TextChange();
    void TextFieldEr_TextChange();
    void PopupMenuUnits_Change();
    void DoCalc();

private:
    void showResults(const std::optional<ParallelLine>& line, PerLength unit);
};
