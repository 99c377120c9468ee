// "Helical": an axial-mode helical antenna designed from four numbers when Calculate is
// pressed; an input out of range is reported by a message.
#pragma once

#include "platform/calcwindow.h"

class HelixWindow : public CalcWindow {
    Q_OBJECT
public:
    HelixWindow();

    void PushButton1_Action();
};
