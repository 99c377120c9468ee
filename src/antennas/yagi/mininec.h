// The long Yagi design as a MININEC wire model: every element one straight wire of 10
// segments along x, centred on x = 0, at its distance from the reflector along y, z = 0; one
// source in the middle of the driven element and no loads.
#pragma once

#include "antennas/yagi/longyagi.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct MiniNecModel {
    QString frequencyText;    // the frequency field as typed
    LengthUnit unit;          // the file's unit: millimetres or inches
    double wavelength;        // the free-space wavelength in that unit
    double drivenDiameter;    // wire diameters in that unit
    double parasiticDiameter;
};

// The file's lines, each ended by a newline. None when a number of the file is not finite.
std::optional<QByteArray> miniNecFile(const LongYagiDesign& design, const MiniNecModel& model);
