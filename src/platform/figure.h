// Fixed figures that windows draw from tables of primitives. The primitives go through a sink:
// the window's painter on screen, or a recorder that keeps them for comparison.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <span>

class QPainter;

// One primitive of a figure, in integer pixels of the content area.
struct FigurePrimitive {
    enum class Kind { Line, Oval, FilledOval, Text };
    Kind kind;
    QPoint from{};  // line start; start of a text's baseline
    QPoint to{};    // line end
    QRect box{};    // an oval's bounding box
    QString text{};

    friend bool operator==(const FigurePrimitive&, const FigurePrimitive&) = default;
};

FigurePrimitive figureLine(int x1, int y1, int x2, int y2);
FigurePrimitive figureOval(int left, int top, int width, int height);
FigurePrimitive figureFilledOval(int left, int top, int width, int height);
FigurePrimitive figureText(int x, int baselineY, const QString& text);

class FigureSink {
public:
    virtual ~FigureSink() = default;
    virtual void line(QPoint from, QPoint to) = 0;
    virtual void oval(const QRect& box, bool filled) = 0;
    virtual void text(QPoint baselineStart, const QString& text) = 0;
};

// Sends the primitives to the sink in table order.
void drawFigure(FigureSink& sink, std::span<const FigurePrimitive> figure);

// Draws with the painter's pen and font as they are: a figure sets no colour, pen or font of
// its own. A filled oval is filled with the pen's colour.
class PainterFigureSink final : public FigureSink {
public:
    explicit PainterFigureSink(QPainter& painter) : m_painter(painter) {}
    void line(QPoint from, QPoint to) override;
    void oval(const QRect& box, bool filled) override;
    void text(QPoint baselineStart, const QString& text) override;

private:
    QPainter& m_painter;
};

// Keeps every primitive it is given, in order.
class RecordingFigureSink final : public FigureSink {
public:
    void line(QPoint from, QPoint to) override;
    void oval(const QRect& box, bool filled) override;
    void text(QPoint baselineStart, const QString& text) override;

    QList<FigurePrimitive> drawn;
};
