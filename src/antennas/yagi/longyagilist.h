// The rows of the long Yagi result list: ten summary rows, then the reflector, the driven
// element and every director, each with its length and its position along the boom measured
// from the reflector, in millimetres or inches.
#pragma once

#include "antennas/yagi/longyagi.h"

#include <QList>
#include <QStringList>

// What the list repeats of the window's inputs, as the fields and labels show them.
struct LongYagiListInputs {
    QString frequency;          // the frequency field's text
    QString boomMaterial;       // the boom pop-up's row
    QString boomDiameter, boomDiameterUnit;
    QString drivenDiameter, drivenDiameterUnit;
    QString parasiticDiameter, parasiticDiameterUnit;
};

// The list's rows, each as its three cells (Element, Length, Spacing); `MM` and `INCH` are the
// wavelength in millimetres and in inches.
QList<QStringList> longYagiListRows(const LongYagiDesign& design, LengthUnit unit, double MM, double INCH,
                                    const LongYagiListInputs& inputs);
