// The resistor calculations window: its pages and toggles at opening, the Values listing and
// its one-choice toggles, the three searches through their "Calc" buttons, and wanted values
// that no search can look for.
#include "arithmetic/numtext.h"
#include "circuits/resistors/ResistorCalc.h"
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

// Names of the four six-member toggle arrays, one per tab. openState expects each one to open with
// only member 0 pressed and with member 5 labelled E192 at the same place.
const char* const kToggleArrays[] = {"ValuesSeries", "NearestSeries", "SeriesSeries", "ParallelSeries"};

// Reads members 0 to 5 in order. The six slots match the six series, so a state can be compared
// whole against a six-entry list.
QList<bool> pressed(const ResistorCalc* window, const char* toggles)
{
    QList<bool> states;
    for (int member = 0; member < 6; ++member)
        states << window->isChecked(toggles, member);
    return states;
}

// Collects every column's text for one row, left to right, so a row can be compared against a
// QStringList such as {"+0.10000", "1", "1000", "1.001K"}.
QStringList row(const ListBox* list, int index)
{
    QStringList cells;
    for (int column = 0; column < list->columnCount(); ++column)
        cells << list->cell(index, column);
    return cells;
}

// Snapshots a whole listing row by row. Tests use this to show that a list is unchanged by an
// action, or that a repeated action gives the same rows.
QList<QStringList> rows(const ListBox* list)
{
    QList<QStringList> all;
    for (int index = 0; index < list->rowCount(); ++index)
        all << row(list, index);
    return all;
}

// The three searches: their field, toggles, button and list.
struct SearchPage {
    // Object name of the edit field that holds the wanted value.
    const char* field;
    // Object name of the toggle array that picks which series the search uses.
    const char* toggles;
    // Object name of the button that runs the search.
    const char* button;
    // Object name of the list box the search fills.
    const char* list;
};
// The Nearest, Series and Parallel pages. Their addresses are passed as test data and compared by
// address, so each page must exist only once.
const SearchPage kNearest{"EditFieldValue", "NearestSeries", "PushButton1", "NearestListbox"};
const SearchPage kSeries{"EditFieldSeriesValue", "SeriesSeries", "PushButton2", "SeriesListbox"};
const SearchPage kParallel{"EditFieldParallelValue", "ParallelSeries", "PushButton3", "ParallelListbox"};

// Types the wanted value and clicks the page's button. The list is returned right after the click,
// so the tests rely on the search finishing before click returns.
const ListBox* calc(ResistorCalc* window, const SearchPage& page, const QString& wanted)
{
    window->field(page.field)->setText(wanted);
    window->button(page.button)->click();
    return window->listBox(page.list);
}

} // namespace

// Lets QTest data columns carry a pointer to a SearchPage. searches() compares these pointers to
// tell its own page from the others.
Q_DECLARE_METATYPE(const SearchPage*)

