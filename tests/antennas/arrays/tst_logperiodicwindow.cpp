// The log-periodic designer through its controls: the state it opens in, the unit pop-up that
// only relabels, Calculate in both unit systems, refused designs and element counts outside
// the table (which keep the list), the two tabs and the gain graph.
#include "antennas/arrays/LogPeriodicWindow.h"
#include "platform/drawncontrols.h"
#include "platform/listbox.h"
#include "platform/tabpanel.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// These are indices into MetricPopup's items. Item 0 reads Metric, and the window opens on
// English, item 1.
constexpr int kMetric = 0, kEnglish = 1;

// Kept in the same order as kInitialFieldTexts, so fieldTexts can be compared with that list
// directly.
const char* const kFields[] = {"LowFreqField", "HighFreqField", "SigmaField", "TauField", "InputResistanceField",
                               "ShortDiaField", "FeederDiaField"};
const QStringList kInitialFieldTexts{"30", "50", "0.15", "0.82", "300", "10", "0.125"};
// Bandwidth, elements, boom, Zo, feeder spacing.
const char* const kResults[] = {"BandwidthText", "NumElementsText", "BoomLengthText", "ZoText", "FeederSpacingText"};
// What the five result labels read before any design, and again after a refused one.
const QStringList kNoResults{"-", "-", "-", "-", "-"};

QStringList fieldTexts(const LogPeriodicWindow* window)
{
    QStringList texts;
    for (const char* name : kFields)
        texts << window->field(name)->text();
    return texts;
}

QStringList resultTexts(const LogPeriodicWindow* window)
{
    QStringList texts;
    for (const char* name : kResults)
        texts << window->label(name)->text();
    return texts;
}

// Joins each list row's three cells with '|' to match the strings of the design test. A last row
// without spacing leaves a trailing '|'.
QStringList listRows(const LogPeriodicWindow* window)
{
    const ListBox* list = window->listBox("ListBox1");
    QStringList rows;
    for (int row = 0; row < list->rowCount(); ++row)
        rows << list->cell(row, 0) + u'|' + list->cell(row, 1) + u'|' + list->cell(row, 2);
    return rows;
}

// Clicks the button as a user would, so the window's own click handler does the work rather than a
// direct call.
void pressCalculate(LogPeriodicWindow* window) { window->button("CalcButton")->click(); }

// The design of the initial fields in metric. The refusal test reuses it to show that a refused
// press leaves these rows in place.
const QStringList kMetricResults{"1.666666667", "7", "5.744805688 m", "566.8", "7 mm"};
const QStringList kMetricRows{"5 m|32.89 mm|1.5 m",         "4.1 m|26.97 mm|1.23 m",
                              "3.362 m|22.11 mm|1.0086 m",  "2.7568 m|18.13 mm|0.827 m",
                              "2.2606 m|14.87 mm|0.6781 m", "1.8536 m|12.19 mm|0.5561 m",
                              "1.52 m|10 mm|"};

} // namespace

class TestLogPeriodicWindow : public WindowTest {
    Q_OBJECT
private slots:

