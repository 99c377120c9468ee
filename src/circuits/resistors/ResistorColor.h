// "Resistor Calculator": the colour bands of a resistor, drawn and named. The upper half shows
// the 4-band code of an E24 value and tolerance picked from pop-ups; the lower half the 5-band
// code of any typed value in ohms with a precision tolerance. The band colours are worked out
// when a pop-up or the typed value changes; the canvases only draw them.
#pragma once

#include "platform/calcwindow.h"

#include <array>

class ResistorColor : public CalcWindow {
    Q_OBJECT
public:
    ResistorColor();

    void Event_Open() override;
    void InitPopup();
    void PopupMenu1_Change();
    void PopupMenu2_Change();
    void PopupMenu3_Change();
    void EditField1_TextChange();
    void Canvas1_Paint(FigureSink& sink) const;
    void Canvas2_Paint(FigureSink& sink) const;
    void Canvas3_Paint(FigureSink& sink) const;
    void Canvas4_Paint(FigureSink& sink) const;

private:
    void UpdateFourBands();
    void UpdateFiveBands();

    // Colour codes, first digit first, then multiplier and tolerance; colourcode::kNoBand for
    // no band.
    std::array<int, 4> Band4Colors;
    std::array<int, 5> Band5Colors;
};
