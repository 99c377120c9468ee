#include "antennas/yagi/mininec.h"

#include "arithmetic/numtext.h"

#include <QStringList>
#include <cmath>

std::optional<QByteArray> miniNecFile(const LongYagiDesign& design, const MiniNecModel& model)
{
    bool finite = true;
    const auto number = [&finite](double value) {
        finite = finite && std::isfinite(value);
        return numtext::numberToText(value);
    };
    // A wire of 10 segments from (-length/2, y, 0) to (length/2, y, 0), lengths in wavelengths;
    // the reflector's y is the integer 0, like every z.
    const auto wire = [&](double length, std::optional<double> position, double diameter) {
        const double half = length / 2 * model.wavelength;
        const QString y = position ? number(*position * model.wavelength) : QStringLiteral("0");
        return QStringList{QStringLiteral("10"), number(-half), y, QStringLiteral("0"), number(half), y,
                           QStringLiteral("0"), number(diameter)}
            .join(u',');
    };

    QStringList lines{
        QStringLiteral("Long Yagi"),
        QStringLiteral("Free Space"),
        model.frequencyText + QStringLiteral(" MHz"),
        numtext::integerToText(design.M + 2) + u','
            + (model.unit == LengthUnit::Millimetres ? QStringLiteral("mm") : QStringLiteral("inches")),
        wire(design.R, std::nullopt, model.parasiticDiameter),
        wire(design.DE, design.SR, model.drivenDiameter),
    };
    for (qint64 i = 1; i <= design.M; ++i)
        lines << wire(design.D[i], design.T[i], model.parasiticDiameter);
    // One source on pulse 14, the middle of the second wire (the driven element), magnitude
    // 100, phase 0; no loads.
    lines << QStringLiteral("1 sources") << QStringLiteral("14,100,0") << QStringLiteral("0 loads");
    if (!finite)
        return std::nullopt;
    return (lines.join(u'\n') + u'\n').toUtf8();
}
