// The control kinds beyond fields, labels and buttons: list box, tab panel, canvas, image well,
// rectangle, progress bar, separator, editable combo box, timer, toggle arrays, wait cursor.
#include "platform/calctimer.h"
#include "platform/drawncontrols.h"
#include "platform/listbox.h"
#include "platform/tabpanel.h"
#include "platform/waitcursor.h"
#include "windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <stdexcept>

namespace {

// Two "Switch" entries share one name and differ by member index, forming one toggle array.
// "OnDesign" and "OnGraph" share one rectangle but sit on pages 0 and 1 of "Tabs". The widths
// string splits the list among its three headings, and the timer's 500 is the period the timer
// test reads back.
const ControlSpec kControls[] = {
    listBox("Rows", {10, 10, 200, 100}, 3, "Name\nValue\nUnit").widths("50%,30%,20%"),
    tabPanel("Tabs", {220, 10, 200, 120}, "Design\nGraph"),
    label("OnDesign", {230, 50, 100, 20}, "design page").onPage("Tabs", 0),
    textField("OnGraph", {230, 50, 100, 22}, "graph page").onPage("Tabs", 1),
    canvas("Drawing", {10, 120, 100, 60}),
    imageWell("Picture", {120, 120, 40, 40}),
    rectangle("Bar", {10, 190, 30, 20}).fill(0xff0000),
    progressBar("Progress", {50, 190, 100, 12}, 40),
    separator("Line", {10, 215, 200, 4}),
    comboBox("Metal", {220, 140, 150, 24}, "Copper\nSilver\nGold"),
    bevelButton("Switch", {10, 225, 40, 20}, "1").toggle().checked().member(0),
    bevelButton("Switch", {55, 225, 40, 20}, "2").toggle().member(1),
    timer("Tick", 500),
};

// Builds the controls in kControls and records what each handler receives in public members, which
// the tests compare after driving a control.
class KindsWindow : public CalcWindow {
public:
    KindsWindow() : CalcWindow("KindsWindow", WindowDesign{.title = "Kinds", .width = 430, .height = 260})
    {
        // Every handler below names a control that this call creates from kControls.
        createControls(kControls);
        // The point is stored as (column, row), so x is the column: a click on row 1, column 2 is
        // recorded as QPoint(2, 1).
        onCellClick("Rows", [this](int row, int column) { clicked << QPoint(column, row); });
        // Returning true keeps the current order. The default of -1 matches no column, so every
        // heading click sorts until a test sets keepOrderColumn.
        onSortColumn("Rows", [this](int column) { return column == keepOrderColumn; });
        // Only later page changes are recorded; the page the design starts on raises nothing.
        onChange("Tabs", [this](int page) { pages << page; });
        // Drawing goes through FigureSink, so the same calls can reach a recording sink or the
        // screen.
        onPaint("Drawing", [](FigureSink& sink) {
            sink.setColour(Qt::blue);
            // The true argument fills the rectangle, which is recorded as a filled rect rather
            // than an outline.
            sink.rect(QRect(10, 10, 30, 20), true);
            sink.line(QPoint(0, 50), QPoint(99, 50));
        });
        // Typed text and a picked row reach two separate handlers, so writing text from code
        // appends only to metalTexts.
        onTextChange("Metal", [this] { metalTexts << text("Metal"); });
        onChange("Metal", [this](int row) { metalRows << row; });
        // One handler serves both array members and receives the index of the member that was
        // clicked.
        onArrayAction("Switch", [this](int index) { switched << index; });
        // Counts both direct fire() calls and real timeouts.
        onAction("Tick", [this] { ++ticks; });
    }

