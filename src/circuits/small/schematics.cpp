#include "circuits/small/schematics.h"

#include "platform/figure.h"

#include <algorithm>

namespace {

void line(FigureSink& g, int x1, int y1, int x2, int y2) { g.line({x1, y1}, {x2, y2}); }

// The zigzag along its own axis: `along` runs with the resistor, `across` to its side. `at`
// turns a position on the axes into a point of the figure.
template <class At>
void drawZigzag(FigureSink& g, int n, At at)
{
    g.line(at(0, 0), at(5, 5));
    for (int k = 1; k <= n; ++k) {
        g.line(at(20 * k - 15, 5), at(20 * k - 5, -5));
        g.line(at(20 * k - 5, -5), at(20 * k + 5, 5));
    }
    const int last = 20 * std::max(n, 0);
    g.line(at(last + 5, 5), at(last + 10, 0));
}

} // namespace

void DrawHorzResistor(FigureSink& g, int x, int y, int n)
{
    drawZigzag(g, n, [x, y](int along, int across) { return QPoint(x + along, y + across); });
}

void DrawVertResistor(FigureSink& g, int x, int y, int n)
{
    drawZigzag(g, n, [x, y](int along, int across) { return QPoint(x + across, y + along); });
}

void DrawGnd(FigureSink& g, int x, int y)
{
    line(g, x - 10, y, x + 10, y);
    line(g, x - 6, y + 4, x + 6, y + 4);
    line(g, x - 2, y + 8, x + 2, y + 8);
}

void DrawVertZener(FigureSink& g, int x, int y)
{
    // The triangle pointing up to the bar.
    line(g, x, y, x - 10, y + 10);
    line(g, x, y, x + 10, y + 10);
    line(g, x - 10, y + 10, x + 10, y + 10);
    // The cathode bar, its ends bent up on the left and down on the right.
    line(g, x - 10, y, x + 10, y);
    line(g, x - 10, y, x - 15, y - 5);
    line(g, x + 10, y, x + 15, y + 5);
}
