// Drawings made of primitives: lines, ovals, rectangles and texts in integer pixels, with the
// colour, pen size and text size they are drawn in. The primitives go through a sink: a painter
// on screen or on paper, or a recorder that keeps them for comparison. A fixed figure is a table
// of primitives; drawing code calls the sink directly.
#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <span>

class QPainter;

struct FigurePrimitive {
    enum class Kind { Line, Oval, FilledOval, Rect, FilledRect, Text, Colour, PenSize, TextSize };
    Kind kind;
    QPoint from{};  // line start; start of a text's baseline; pen width and height; text size in x
    QPoint to{};    // line end
    QRect box{};    // an oval's bounding box, a rectangle
    QString text{};
    QColor colour{};

    friend bool operator==(const FigurePrimitive&, const FigurePrimitive&) = default;
};

FigurePrimitive figureLine(int x1, int y1, int x2, int y2);
FigurePrimitive figureOval(int left, int top, int width, int height);
FigurePrimitive figureFilledOval(int left, int top, int width, int height);
FigurePrimitive figureRect(int left, int top, int width, int height);
FigurePrimitive figureFilledRect(int left, int top, int width, int height);
FigurePrimitive figureText(int x, int baselineY, const QString& text);
FigurePrimitive figureColour(int red, int green, int blue);
FigurePrimitive figurePenSize(int width, int height);
FigurePrimitive figureTextSize(int pixels);

class FigureSink {
public:
    virtual ~FigureSink() = default;
    // The drawing area's size in its own units (pixels, or points on paper).
    virtual QSize size() const = 0;
    // The colour of what follows: lines, outlines, fills and text.
    virtual void setColour(QColor colour) = 0;
    // The pen of lines and outlines; a figure that sets none draws one pixel wide.
    virtual void setPenSize(int width, int height) = 0;
    virtual void setTextSize(int pixels) = 0;
    virtual void line(QPoint from, QPoint to) = 0;
    virtual void oval(const QRect& box, bool filled) = 0;
    virtual void rect(const QRect& box, bool filled) = 0;
    // Text on one line with the left end of its baseline at `baselineStart`.
    virtual void text(QPoint baselineStart, const QString& text) = 0;
    // Height of the text wrapped at `wrapWidth`, in the current text size.
    virtual int textHeight(const QString& text, int wrapWidth) const = 0;
};

// Sends the primitives to the sink in table order.
void drawFigure(FigureSink& sink, std::span<const FigurePrimitive> figure);

// Draws with a painter. Until the figure sets them, the painter's own pen, colour and font are
// used; a text size set by the figure is in the system face. A filled shape is filled with the
// current colour.
class PainterFigureSink : public FigureSink {
public:
    PainterFigureSink(QPainter& painter, QSize size);
    explicit PainterFigureSink(QPainter& painter);  // the size of the painter's device
    QSize size() const override { return m_size; }
    void setColour(QColor colour) override;
    void setPenSize(int width, int height) override;
    void setTextSize(int pixels) override;
    void line(QPoint from, QPoint to) override;
    void oval(const QRect& box, bool filled) override;
    void rect(const QRect& box, bool filled) override;
    void text(QPoint baselineStart, const QString& text) override;
    int textHeight(const QString& text, int wrapWidth) const override;

private:
    QPainter& m_painter;
    QSize m_size;
};

// Keeps every primitive it is given, in order; measures text in the system face.
class RecordingFigureSink : public FigureSink {
public:
    explicit RecordingFigureSink(QSize size = QSize(0, 0)) : m_size(size) {}
    QSize size() const override { return m_size; }
    void setColour(QColor colour) override;
    void setPenSize(int width, int height) override;
    void setTextSize(int pixels) override;
    void line(QPoint from, QPoint to) override;
    void oval(const QRect& box, bool filled) override;
    void rect(const QRect& box, bool filled) override;
    void text(QPoint baselineStart, const QString& text) override;
    int textHeight(const QString& text, int wrapWidth) const override;

    QList<FigurePrimitive> drawn;

private:
    QSize m_size;
    int m_textSize = 12;
};
