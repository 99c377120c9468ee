// The fixed figures of the vertical, J-pole and Super J-pole windows: the primitives drawn,
// in order and at their coordinates, and what a paint puts on the screen.
#include "antennas/wire/JPoleWindow.h"
#include "antennas/wire/SuperJPoleWindow.h"
#include "antennas/wire/VerticalWindow.h"
#include "figureprobes.h"
#include "platform/figure.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// The three tables hold, in draw order, the primitives each window's figure must produce, compared
// exactly through a recording sink. Helper checks then test the drawn geometry without restating
// coordinates: every line end must touch another line or an oval, unless it is a feed end; every
// shape must sit inside the content area; and the J-pole must keep its proportions. The rendered
// tests grab the central widget as an image and probe small areas with inked().
const FigurePrimitive kVertical[] = {
    figureOval(275, 200, 30, 20),     figureLine(288, 210, 288, 50),   figureLine(292, 210, 292, 50),
    figureLine(288, 210, 292, 210),   figureLine(288, 50, 292, 50),    figureLine(305, 208, 460, 121),
    figureLine(302, 205, 457, 118),   figureLine(460, 121, 457, 118),  figureLine(305, 212, 460, 300),
    figureLine(302, 215, 457, 303),   figureLine(460, 300, 457, 303),  figureLine(278, 215, 123, 303),
    figureLine(281, 218, 126, 306),   figureLine(123, 303, 126, 306),  figureLine(275, 205, 120, 118),
    figureLine(278, 202, 123, 115),   figureLine(120, 118, 123, 115),  figureLine(290, 210, 290, 250),
    figureLine(287, 219, 287, 250),   figureText(250, 265, "Transmission"), figureText(275, 280, "Line"),
};

const FigurePrimitive kJPole[] = {
    figureOval(300, 50, 10, 5),       figureLine(300, 52, 300, 310),   figureLine(310, 52, 310, 300),
    figureLine(300, 310, 360, 310),   figureLine(360, 310, 360, 230),  figureLine(350, 230, 350, 300),
    figureLine(350, 300, 310, 300),   figureOval(350, 228, 10, 5),     figureFilledOval(300, 280, 10, 5),
    figureFilledOval(351, 280, 10, 5), figureLine(300, 282, 280, 282), figureLine(360, 282, 380, 282),
};

// The radiator at x 300 breaks between y 120 and 135. The loop out to x 250 and 253 joins its two
// parts, and the rendered test probes that loop at (280, 135).
const FigurePrimitive kSuperJPole[] = {
    figureOval(300, 20, 10, 5),       figureLine(300, 22, 300, 120),   figureLine(300, 135, 300, 330),
    figureLine(310, 22, 310, 123),    figureLine(310, 132, 310, 320),  figureLine(300, 330, 360, 330),
    figureLine(360, 330, 360, 230),   figureLine(350, 230, 350, 320),  figureLine(350, 320, 310, 320),
    figureOval(350, 228, 10, 5),      figureLine(300, 120, 250, 120),  figureLine(310, 123, 253, 123),
    figureLine(250, 120, 250, 135),   figureLine(250, 135, 300, 135),  figureLine(253, 123, 253, 132),
    figureLine(253, 132, 310, 132),   figureFilledOval(300, 280, 10, 5), figureFilledOval(351, 280, 10, 5),
    figureLine(300, 282, 280, 282),   figureLine(360, 282, 380, 282),
};

// What the window paints of its figure, primitive by primitive.
QList<FigurePrimitive> drawnBy(const CalcWindow* window)
{
    // The sink records each primitive that drawFigure sends it, keeping the order, so a reordered
    // figure fails the table comparison.
    RecordingFigureSink sink;
    drawFigure(sink, window->figure());
    return sink.drawn;
}

// Whether a point lies on the segment, ends included.
bool onSegment(QPoint p, const FigurePrimitive& line)
{
    // A zero cross product means p lies on the line through a and b, and the box test then keeps
    // it between the ends. Products are taken in 64 bits so large coordinates cannot overflow int.
    // For example, (290, 210) on (288, 210)–(292, 210) gives 4 × 0 − 0 × 2 = 0, with x between 288
    // and 292.
    const QPoint a = line.from, b = line.to;
    const qint64 cross = qint64(b.x() - a.x()) * (p.y() - a.y()) - qint64(b.y() - a.y()) * (p.x() - a.x());
    return cross == 0 && std::min(a.x(), b.x()) <= p.x() && p.x() <= std::max(a.x(), b.x())
        && std::min(a.y(), b.y()) <= p.y() && p.y() <= std::max(a.y(), b.y());
}

// The ends of lines that meet nothing else of the figure: no other line, no oval.
QList<QPoint> looseEnds(const QList<FigurePrimitive>& figure)
{
    // Each end of each line is tested against every other primitive; text never counts as meeting.
    // Loose ends are appended in figure order, so the expected feed ends must be listed in that
    // order.
    QList<QPoint> loose;
    for (const FigurePrimitive& line : figure) {
        if (line.kind != FigurePrimitive::Kind::Line)
            continue;
        for (const QPoint end : {line.from, line.to}) {
            const bool meets = std::any_of(figure.begin(), figure.end(), [&](const FigurePrimitive& other) {
                if (&other == &line)
                    return false;
                if (other.kind == FigurePrimitive::Kind::Line)
                    return onSegment(end, other);
                const bool oval = other.kind == FigurePrimitive::Kind::Oval || other.kind == FigurePrimitive::Kind::FilledOval;
                // The box is widened by one pixel to the right and bottom, because QRect::contains
                // stops one short of left + width. An oval at x 300 with width 10 then covers x
                // 310, where the J-pole's right side line begins.
                return oval && QRect(other.box.topLeft(), other.box.size() + QSize(1, 1)).contains(end);
            });
            if (!meets)
                loose.append(end);
        }
    }
    return loose;
}

