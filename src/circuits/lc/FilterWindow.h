// "Filter Calculator": Butterworth and Chebyshev LC ladder filters, low-pass or high-pass, of
// 1 to 11 elements, designed on "Calculate" from a cut-off frequency, an impedance, an order
// and a ripple. Out-of-range inputs are corrected in their fields; up to six inductors and
// six capacitors are shown, each column in a unit of its own.
#pragma once

#include "circuits/lc/filterdesign.h"
#include "platform/calcwindow.h"

class QLabel;
class TextField;

class FilterWindow : public CalcWindow {
    Q_OBJECT
public:
    FilterWindow();

    void PopupInductorsMode_Change();
    void PopupCapacitorsMode_Change();
    // The element fields show results only: every key is refused.
    bool EditInductors_KeyDown(int index, const QString& key);
    bool EditCapacitors_KeyDown(int index, const QString& key);
    void PushButton1_Action();
    void PopupMenuTypeCalc_Change(int row);
    void Event_Open() override;

    void DoHighPassButterworth();
    void GetParameters();
    void SetResults();
    void DoLowPassButterworth();
    void DoLowPassChebyshev();
    void DoHighPassChebyshev();

private:
    // One design run: corrections written back into their fields, then the elements.
    void design(FilterType type);
    // One element row: its value in the column's unit, or the row hidden when it has none.
    static void showElement(TextField* valueField, QLabel* caption, double value, double multiplier);

    // cutoffFreq, impedance, order, ripple and the two input unit multipliers.
    FilterInputs inputs;
    double capacitorsMultiplier = 0;
    double inductorsMultiplier = 0;
    // inductorValues and capacitorValues of the last design, all 0 before the first.
    FilterElements elements;
    bool lastDesignRepresentable = true;
};
