/*
 * Builds figure primitives and plays them into sinks. Each factory fills only the fields its kind
 * uses, and drawFigure dispatches each kind to one sink call, folding the filled and outline
 * variants of a shape into one call with a flag. PainterFigureSink turns the calls into QPainter
 * state changes and drawing, taking the fill colour from the pen; RecordingFigureSink turns each
 * call back into a primitive, so a recorded list compares with a table through operator==. Both
 * sinks measure wrapped text through one helper.
 */
#include "platform/figure.h"

#include "platform/systemfont.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QRegion>

namespace {

using Kind = FigurePrimitive::Kind;

// Text measured in a pixel-sized font, wrapped at `wrapWidth`.
int wrappedHeight(const QFont& font, const QString& text, int wrapWidth)
{
    // The 1<<20 (1,048,576) pixel height only keeps the box from limiting the wrap, so the height
    // returned is that of every wrapped line.
    return QFontMetrics(font).boundingRect(QRect(0, 0, wrapWidth, 1 << 20), Qt::TextWordWrap, text).height();
}

} // namespace

// Fields a kind does not use stay default-constructed; the defaulted operator== compares them too,
// so a recorded primitive equals a table entry only if both were built the same way.
FigurePrimitive figureLine(int x1, int y1, int x2, int y2) { return {.kind = Kind::Line, .from = {x1, y1}, .to = {x2, y2}}; }
FigurePrimitive figureOval(int left, int top, int width, int height) { return {.kind = Kind::Oval, .box = {left, top, width, height}}; }
FigurePrimitive figureFilledOval(int left, int top, int width, int height)
{
    return {.kind = Kind::FilledOval, .box = {left, top, width, height}};
}
FigurePrimitive figureRect(int left, int top, int width, int height) { return {.kind = Kind::Rect, .box = {left, top, width, height}}; }
FigurePrimitive figureFilledRect(int left, int top, int width, int height)
{
    return {.kind = Kind::FilledRect, .box = {left, top, width, height}};
}
FigurePrimitive figureText(int x, int baselineY, const QString& text) { return {.kind = Kind::Text, .from = {x, baselineY}, .text = text}; }
FigurePrimitive figureColour(int red, int green, int blue) { return {.kind = Kind::Colour, .colour = QColor(red, green, blue)}; }
FigurePrimitive figurePenSize(int width, int height) { return {.kind = Kind::PenSize, .from = {width, height}}; }
FigurePrimitive figureTextSize(int pixels) { return {.kind = Kind::TextSize, .from = {pixels, 0}}; }

void drawFigure(FigureSink& sink, std::span<const FigurePrimitive> figure)
{
    for (const FigurePrimitive& p : figure) {
        switch (p.kind) {
        case Kind::Line: sink.line(p.from, p.to); break;
        case Kind::Oval:
        // The two kinds of each shape share one sink call; the flag tells them apart.
        case Kind::FilledOval: sink.oval(p.box, p.kind == Kind::FilledOval); break;
        case Kind::Rect:
        case Kind::FilledRect: sink.rect(p.box, p.kind == Kind::FilledRect); break;
        case Kind::Text: sink.text(p.from, p.text); break;
        case Kind::Colour: sink.setColour(p.colour); break;
        case Kind::PenSize: sink.setPenSize(p.from.x(), p.from.y()); break;
        case Kind::TextSize: sink.setTextSize(p.from.x()); break;
        }
    }
}

PainterFigureSink::PainterFigureSink(QPainter& painter, QSize size) : m_painter(painter), m_size(size) {}

PainterFigureSink::PainterFigureSink(QPainter& painter)
    : PainterFigureSink(painter, QSize(painter.device()->width(), painter.device()->height()))
{
}

void PainterFigureSink::setColour(QColor colour)
{
    QPen pen = m_painter.pen();
    pen.setColor(colour);
    m_painter.setPen(pen);
}

