/*
 * Turns a figure primitive into a readable line for QtTest's failure reports, and tests a rendered
 * image for dark pixels inside a rectangle. toString picks a wording for each kind, and ovals and
 * rectangles share one box format. inked scans the area row by row.
 */
#include "figureprobes.h"

#include <QByteArray>

// QtTest frees the returned string with delete[], so the text is copied with qstrdup. PenSize
// reads both coordinates of from, and TextSize reads only from.x().
char* toString(const FigurePrimitive& p)
{
    using Kind = FigurePrimitive::Kind;
    const auto box = [&p](QStringView shape) {
        return QStringLiteral("%1 (%2, %3, %4, %5)")
            .arg(shape)
            .arg(p.box.left())
            .arg(p.box.top())
            .arg(p.box.width())
            .arg(p.box.height());
    };
    QString text;
    switch (p.kind) {
    case Kind::Line:
        text = QStringLiteral("line from (%1, %2) to (%3, %4)")
                   .arg(p.from.x())
                   .arg(p.from.y())
                   .arg(p.to.x())
                   .arg(p.to.y());
        break;
    case Kind::Oval: text = box(u"oval"); break;
    case Kind::FilledOval: text = box(u"filled oval"); break;
    case Kind::Rect: text = box(u"rectangle"); break;
    case Kind::FilledRect: text = box(u"filled rectangle"); break;
    case Kind::Text:
        text = QStringLiteral("text \"%1\" at (%2, %3)").arg(p.text).arg(p.from.x()).arg(p.from.y());
        break;
    case Kind::Colour: text = QStringLiteral("colour ") + p.colour.name(); break;
    case Kind::PenSize: text = QStringLiteral("pen %1 x %2").arg(p.from.x()).arg(p.from.y()); break;
    case Kind::TextSize: text = QStringLiteral("text size %1").arg(p.from.x()); break;
    }
    return qstrdup(text.toUtf8().constData());
}

// Returns true at the first pixel whose gray value is under 128. The edges are inclusive, so a 3
// by 2 area at 0, 0 tests x 0 to 2 and y 0 to 1. An empty area runs no loop and gives false.
bool inked(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}