class TestResistorCalc : public WindowTest {
    Q_OBJECT
private slots:
    // Checks the freshly opened window before any input: its size, tabs, toggles, default fields,
    // headings, hidden format controls and the Values listing.
    void openState()
    {
        const ResistorCalc* window = testapp::open<ResistorCalc>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Resistor Calculations"));
        QCOMPARE(window->centralWidget()->size(), QSize(600, 400));
        QCOMPARE(window->centralWidget()->minimumSize(), QSize(64, 64));
        const TabPanel* tabs = window->tabPanel("TabPanel1");
        QCOMPARE(tabs->currentPage(), 0);
        QCOMPARE((QStringList{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2), tabs->tabText(3)}),
                 (QStringList{"Values", "Nearest", "Series", "Parallel"}));
        // Every toggle array, not just the Values one, opens on its first series alone.
        for (const char* toggles : kToggleArrays) {
            QCOMPARE(pressed(window, toggles), (QList<bool>{true, false, false, false, false, false}));
            QCOMPARE(window->button(toggles, 5)->text(), QStringLiteral("E192"));
            QCOMPARE(window->button(toggles, 5)->geometry(), QRect(491, 60, 40, 22));
        }
        // All three search fields open holding the same wanted value, 1000, which searches()
        // relies on when it clicks Calc without typing.
        for (const char* field : {"EditFieldValue", "EditFieldSeriesValue", "EditFieldParallelValue"})
            QCOMPARE(window->field(field)->text(), QStringLiteral("1000"));
        QCOMPARE(window->listBox("ValuesListBox")->heading(0), QStringLiteral("Value"));
        QCOMPARE(window->listBox("NearestListbox")->heading(1), QStringLiteral("R"));
        for (const char* list : {"SeriesListbox", "ParallelListbox"}) {
            const ListBox* pairs = window->listBox(list);
            QCOMPARE((QStringList{pairs->heading(0), pairs->heading(1), pairs->heading(2), pairs->heading(3)}),
                     (QStringList{"% Error", "R1", "R2", "Rseries"}));
            QCOMPARE(pairs->rowCount(), 0);
        }
        // The format popup and StaticText1 are present but hidden; the popup still has its first
        // entry selected.
        QVERIFY(window->popup("PopupMenuFormat")->isHidden());
        QVERIFY(window->label("StaticText1")->isHidden());
        QCOMPARE(window->popup("PopupMenuFormat")->currentIndex(), 0);
        // The E6 series over seven decades.
        const ListBox* values = window->listBox("ValuesListBox");
        // There are 42 rows because 6 values per decade times 7 decades is 42. Row 18 is the first
        // value of the fourth decade, so it reads 1000. Row 36 starts the seventh decade and still
        // reads 1000K rather than 1M.
        QCOMPARE(values->rowCount(), 42);
        QCOMPARE(values->cell(0, 0), QStringLiteral("1"));
        QCOMPARE(values->cell(18, 0), QStringLiteral("1000"));
        QCOMPARE(values->cell(36, 0), QStringLiteral("1000K"));
        QCOMPARE(values->cell(41, 0), QStringLiteral("6.8M"));
    }

    // The Values toggles act as one choice, and a click on the pressed one leaves none.
    void valuesToggles()
    {
        // Exercises the Values toggles: choosing a series, clicking the pressed one to clear all,
        // then choosing the largest series.
        ResistorCalc* window = testapp::open<ResistorCalc>();
        const ListBox* values = window->listBox("ValuesListBox");
        // Clicking member 2 releases member 0, so the toggles hold one choice. The listing then
        // has 168 rows: 24 values per decade over 7 decades.
        window->button("ValuesSeries", 2)->click();
        QCOMPARE(pressed(window, "ValuesSeries"), (QList<bool>{false, false, true, false, false, false}));
        QCOMPARE(values->rowCount(), 168);
        QCOMPARE(values->cell(1, 0), QStringLiteral("1.1"));
        // Clicking the pressed member again leaves no member pressed, and the listing empties
        // instead of keeping the last series.
        window->button("ValuesSeries", 2)->click();
        QCOMPARE(pressed(window, "ValuesSeries"), QList<bool>(6, false));
        QCOMPARE(values->rowCount(), 0);
        // Member 5 fills 7 × 192 rows, and the last row is the series' largest value, 9.88M.
        window->button("ValuesSeries", 5)->click();
        QCOMPARE(values->rowCount(), 7 * 192);
        QCOMPARE(values->cell(7 * 192 - 1, 0), QStringLiteral("9.88M"));
    }

    // One row per search page. The expected results all come from the default wanted value, 1000,
    // with the first series.
    void searches_data()
    {
        QTest::addColumn<const SearchPage*>("page");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<QStringList>("secondRow");
        // Nearest lists 20 rows. 1000 matches exactly, and 680 is next because (680 − 1000) / 1000
        // × 100 = −32 %.
        QTest::newRow("nearest") << &kNearest << 20 << QStringList{"+0.00000", "1000"} << QStringList{"-32.00000", "680"};
        // Series lists the full 50 rows. 1 + 1000 = 1001 is +0.1 % off, and 1.5 + 1000 = 1001.5 is
        // +0.15 % off.
        QTest::newRow("series") << &kSeries << 50 << QStringList{"+0.10000", "1", "1000", "1.001K"}
                                << QStringList{"+0.15000", "1.5", "1000", "1.002K"};
        // Parallel: 1000 ∥ 6.8M = 1000 × 6800 / 6801 ≈ 999.853, which is −0.01470 %. 1000 ∥ 4.7M ≈
        // 999.787, which is −0.02127 %.
        QTest::newRow("parallel") << &kParallel << 50 << QStringList{"-0.01470", "1000", "6.8M", "999.853"}
                                  << QStringList{"-0.02127", "1000", "4.7M", "999.787"};
    }

    // The default 1000 with E6; the other lists stay as they were.
    void searches()
    {
        QFETCH(const SearchPage*, page);
        QFETCH(int, rowCount);
        QFETCH(QStringList, firstRow);
        QFETCH(QStringList, secondRow);
        // A fresh window, so the field still holds 1000 and only the first series is chosen.
        ResistorCalc* window = testapp::open<ResistorCalc>();
        // The Values listing is captured before the search so the test can show that a search
        // never touches it.
        const QList<QStringList> valuesBefore = rows(window->listBox("ValuesListBox"));
        // Clicks Calc without typing, so the default field text is what gets searched.
        window->button(page->button)->click();
        const ListBox* list = window->listBox(page->list);
        QCOMPARE(list->rowCount(), rowCount);
        QCOMPARE(row(list, 0), firstRow);
        QCOMPARE(row(list, 1), secondRow);
        // The window's best-match table holds exactly the rows the list shows.
        QCOMPARE(int(window->bestMatches().rows().size()), rowCount);
        // Each Calc fills only its own list; the other two search lists stay empty.
        for (const SearchPage* other : {&kNearest, &kSeries, &kParallel})
            if (other != page)
                QCOMPARE(window->listBox(other->list)->rowCount(), 0);
        QCOMPARE(rows(window->listBox("ValuesListBox")), valuesBefore);
        // The table is emptied before each search: the same rows again.
        const QList<QStringList> first = rows(list);
        window->button(page->button)->click();
        QCOMPARE(rows(list), first);
    }

    // Any set of toggles: E6 and E12 hold each shared value once; no toggle lists nothing.
    void togglesChooseTheSeries()
    {
        // Unlike the Values toggles, the Nearest toggles add to one another, so two series can be
        // searched at once.
        ResistorCalc* window = testapp::open<ResistorCalc>();
        // Member 1 is pressed alongside member 0 rather than replacing it.
        window->button("NearestSeries", 1)->click();
        QCOMPARE(pressed(window, "NearestSeries"), (QList<bool>{true, true, false, false, false, false}));
        QCOMPARE(window->listBox("NearestListbox")->rowCount(), 0);  // nothing until "Calc"
        // Searches 1000 across both chosen series.
        const ListBox* list = calc(window, kNearest, QStringLiteral("1000"));
        QStringList values;
        // Collects the R column of each row; column 0 holds the error.
        for (const QStringList& cells : rows(list))
            values << cells[1];
        // removeDuplicates returns how many entries it removed. Zero means a value present in both
        // series, such as 1000, is listed only once.
        QCOMPARE(values.removeDuplicates(), 0);
        // Rows are ordered by absolute error: 1000 is exact, 820 is −18 %, and 1.2K is +20 %.
        QCOMPARE(values.mid(0, 3), (QStringList{"1000", "820", "1.2K"}));
        // Releasing both members leaves no series chosen, so a search lists nothing even for a
        // usable value.
        window->button("NearestSeries", 0)->click();
        window->button("NearestSeries", 1)->click();
        QCOMPARE(calc(window, kNearest, QStringLiteral("1000"))->rowCount(), 0);
    }

    // A wanted value of 0 or less, or no number, empties the list and the table.
    void unusableWantedValue_data()
    {
        // Crosses each page with four unusable strings: zero, a negative number, empty text and
        // text that is not a number. Each row name shows the page and the quoted text.
        QTest::addColumn<const SearchPage*>("page");
        QTest::addColumn<QString>("wanted");
        // Structured bindings over a braced list of pairs give each page a readable name for the
        // row label.
        for (const auto& [name, page] : {std::pair("nearest", &kNearest), std::pair("series", &kSeries),
                                         std::pair("parallel", &kParallel)})
            for (const char* wanted : {"0", "-5", "", "abc"})
                QTest::addRow("%s, \"%s\"", name, wanted) << page << QString::fromLatin1(wanted);
    }

    // An unusable value must clear results left by an earlier search and must not stop a later
    // search from working.
    void unusableWantedValue()
    {
        QFETCH(const SearchPage*, page);
        QFETCH(QString, wanted);
        ResistorCalc* window = testapp::open<ResistorCalc>();
        // Starts from a filled list, so the emptying shows up as a change.
        QVERIFY(calc(window, *page, QStringLiteral("470"))->rowCount() > 0);
        QCOMPARE(calc(window, *page, wanted)->rowCount(), 0);
        // The shared best-match table is emptied too, not just the list's display.
        QVERIFY(window->bestMatches().rows().empty());
        // A usable value afterwards lists rows again, so the unusable one left no lasting state.
        QVERIFY(calc(window, *page, QStringLiteral("470"))->rowCount() > 0);
    }

    // So large that every error overflows: nothing is listed, nothing reads "inf".
    void wantedValueBeyondEveryError()
    {
        // With 1e308 wanted, 100 × (r − 1e308) overflows to −inf before the division. Every error
        // is therefore infinite, and the table never keeps an infinite error.
        ResistorCalc* window = testapp::open<ResistorCalc>();
        for (const SearchPage* page : {&kNearest, &kSeries, &kParallel})
            QCOMPARE(calc(window, *page, QStringLiteral("1e308"))->rowCount(), 0);
    }

    // An error too long for its column is drawn rounded with the sign it shows, "+" included;
    // the cell keeps its whole text.
    void longErrorsKeepTheirSign()
    {
        // Covers an error whose text is too wide for its column: the cell keeps the full text
        // while the drawn text is shortened.
        ResistorCalc* window = testapp::open<ResistorCalc>();
        // The window is shown and the Series tab (page 2) made current, so the list is actually
        // laid out and shownCell reflects real drawing.
        window->show();
        window->tabPanel("TabPanel1")->setCurrentPage(2);
        // The smallest pair sums to 2 ohms, so against 1e-50 the error is about 100 × 2 / 1e-50 =
        // 2e52 %. Written with five decimals, that is more than 50 characters.
        const ListBox* list = calc(window, kSeries, QStringLiteral("1e-50"));
        QVERIFY(list->rowCount() > 0);
        const QString error = list->cell(0, 0);
        QVERIFY2(error.startsWith(u'+') && error.size() > 50, qPrintable(error));
        // shownCell gives the text as drawn in the narrow column, as opposed to the cell's stored
        // text.
        const ListBox::ShownCell shown = list->shownCell(0, 0);
        QVERIFY2(shown.text.startsWith(u'+') && shown.text.contains(u'e'), qPrintable(shown.text));
        // The drawn text must equal, as a number, the full cell value passed through numberToText
        // with 4, so shortening only rounds the value.
        QCOMPARE(numtext::textToNumber(shown.text), numtext::textToNumber(numtext::numberToText(numtext::textToNumber(error), 4)));
    }

    void opensFromTheToolsMenu()
    {
        // The Tools menu item opens the calculations window and brings it to the front.
        Menu::instance().item(QStringLiteral("ToolsResistorCalc"))->trigger();
        ResistorCalc* window = static_cast<ResistorCalc*>(WindowRegistry::instance().frontWindow());
        QCOMPARE(window->objectName(), QStringLiteral("ResistorCalc"));
        // Switching to page 2 marks this window, so the next step can tell whether a new window
        // was opened.
        window->tabPanel("TabPanel1")->setCurrentPage(2);
        // Triggering the item again brings back the same window with its page unchanged, instead
        // of opening a second one.
        Menu::instance().item(QStringLiteral("ToolsResistorCalc"))->trigger();
        QCOMPARE(WindowRegistry::instance().frontWindow(), window);
        QCOMPARE(window->tabPanel("TabPanel1")->currentPage(), 2);  // the same window, as it was
    }
};

// QTEST_MAIN supplies main(), which runs every private slot in turn; each opens its own window
// through testapp.
QTEST_MAIN(TestResistorCalc)
#include "tst_resistorcalc.moc"