void PainterFigureSink::setPenSize(int width, int height)
{
    // A painter's pen is round; the wider of the two sizes stands for both.
    QPen pen = m_painter.pen();
    // setPenSize(1, 3) gives a pen 3 pixels wide.
    pen.setWidth(std::max(width, height));
    m_painter.setPen(pen);
}

void PainterFigureSink::setTextSize(int pixels)
{
    m_painter.setFont(systemFont(pixels));
}

void PainterFigureSink::line(QPoint from, QPoint to) { m_painter.drawLine(from, to); }

void PainterFigureSink::oval(const QRect& box, bool filled)
{
    m_painter.save();
    if (filled) {
        // The fill takes the pen's colour; with the pen switched off no stroke is added around the
        // filled shape.
        m_painter.setBrush(m_painter.pen().color());
        m_painter.setPen(Qt::NoPen);
        m_painter.drawEllipse(QRectF(box));
    } else {
        // The outline runs through the centres of the box's edge pixels, so it stays inside the box.
        m_painter.setBrush(Qt::NoBrush);
        // A box at (0, 0) sized 10×10 becomes an ellipse from 0.5 to 9.5 on each axis, so a
        // one-pixel outline covers pixels 0 to 9.
        m_painter.drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // Restoring brings back the pen and brush, so later lines and outlines are drawn as before
    // this oval.
    m_painter.restore();
}

void PainterFigureSink::rect(const QRect& box, bool filled)
{
    const QColor colour = m_painter.pen().color();
    if (filled) {
        m_painter.fillRect(box, colour);
        return;
    }
    // The outline lies inside the box, as wide as the pen: what a filled box leaves around a
    // box smaller by the pen's width on every side.
    const int penWidth = std::max(m_painter.pen().width(), 1);
    const QRect inner = box.adjusted(penWidth, penWidth, -penWidth, -penWidth);
    // For a 10×10 box at (0, 0) with a 2-pixel pen, inner is 6×6 at (2, 2) and the difference is a
    // 2-pixel ring. For a 3×3 box the inner rectangle has a negative width, is replaced by an
    // empty one, and the whole box is filled.
    for (const QRect& part : QRegion(box) - QRegion(inner.isValid() ? inner : QRect()))
        m_painter.fillRect(part, colour);
}

void PainterFigureSink::text(QPoint baselineStart, const QString& text) { m_painter.drawText(baselineStart, text); }

int PainterFigureSink::textHeight(const QString& text, int wrapWidth) const
{
    return wrappedHeight(m_painter.font(), text, wrapWidth);
}

void RecordingFigureSink::setColour(QColor colour) { drawn << figureColour(colour.red(), colour.green(), colour.blue()); }
void RecordingFigureSink::setPenSize(int width, int height) { drawn << figurePenSize(width, height); }

void RecordingFigureSink::setTextSize(int pixels)
{
    m_textSize = pixels;
    drawn << figureTextSize(pixels);
}

void RecordingFigureSink::line(QPoint from, QPoint to) { drawn << figureLine(from.x(), from.y(), to.x(), to.y()); }

void RecordingFigureSink::oval(const QRect& box, bool filled)
{
    // The factory is picked by the flag, so the recorded kind matches what a table built with the
    // same factory holds.
    drawn << (filled ? figureFilledOval : figureOval)(box.left(), box.top(), box.width(), box.height());
}

void RecordingFigureSink::rect(const QRect& box, bool filled)
{
    drawn << (filled ? figureFilledRect : figureRect)(box.left(), box.top(), box.width(), box.height());
}

void RecordingFigureSink::text(QPoint baselineStart, const QString& text)
{
    drawn << figureText(baselineStart.x(), baselineStart.y(), text);
}

int RecordingFigureSink::textHeight(const QString& text, int wrapWidth) const
{
    // Measured in the last size the figure set, 12 pixels before any setTextSize.
    return wrappedHeight(systemFont(m_textSize), text, wrapWidth);
}
