// The wire gauge window: the gauge table, the resistance and drop in every unit, what
// recomputes at once and what waits for the timer, and how the list follows the window.
#include "circuits/conductors/WireGaugeWindow.h"
#include "platform/calctimer.h"
#include "platform/listbox.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Indices into UnitPopup in its list order, with index 0 "inches". The results rows depend on this
// order: kMm with "304800" must mean 1000 ft to give 414.84 ohms on gauge 36.
constexpr int kInches = 0, kFeet = 1, kMiles = 2, kMm = 3, kCm = 4, kM = 5, kKm = 6;
// Rows 0 to 2 hold 0000, 000 and 00, so gauge g sits at row g + 3. Gauge 11 is row 14 and gauge 36
// is row 39.
constexpr int kRow0000 = 0, kRow11 = 14, kRow36 = 39;

// Reads a label's text, looking the label up by its object name.
QString shown(const WireGaugeWindow* w, const char* name) { return w->label(QString::fromLatin1(name))->text(); }

QStringList shownResults(const WireGaugeWindow* w)
{
    // The order is AWG, resistance, drop; every test compares all three together.
    return {shown(w, "StaticAWG"), shown(w, "StaticResistance"), shown(w, "StaticVoltageDrop")};
}

// Fires Timer1 directly, so its recompute has run before the next check without waiting out the
// 500 ms period.
void tick(WireGaugeWindow* w) { w->timer("Timer1")->fire(); }

} // namespace

class TestWireGaugeWindow : public WindowTest {
    Q_OBJECT
private slots:

    // Checks the design values and that the timer is running, then shows that a single tick fills
    // in the results.
    void openStateAndFirstTick()
    {
        // While the window is open, testapp::open hands back the same window, as
        // closedWindowStartsAgainFromItsDesign checks.
        WireGaugeWindow* w = testapp::open<WireGaugeWindow>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Wire Gauge and Voltage Drop"));
        QCOMPARE(w->centralWidget()->size(), QSize(475, 360));
        QCOMPARE(w->field("LengthEdit")->text(), QStringLiteral("100"));
        QCOMPARE(w->field("CurrentEdit")->text(), QStringLiteral("2"));
        QCOMPARE(w->popup("UnitPopup")->currentText(), QStringLiteral("inches"));
        QCOMPARE(w->popup("UnitPopup")->count(), 7);
        // Row 14 is gauge 11, which gives the "11" shown after the first tick.
        QCOMPARE(w->listBox("ListBox1")->selectedRow(), kRow11);
        QCOMPARE(w->timer("Timer1")->period(), 500);
        QVERIFY(w->timer("Timer1")->isOn());
        // Nothing is computed before the first tick.
        QCOMPARE(shownResults(w), (QStringList{"-", "-", "-"}));

        tick(w);
        // 100 inches of gauge 11: 0.010496 ohm; 0.020992 V at 2 A.
        QCOMPARE(shownResults(w), (QStringList{"11", "0.0105 ohms", "0.021 V"}));
    }

    // The timer runs on its own: the results appear within about half a second.
    void firstResultsComeFromTheRunningTimer()
    {
        const WireGaugeWindow* w = testapp::open<WireGaugeWindow>();
        // Polls for up to 2000 ms without calling tick, so only Timer1's own 500 ms firing can
        // fill the label.
        QTRY_COMPARE_WITH_TIMEOUT(shown(w, "StaticAWG"), QStringLiteral("11"), 2000);
        QCOMPARE(shown(w, "StaticResistance"), QStringLiteral("0.0105 ohms"));
    }

    void gaugeTable()
    {
        const ListBox* list = testapp::open<WireGaugeWindow>()->listBox("ListBox1");
        // 54 rows: three multi-zero gauges plus 0 through 50.
        QCOMPARE(list->rowCount(), 54);
        QCOMPARE(list->heading(0), QStringLiteral("AWG"));
        QCOMPARE(list->heading(1), QStringLiteral("Diameter (inch)"));
        QCOMPARE(list->heading(2), QStringLiteral("Area (circular mil)"));
        QCOMPARE(list->heading(3), QStringLiteral("Resistance per 1000 ft"));
        QStringList names;
        for (int row = 0; row < list->rowCount(); ++row)
            names.append(list->cell(row, 0));
        QStringList expected{"0000", "000", "00"};
        for (int gauge = 0; gauge <= 50; ++gauge)
            expected.append(QString::number(gauge));
        QCOMPARE(names, expected);
        // 0.005 inch is 5 mil, and 5 squared gives the 25 circular mil beside it. Likewise 0.46
        // inch is 460 mil and 460 squared is 211600.
        QCOMPARE(list->cell(kRow36, 1), QStringLiteral("0.005"));
        QCOMPARE(list->cell(kRow36, 2), QStringLiteral("25"));
        QCOMPARE(list->cell(kRow36, 3), QStringLiteral("414.84"));
        QCOMPARE(list->cell(kRow0000, 1), QStringLiteral("0.46"));
        QCOMPARE(list->cell(kRow0000, 2), QStringLiteral("211600"));
    }

