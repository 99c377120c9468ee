// "PI Attenuation Calculator": the shunt, series and shunt resistors of a Pi pad between two
// impedances, computed when "Calculate" is pressed, under a schematic that names them.
#pragma once

#include "circuits/small/AttenuatorPadWindow.h"

class PiAttenuator : public AttenuatorPadWindow {
    Q_OBJECT
public:
    PiAttenuator();

    void Canvas1_Paint(FigureSink& g);
};
