// "J Pole Antenna": the long and short elements, their spacing and the feed point of a J-pole,
// recomputed as the frequency is typed, beside a fixed figure of the antenna.
#pragma once

#include "platform/calcwindow.h"

class FigureSink;

class JPoleWindow : public CalcWindow {
    Q_OBJECT
public:
    JPoleWindow();

    void Event_Open() override;
    void Event_Paint(QPainter& painter) override;
    void FreqField_TextChange();
    void PushButton1_Action();

    // The fixed figure, the same on every paint.
    void paintFigure(FigureSink& sink) const;
};
