// The colour-code window: its controls and defaults, the two resistors and their colour names
// as drawn (primitive by primitive, and on the screen), typed values that have no bands, and
// the tolerance rows.
#include "circuits/resistors/ResistorColor.h"
#include "platform/drawncontrols.h"
#include "platform/figure.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Replays the canvas's paint into a recording sink of the same size and returns the primitives in
// drawing order. Comparisons therefore check the order of colours, pens and shapes as well as what
// is drawn.
QList<FigurePrimitive> painted(const ResistorColor* window, const char* canvasName)
{
    const Canvas* canvas = window->canvas(canvasName);
    RecordingFigureSink sink(canvas->size());
    canvas->paintInto(sink);
    return sink.drawn;
}

// The colour names a names canvas shows: its letters gathered column by column, left to right.
QStringList namesShown(const QList<FigurePrimitive>& drawn)
{
    // Keying by x makes the QMap sort columns left to right. Letters at the same x are joined in
    // drawing order, which is top to bottom for namesFigure.
    QMap<int, QString> columns;
    for (const FigurePrimitive& p : drawn)
        if (p.kind == FigurePrimitive::Kind::Text)
            columns[p.from.x()] += p.text;
    // values() returns the joined names in ascending key order, one name per column.
    return columns.values();
}

// The bands a band canvas shows, left to right: x and colour of each wide line.
QList<std::pair<int, QColor>> bandsShown(const QList<FigurePrimitive>& drawn)
{
    // Tracks the current colour and pen as it walks the recording, because a line carries neither
    // itself.
    QList<std::pair<int, QColor>> bands;
    QColor colour;
    // The pen starts at 1, so lines drawn before any pen change are never counted as bands.
    int pen = 1;
    // Only lines drawn with pen 7 count as bands. This skips the outline and leads, which
    // openDrawings draws with pen 2.
    for (const FigurePrimitive& p : drawn) {
        if (p.kind == FigurePrimitive::Kind::Colour)
            colour = p.colour;
        else if (p.kind == FigurePrimitive::Kind::PenSize)
            pen = p.from.x();
        else if (p.kind == FigurePrimitive::Kind::Line && pen == 7)
            bands.append({p.from.x(), colour});
    }
    return bands;
}

// Measures YELLOW at text size 9 with a 1000-wide limit. The result is used as the step between
// letters in every name column.
int nameLineHeight()
{
    RecordingFigureSink probe;
    probe.setTextSize(9);
    return probe.textHeight(QStringLiteral("YELLOW"), 1000);
}

// A names canvas: each name written downwards from its column's x, one letter per line.
QList<FigurePrimitive> namesFigure(const QList<int>& columns, const QStringList& names)
{
    // The text size is set before any letter, matching how the names canvas draws.
    const int h = nameLineHeight();
    QList<FigurePrimitive> figure{figureTextSize(9)};
    // Letter n of a name sits at y = (n + 1) × h. For example, RED at x 95 puts R at h, E at 2h
    // and D at 3h.
    for (int band = 0; band < names.size(); ++band)
        for (int letter = 0; letter < names[band].size(); ++letter)
            figure << figureText(columns[band], (letter + 1) * h, names[band].mid(letter, 1));
    return figure;
}

} // namespace

class TestResistorColor : public WindowTest {
    Q_OBJECT
private slots:
    // Checks the colour-code window's controls and defaults as it opens.
    void openState()
    {
        const ResistorColor* window = testapp::open<ResistorColor>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Resistor Calculator"));
        QCOMPARE(window->centralWidget()->size(), QSize(480, 350));
        const QComboBox* values = window->popup("PopupMenu1");
        // 168 values means 24 per decade over 7 decades, running from 1 to 9.1M.
        QCOMPARE(values->count(), 168);
        QCOMPARE(values->itemText(0), QStringLiteral("1"));
        QCOMPARE(values->itemText(167), QStringLiteral("9.1M"));
        QCOMPARE(values->currentText(), QStringLiteral("1K"));
        // The four-band tolerance popup opens on 10 %, and the five-band one opens on 2 % out of
        // its eight entries.
        QCOMPARE(window->popup("PopupMenu2")->currentText(), QStringLiteral("10%"));
        QCOMPARE(window->popup("PopupMenu3")->count(), 8);
        QCOMPARE(window->popup("PopupMenu3")->currentText(), QStringLiteral("2%"));
        QCOMPARE(window->field("EditField1")->text(), QStringLiteral("1000"));
        // StaticText2 shows the typed value as three digits and a power of ten: 100 × 10¹ = 1000.
        QCOMPARE(window->label("StaticText2")->text(), QStringLiteral("100 1"));
    }

