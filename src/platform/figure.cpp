#include "platform/figure.h"

#include <QPainter>

FigurePrimitive figureLine(int x1, int y1, int x2, int y2)
{
    return {.kind = FigurePrimitive::Kind::Line, .from = {x1, y1}, .to = {x2, y2}};
}

FigurePrimitive figureOval(int left, int top, int width, int height)
{
    return {.kind = FigurePrimitive::Kind::Oval, .box = {left, top, width, height}};
}

FigurePrimitive figureFilledOval(int left, int top, int width, int height)
{
    return {.kind = FigurePrimitive::Kind::FilledOval, .box = {left, top, width, height}};
}

FigurePrimitive figureText(int x, int baselineY, const QString& text)
{
    return {.kind = FigurePrimitive::Kind::Text, .from = {x, baselineY}, .text = text};
}

void drawFigure(FigureSink& sink, std::span<const FigurePrimitive> figure)
{
    for (const FigurePrimitive& p : figure) {
        switch (p.kind) {
        case FigurePrimitive::Kind::Line:
            sink.line(p.from, p.to);
            break;
        case FigurePrimitive::Kind::Oval:
        case FigurePrimitive::Kind::FilledOval:
            sink.oval(p.box, p.kind == FigurePrimitive::Kind::FilledOval);
            break;
        case FigurePrimitive::Kind::Text:
            sink.text(p.from, p.text);
            break;
        }
    }
}

void PainterFigureSink::line(QPoint from, QPoint to) { m_painter.drawLine(from, to); }

void PainterFigureSink::oval(const QRect& box, bool filled)
{
    m_painter.save();
    if (filled) {
        m_painter.setBrush(m_painter.pen().color());
        m_painter.setPen(Qt::NoPen);
        m_painter.drawEllipse(QRectF(box));
    } else {
        // The outline runs through the centres of the box's edge pixels, so it stays inside the box.
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    m_painter.restore();
}

void PainterFigureSink::text(QPoint baselineStart, const QString& text) { m_painter.drawText(baselineStart, text); }

void RecordingFigureSink::line(QPoint from, QPoint to) { drawn << figureLine(from.x(), from.y(), to.x(), to.y()); }

void RecordingFigureSink::oval(const QRect& box, bool filled)
{
    drawn << (filled ? figureFilledOval : figureOval)(box.left(), box.top(), box.width(), box.height());
}

void RecordingFigureSink::text(QPoint baselineStart, const QString& text)
{
    drawn << figureText(baselineStart.x(), baselineStart.y(), text);
}