    void opensInEnglishWithNoResults()
    {
        const LogPeriodicWindow* window = testapp::open<LogPeriodicWindow>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Log Periodic Antenna"));
        // Equal minimum and maximum sizes make the window fixed, with a 640 by 434 central widget.
        QCOMPARE(window->centralWidget()->size(), QSize(640, 434));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->tabPanel("TabPanel1")->currentPage(), 0);
        QCOMPARE(window->tabPanel("TabPanel1")->tabText(1), QStringLiteral("Gain Graph"));
        QCOMPARE(fieldTexts(window), kInitialFieldTexts);
        // The pop-up opens on English although Metric is item 0, so both diameter unit labels
        // start as inch.
        QCOMPARE(window->popup("MetricPopup")->currentText(), QStringLiteral("English"));
        QCOMPARE(window->popup("MetricPopup")->itemText(kMetric), QStringLiteral("Metric"));
        QCOMPARE(window->label("ShortestUnitText")->text(), QStringLiteral("inch"));
        QCOMPARE(window->label("FeederUnitText")->text(), QStringLiteral("inch"));
        QCOMPARE(resultTexts(window), kNoResults);
        const ListBox* list = window->listBox("ListBox1");
        // The list has no rows until Calculate is pressed, though its three headings are already
        // set.
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE((QStringList{list->heading(0), list->heading(1), list->heading(2)}),
                 (QStringList{"Length", "Diameter", "Spacing"}));
    }

    // The picture is drawn at build time and fills the image well.
    void gainGraphShowsThePicture()
    {
        LogPeriodicWindow* window = testapp::open<LogPeriodicWindow>();
        // Shown first, because isVisible() on a child stays false while its window is hidden, and
        // the visibility checks below would then prove nothing.
        window->show();
        const ImageWell* well = window->imageWell("ImageWell1");
        QVERIFY(!well->picture().isNull());
        QVERIFY(well->picture().width() <= 410 && well->picture().height() <= 337);
        // Only the current tab's page is visible: page 0 holds the fields and the list, page 1 the
        // image well.
        QVERIFY(!well->isVisible());
        QVERIFY(window->field("LowFreqField")->isVisible());
        window->tabPanel("TabPanel1")->setCurrentPage(1);
        QVERIFY(well->isVisible());
        QVERIFY(!window->field("LowFreqField")->isVisible());
        QVERIFY(!window->listBox("ListBox1")->isVisible());
        window->tabPanel("TabPanel1")->setCurrentPage(0);
        QVERIFY(!well->isVisible());
        QVERIFY(window->field("LowFreqField")->isVisible());
    }

    // The pop-up renames the diameter units and nothing else: no field is converted and the
    // results stay in the unit they were calculated in.
    void unitPopupOnlyRelabels()
    {
        LogPeriodicWindow* window = testapp::open<LogPeriodicWindow>();
        // Calculating in the English the window opens with gives results that the pop-up change
        // must then leave alone.
        pressCalculate(window);
        const QStringList englishResults = resultTexts(window);
        const QStringList englishRows = listRows(window);
        QCOMPARE(englishResults.at(2), QStringLiteral("18 feet, 10.17 inches"));

        window->popup("MetricPopup")->setCurrentIndex(kMetric);
        QCOMPARE(window->label("ShortestUnitText")->text(), QStringLiteral("mm"));
        QCOMPARE(window->label("FeederUnitText")->text(), QStringLiteral("mm"));
        QCOMPARE(fieldTexts(window), kInitialFieldTexts);
        // The results stay in feet and inches even though the unit labels now say mm.
        QCOMPARE(resultTexts(window), englishResults);
        QCOMPARE(listRows(window), englishRows);

        window->popup("MetricPopup")->setCurrentIndex(kEnglish);
        QCOMPARE(window->label("ShortestUnitText")->text(), QStringLiteral("inch"));
        QCOMPARE(window->label("FeederUnitText")->text(), QStringLiteral("inch"));
    }

    // The full tables are checked against the design's texts elsewhere; here the list's first
    // and last rows, its length, and the five labels.
    void calculate_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QString>("firstRow");
        QTest::addColumn<QString>("lastRow");
        // Unit is an index into the pop-up, and Calculate uses the selected system, so the same
        // "30" and "50" give the metric or the English table.
        QTest::newRow("initial texts, metric") << kMetric << "30" << "50" << kMetricResults << 7
                                               << kMetricRows.first() << kMetricRows.last();
        QTest::newRow("initial texts, English")
            << kEnglish << "30" << "50"
            << QStringList{"1.666666667", "7", "18 feet, 10.17 inches", "36.1", "0 feet, 0.08 inches"} << 7
            << "16 feet, 4.85 inches|32.89 inches|4 feet, 11.05 inches" << "4 feet, 11.84 inches|9.99 inches|";
        // With the band reversed, the longest element is 3 m, the length at 50 MHz, and 3 × 0.82
        // gives the 2.46 m last row.
        QTest::newRow("band typed high to low")
            << kMetric << "50" << "30" << QStringList{"0.6", "2", "0.6857872575 m", "520.5", "4.8 mm"} << 2
            << "3 m|12.19 mm|0.8999 m" << "2.46 m|10 mm|";
        // With one element, the first and last rows are the same row.
        QTest::newRow("one element") << kMetric << "50" << "21.7"
                                     << QStringList{"0.434", "1", "-0.9643494135 m", "505.7", "4.2 mm"} << 1
                                     << "3 m|10 mm|" << "3 m|10 mm|";
    }

    void calculate()
    {
        QFETCH(int, unit);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QStringList, results);
        QFETCH(int, rowCount);
        QFETCH(QString, firstRow);
        QFETCH(QString, lastRow);
        LogPeriodicWindow* window = testapp::open<LogPeriodicWindow>();
        // The pop-up is set before pressing because it only relabels on change; the unit takes
        // effect when Calculate runs.
        window->popup("MetricPopup")->setCurrentIndex(unit);
        window->field("LowFreqField")->setText(low);
        window->field("HighFreqField")->setText(high);
        // A second press gives the same texts and the same rows, not twice as many.
        for (int press = 0; press < 2; ++press) {
            pressCalculate(window);
            QCOMPARE(resultTexts(window), results);
            const QStringList rows = listRows(window);
            QCOMPARE(rows.size(), rowCount);
            QCOMPARE(rows.first(), firstRow);
            QCOMPARE(rows.last(), lastRow);
        }
    }

    // Refused inputs, and designs whose element count lies outside the table's 1 to 100, show
    // "-" in all five results and leave the rows of the last design in the list.
    void refusedDesignKeepsTheList_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("low frequency 0") << "LowFreqField" << "0";
        // Empty and non-numeric texts are refused just like a zero.
        QTest::newRow("low frequency empty") << "LowFreqField" << "";
        QTest::newRow("high frequency not a number") << "HighFreqField" << "abc";
        QTest::newRow("sigma 0.04") << "SigmaField" << "0.04";
        QTest::newRow("sigma above 0.22") << "SigmaField" << "0.23";
        QTest::newRow("tau 0.6") << "TauField" << "0.6";
        QTest::newRow("tau above 0.98") << "TauField" << "0.99";
        QTest::newRow("resistance 1") << "InputResistanceField" << "1";
        // 300 MHz alone gives fewer elements. For this row the test body also sets sigma and tau
        // to their upper limits, giving the 126 elements of the design test.
        QTest::newRow("126 elements") << "HighFreqField" << "300";
        // A high of 10 MHz against the 30 MHz low gives a band ratio too small for even one
        // element.
        QTest::newRow("no element") << "HighFreqField" << "10";
    }

    void refusedDesignKeepsTheList()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        LogPeriodicWindow* window = testapp::open<LogPeriodicWindow>();
        // A metric design first fills the list with seven rows, so the second press can show that
        // a refusal leaves them untouched.
        window->popup("MetricPopup")->setCurrentIndex(kMetric);
        pressCalculate(window);
        QCOMPARE(listRows(window), kMetricRows);
        if (text == u"300") {  // a wide band with sigma and tau at their upper limits
            window->field("SigmaField")->setText(QStringLiteral("0.22"));
            window->field("TauField")->setText(QStringLiteral("0.98"));
        }
        window->field(field)->setText(text);
        pressCalculate(window);
        QCOMPARE(resultTexts(window), kNoResults);
        QCOMPARE(listRows(window), kMetricRows);
        // Refusal is silent: no message was recorded, so the dashes are the only sign of it.
        QVERIFY(testapp::recorder().messages.isEmpty());
    }

    void mostElementsTheTableHolds()
    {
        LogPeriodicWindow* window = testapp::open<LogPeriodicWindow>();
        // The window stays in English here. With sigma and tau at their limits, 30 to 178 MHz
        // fills the table exactly, and the count does not depend on the unit.
        window->field("SigmaField")->setText(QStringLiteral("0.22"));
        window->field("TauField")->setText(QStringLiteral("0.98"));
        window->field("HighFreqField")->setText(QStringLiteral("178"));
        pressCalculate(window);
        QCOMPARE(window->label("NumElementsText")->text(), QStringLiteral("100"));
        QCOMPARE(window->listBox("ListBox1")->rowCount(), 100);
        // Row 99 is the shortest element and has no spacing, while the row before it has one.
        QCOMPARE(window->listBox("ListBox1")->cell(99, 2), QString());
        QVERIFY(!window->listBox("ListBox1")->cell(98, 2).isEmpty());
    }

    // Typing and switching tabs compute nothing; Return in a field does not press Calculate.
    void onlyCalculateComputes()
    {
        LogPeriodicWindow* window = testapp::open<LogPeriodicWindow>();
        // Shown so the field can take focus and receive key events.
        window->show();
        window->field("LowFreqField")->setText(QStringLiteral("20"));
        window->tabPanel("TabPanel1")->setCurrentPage(1);
        window->tabPanel("TabPanel1")->setCurrentPage(0);
        window->field("LowFreqField")->setFocus();
        // Return and Escape in a field neither press Calculate nor clear or revert the typed text.
        QTest::keyClick(window->field("LowFreqField"), Qt::Key_Return);
        QTest::keyClick(window->field("LowFreqField"), Qt::Key_Escape);
        QCOMPARE(resultTexts(window), kNoResults);
        QCOMPARE(window->listBox("ListBox1")->rowCount(), 0);
        QCOMPARE(window->field("LowFreqField")->text(), QStringLiteral("20"));
    }

    void focusOrder()
    {
        LogPeriodicWindow* window = testapp::open<LogPeriodicWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The order does not follow the layout: ShortDiaField comes after the list, and the pop-up
        // comes last. Any change to the tab order must be mirrored here.
        const QStringList order{"LowFreqField", "HighFreqField", "SigmaField",    "TauField",
                                "InputResistanceField", "FeederDiaField", "CalcButton", "ListBox1",
                                "ShortDiaField", "MetricPopup"};
        window->field("LowFreqField")->setFocus();
        for (qsizetype i = 1; i < order.size(); ++i) {
            // Each Tab is sent to whatever holds focus now, so a wrong step fails at its own
            // position in the list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            while (focused && focused->objectName().isEmpty())  // a list's viewport stands for the list
                focused = focused->parentWidget();
            QVERIFY(focused);
            QCOMPARE(focused->objectName(), order[i]);
        }
    }

    void reopensWithItsDefaults()
    {
        LogPeriodicWindow* window = testapp::open<LogPeriodicWindow>();
        window->popup("MetricPopup")->setCurrentIndex(kMetric);
        window->field("SigmaField")->setText(QStringLiteral("0.2"));
        pressCalculate(window);
        // Opening again while the window is open returns the same object with its state, here the
        // metric pop-up.
        QCOMPARE(testapp::open<LogPeriodicWindow>(), window);  // the same window, as it was
        QCOMPARE(window->popup("MetricPopup")->currentIndex(), kMetric);
        window->close();
        // Flushing deferred deletes destroys the closed window now, so the next open builds a
        // fresh one with the defaults.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const LogPeriodicWindow* fresh = testapp::open<LogPeriodicWindow>();
        QCOMPARE(fieldTexts(fresh), kInitialFieldTexts);
        QCOMPARE(fresh->popup("MetricPopup")->currentIndex(), kEnglish);
        QCOMPARE(resultTexts(fresh), kNoResults);
        QCOMPARE(fresh->listBox("ListBox1")->rowCount(), 0);
    }

    void opensFromTheAntennasMenu()
    {
        // The menu item is found by its name and triggered, and the window is then looked up among
        // the open ones by its class name.
        Menu::instance().item(QStringLiteral("AntennasLogPeriodic"))->trigger();
        QVERIFY(WindowRegistry::instance().findOpen(QStringLiteral("LogPeriodicWindow")));
    }
};

QTEST_MAIN(TestLogPeriodicWindow)
#include "tst_logperiodicwindow.moc"