    // 1K at 10 % and a typed 1000 at 2 %.
    void openDrawings()
    {
        // Draws both default resistors and their names, primitive by primitive.
        const ResistorColor* window = testapp::open<ResistorColor>();
        // The tan body is filled first. The pen is then set to 7, so every band line that follows
        // is wide.
        const QList<FigurePrimitive> body{figureColour(244, 164, 96), figureFilledRect(50, 0, 100, 40),
                                          figurePenSize(7, 7)};
        // The outline comes last, in black at pen 2, with leads out to x 0 and x 200 at mid
        // height.
        const QList<FigurePrimitive> outline{figureColour(0, 0, 0), figurePenSize(2, 2), figureRect(50, 0, 100, 40),
                                             figureLine(0, 20, 50, 20), figureLine(150, 20, 200, 20)};
        // 1K in four bands: brown 1, black 0, red ×100, then silver for 10 % at x 125, set apart
        // from the digit bands.
        const QList<FigurePrimitive> fourBands{figureColour(100, 65, 23), figureLine(65, 0, 65, 40),
                                               figureColour(0, 0, 0),     figureLine(80, 0, 80, 40),
                                               figureColour(255, 0, 0),   figureLine(95, 0, 95, 40),
                                               figureColour(192, 192, 192), figureLine(125, 0, 125, 40)};
        // 1000 in five bands: brown 1, black 0, black 0, brown ×10, then red for 2 % at x 135.
        const QList<FigurePrimitive> fiveBands{figureColour(100, 65, 23), figureLine(65, 0, 65, 40),
                                               figureColour(0, 0, 0),     figureLine(80, 0, 80, 40),
                                               figureColour(0, 0, 0),     figureLine(95, 0, 95, 40),
                                               figureColour(100, 65, 23), figureLine(110, 0, 110, 40),
                                               figureColour(255, 0, 0),   figureLine(135, 0, 135, 40)};
        // The body goes under the bands and the outline over them, so the order itself is checked.
        QCOMPARE(painted(window, "Canvas1"), body + fourBands + outline);
        QCOMPARE(painted(window, "Canvas2"), body + fiveBands + outline);
        // The upper names canvas places each name at its band's x.
        QCOMPARE(painted(window, "Canvas3"), namesFigure({65, 80, 95, 125}, {"BROWN", "BLACK", "RED", "SILVER"}));
        // The last column stands one pixel left of its band.
        QCOMPARE(painted(window, "Canvas4"),
                 namesFigure({65, 80, 95, 110, 134}, {"BROWN", "BLACK", "BLACK", "BROWN", "RED"}));
    }

    // What a paint puts on the screen: the tan body and a brown first band.
    void drawnOnTheScreen()
    {
        // Checks actual pixels in a grab of the central widget.
        ResistorColor* window = testapp::open<ResistorColor>();
        const QImage content = window->centralWidget()->grab().toImage();
        // The test places the upper canvas at (206, 40) in the central widget. Canvas point (55,
        // 10) lies inside the body but between bands, so it is tan.
        QCOMPARE(content.pixelColor(206 + 55, 40 + 10), QColor(244, 164, 96));
        // Canvas x 65 is the first band's line, so the pixel there is brown.
        QCOMPARE(content.pixelColor(206 + 65, 40 + 10), QColor(100, 65, 23));
        // Canvas x 20 at y 10 is left of the body and above the lead, so the window background
        // shows through.
        QCOMPARE(content.pixelColor(206 + 20, 40 + 10), window->centralWidget()->palette().color(QPalette::Window));
    }

