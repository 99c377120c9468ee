// "Super J Pole Antenna": the seven dimensions of a Super J-pole, recomputed as the frequency
// is typed, each label beside the part of the fixed figure that it measures.
#pragma once

#include "platform/calcwindow.h"

class FigureSink;

class SuperJPoleWindow : public CalcWindow {
    Q_OBJECT
public:
    SuperJPoleWindow();

    void Event_Open() override;
    void Event_Paint(QPainter& painter) override;
    void FreqField_TextChange();
    void PushButton1_Action();

    // The fixed figure, the same on every paint.
    void paintFigure(FigureSink& sink) const;
};
