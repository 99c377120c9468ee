// The LC resonance window: its design texts, each button solving its own field from the three
// texts at the moment of the press, "Undefined" for unusable input, and a fresh window after
// closing.
#include "circuits/lc/LCCalcWindow.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Reads the fields in the order L, C, F, the order each data row lists them in.
QStringList fieldTexts(const LCCalcWindow* window)
{
    return {window->text("LField"), window->text("CField"), window->text("FField")};
}

// Writes without pressing anything; typing alone recomputes no field.
void setFields(LCCalcWindow* window, const QString& l, const QString& c, const QString& f)
{
    window->write("LField", l);
    window->write("CField", c);
    window->write("FField", f);
}

} // namespace

class TestLCCalcWindow : public WindowTest {
    Q_OBJECT
private slots:

    void openState()
    {
        const LCCalcWindow* window = testapp::open<LCCalcWindow>();
        QCOMPARE(window->windowTitle(), QStringLiteral("LC Circuit Calculator"));
        QCOMPARE(window->centralWidget()->size(), QSize(410, 160));
        // F starts empty, so at open only Calculate Freq has all of its inputs.
        QCOMPARE(fieldTexts(window), (QStringList{"75", "100", ""}));
        QCOMPARE(window->field("FField")->geometry(), QRect(70, 75, 120, 22));
        QCOMPARE(window->button("CalcFButton")->text(), QStringLiteral("Calculate Freq"));
        QCOMPARE(window->label("StaticText6")->text(), QStringLiteral("MHz"));
    }

    // Field texts before, the button pressed, field texts after.
    void buttons_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("after");
        // Text shown in the solved field when its solve has no result.
        const QString u = QStringLiteral("Undefined");
        // 75 uH and 100 pF give 1/(6.28318 × sqrt(75e-6 × 100e-12)) = 1.837764537 MHz, written
        // into F to ten significant digits while L and C keep their texts.
        QTest::newRow("frequency at open") << QStringList{"75", "100", ""} << "CalcFButton"
                                           << QStringList{"75", "100", "1.837764537"};
        // The empty F reads as 0 MHz, so solving L or C at open puts Undefined only in the solved
        // field.
        QTest::newRow("L at open, no frequency") << QStringList{"75", "100", ""} << "CalcLButton"
                                                 << QStringList{u, "100", ""};
        QTest::newRow("C at open, no frequency") << QStringList{"75", "100", ""} << "CalcCButton"
                                                 << QStringList{"75", u, ""};
        QTest::newRow("frequency of 1 uH") << QStringList{"1", "100", ""} << "CalcFButton"
                                           << QStringList{"1", "100", "15.91550775"};
        QTest::newRow("L for 14 MHz") << QStringList{"", "100", "14"} << "CalcLButton"
                                      << QStringList{"1.292364219", "100", "14"};
        QTest::newRow("C for 14 MHz") << QStringList{"75", "", "14"} << "CalcCButton"
                                      << QStringList{"75", "1.723152293", "14"};
        // The "-3" in C is overwritten, not read, since C is the field being solved.
        QTest::newRow("C for 10 MHz") << QStringList{"1", "-3", "10"} << "CalcCButton"
                                      << QStringList{"1", "253.303387", "10"};
        QTest::newRow("L ignores its own text") << QStringList{"abc", "100", "14"} << "CalcLButton"
                                                << QStringList{"1.292364219", "100", "14"};
        // Zero or negative frequency, a frequency that is not a number and zero capacitance each
        // leave the two input texts as typed and put Undefined only in the solved field.
        QTest::newRow("L at 0 MHz") << QStringList{"1", "100", "0"} << "CalcLButton" << QStringList{u, "100", "0"};
        QTest::newRow("L at -3 MHz") << QStringList{"1", "100", "-3"} << "CalcLButton" << QStringList{u, "100", "-3"};
        QTest::newRow("C with text for MHz") << QStringList{"1", "100", "abc"} << "CalcCButton"
                                             << QStringList{"1", u, "abc"};
        QTest::newRow("L with 0 pF") << QStringList{"1", "0", "14"} << "CalcLButton" << QStringList{u, "0", "14"};
        // The inputs of the frequency solve must be usable as well: -5 uH and an empty C both
        // fail.
        QTest::newRow("frequency with -5 uH") << QStringList{"-5", "100", "7"} << "CalcFButton"
                                              << QStringList{"-5", "100", u};
        QTest::newRow("frequency with no pF") << QStringList{"1", "", "7"} << "CalcFButton" << QStringList{"1", "", u};
        // "Undefined" reads as 0 when it is an input.
        QTest::newRow("Undefined as input") << QStringList{u, "100", "14"} << "CalcCButton"
                                            << QStringList{u, u, "14"};
        // Products that underflow to 0 would divide to infinity.
        QTest::newRow("L beyond a double") << QStringList{"1", "1e-300", "1e-300"} << "CalcLButton"
                                           << QStringList{u, "1e-300", "1e-300"};
        // The same underflow with the roles moved: here L and f are the tiny inputs and C is
        // solved.
        QTest::newRow("C beyond a double") << QStringList{"1e-300", "1", "1e-300"} << "CalcCButton"
                                           << QStringList{"1e-300", u, "1e-300"};
        // For the frequency, L times C underflows, leaving a square root of 0 in the denominator.
        QTest::newRow("frequency beyond a double") << QStringList{"1e-300", "1e-300", ""} << "CalcFButton"
                                                   << QStringList{"1e-300", "1e-300", u};
    }

    void buttons()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, button);
        QFETCH(QStringList, after);
        // Every row opens a new window, so the fields hold only what setFields writes.
        LCCalcWindow* window = testapp::open<LCCalcWindow>();
        setFields(window, before[0], before[1], before[2]);
        // Comparing all three texts shows the press changed the solved field and nothing else.
        window->button(button)->click();
        QCOMPARE(fieldTexts(window), after);
    }

    // A shown result is an input of the next press, read back from its ten-digit text.
    void resultsFeedTheNextPress()
    {
        LCCalcWindow* window = testapp::open<LCCalcWindow>();
        // Puts 1.837764537 into F from the design L and C.
        window->button("CalcFButton")->click();
        window->write("LField", QString());
        // L is solved back from C = 100 and the ten-digit F text; that rounding is why the result
        // is only near 75, hence the 1e-7 bound.
        window->button("CalcLButton")->click();
        QVERIFY(qAbs(window->number("LField") - 75) < 1e-7);
        // Typing recomputes nothing.
        window->write("CField", QStringLiteral("200"));
        // F still holds the value for 100 pF.
        QCOMPARE(window->text("FField"), QStringLiteral("1.837764537"));
    }

    void closeAndReopenFromTheToolsMenu()
    {
        LCCalcWindow* window = testapp::open<LCCalcWindow>();
        setFields(window, "1", "2", "3");
        window->button("PushButton1")->click();
        QVERIFY(!WindowRegistry::instance().findOpen(QStringLiteral("LCCalcWindow")));
        // Runs posted deferred deletions so the closed window is gone before the menu builds a new
        // one; the old pointer is not used again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Menu::instance().item(QStringLiteral("ToolsLCCircuits"))->trigger();
        auto* reopened = static_cast<LCCalcWindow*>(WindowRegistry::instance().findOpen(QStringLiteral("LCCalcWindow")));
        QVERIFY(reopened);
        // The new window shows the design texts, not the 1, 2, 3 typed before closing.
        QCOMPARE(fieldTexts(reopened), (QStringList{"75", "100", ""}));
    }
};

QTEST_MAIN(TestLCCalcWindow)
#include "tst_lccalcwindow.moc"