    QList<QPoint> clicked;  // column, row
    int keepOrderColumn = -1;
    QList<int> pages;
    QStringList metalTexts;
    QList<int> metalRows;
    QList<int> switched;
    int ticks = 0;
};

// Reads one column top to bottom through cell(), which keeps every read in range; a list with no
// rows gives an empty list.
QStringList column(ListBox* list, int column)
{
    QStringList cells;
    for (int row = 0; row < list->rowCount(); ++row)
        cells << list->cell(row, column);
    return cells;
}

// Renders the widget with grab() and samples one pixel, with the point in the widget's own
// coordinates.
QColor colourAt(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

} // namespace

// Each slot builds its own KindsWindow, so the handler records always start empty.
class TestControlKinds : public WindowTest {
    Q_OBJECT
private slots:

    void listBoxHoldsRowsOfCells()
    {
        KindsWindow window;
        ListBox* list = window.listBox("Rows");
        QCOMPARE(list->heading(1), QStringLiteral("Value"));
        // lastIndex is rowCount minus one: -1 when the list is empty, and 2 once it holds three
        // rows.
        QCOMPARE(list->lastIndex(), -1);
        list->addRow(QStringLiteral("first"));
        // A row given fewer cells than there are columns leaves the rest empty, as "third" shows
        // in column 2.
        list->addRows({{"second", "2", "V"}, {"third"}});
        // Writes into a cell that addRow left empty, which turns "first" into a full row.
        list->setCell(0, 2, QStringLiteral("A"));
        QCOMPARE(list->lastIndex(), 2);
        QCOMPARE(column(list, 0), (QStringList{"first", "second", "third"}));
        QCOMPARE(column(list, 2), (QStringList{"A", "V", ""}));
        // The rows after the removed one move up, so "third" becomes row 1.
        list->removeRow(1);
        QCOMPARE(column(list, 0), (QStringList{"first", "third"}));
        list->setSelectedRow(1);
        QCOMPARE(list->selectedRow(), 1);
        // Passing -1 clears the selection.
        list->setSelectedRow(-1);
        QCOMPARE(list->selectedRow(), -1);
        list->deleteAllRows();
        QCOMPARE(list->rowCount(), 0);
    }

    // A row or column the list has not is the caller's fault, reported, never read out of range.
    void listBoxRefusesCellsOutsideIt_data()
    {
        // The list gets one row and three columns, so each case below steps just one past an edge.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("row past the end") << 1 << 0;
        QTest::newRow("negative row") << -1 << 0;
        QTest::newRow("column past the end") << 0 << 3;
        QTest::newRow("negative column") << 0 << -1;
    }
    void listBoxRefusesCellsOutsideIt()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        KindsWindow window;
        ListBox* list = window.listBox("Rows");
        list->addRow(QStringLiteral("only"));
        // Both reading and writing a cell must refuse the same indexes.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list->cell(row, column));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, list->setCell(row, column, QString()));
    }

