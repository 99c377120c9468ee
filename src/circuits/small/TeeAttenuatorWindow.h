// "Tee Attenuation Calculator": the two series resistors and the shunt leg of a Tee pad
// between two impedances, computed when "Calculate" is pressed, under a schematic that names
// them. It opens from the launcher only.
#pragma once

#include "circuits/small/AttenuatorPadWindow.h"

class TeeAttenuatorWindow : public AttenuatorPadWindow {
    Q_OBJECT
public:
    TeeAttenuatorWindow();

    void Canvas1_Paint(FigureSink& g);
};
