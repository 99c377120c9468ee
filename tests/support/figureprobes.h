// What figure tests share: a readable form of a primitive for QCOMPARE's failure report, and a
// probe of a rendered image for ink.
#pragma once

#include "platform/figure.h"

#include <QImage>
#include <QRect>

// The primitive in words, as QtTest shows it when two differ.
char* toString(const FigurePrimitive& primitive);

// Whether any pixel of the area is dark, as the default black pen draws on a light background.
bool inked(const QImage& image, const QRect& area);