    void listBoxColumnsShareItsWidthAndKeepTheirAlignment()
    {
        KindsWindow window;
        // Showing the window gives the viewport its real width.
        window.show();
        ListBox* list = window.listBox("Rows");
        const int width = list->viewport()->width();
        // Each width is the truncated share of the viewport: a 198-pixel viewport gives 99 for 50%
        // and 59 for 30%.
        QCOMPARE(list->columnWidth(0), int(width * 0.5));
        QCOMPARE(list->columnWidth(1), int(width * 0.3));
        // The shares are applied again on resize, not kept from the first layout.
        list->resize(300, 100);
        QCOMPARE(list->columnWidth(0), int(list->viewport()->width() * 0.5));

        list->addRow(QStringLiteral("before"));
        list->setColumnAlignment(1, Qt::AlignRight);
        list->addRows({{"after", "1"}});
        for (int row : {0, 1})
            QCOMPARE(list->model()->index(row, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                     Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(list->model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
        // Two widths for a three-column list throw instead of leaving one column unsized.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, list->setColumnWidths(QStringLiteral("50%,50%")));
    }

    // Each cell shows its text whole where the list has room: a number is rounded to fit its
    // column, keeping its unit; a long text runs on over empty cells to its right, drawn over
    // their backgrounds even in the selected row; a long text beside a filled cell widens its
    // column with what the others leave unused.
    void listCellsShowTheirTextsWhole()
    {
        KindsWindow window;
        window.show();
        ListBox* list = window.listBox("Rows");
        // Row 0 holds a long number with a unit. Rows 1 and 2 hold a long text beside an empty
        // cell, with row 2 the selected row.
        list->addRows({{"a", "0.1968503937 in", "x"}, {"b", "Bonded Elements", ""}, {"c", "Bonded Elements", ""}});
        list->setSelectedRow(2);
        const QFontMetricsF metrics(list->font());
        // A shown cell fits when its text's width is within the room of the place where it is
        // drawn.
        const auto fits = [&](int row, int column) {
            const ListBox::ShownCell shown = list->shownCell(row, column);
            return metrics.horizontalAdvance(shown.text) <= list->textRoom(shown.place);
        };

        // Only the drawing is rounded; the unit stays after the rounded digits.
        QCOMPARE(list->shownCell(0, 1).text, QStringLiteral("0.1969 in"));
        QVERIFY(fits(0, 1));
        QCOMPARE(list->cell(0, 1), QStringLiteral("0.1968503937 in"));  // the cell keeps what was written

        const QImage image = list->viewport()->grab().toImage();
        for (int row : {1, 2}) {
            // The text runs on into one place: the union of its own cell and the empty cell to its
            // right.
            QCOMPARE(list->shownCell(row, 1).place, list->cellRect(row, 1).united(list->cellRect(row, 2)));
            QVERIFY(fits(row, 1));
            // The run-on part of the text is drawn in the next column: dark on the list's base,
            // light on the selected row's highlight.
            const bool selected = row == 2;
            const QRect runOn = list->cellRect(row, 2);
            bool drawn = false;
            // Scans the run-on cell for one text-coloured pixel. That is light (lightness above
            // 200) on the highlight and dark (below 100) on the base.
            for (int x = runOn.left(); x <= runOn.right() && !drawn; ++x)
                for (int y = runOn.top(); y <= runOn.bottom() && !drawn; ++y)
                    drawn = selected ? image.pixelColor(x, y).lightness() > 200 : image.pixelColor(x, y).lightness() < 100;
            QVERIFY2(drawn, qPrintable(QStringLiteral("row %1").arg(row)));
        }

        // The total width is taken before the rows change, so the later layout can be checked
        // against it.
        const int listWidth = list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2);
        const int nameWidth = list->columnWidth(0);
        list->deleteAllRows();
        list->addRows({{"Parasitic Element 10", "1", "x"}});
        QApplication::processEvents();  // the columns are laid out again before the next paint
        QVERIFY(list->columnWidth(0) > nameWidth);
        // The total stays the same, so the name column's extra width comes from what the other
        // columns leave unused.
        QCOMPARE(list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2), listWidth);
        QVERIFY(fits(0, 0));
        // Heading margins count on both sides, and the narrowed columns must still fit their
        // headings.
        const int headingMargins = 2 * list->header()->style()->pixelMetric(QStyle::PM_HeaderMargin);
        for (int column : {1, 2})
            QVERIFY(list->header()->fontMetrics().horizontalAdvance(list->heading(column)) + headingMargins
                    <= list->columnWidth(column));
    }

    void listBoxReportsCellClicks()
    {
        KindsWindow window;
        window.show();
        ListBox* list = window.listBox("Rows");
        list->addRows({{"a", "1", "x"}, {"b", "2", "y"}});
        // Clicks the centre of row 1, column 2.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->cellRect(1, 2).center());
        QCOMPARE(window.clicked, (QList<QPoint>{QPoint(2, 1)}));
        // The click also selects the clicked row.
        QCOMPARE(list->selectedRow(), 1);
    }

    // A heading click sorts by that column, ascending then descending, unless the handler
    // keeps the order; the selected row stays selected.
    void headingClickSortsUnlessTheHandlerKeepsTheOrder()
    {
        KindsWindow window;
        window.show();
        ListBox* list = window.listBox("Rows");
        list->addRows({{"b", "2"}, {"c", "1"}, {"a", "3"}});
        list->setSelectedRow(1);  // "c"
        const auto clickHeading = [list](int section) {
            // Aims at the middle of the section, in the header viewport's coordinates; a y of 5
            // falls inside the header.
            const int x = list->header()->sectionViewportPosition(section) + list->header()->sectionSize(section) / 2;
            QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
        };
        clickHeading(0);
        QCOMPARE(column(list, 0), (QStringList{"a", "b", "c"}));
        // After the ascending sort, "c" moves from row 1 to row 2 and keeps the selection.
        QCOMPARE(list->selectedRow(), 2);  // the selection goes with its row
        clickHeading(0);
        QCOMPARE(column(list, 0), (QStringList{"c", "b", "a"}));
        // From here the handler returns true for column 1, so clicking that heading leaves the
        // order as it is.
        window.keepOrderColumn = 1;
        clickHeading(1);
        QCOMPARE(column(list, 0), (QStringList{"c", "b", "a"}));
    }

    void tabPanelShowsOnlyTheFrontPagesControls()
    {
        KindsWindow window;
        window.show();
        TabPanel* tabs = window.tabPanel("Tabs");
        QCOMPARE(tabs->pageCount(), 2);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Graph"));
        QCOMPARE(tabs->currentPage(), 0);
        QVERIFY(window.label("OnDesign")->isVisible());
        QVERIFY(!window.field("OnGraph")->isVisible());
        // Building the window on page 0 reports no change.
        QVERIFY(window.pages.isEmpty());  // the design's page raises nothing

        // A page changed from code is reported, just as a tab click would be.
        tabs->setCurrentPage(1);
        QCOMPARE(window.pages, QList<int>{1});
        QVERIFY(!window.label("OnDesign")->isVisible());
        QVERIFY(window.field("OnGraph")->isVisible());
        // Controls on a page keep window coordinates.
        QCOMPARE(window.field("OnGraph")->mapTo(&window, QPoint(0, 0)),
                 window.centralWidget()->mapTo(&window, QPoint(230, 50)));
        // With two pages, index 2 is out of range.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, tabs->page(2));
    }

    void canvasDrawsItsHandlerThroughTheSink()
    {
        KindsWindow window;
        // Records primitives in order instead of painting them, so the handler can be checked
        // without pixels.
        RecordingFigureSink recorded;
        window.canvas("Drawing")->paintInto(recorded);
        QCOMPARE(recorded.drawn, (QList<FigurePrimitive>{figureColour(0, 0, 255), figureFilledRect(10, 10, 30, 20),
                                                          figureLine(0, 50, 99, 50)}));
        window.show();
        // (25, 20) lies inside the filled rectangle, which spans x 10 to 39 and y 10 to 29.
        QCOMPARE(colourAt(window.canvas("Drawing"), QPoint(25, 20)), QColor(Qt::blue));
    }

    void imageWellShowsItsPictureCentredOrNothing()
    {
        KindsWindow window;
        window.show();
        ImageWell* well = window.imageWell("Picture");
        // Samples the well's own background at its centre before any picture is set.
        const QColor background = colourAt(well, QPoint(20, 20));
        QPixmap red(10, 10);
        red.fill(Qt::red);
        well->setPicture(red);
        // A 10 by 10 picture centred in the 40 by 40 well covers 15 to 24 on each axis, so the
        // centre turns red.
        QCOMPARE(colourAt(well, QPoint(20, 20)), QColor(Qt::red));
        // (2, 2) lies outside the centred picture, so it keeps the background.
        QCOMPARE(colourAt(well, QPoint(2, 2)), background);
        // A null pixmap draws nothing, so the well shows only its background again.
        well->setPicture(QPixmap());  // a picture that did not load
        QCOMPARE(colourAt(well, QPoint(20, 20)), background);
    }

    void rectangleIsFilledAndMovesFromCode()
    {
        KindsWindow window;
        window.show();
        RectangleControl* bar = window.rectangle("Bar");
        // (15, 10) is the centre of the 30 by 20 rectangle.
        QCOMPARE(colourAt(bar, QPoint(15, 10)), QColor(Qt::red));
        bar->setLeft(100);
        bar->setWidth(7);
        // setLeft keeps the top and height, and setWidth keeps the new left.
        QCOMPARE(bar->geometry(), QRect(100, 190, 7, 20));
    }

    void progressBarAndSeparatorKeepTheirDesign()
    {
        KindsWindow window;
        QProgressBar* progress = window.progressBar("Progress");
        // The number in the design is the bar's maximum, and its value starts at 0.
        QCOMPARE(progress->maximum(), 40);
        QCOMPARE(progress->value(), 0);
        // control() returns a QWidget; the separator is a horizontal-line QFrame with its design
        // geometry.
        const auto* line = qobject_cast<QFrame*>(window.control("Line"));
        QVERIFY(line);
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->geometry(), QRect(10, 215, 200, 4));
    }