    void results_data()
    {
        // Each row gives the selected gauge row, the unit index, the two edit texts, and the
        // expected resistance and drop texts.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("resistance");
        QTest::addColumn<QString>("drop");
        // This row and the five after it are each 1000 ft of gauge 36 in another unit, so all give
        // the table's 414.84 ohms. At 1 A the drop equals the resistance in volts.
        QTest::newRow("36, 1000 feet, 1 A") << kRow36 << kFeet << "1000" << "1" << "414.84 ohms" << "414.84 V";
        QTest::newRow("36, 12000 inches") << kRow36 << kInches << "12000" << "1" << "414.84 ohms" << "414.84 V";
        QTest::newRow("36, 304800 mm") << kRow36 << kMm << "304800" << "1" << "414.84 ohms" << "414.84 V";
        QTest::newRow("36, 30480 cm") << kRow36 << kCm << "30480" << "1" << "414.84 ohms" << "414.84 V";
        QTest::newRow("36, 304.8 m") << kRow36 << kM << "304.8" << "1" << "414.84 ohms" << "414.84 V";
        QTest::newRow("36, 0.3048 km") << kRow36 << kKm << "0.3048" << "1" << "414.84 ohms" << "414.84 V";
        // 1 mile is 5280 ft, so 0.2588 ohms implies about 0.049 ohm per 1000 ft for 0000. Doubling
        // it for 2 A shows as 0.518 V.
        QTest::newRow("0000, 1 mile, 2 A") << kRow0000 << kMiles << "1" << "2" << "0.2588 ohms" << "0.518 V";
        // A negative length yields "-" for both results, while zero and empty lengths both read as
        // 0 and give "0 ohms".
        QTest::newRow("negative length") << kRow11 << kInches << "-100" << "2" << "-" << "-";
        QTest::newRow("zero length") << kRow11 << kInches << "0" << "2" << "0 ohms" << "0 V";
        QTest::newRow("empty length") << kRow11 << kInches << "" << "2" << "0 ohms" << "0 V";
        // A current that is zero, negative, empty or not a number still lets the resistance show;
        // only the drop becomes "-".
        QTest::newRow("zero current") << kRow11 << kInches << "100" << "0" << "0.0105 ohms" << "-";
        QTest::newRow("negative current") << kRow11 << kInches << "100" << "-1" << "0.0105 ohms" << "-";
        QTest::newRow("empty current") << kRow11 << kInches << "100" << "" << "0.0105 ohms" << "-";
        QTest::newRow("text current") << kRow11 << kInches << "100" << "abc" << "0.0105 ohms" << "-";
        // 1e308 miles overflows the resistance, and the window then shows "-" for both results
        // rather than a number.
        QTest::newRow("resistance overflows") << kRow0000 << kMiles << "1e308" << "2" << "-" << "-";
    }

    void results()
    {
        QFETCH(int, row);
        QFETCH(int, unit);
        QFETCH(QString, length);
        QFETCH(QString, current);
        QFETCH(QString, resistance);
        QFETCH(QString, drop);
        WireGaugeWindow* w = testapp::open<WireGaugeWindow>();
        // Row and current are set first because they wait for the tick. The unit change and the
        // length edit come last and recompute at once, so the first compare already reflects all
        // four inputs.
        w->listBox("ListBox1")->setSelectedRow(row);
        w->field("CurrentEdit")->setText(current);
        w->popup("UnitPopup")->setCurrentIndex(unit);
        setFieldText(w->field("LengthEdit"), length);
        // The AWG label shows the selected row's first cell. It is compared before the tick to
        // cover the immediate recompute, and after it to show the tick gives the same results.
        QCOMPARE(shownResults(w), (QStringList{w->listBox("ListBox1")->cell(row, 0), resistance, drop}));
        tick(w);
        QCOMPARE(shownResults(w), (QStringList{w->listBox("ListBox1")->cell(row, 0), resistance, drop}));
    }

    // The length and its unit recompute at once: 100 inches, then 100 feet.
    void unitChangeRecomputesAtOnce()
    {
        WireGaugeWindow* w = testapp::open<WireGaugeWindow>();
        tick(w);
        QCOMPARE(shown(w, "StaticResistance"), QStringLiteral("0.0105 ohms"));
        w->popup("UnitPopup")->setCurrentIndex(kFeet);
        // 100 ft of gauge 11 is one tenth of 1.25952 ohms per 1000 ft, or 0.125952, shown as
        // 0.126. At 2 A the drop shows 0.252 V.
        QCOMPARE(shown(w, "StaticResistance"), QStringLiteral("0.126 ohms"));
        QCOMPARE(shown(w, "StaticVoltageDrop"), QStringLiteral("0.252 V"));
    }

