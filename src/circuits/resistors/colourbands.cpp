/*
 * Draws a resistor body centred on a canvas, with a vertical line for each band that has a colour,
 * and spells those colours' names down the canvas one letter per line. Both functions measure
 * offsets from the body's left edge, so names line up under bands drawn on a canvas of the same
 * width.
 */
#include "circuits/resistors/colourbands.h"

#include "circuits/resistors/colourcode.h"
#include "platform/figure.h"

namespace {

constexpr int kBodyWidth = 100;
constexpr int kBandPen = 7;
constexpr int kOutlinePen = 2;
constexpr int kNameTextSize = 9;
const QColor kBodyColour(244, 164, 96);

// Centres the 100-pixel body: on a 200-wide canvas it starts at x = 50.
int bodyLeft(const FigureSink& sink) { return (sink.size().width() - kBodyWidth) / 2; }

} // namespace

void drawResistor(FigureSink& sink, std::span<const int> bands, std::span<const int> bandOffsets)
{
    // A missing first band means there is no value, so neither the body nor the leads are drawn.
    if (bands.empty() || bands.front() == colourcode::kNoBand)
        return;
    const int left = bodyLeft(sink);
    const int width = sink.size().width();
    const int height = sink.size().height();
    sink.setColour(kBodyColour);
    sink.rect(QRect(left, 0, kBodyWidth, height), true);
    sink.setPenSize(kBandPen, kBandPen);
    // The loop stops at the shorter span, so extra bands or offsets are ignored; a code that is
    // not a colour leaves a gap.
    for (std::size_t band = 0; band < bands.size() && band < bandOffsets.size(); ++band) {
        if (!colourcode::isColourCode(bands[band]))
            continue;
        const colourcode::BandColour& colour = colourcode::bandColour(bands[band]);
        sink.setColour(QColor(colour.red, colour.green, colour.blue));
        const int x = left + bandOffsets[band];
        sink.line(QPoint(x, 0), QPoint(x, height));
    }
    sink.setColour(Qt::black);
    sink.setPenSize(kOutlinePen, kOutlinePen);
    sink.rect(QRect(left, 0, kBodyWidth, height), false);
    // The leads run at half height from each canvas edge to the body. The outline and leads are
    // drawn after the bands, so they lie on top.
    sink.line(QPoint(0, height / 2), QPoint(left, height / 2));
    sink.line(QPoint(left + kBodyWidth, height / 2), QPoint(width, height / 2));
}

void drawBandNames(FigureSink& sink, std::span<const int> bands, std::span<const int> columnOffsets)
{
    const int left = bodyLeft(sink);
    sink.setTextSize(kNameTextSize);
    // One line height, measured on a capital sample; letter i goes at (i + 1) line heights, so the
    // first letter sits one line below the top.
    const int lineHeight = sink.textHeight(QStringLiteral("YELLOW"), 1000);
    for (std::size_t band = 0; band < bands.size() && band < columnOffsets.size(); ++band) {
        if (!colourcode::isColourCode(bands[band]))
            continue;
        const QLatin1String name(colourcode::bandColour(bands[band]).name);
        for (qsizetype letter = 0; letter < name.size(); ++letter)
            sink.text(QPoint(left + columnOffsets[band], int(letter + 1) * lineHeight), QString(name[letter]));
    }
}
