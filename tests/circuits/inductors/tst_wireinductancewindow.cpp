// The straight-wire window: nothing computed until "Calculate L", the worked values, "undefined"
// for unusable input, and a result that stays until the next press.
#include "circuits/inductors/WireInductanceWindow.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The window computes only when "Calculate L" is pressed; tests set the fields directly and then
// click.
class TestWireInductanceWindow : public WindowTest {
    Q_OBJECT

private slots:
    void opensWithoutResult();
    void calculate_data();
    void calculate();
    void resultStaysUntilTheNextPress();
    void closeAndReopen();
    void opensFromToolsMenu();
};

void TestWireInductanceWindow::opensWithoutResult()
{
    const auto* w = testapp::open<WireInductanceWindow>();
    QCOMPARE(w->windowTitle(), "Wire Inductance Calculator");
    QCOMPARE(w->centralWidget()->size(), QSize(448, 197));
    // The opening values, radius 2 mm and length 10 m, are the first worked value of the wire
    // inductance tests.
    QCOMPARE(w->field("RadiusField")->text(), "2");
    QCOMPARE(w->field("LengthField")->text(), "10");
    // "-" marks that nothing has been computed yet.
    QCOMPARE(w->label("LField")->text(), "-");
    QCOMPARE(w->button("CalcL")->text(), "Calculate L");
}

void TestWireInductanceWindow::calculate_data()
{
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("shown");
    // Results are shown to ten significant digits, the same numbers the wire inductance tests
    // expect from straightWireMicrohenries.
    QTest::newRow("opening values") << "2" << "10" << "16.92108074";
    QTest::newRow("1 mm, 1 m") << "1" << "1" << "1.370380492";
    QTest::newRow("10 mm, 1 mm") << "10" << "0.001" << "0.001528112418";
    QTest::newRow("zero length") << "2" << "0" << "undefined";
    // A negative length gives "undefined" whatever the radius.
    QTest::newRow("negative length, any radius") << "-2" << "-10" << "undefined";
    QTest::newRow("empty length") << "2" << "" << "undefined";
    QTest::newRow("zero radius") << "0" << "10" << "undefined";
    QTest::newRow("negative radius") << "-2" << "10" << "undefined";
    QTest::newRow("letters") << "thick" << "10" << "undefined";
    QTest::newRow("length too long for a double in centimetres") << "2" << "1e307" << "undefined";
}

void TestWireInductanceWindow::calculate()
{
    QFETCH(QString, radius);
    QFETCH(QString, length);
    QFETCH(QString, shown);
    auto* w = testapp::open<WireInductanceWindow>();
    w->field("RadiusField")->setText(radius);
    w->field("LengthField")->setText(length);
    // Typing alone never computes.
    QCOMPARE(w->label("LField")->text(), "-");
    QTest::mouseClick(w->button("CalcL"), Qt::LeftButton);
    QCOMPARE(w->label("LField")->text(), shown);
    // The fields keep what was typed; the window corrects nothing.
    QCOMPARE(w->field("RadiusField")->text(), radius);
    QCOMPARE(w->field("LengthField")->text(), length);
    // Unusable input shows "undefined" without raising any message.
    QVERIFY(testapp::recorder().messages.isEmpty());
}

void TestWireInductanceWindow::resultStaysUntilTheNextPress()
{
    auto* w = testapp::open<WireInductanceWindow>();
    // The first press computes the opening values.
    w->button("CalcL")->click();
    w->field("LengthField")->setText("0");
    // Editing the length after a press leaves the earlier result standing.
    QCOMPARE(w->label("LField")->text(), "16.92108074");
    w->button("CalcL")->click();
    QCOMPARE(w->label("LField")->text(), "undefined");
    w->field("LengthField")->setText("1");
    w->field("RadiusField")->setText("1");
    // Changing both fields after "undefined" still shows "undefined" until the next press.
    QCOMPARE(w->label("LField")->text(), "undefined");
    w->button("CalcL")->click();
    QCOMPARE(w->label("LField")->text(), "1.370380492");
}

void TestWireInductanceWindow::closeAndReopen()
{
    auto* w = testapp::open<WireInductanceWindow>();
    w->field("RadiusField")->setText("1");
    w->button("CalcL")->click();
    // PushButton1 closes the window, which the registry check below relies on.
    w->button("PushButton1")->click();
    // Delivering deferred deletes destroys the closed window before the registry is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!WindowRegistry::instance().findOpen("WireInductanceWindow"));
    w = testapp::open<WireInductanceWindow>();
    // A reopened window starts from the defaults again, not from the radius of 1 typed before
    // closing.
    QCOMPARE(w->field("RadiusField")->text(), "2");
    QCOMPARE(w->label("LField")->text(), "-");
}

void TestWireInductanceWindow::opensFromToolsMenu()
{
    // The Tools menu entry opens the window as well.
    Menu::instance().item("ToolsWireInductanceCalc")->trigger();
    QVERIFY(WindowRegistry::instance().findOpen("WireInductanceWindow"));
}

QTEST_MAIN(TestWireInductanceWindow)
#include "tst_wireinductancewindow.moc"
