// The schematic symbols and the Pi pad, Tee pad and zener regulator figures drawn with them:
// the lines and texts in order at their pixels, where the line work reaches, and what a paint
// puts on the screen.
#include "circuits/small/PiAttenuator.h"
#include "circuits/small/TeeAttenuatorWindow.h"
#include "circuits/small/ZenerWindow.h"
#include "circuits/small/schematics.h"
#include "figureprobes.h"
#include "platform/drawncontrols.h"
#include "platform/figure.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QtTest>

namespace {

using Figure = QList<FigurePrimitive>;

// One line from each point of the chain to the next.
Figure chain(std::initializer_list<QPoint> points)
{
    // Pins the drawing of the schematic symbols, and of the Pi pad, Tee pad and zener regulator
    // figures, by recording primitives rather than pixels. Symbol functions draw into a
    // RecordingFigureSink. figureOf expands a table of Steps, each a symbol call, a line or a
    // text, into the primitive list that a window's Canvas1 must emit in the same order. lineWork
    // reduces a figure to the box its lines span, and rendered paints the real canvas so paint can
    // check chosen pixels for ink. The canvas tests also require the figure and its pixels to stay
    // the same after typing, Calculate and unit changes.
    Figure lines;
    // Stops one short of the end, so n points give n - 1 lines and a single point gives none.
    for (auto p = points.begin(); p + 1 != points.end(); ++p)
        lines << figureLine(p->x(), p->y(), (p + 1)->x(), (p + 1)->y());
    return lines;
}

Figure recorded(const std::function<void(FigureSink&)>& draw)
{
    // The sink keeps primitives in the order drawn, so comparisons cover order as well as content.
    RecordingFigureSink sink;
    draw(sink);
    return sink.drawn;
}

// A step of a figure's table: a symbol, a line or a text.
struct Step {
    enum { Horz, Vert, Gnd, Zener, Line, Text } op;
    // x2 and y2 matter only for Line steps, and text only for Text steps.
    int x, y, x2 = 0, y2 = 0;
    const char* text = nullptr;
};

Figure figureOf(std::initializer_list<Step> steps)
{
    Figure figure;
    for (const Step& s : steps) {
        switch (s.op) {
        // Every symbol step draws a resistor with 3 peaks, the count the window figures use.
        case Step::Horz: figure << recorded([&](FigureSink& g) { DrawHorzResistor(g, s.x, s.y, 3); }); break;
        case Step::Vert: figure << recorded([&](FigureSink& g) { DrawVertResistor(g, s.x, s.y, 3); }); break;
        case Step::Gnd: figure << recorded([&](FigureSink& g) { DrawGnd(g, s.x, s.y); }); break;
        case Step::Zener: figure << recorded([&](FigureSink& g) { DrawVertZener(g, s.x, s.y); }); break;
        case Step::Line: figure << figureLine(s.x, s.y, s.x2, s.y2); break;
        case Step::Text: figure << figureText(s.x, s.y, QString::fromLatin1(s.text)); break;
        }
    }
    return figure;
}

// Unused fields keep their defaults.
Step horz(int x, int y) { return {Step::Horz, x, y}; }
Step vert(int x, int y) { return {Step::Vert, x, y}; }
Step gnd(int x, int y) { return {Step::Gnd, x, y}; }
Step zener(int x, int y) { return {Step::Zener, x, y}; }
Step line(int x1, int y1, int x2, int y2) { return {Step::Line, x1, y1, x2, y2}; }
Step text(int x, int y, const char* t) { return {Step::Text, x, y, 0, 0, t}; }

CalcWindow* openWindow(const QString& className)
{
    showWindow(className);
    return WindowRegistry::instance().findOpen(className);
}

Figure drawnOnCanvas(const CalcWindow* window)
{
    // Records what the canvas paints, not its pixels.
    return recorded([window](FigureSink& g) { window->canvas("Canvas1")->paintInto(g); });
}

// The smallest rectangle holding every line end.
QRect lineWork(const Figure& figure)
{
    // Starts as a null QRect, which |= treats as empty, so the first line sets the box. Texts are
    // left out, and normalized handles lines drawn leftward or upward.
    QRect span;
    for (const FigurePrimitive& p : figure)
        if (p.kind == FigurePrimitive::Kind::Line)
            span |= QRect(p.from, p.to).normalized();
    return span;
}

// The canvas as a paint draws it over the window's background.
QImage rendered(const CalcWindow* window)
{
    const Canvas* canvas = window->canvas("Canvas1");
    QImage image(canvas->size(), QImage::Format_RGB32);
    // Filled white first, so pixels the canvas leaves unpainted read as background.
    image.fill(Qt::white);
    // render is not const, hence the cast; it paints the canvas into the image at the canvas's own
    // size.
    const_cast<Canvas*>(canvas)->render(&image);
    return image;
}

} // namespace

class TestSchematics : public WindowTest {
    Q_OBJECT
private slots:

