// The colour-code window's drawings: a resistor with its colour bands, and the names of the
// band colours written downwards, one letter under another. Both are centred on a 100-pixel
// body in the middle of the canvas; a band and its names column stand at offsets from the
// body's left edge.
#pragma once

#include <span>

class FigureSink;

// The tan body as high as the canvas, each band as a 7-pixel vertical line in its colour, then
// the black outline and the two leads at mid-height. Nothing at all when the first band is
// colourcode::kNoBand (a value without bands); any other band of that code is left out.
void drawResistor(FigureSink& sink, std::span<const int> bands, std::span<const int> bandOffsets);

// The names in 9-point text in the sink's default colour, the first letter's baseline one line
// down; a band of no colour leaves its column empty.
void drawBandNames(FigureSink& sink, std::span<const int> bands, std::span<const int> columnOffsets);
