// The cubic quad's total loop lengths and element spacing for a frequency in MHz.
#pragma once

#include <QStringList>
#include <optional>

struct CubicQuadLengths {
    double directorMetres;   // whole loop, four sides
    double drivenMetres;
    double reflectorMetres;
    double spacingMetres;    // between neighbouring elements
};

// Each loop is 975, 1005 or 1030 feet divided by the MHz, in metres; the spacing constant is
// 52.499895, not 52.5, so 14 MHz shows 3.749 m.
CubicQuadLengths cubicQuadLengths(double mhz);

// The four result lines, director, driven element, reflector and spacing: the metres cut to
// whole millimetres, " meters.   " and the feet and inches of the uncut length. None for a
// frequency of 0 or below, or one whose lengths are too long to show.
std::optional<QStringList> cubicQuadLines(double mhz);