// The length of the longest upright line standing at x.
int uprightLength(const QList<FigurePrimitive>& figure, int x)
{
    // Only lines that are exactly vertical at x count; with none, the result is 0.
    int longest = 0;
    for (const FigurePrimitive& line : figure)
        if (line.kind == FigurePrimitive::Kind::Line && line.from.x() == x && line.to.x() == x)
            longest = std::max(longest, std::abs(line.to.y() - line.from.y()));
    return longest;
}

} // namespace

class TestWireFigures : public WindowTest {
    Q_OBJECT
private slots:

    // The figure does not follow the input: drawn the same after a bad and a good frequency.
    void vertical()
    {
        auto* window = testapp::open<VerticalWindow>();
        for (const char* frequency : {"abc", "7"}) {
            window->field(QStringLiteral("FreqField"))->setText(QString::fromLatin1(frequency));
            // The field change is made without any press, so the figure must not depend on the
            // text at all.
            QCOMPARE(drawnBy(window), kVertical);
        }
    }

    void jPole()
    {
        QCOMPARE(drawnBy(testapp::open<JPoleWindow>()), kJPole);
    }

    void superJPole()
    {
        QCOMPARE(drawnBy(testapp::open<SuperJPoleWindow>()), kSuperJPole);
    }

    // Checks of the drawings' geometry that do not restate their tables: each is one connected
    // drawing whose only loose ends are the feed line's, inside the window.
    void figuresAreConnectedDrawings_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QList<QPoint>>("feedEnds");
        QTest::newRow("vertical") << "VerticalWindow" << QList<QPoint>{{290, 250}, {287, 250}};
        QTest::newRow("j-pole") << "JPoleWindow" << QList<QPoint>{{280, 282}, {380, 282}};
        QTest::newRow("super j-pole") << "SuperJPoleWindow" << QList<QPoint>{{280, 282}, {380, 282}};
    }
    // Text is skipped because its extent is not known from its position. Lines are normalized
    // because a QRect from two points is invalid when the first lies below or right of the second,
    // as with (305, 208)–(460, 121).
    void figuresAreConnectedDrawings()
    {
        QFETCH(QString, className);
        QFETCH(QList<QPoint>, feedEnds);
        // Opens the window by class name, so one data-driven test covers all three classes.
        showWindow(className);
        const CalcWindow* window = WindowRegistry::instance().findOpen(className);
        const QList<FigurePrimitive> figure = drawnBy(window);
        QCOMPARE(looseEnds(figure), feedEnds);
        const QRect content(QPoint(0, 0), window->centralWidget()->size());
        for (const FigurePrimitive& p : figure)
            QVERIFY(p.kind == FigurePrimitive::Kind::Text || content.contains(p.kind == FigurePrimitive::Kind::Line
                                                                                  ? QRect(p.from, p.to).normalized()
                                                                                  : p.box));
    }

    // A J-pole is a three-quarter-wave radiator beside its quarter-wave matching stub.
    void jPoleRadiatorIsThreeTimesItsStub()
    {
        // In the J-pole table the line at x 300 spans 310 − 52 = 258 and the line at x 360 spans
        // 310 − 230 = 80, a ratio of about 3.2.
        const QList<FigurePrimitive> figure = drawnBy(testapp::open<JPoleWindow>());
        const double ratio = double(uprightLength(figure, 300)) / uprightLength(figure, 360);
        QVERIFY2(ratio > 2.8 && ratio < 3.4, qPrintable(QString::number(ratio)));
    }

    // drawn says whether the area must carry ink. The hollow rows probe inside the unfilled top
    // ovals, while the filled feed ovals must ink their centres.
    void rendered_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("vertical radiator") << "VerticalWindow" << QRect(288, 120, 1, 1) << true;
        QTest::newRow("vertical feed line") << "VerticalWindow" << QRect(290, 240, 1, 1) << true;
        QTest::newRow("vertical caption") << "VerticalWindow" << QRect(250, 252, 70, 14) << true;
        QTest::newRow("vertical, between radiator and radial") << "VerticalWindow" << QRect(296, 100, 40, 40) << false;
        QTest::newRow("j-pole long element") << "JPoleWindow" << QRect(300, 150, 1, 1) << true;
        QTest::newRow("j-pole filled feed point") << "JPoleWindow" << QRect(305, 282, 1, 1) << true;
        QTest::newRow("j-pole open top, hollow") << "JPoleWindow" << QRect(304, 52, 3, 1) << false;
        QTest::newRow("super j phasing loop") << "SuperJPoleWindow" << QRect(280, 135, 1, 1) << true;
        QTest::newRow("super j filled feed point") << "SuperJPoleWindow" << QRect(356, 282, 1, 1) << true;
        QTest::newRow("super j open top, hollow") << "SuperJPoleWindow" << QRect(304, 22, 3, 1) << false;
    }

    void rendered()
    {
        QFETCH(QString, className);
        QFETCH(QRect, area);
        QFETCH(bool, drawn);
        showWindow(className);
        QWidget* content = WindowRegistry::instance().findOpen(className)->centralWidget();
        // grab renders the widget into a pixmap, so the image reflects an actual paint, not the
        // recorded primitives.
        const QImage image = content->grab().toImage();
        QCOMPARE(inked(image, area), drawn);
    }
};

QTEST_MAIN(TestWireFigures)
#include "tst_wirefigures.moc"
