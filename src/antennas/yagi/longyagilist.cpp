/*
 * Builds the long Yagi result list's rows from a computed design and the window's input texts. The
 * echoed inputs pass through unchanged. Every length is held in wavelengths, so it is multiplied
 * by the chosen unit's wavelength and written through a mask with a unit suffix. Gain, boom
 * correction and beamwidths are written without that scaling.
 */
#include "antennas/yagi/longyagilist.h"

#include "arithmetic/numtext.h"

using numtext::formatMask;

QList<QStringList> longYagiListRows(const LongYagiDesign& design, LengthUnit unit, double MM, double INCH,
                                    const LongYagiListInputs& in)
{
    const bool millimetres = unit == LengthUnit::Millimetres;
    // With MM of 2000, a reflector length R of 0.5 wavelengths shows as 1000 mm.
    const double u = millimetres ? MM : INCH;
    const QString s = millimetres ? QStringLiteral(" mm") : QStringLiteral(" inch");
    // The masks differ by row and unit as the list has always shown them.
    const QStringView boomMask = millimetres ? u"#####.000" : u"####.000";
    const QStringView directorMask = millimetres ? u"####.000" : u"#####.000";
    // A '#' neither pads nor drops integer digits in formatMask, so each mask's three decimals set
    // the text; with no '0' after the point, trailing zeros are stripped, so 1000.000 reads 1000.
    const QStringView lengthMask = u"####.000";
    const QStringView positionMask = u"#####.000";
    const QString space = QStringLiteral(" ");

    QList<QStringList> rows = {
        {QStringLiteral("Frequency: "), in.frequency + QStringLiteral(" MHz")},
        {QStringLiteral("Boom Material: "), in.boomMaterial},
        {QStringLiteral("Boom Diameter: "), in.boomDiameter + space + in.boomDiameterUnit},
        {QStringLiteral("Driven El Diameter: "), in.drivenDiameter + space + in.drivenDiameterUnit},
        {QStringLiteral("Parasitic El Diameter: "), in.parasiticDiameter + space + in.parasiticDiameterUnit},
        {QStringLiteral("Boom Length: "), formatMask(design.LL * u, boomMask) + s},
        {QStringLiteral("Estimated Gain: "), formatMask(design.G1, u"##.00") + QStringLiteral(" dB")},
        {QStringLiteral("Boom Correction: "), formatMask(design.BC1, u"##.0000")},
        {QStringLiteral("Horizontal Beamwidth: "), formatMask(design.BH, u"###.0") + QStringLiteral(" degrees")},
        {QStringLiteral("Vertical Beamwidth: "), formatMask(design.BV, u"###.0") + QStringLiteral(" degrees")},
        {QStringLiteral("Reflector"), formatMask(design.R * u, lengthMask) + s, formatMask(0 * u, positionMask) + s},
        {QStringLiteral("Driven Element"), formatMask(design.DE * u, lengthMask) + s,
         formatMask(design.SR * u, positionMask) + s},
    };
    // D and T are read from index 1 through M, so each must hold at least M + 1 entries; an M of 0
    // or less adds no row.
    for (qint64 i = 1; i <= design.M; ++i)
        rows.append({QStringLiteral("Parasitic Element ") + numtext::integerToText(i),
                     formatMask(design.D[i] * u, directorMask) + s, formatMask(design.T[i] * u, directorMask) + s});
    return rows;
}
