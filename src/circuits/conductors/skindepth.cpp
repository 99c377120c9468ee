#include "circuits/conductors/skindepth.h"

#include "arithmetic/constants.h"

#include <cmath>

namespace {

using constants::kPiToEightDigits;

// Inches per metre for the microinch result (39.37, not the 39.370079 of the length texts).
using constants::kRoundedInchesPerMetre;

constexpr int kMetalColumns = 3;

} // namespace

std::optional<SkinDepth> skinDepth(double mhz, double microOhmCm, double relativePermeability)
{
    if (!(mhz > 0 && microOhmCm > 0 && relativePermeability > 0))
        return std::nullopt;
    const double hertz = mhz * 1e6;
    const double ohmMetres = microOhmCm * 1e-8;
    // Multiplied out left to right: pi f mur, then mu0 = 4 pi 10^-7.
    const double metres = std::sqrt(ohmMetres / (kPiToEightDigits * hertz * relativePermeability * 4 * kPiToEightDigits * 1e-7));
    if (!std::isfinite(metres))
        return std::nullopt;
    return SkinDepth{1e6 * metres, (kRoundedInchesPerMetre * metres) * 1e6};
}

QList<QStringList> metalRows(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    // The piece after the last LF is empty for a text that ends in LF, and no line.
    if (lines.last().isEmpty())
        lines.removeLast();
    QList<QStringList> rows;
    rows.reserve(lines.size());
    for (const QByteArray& line : lines) {
        QStringList cells;
        for (const QByteArray& field : line.split('\t').mid(0, kMetalColumns))
            cells.append(QString::fromUtf8(field));
        while (cells.size() < kMetalColumns)
            cells.append(QString());
        rows.append(cells);
    }
    return rows;
}