    // Each row gives the typed text, the expected scaled line and the names expected in the lower
    // drawing.
    void typedValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("scaled");    // the line under the upper half
        QTest::addColumn<QStringList>("names"); // empty: no resistor drawn
        // 1 = 100 × 10⁻², and the −2 multiplier is silver. 47 = 470 × 10⁻¹, and the −1 multiplier
        // is gold.
        QTest::newRow("1") << "1" << "100 -2" << QStringList{"BROWN", "BLACK", "BLACK", "SILVER", "RED"};
        QTest::newRow("47") << "47" << "470 -1" << QStringList{"YELLOW", "VIOLET", "BLACK", "GOLD", "RED"};
        QTest::newRow("100") << "100" << "100 0" << QStringList{"BROWN", "BLACK", "BLACK", "BLACK", "RED"};
        QTest::newRow("4.7K") << "4700" << "470 1" << QStringList{"YELLOW", "VIOLET", "BLACK", "BROWN", "RED"};
        // 47.05 keeps its extra digit in the line, 470.5, but draws the same bands as 47.
        QTest::newRow("47.05") << "47.05" << "470.5 -1" << QStringList{"YELLOW", "VIOLET", "BLACK", "GOLD", "RED"};
        // 1.13 = 113 × 10⁻², so the digit bands are brown, brown, orange with silver as the
        // multiplier.
        QTest::newRow("1.13") << "1.13" << "113 -2" << QStringList{"BROWN", "BROWN", "ORANGE", "SILVER", "RED"};
        // 999e9 = 999 × 10⁹ uses white, the largest multiplier, and is drawn.
        QTest::newRow("999e9") << "999e9" << "999 9" << QStringList{"WHITE", "WHITE", "WHITE", "WHITE", "RED"};
        // An exponent of −3 or 10 has no multiplier colour. The line is still updated, but nothing
        // is drawn.
        QTest::newRow("0.99 has no multiplier") << "0.99" << "990 -3" << QStringList{};
        QTest::newRow("1e12 has no multiplier") << "1e12" << "100 10" << QStringList{};
        // The line keeps more than three digits here: 179.7693135 × 10³⁰⁶.
        QTest::newRow("the largest number") << "1.7976931348623157e308" << "179.7693135 306" << QStringList{};
        // Below 0.01 the line keeps the previous value's text.
        QTest::newRow("0.005") << "0.005" << "100 1" << QStringList{};
        // Like 0.005, these values leave the default line "100 1" in place and draw nothing.
        QTest::newRow("0") << "0" << "100 1" << QStringList{};
        QTest::newRow("-5") << "-5" << "100 1" << QStringList{};
        QTest::newRow("empty") << "" << "100 1" << QStringList{};
        QTest::newRow("letters") << "abc" << "100 1" << QStringList{};
        // 1e400 is beyond the largest double, so it counts as unreadable like the letters row.
        QTest::newRow("too large to read") << "1e400" << "100 1" << QStringList{};
    }

    void typedValues()
    {
        QFETCH(QString, typed);
        QFETCH(QString, scaled);
        QFETCH(QStringList, names);
        // Checks what typing into EditField1 changes, with no button involved.
        ResistorColor* window = testapp::open<ResistorColor>();
        // The upper drawing is recorded first so the test can show that typing never redraws it.
        const QList<FigurePrimitive> upper = painted(window, "Canvas1");
        // Setting the text updates the line and the lower drawing at once.
        window->field("EditField1")->setText(typed);
        QCOMPARE(window->label("StaticText2")->text(), scaled);
        QCOMPARE(namesShown(painted(window, "Canvas4")), names);
        // Without names, the lower canvas draws nothing, not even the body or outline. With names,
        // it draws exactly five bands.
        if (names.isEmpty())
            QVERIFY(painted(window, "Canvas2").isEmpty());
        else
            QCOMPARE(bandsShown(painted(window, "Canvas2")).size(), 5);
        QCOMPARE(painted(window, "Canvas1"), upper);  // the other half stays as it was
    }

    // The rows follow PopupMenu3 from its tightest to its loosest tolerance. Row 5, RED, is the 2
    // % that openState finds selected.
    void fiveBandTolerances_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("0.05%") << 0 << "GRAY" << QColor(130, 130, 130);
        QTest::newRow("0.1%") << 1 << "VIOLET" << QColor(255, 0, 222);
        QTest::newRow("0.25%") << 2 << "BLUE" << QColor(0, 0, 255);
        QTest::newRow("0.5%") << 3 << "GREEN" << QColor(0, 255, 0);
        QTest::newRow("1%") << 4 << "BROWN" << QColor(100, 65, 23);
        QTest::newRow("2%") << 5 << "RED" << QColor(255, 0, 0);
        QTest::newRow("5%") << 6 << "GOLD" << QColor(212, 175, 55);
        QTest::newRow("10%") << 7 << "SILVER" << QColor(192, 192, 192);
    }

    void fiveBandTolerances()
    {
        // Picking a five-band tolerance must change the lower drawing's last band and name.
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        ResistorColor* window = testapp::open<ResistorColor>();
        window->popup("PopupMenu3")->setCurrentIndex(row);
        // The tolerance band is always the last wide line, at x 135.
        QCOMPARE(bandsShown(painted(window, "Canvas2")).last(), std::pair(135, colour));
        QCOMPARE(namesShown(painted(window, "Canvas4")).last(), name);
    }

    // valueRow indexes the 24-per-decade value list. Row 24 is 10 ohms, row 143 = 5 × 24 + 23 is
    // 910K, and row 167 is 9.1M. toleranceRow 0, 1 and 2 draw red, gold and silver.
    void fourBandChoices_data()
    {
        QTest::addColumn<int>("valueRow");
        QTest::addColumn<int>("toleranceRow");
        QTest::addColumn<QStringList>("names");
        // 1 ohm = 10 × 10⁻¹, so the third band is the gold multiplier rather than a digit.
        QTest::newRow("1 ohm, 2%") << 0 << 0 << QStringList{"BROWN", "BLACK", "GOLD", "RED"};
        QTest::newRow("10 ohm, 5%") << 24 << 1 << QStringList{"BROWN", "BLACK", "BLACK", "GOLD"};
        // 910K = 91 × 10⁴, so the multiplier is yellow; 9.1M = 91 × 10⁵, so it is green.
        QTest::newRow("910K, 10%") << 143 << 2 << QStringList{"WHITE", "BROWN", "YELLOW", "SILVER"};
        QTest::newRow("9.1M, 5%") << 167 << 1 << QStringList{"WHITE", "BROWN", "GREEN", "GOLD"};
    }

    void fourBandChoices()
    {
        QFETCH(int, valueRow);
        QFETCH(int, toleranceRow);
        QFETCH(QStringList, names);
        ResistorColor* window = testapp::open<ResistorColor>();
        // The lower drawing is recorded first; the popups used here belong to the upper resistor
        // only.
        const QList<FigurePrimitive> lower = painted(window, "Canvas2");
        window->popup("PopupMenu1")->setCurrentIndex(valueRow);
        window->popup("PopupMenu2")->setCurrentIndex(toleranceRow);
        QCOMPARE(namesShown(painted(window, "Canvas3")), names);
        // Four bands, the last of them the tolerance band at x 125.
        const QList<std::pair<int, QColor>> bands = bandsShown(painted(window, "Canvas1"));
        QCOMPARE(bands.size(), 4);
        QCOMPARE(bands.last().first, 125);
        QCOMPARE(painted(window, "Canvas2"), lower);
    }

    void reopensWithTheDefaults()
    {
        // Changes one control of each kind, closes the window, and reopens it from the menu.
        ResistorColor* window = testapp::open<ResistorColor>();
        window->popup("PopupMenu1")->setCurrentIndex(3);
        window->popup("PopupMenu3")->setCurrentIndex(0);
        window->field("EditField1")->setText(QStringLiteral("47"));
        window->close();
        // Runs any deletion the close queued, so the menu trigger cannot find the old window still
        // alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Menu::instance().item(QStringLiteral("ToolsResistorColorCode"))->trigger();
        // The window is fetched again because the reopened one may be a different object.
        window = static_cast<ResistorColor*>(WindowRegistry::instance().frontWindow());
        QCOMPARE(window->objectName(), QStringLiteral("ResistorColor"));
        // Every control is back at its default, and the lower names again show 1000 at 2 %.
        QCOMPARE(window->popup("PopupMenu1")->currentText(), QStringLiteral("1K"));
        QCOMPARE(window->popup("PopupMenu3")->currentText(), QStringLiteral("2%"));
        QCOMPARE(window->field("EditField1")->text(), QStringLiteral("1000"));
        QCOMPARE(namesShown(painted(window, "Canvas4")), (QStringList{"BROWN", "BLACK", "BLACK", "BROWN", "RED"}));
    }
};

// QTEST_MAIN supplies main() for this test class.
QTEST_MAIN(TestResistorColor)
#include "tst_resistorcolor.moc"