    void resistors_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("peaks");
        QTest::addColumn<Figure>("expected");
        // From the start, a 5-pixel stroke goes down to (15,55). Each peak adds two 10-pixel
        // strokes alternating between y 55 and 45, and a final 5-pixel stroke returns to y 50. So
        // 3 peaks end at x 10 + 5 + 60 + 5 = 80.
        QTest::newRow("horizontal, 3 peaks")
            << false << 3
            << chain({{10, 50}, {15, 55}, {25, 45}, {35, 55}, {45, 45}, {55, 55}, {65, 45}, {75, 55}, {80, 50}});
        QTest::newRow("horizontal, 1 peak") << false << 1 << chain({{10, 50}, {15, 55}, {25, 45}, {35, 55}, {40, 50}});
        // With no peak, or a negative count, only the lead-in and lead-out strokes remain, 10
        // pixels wide.
        QTest::newRow("horizontal, no peak") << false << 0 << chain({{10, 50}, {15, 55}, {20, 50}});
        QTest::newRow("horizontal, negative count") << false << -2 << chain({{10, 50}, {15, 55}, {20, 50}});
        // The vertical resistor zigzags in x between 5 and 15 while y steps by 10, so 3 peaks end
        // 70 pixels below the start.
        QTest::newRow("vertical, 3 peaks")
            << true << 3
            << chain({{10, 50}, {15, 55}, {5, 65}, {15, 75}, {5, 85}, {15, 95}, {5, 105}, {15, 115}, {10, 120}});
        QTest::newRow("vertical, no peak") << true << 0 << chain({{10, 50}, {15, 55}, {10, 60}});
    }

    void resistors()
    {
        QFETCH(bool, vertical);
        QFETCH(int, peaks);
        QFETCH(Figure, expected);
        QCOMPARE(recorded([&](FigureSink& g) { (vertical ? DrawVertResistor : DrawHorzResistor)(g, 10, 50, peaks); }),
                 expected);
    }

    void ground()
    {
        // Three bars centred on x, 20, 12 and 4 pixels wide, at y, y + 4 and y + 8.
        QCOMPARE(recorded([](FigureSink& g) { DrawGnd(g, 80, 140); }),
                 Figure({figureLine(70, 140, 90, 140), figureLine(74, 144, 86, 144), figureLine(78, 148, 82, 148)}));
    }

    void zenerDiode()
    {
        // A triangle with its apex at the point and its base 10 pixels below, then a 20-pixel
        // cathode bar through the apex with its ends bent 5 pixels up on the left and down on the
        // right.
        QCOMPARE(recorded([](FigureSink& g) { DrawVertZener(g, 150, 70); }),
                 Figure({figureLine(150, 70, 140, 80), figureLine(150, 70, 160, 80), figureLine(140, 80, 160, 80),
                         figureLine(140, 70, 160, 70), figureLine(140, 70, 135, 65), figureLine(160, 70, 165, 75)}));
    }

    void figures_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<Figure>("steps");
        QTest::addColumn<QRect>("lineWork");
        // A 3-peak resistor spans 70 pixels, so the series arm runs from x 100 to 170 and each
        // shunt from y 50 to 120, where the ground leads start. The box top is y 15 at the series
        // arm's peaks, and its bottom is y 148, the last ground bar at 140 + 8.
        QTest::newRow("Pi pad") << "PiAttenuator"
                                << figureOf({horz(100, 20), vert(80, 50), vert(190, 50), line(50, 20, 100, 20),
                                             line(170, 20, 220, 20), line(80, 20, 80, 50), line(190, 20, 190, 50),
                                             line(80, 120, 80, 140), line(190, 120, 190, 140), gnd(80, 140),
                                             gnd(190, 140), text(20, 25, "Zin"), text(230, 25, "Zout"),
                                             text(50, 95, "Ra"), text(125, 10, "Rb"), text(205, 95, "Rc")})
                                << QRect(QPoint(50, 15), QPoint(220, 148));
        // The ground at y 150 puts the bottom of the box at 158.
        QTest::newRow("Tee pad") << "TeeAttenuatorWindow"
                                 << figureOf({horz(60, 20), horz(170, 20), vert(150, 50), line(130, 20, 170, 20),
                                              line(150, 20, 150, 50), line(150, 120, 150, 150), gnd(150, 150),
                                              line(40, 20, 60, 20), line(240, 20, 260, 20), text(10, 25, "Zin"),
                                              text(270, 25, "Zout"), text(85, 10, "Ra"), text(200, 10, "Rb"),
                                              text(165, 95, "Rc")})
                                 << QRect(QPoint(40, 15), QPoint(260, 158));
        // The resistor ends at x 120, where the rail starts. The anode lead starts at the
        // triangle's base at y 80, and the box top of y 15 comes from the resistor's peaks.
        QTest::newRow("zener regulator") << "ZenerWindow"
                                         << figureOf({horz(50, 20), zener(150, 70), line(30, 20, 50, 20),
                                                      line(120, 20, 260, 20), line(150, 20, 150, 70),
                                                      line(150, 80, 150, 120), gnd(150, 120), text(5, 25, "Vin"),
                                                      text(270, 25, "Vout")})
                                         << QRect(QPoint(30, 15), QPoint(260, 128));
    }

    void figures()
    {
        QFETCH(QString, className);
        QFETCH(Figure, steps);
        QFETCH(QRect, lineWork);
        const Figure drawn = drawnOnCanvas(openWindow(className));
        // The whole list must match in order; the extent is then checked separately, counting
        // lines only.
        QCOMPARE(drawn, steps);
        QCOMPARE(::lineWork(drawn), lineWork);
    }

    void canvases_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Pi pad") << "PiAttenuator" << QRect(20, 14, 300, 174);
        QTest::newRow("Tee pad") << "TeeAttenuatorWindow" << QRect(20, 14, 300, 174);
        QTest::newRow("zener regulator") << "ZenerWindow" << QRect(20, 14, 360, 174);
    }

    // The canvas takes no focus, and its figure follows nothing the user does: typing,
    // Calculate, a refused pad, a unit change.
    void canvases()
    {
        QFETCH(QString, className);
        QFETCH(QRect, geometry);
        CalcWindow* window = openWindow(className);
        QCOMPARE(window->canvas("Canvas1")->geometry(), geometry);
        QCOMPARE(window->canvas("Canvas1")->focusPolicy(), Qt::NoFocus);
        const QImage before = rendered(window);
        const Figure drawnBefore = drawnOnCanvas(window);
        // Writes 3 into every field, clicks Calculate, then picks index 1 in every pop-up,
        // covering typing, Calculate and unit changes in one pass.
        for (QLineEdit* field : window->findChildren<QLineEdit*>())
            field->setText(QStringLiteral("3"));
        window->button("PushButton1")->click();
        for (QComboBox* popup : window->findChildren<QComboBox*>())
            popup->setCurrentIndex(1);
        QCOMPARE(drawnOnCanvas(window), drawnBefore);
        QCOMPARE(rendered(window), before);
    }

    void paint_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("drawn");
        // (115,15) is the series arm's first upper peak: 100 + 5 + 10 across, and 20 - 5 high.
        QTest::newRow("Pi series arm peak") << "PiAttenuator" << QRect(115, 15, 1, 1) << true;
        QTest::newRow("Pi input lead") << "PiAttenuator" << QRect(60, 20, 1, 1) << true;
        QTest::newRow("Pi ground bar") << "PiAttenuator" << QRect(185, 140, 1, 1) << true;
        QTest::newRow("Pi label Zout") << "PiAttenuator" << QRect(230, 12, 30, 14) << true;
        // The open space between the shunt arms, and the strip below the grounds, must stay blank.
        QTest::newRow("Pi, between the shunts") << "PiAttenuator" << QRect(100, 40, 70, 100) << false;
        QTest::newRow("Pi, below the ground") << "PiAttenuator" << QRect(0, 150, 300, 24) << false;
        QTest::newRow("Tee shunt peak") << "TeeAttenuatorWindow" << QRect(145, 65, 1, 1) << true;
        QTest::newRow("Tee label Zout") << "TeeAttenuatorWindow" << QRect(270, 12, 29, 14) << true;
        QTest::newRow("Tee label Ra") << "TeeAttenuatorWindow" << QRect(85, 0, 16, 11) << true;
        // Column 299 is the canvas's last, so the Zout label must end before it.
        QTest::newRow("Tee, Zout inside the right edge") << "TeeAttenuatorWindow" << QRect(299, 0, 1, 174) << false;
        QTest::newRow("Tee, left of the shunt") << "TeeAttenuatorWindow" << QRect(60, 40, 80, 100) << false;
        QTest::newRow("zener cathode bar") << "ZenerWindow" << QRect(145, 70, 1, 1) << true;
        QTest::newRow("zener output rail") << "ZenerWindow" << QRect(200, 20, 1, 1) << true;
        // At y 76 the triangle's sides are near x 144 and 156, so this patch lies inside the
        // unfilled triangle.
        QTest::newRow("zener, inside the triangle") << "ZenerWindow" << QRect(148, 76, 4, 2) << false;
        // The zener figure's only texts are Vin and Vout, so nothing is written above its
        // resistor.
        QTest::newRow("zener, no label on the resistor") << "ZenerWindow" << QRect(40, 0, 100, 12) << false;
    }

    void paint()
    {
        QFETCH(QString, className);
        QFETCH(QRect, area);
        QFETCH(bool, drawn);
        // inked from figureprobes must be true where the row expects ink and false where it
        // expects none.
        QCOMPARE(inked(rendered(openWindow(className)), area), drawn);
    }
};

QTEST_MAIN(TestSchematics)
#include "tst_schematics.moc"
