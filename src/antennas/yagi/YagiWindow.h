// "Yagi Antenna": the element lengths and spacings of a 2, 3, 4 or 6 element Yagi for one
// frequency, beside a column of element bars drawn to scale; computed when Calculate is pressed.
#pragma once

#include "platform/calcwindow.h"

class YagiWindow : public CalcWindow {
    Q_OBJECT
public:
    YagiWindow();

    void Event_Open() override;
    void CalcButton_Action();

private:
    // Shows the diagram and result controls of the first `lineCount` result lines, hides the rest.
    void showResultLines(std::size_t lineCount);
};
