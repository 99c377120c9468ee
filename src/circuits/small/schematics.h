// The schematic symbols that the Pi pad, Tee pad and zener regulator figures are drawn with:
// zigzag resistors, a ground symbol and a zener diode, in integer pixels of the figure (x to the
// right, y downwards), with whatever pen, colour and font the sink has.
#pragma once

class FigureSink;

// A horizontal zigzag resistor with n peaks from (x, y) to (x + 20n + 10, y), 10 pixels high;
// n of 0 or below draws a single notch.
void DrawHorzResistor(FigureSink& g, int x, int y, int n);
// The same from (x, y) down to (x, y + 20n + 10).
void DrawVertResistor(FigureSink& g, int x, int y, int n);
// A ground symbol: three bars of 20, 12 and 4 pixels, the top one centred on (x, y).
void DrawGnd(FigureSink& g, int x, int y);
// A zener diode pointing up, its cathode bar through (x, y) and its anode base on y + 10.
void DrawVertZener(FigureSink& g, int x, int y);
