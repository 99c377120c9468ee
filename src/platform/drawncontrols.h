// Controls that show a drawing: a canvas drawn by its paint handler, an image well showing a
// picture, and a filled rectangle.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <functional>

class FigureSink;

// Transparent: what its painter does not draw shows the window behind it. Each paint draws the
// whole canvas through a figure sink; update() asks for a new paint.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent);
    void setPainter(std::function<void(FigureSink&)> painter) { m_painter = std::move(painter); }
    // Draws the canvas into `sink` as a paint would.
    void paintInto(FigureSink& sink) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void(FigureSink&)> m_painter;
};

// Shows its picture centred, or nothing while it has none.
class ImageWell : public QWidget {
    Q_OBJECT
public:
    explicit ImageWell(QWidget* parent);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap m_picture;
};

// A rectangle filled with its colour and bordered in it, one pixel wide.
class RectangleControl : public QWidget {
    Q_OBJECT
public:
    RectangleControl(QColor colour, QWidget* parent);
    void setLeft(int left) { move(left, y()); }
    void setWidth(int width) { resize(width, height()); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_colour;
};
