// The coil window: each button solves its own quantity from the other three fields and writes
// only its own field, "undefined" when an input is unusable or the length comes out as none.
#include "circuits/inductors/InductanceWindow.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace {

// The order L, turns, length, diameter is shared by fieldTexts, setFieldTexts and every
// QStringList in the data rows.
const char* const kFields[] = {"LField", "TField", "LengthField", "DiameterField"};

// The four field texts, L first.
QStringList fieldTexts(const InductanceWindow* w)
{
    QStringList texts;
    for (const char* name : kFields)
        texts << w->field(name)->text();
    return texts;
}

// Needs at least four texts, one per entry in kFields.
void setFieldTexts(InductanceWindow* w, const QStringList& texts)
{
    for (int i = 0; i < 4; ++i)
        w->field(kFields[i])->setText(texts[i]);
}

} // namespace

class TestInductanceWindow : public WindowTest {
    Q_OBJECT

private slots:
    void opensWithDesignTexts();
    void solve_data();
    void solve();
    void roundTripFromTheOpeningTurns();
    void undefinedFeedsTheNextPress();
    void closeAndReopen();
    void opensFromToolsMenu();
};

void TestInductanceWindow::opensWithDesignTexts()
{
    const auto* w = testapp::open<InductanceWindow>();
    QCOMPARE(w->windowTitle(), "Inductance Calculator");
    QCOMPARE(w->centralWidget()->size(), QSize(448, 197));
    // Turns start empty, so only the turns button solves from the design texts.
    QCOMPARE(fieldTexts(w), (QStringList{"100", "", "30", "10"}));
    QCOMPARE(w->button("CalcDiameter")->text(), "Calculate Diameter");
}

// Fields before the press (L, turns, length, diameter), the buttons pressed in turn, the fields
// after them.
void TestInductanceWindow::solve_data()
{
    // "button" is a comma-separated list of button names, pressed in the order given.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("after");
    // 100 µH on a 30 cm length at 10 cm diameter gives 59.20472954 turns, written with ten
    // significant digits and not rounded to a whole turn.
    QTest::newRow("turns from the opening values")
        << QStringList{"100", "", "30", "10"} << "CalcTurns" << QStringList{"100", "59.20472954", "30", "10"};
    // The text "old" in L is simply overwritten. 25 / 14.5 written to ten digits is 1.724137931.
    QTest::newRow("L: Wheeler's 1 inch by 1 inch, 10 turns")
        << QStringList{"old", "10", "2.54", "2.54"} << "CalcL" << QStringList{"1.724137931", "10", "2.54", "2.54"};
    QTest::newRow("L with empty turns") << QStringList{"100", "", "30", "10"} << "CalcL"
                                        << QStringList{"undefined", "", "30", "10"};
    // Two unusable inputs still produce a single "undefined", and only in L. Every other field
    // keeps its text.
    QTest::newRow("L: two bad inputs, one undefined") << QStringList{"100", "0", "-5", "10"} << "CalcL"
                                                       << QStringList{"undefined", "0", "-5", "10"};
    // In inches, r = 0.5 and N = 20 give r²N² = 100. Then 9r + 10l = 100 / 10 = 10, so l = 0.55
    // inch, which is 1.397 cm.
    QTest::newRow("length: positive") << QStringList{"10", "20", "", "2.54"} << "CalcLength"
                                      << QStringList{"10", "20", "1.397", "2.54"};
    // Here r is about 1.9685 inch, so r²N² / L is about 3.875. That is below 9r, which is about
    // 17.7, so the length would be negative.
    QTest::newRow("length comes out negative: undefined")
        << QStringList{"100", "10", "30", "10"} << "CalcLength" << QStringList{"100", "10", "undefined", "10"};
    QTest::newRow("length 0 stops L") << QStringList{"100", "10", "0", "10"} << "CalcL"
                                      << QStringList{"undefined", "10", "0", "10"};
    QTest::newRow("length 0 stops turns") << QStringList{"100", "10", "0", "10"} << "CalcTurns"
                                          << QStringList{"100", "undefined", "0", "10"};
    QTest::newRow("length 0 stops diameter") << QStringList{"100", "10", "0", "10"} << "CalcDiameter"
                                             << QStringList{"100", "10", "0", "undefined"};
    // The diameter field's own "undefined" is never read. Solving from the Wheeler values gives
    // 2.54 back.
    QTest::newRow("diameter from an undefined diameter field")
        << QStringList{"1.724137931", "10", "2.54", "undefined"} << "CalcDiameter"
        << QStringList{"1.724137931", "10", "2.54", "2.54"};
    QTest::newRow("negative diameter stops L") << QStringList{"100", "10", "30", "-10"} << "CalcL"
                                               << QStringList{"undefined", "10", "30", "-10"};
    QTest::newRow("negative diameter stops turns") << QStringList{"100", "10", "30", "-10"} << "CalcTurns"
                                                   << QStringList{"100", "undefined", "30", "-10"};
    QTest::newRow("negative diameter stops length") << QStringList{"100", "10", "30", "-10"} << "CalcLength"
                                                    << QStringList{"100", "10", "undefined", "-10"};
    QTest::newRow("turns overflow") << QStringList{"1e300", "", "1e300", "1e-300"} << "CalcTurns"
                                    << QStringList{"1e300", "undefined", "1e300", "1e-300"};
    // Each press reads the ten digits the last one wrote, not the fewer digits a narrow field
    // draws of them, so a value solved back comes out as it went in.
    QTest::newRow("tiny turns, L, then turns again")
        << QStringList{"100", "0.001", "30", "10"} << "CalcL,CalcTurns"
        << QStringList{"2.852904257e-08", "0.001", "30", "10"};
    // Tiny turns drive the diameter into exponent form, still with ten significant digits. The
    // length press then solves from that written diameter.
    QTest::newRow("tiny turns, diameter, then length")
        << QStringList{"100", "0.000123456789", "30", "10"} << "CalcDiameter,CalcLength"
        << QStringList{"100", "0.000123456789", "18.25448267", "2.999689255e+11"};
}