    // A new current or gauge starts nothing; the next tick shows it.
    void currentAndGaugeWaitForTheTick()
    {
        WireGaugeWindow* w = testapp::open<WireGaugeWindow>();
        tick(w);
        w->field("CurrentEdit")->setText(QStringLiteral("4"));
        w->listBox("ListBox1")->setSelectedRow(kRow36);
        // Neither the new current nor the new gauge has changed anything yet; both wait for the
        // tick.
        QCOMPARE(shownResults(w), (QStringList{"11", "0.0105 ohms", "0.021 V"}));
        tick(w);
        // 100 inches of gauge 36: 414.84 / 120 ohm.
        QCOMPARE(shownResults(w), (QStringList{"36", "3.457 ohms", "13.828 V"}));
    }

    void noSelectionKeepsTheResults()
    {
        WireGaugeWindow* w = testapp::open<WireGaugeWindow>();
        tick(w);
        // Row -1 clears the selection. After that, no tick, length edit or unit change alters the
        // shown results.
        w->listBox("ListBox1")->setSelectedRow(-1);
        w->field("CurrentEdit")->setText(QStringLiteral("7"));
        tick(w);
        w->field("LengthEdit")->setText(QStringLiteral("5"));
        w->popup("UnitPopup")->setCurrentIndex(kKm);
        tick(w);
        QCOMPARE(shownResults(w), (QStringList{"11", "0.0105 ohms", "0.021 V"}));
    }

    // The resistance is the one the selected row shows, read from its text.
    void resistanceComesFromTheRowsText()
    {
        WireGaugeWindow* w = testapp::open<WireGaugeWindow>();
        // Rewrites gauge 11's resistance cell to 1200. 100 inches is 100/12 ft, so 1200 × (100/12)
        // / 1000 = 10 ohms, and 20 V at 2 A.
        w->listBox("ListBox1")->setCell(kRow11, 3, QStringLiteral("1200"));
        tick(w);
        QCOMPARE(shownResults(w), (QStringList{"11", "10 ohms", "20 V"}));
    }

    void onlyTheListFollowsTheWindowSize()
    {
        WireGaugeWindow* w = testapp::open<WireGaugeWindow>();
        QList<QPair<QWidget*, QRect>> others;
        for (QWidget* child : w->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->objectName() != QLatin1String("ListBox1"))
                others.append({child, child->geometry()});
        // 13 direct children besides the list; their geometry is recorded so it can be checked
        // against later resizes.
        QCOMPARE(others.size(), 13);
        w->resize(w->size() + QSize(120, 80));
        // 475 + 120 by 360 + 80. The list keeps its 15,133 corner and grows by the same 120 by 80
        // to 565 by 288, leaving 15 px on the right and 19 px below.
        QCOMPARE(w->centralWidget()->size(), QSize(595, 440));
        QCOMPARE(w->listBox("ListBox1")->geometry(), QRect(15, 133, 565, 288));
        // Shrinking by 200 by 100 takes the list from 565 by 288 to 365 by 188. Its corner stays
        // fixed and the other children do not move.
        w->resize(w->size() - QSize(200, 100));
        QCOMPARE(w->listBox("ListBox1")->geometry(), QRect(15, 133, 365, 188));
        for (const auto& [child, geometry] : others)
            QCOMPARE(child->geometry(), geometry);
    }

    void closedWindowStartsAgainFromItsDesign()
    {
        WireGaugeWindow* w = testapp::open<WireGaugeWindow>();
        w->field("LengthEdit")->setText(QStringLiteral("7"));
        w->listBox("ListBox1")->setSelectedRow(kRow36);
        // Opening again while the window is open returns the edited window itself, not a fresh
        // one.
        QCOMPARE(testapp::open<WireGaugeWindow>(), w);
        w->close();
        // Processes pending deferred deletions before the next open. The test relies on this to
        // get a newly built window with the design texts and "-" results.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = testapp::open<WireGaugeWindow>();
        QCOMPARE(w->field("LengthEdit")->text(), QStringLiteral("100"));
        QCOMPARE(w->listBox("ListBox1")->selectedRow(), kRow11);
        QCOMPARE(shownResults(w), (QStringList{"-", "-", "-"}));
    }

    void opensFromToolsMenu()
    {
        // Triggering the Tools menu entry must register an open WireGaugeWindow under its class
        // name.
        Menu::instance().item(QStringLiteral("ToolsWireGauge"))->trigger();
        QVERIFY(WindowRegistry::instance().findOpen(QStringLiteral("WireGaugeWindow")));
    }
};

QTEST_MAIN(TestWireGaugeWindow)
#include "tst_wiregaugewindow.moc"
