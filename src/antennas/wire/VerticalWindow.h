// "Vertical Antenna": the common length of the radiator and the radials of a quarter-wave
// vertical, recomputed as the frequency is typed, beside a fixed figure of the antenna.
#pragma once

#include "platform/calcwindow.h"

class FigureSink;

class VerticalWindow : public CalcWindow {
    Q_OBJECT
public:
    VerticalWindow();

    void Event_Open() override;
    void Event_Paint(QPainter& painter) override;
    void FreqField_TextChange();
    void PushButton1_Action();

    // The fixed figure, the same on every paint.
    void paintFigure(FigureSink& sink) const;
};