void TestInductanceWindow::solve()
{
    QFETCH(QStringList, before);
    QFETCH(QString, button);
    QFETCH(QStringList, after);
    auto* w = testapp::open<InductanceWindow>();
    setFieldTexts(w, before);
    // Presses each named button in turn, with a real mouse click.
    for (const QString& pressed : button.split(u','))
        QTest::mouseClick(w->button(pressed), Qt::LeftButton);
    QCOMPARE(fieldTexts(w), after);
    // None of these cases may leave a message in the test recorder, "undefined" cases included.
    QVERIFY(testapp::recorder().messages.isEmpty());
}

// The turns shown carry ten digits, so the others come back to the design values.
void TestInductanceWindow::roundTripFromTheOpeningTurns()
{
    auto* w = testapp::open<InductanceWindow>();
    // Solves the turns first, then uses the written ten-digit turns to solve each other quantity
    // back from the fields.
    w->button("CalcTurns")->click();
    for (const char* button : {"CalcL", "CalcLength", "CalcDiameter"})
        w->button(button)->click();
    QCOMPARE(fieldTexts(w), (QStringList{"100", "59.20472954", "30", "10"}));
}

// "undefined" written by one button reads as 0 at the next.
void TestInductanceWindow::undefinedFeedsTheNextPress()
{
    auto* w = testapp::open<InductanceWindow>();
    // Turns are empty, so L becomes "undefined". The turns press then reads that L as 0 and also
    // writes "undefined".
    w->button("CalcL")->click();
    w->button("CalcTurns")->click();
    QCOMPARE(fieldTexts(w), (QStringList{"undefined", "undefined", "30", "10"}));
}

void TestInductanceWindow::closeAndReopen()
{
    auto* w = testapp::open<InductanceWindow>();
    w->button("CalcTurns")->click();
    // PushButton1 closes the window. After deferred deletions are processed it is no longer
    // registered, and the next open starts from the design texts.
    w->button("PushButton1")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!WindowRegistry::instance().findOpen("InductanceWindow"));
    QCOMPARE(fieldTexts(testapp::open<InductanceWindow>()), (QStringList{"100", "", "30", "10"}));
}

void TestInductanceWindow::opensFromToolsMenu()
{
    // Triggering the Tools menu entry must register an open InductanceWindow.
    Menu::instance().item("ToolsInductanceCalc")->trigger();
    QVERIFY(WindowRegistry::instance().findOpen("InductanceWindow"));
}

QTEST_MAIN(TestInductanceWindow)
#include "tst_inductancewindow.moc"
