/*
 * Paints the drawn controls: the canvas passes a painter-backed figure sink to its paint handler,
 * the image well centres its picture, and the rectangle control fills its whole area with its
 * colour.
 */
#include "platform/drawncontrols.h"

#include "platform/figure.h"

#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::paintInto(FigureSink& sink) const
{
    if (m_painter)
        m_painter(sink);
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PainterFigureSink sink(painter);
    paintInto(sink);
}

ImageWell::ImageWell(QWidget* parent) : QWidget(parent) {}

void ImageWell::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void ImageWell::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    const QSize shown = m_picture.deviceIndependentSize().toSize();
    // Centred by halving the leftover room: a 40×20 picture in a 100×50 well starts at (30, 15).
    // The device-independent size divides out the pixmap's device pixel ratio, so a high-density
    // picture keeps its logical size.
    painter.drawPixmap(QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown), m_picture);
}

RectangleControl::RectangleControl(QColor colour, QWidget* parent) : QWidget(parent), m_colour(colour) {}

void RectangleControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
}
