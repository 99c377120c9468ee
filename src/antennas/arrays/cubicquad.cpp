/*
 * Divides four fixed constants by the MHz to get the cubic quad's loop and spacing lengths, then
 * formats each one as a result line.
 */
#include "antennas/arrays/cubicquad.h"

#include "antennas/wire/lengthtext.h"

CubicQuadLengths cubicQuadLengths(double mhz)
{
    return {297.18 / mhz, 306.324 / mhz, 313.944 / mhz, 52.499895 / mhz};
}

std::optional<QStringList> cubicQuadLines(double mhz)
{
    // Written negated so that NaN is refused too.
    if (!(mhz > 0))
        return std::nullopt;
    const CubicQuadLengths lengths = cubicQuadLengths(mhz);
    QStringList lines;
    for (const double metres : {lengths.directorMetres, lengths.drivenMetres, lengths.reflectorMetres,
                                lengths.spacingMetres}) {
        const std::optional<QString> line = cutLengthLine(metres, u" meters.   ");
        // If one length cannot be shown, none of the four lines are returned.
        if (!line)
            return std::nullopt;
        lines << *line;
    }
    return lines;
}
