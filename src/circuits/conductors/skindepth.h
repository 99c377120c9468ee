// Skin depth of a conductor, and the metals list that offers typical conductors.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

struct SkinDepth {
    double micrometres;
    double microinches;
};

// delta = sqrt(rho / (pi f mur mu0)) for f in MHz and rho in micro-ohm centimetres. None when
// an input is 0 or less, or when the depth has no finite value (inputs so extreme that the
// arithmetic leaves the range of doubles).
std::optional<SkinDepth> skinDepth(double mhz, double microOhmCm, double relativePermeability);

// The rows of a metals file: one per line, split at tabs into name, resistivity (micro-ohm
// centimetres) and relative permeability, each cell as the text stands. Lines end in LF; a
// last line without its LF is read all the same, and an empty line gives a row of empty
// cells. Fields after the third are ignored; missing fields give empty cells. Nothing is
// trimmed, so the CR of a CR LF line end stays at the end of its line's last cell.
QList<QStringList> metalRows(const QByteArray& text);
