// What the Pi and Tee attenuator pad windows share: the same controls, the Calculate handler
// that reads the attenuation and the two impedances with their units, and the display of the
// three resistors in the units chosen beside them. Each pad brings its formula and its figure.
#pragma once

#include "circuits/small/attenuatorpads.h"
#include "platform/calcwindow.h"

#include <optional>

class AttenuatorPadWindow : public CalcWindow {
    Q_OBJECT
public:
    void PushButton1_Action();
    void PopupRaM_Change();
    void PopupRbM_Change();
    void PopupRcM_Change();
    // Shows the last pad computed in the chosen units, or says that it cannot be built.
    void SetOutputs();

    // R1, R2 and R3 in ohms, shown as Ra, Rb and Rc; none before the first accepted Calculate.
    const std::optional<PadResistors>& resistors() const { return m_resistors; }

protected:
    using PadFormula = PadResistors (*)(double attenuationDb, double zinOhms, double zoutOhms);
    AttenuatorPadWindow(const char* className, const char* title, PadFormula formula);

private:
    PadFormula m_formula;
    std::optional<PadResistors> m_resistors;
};