    // Typed text and a picked row are two events; the design selects no row.
    void comboBoxTakesTypedTextAndPickedRows()
    {
        KindsWindow window;
        window.show();
        QComboBox* metal = window.comboBox("Metal");
        QVERIFY(metal->isEditable());
        QCOMPARE(metal->count(), 3);
        // No row is selected, so the text starts empty.
        QCOMPARE(window.text("Metal"), QString());
        window.write("Metal", QStringLiteral("Brass"));
        QCOMPARE(window.metalTexts, QStringList{"Brass"});
        QVERIFY(window.metalRows.isEmpty());

        metal->setFocus();
        // Down from no selection picks row 0, raises the row change and puts that row's text in
        // the field.
        QTest::keyClick(metal, Qt::Key_Down);
        QCOMPARE(window.metalRows, QList<int>{0});
        QCOMPARE(window.text("Metal"), QStringLiteral("Copper"));
        QCOMPARE(metal->count(), 3);  // typed text is never added as a row
    }

    void timerTicksWhileOnAndTestsFireItAtOnce()
    {
        KindsWindow window;
        CalcTimer* tick = window.timer("Tick");
        QCOMPARE(tick->period(), 500);
        QVERIFY(tick->isOn());
        // fire() runs the action right away, without waiting a period.
        tick->fire();
        tick->fire();
        QCOMPARE(window.ticks, 2);
        // A one-unit period lets the real timer run the action within QTRY_VERIFY's wait.
        tick->setPeriod(1);
        QTRY_VERIFY(window.ticks > 2);  // a real period runs the same action
        tick->setOn(false);
        QVERIFY(!tick->isOn());
        // A timer has no widget, so asking for one as a control throws.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, window.control("Tick"));  // a timer is no widget
    }

    void toggleArrayMembersKeepTheirStateAndShareOneHandler()
    {
        KindsWindow window;
        // Array members are reached by name and index.
        QAbstractButton* first = window.button("Switch", 0);
        QAbstractButton* second = window.button("Switch", 1);
        QVERIFY(first->isChecked());
        QVERIFY(!second->isChecked());
        QCOMPARE(first->focusPolicy(), Qt::NoFocus);
        second->click();
        // Each member toggles on its own: the first click checks the second member, and the next
        // unchecks the first.
        first->click();
        QVERIFY(second->isChecked());
        QVERIFY(!first->isChecked());
        // The shared handler receives the indexes in click order.
        QCOMPARE(window.switched, (QList<int>{1, 0}));
    }

    void waitCursorShowsAroundTheWorkOnly()
    {
        // No override cursor may be active before the block.
        QVERIFY(!QApplication::overrideCursor());
        {
            // The override cursor lasts as long as this object and is gone once it leaves scope.
            WaitCursor waiting;
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(!QApplication::overrideCursor());
    }
};

// QTEST_MAIN creates the QApplication that every widget in these tests needs.
QTEST_MAIN(TestControlKinds)
#include "tst_controlkinds.moc"
