// The 555 timer window: its design values, Calculate with its warnings and refusals in their
// order, and results that change only when Calculate is pressed.
#include "circuits/small/Timer555Window.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>

namespace {

// A warning still lets Calculate fill in the results, while a refusal (kR2Refused, kCRefused)
// leaves them untouched.
const QString kR1Warning = QStringLiteral("R1 should be larger than 1K for accurate results");
const QString kR2Refused = QStringLiteral("R2 should be positive");
const QString kCWarning = QStringLiteral("C should be larger than 0.0005 uF for accurate results");
const QString kCRefused = QStringLiteral("C should be positive");
// One empty string per result field: what a window that has not yet calculated still shows after a
// refused Calculate.
const QStringList kNothing = {"", "", ""};

// Reads the three result fields in the order of the shown column, so one comparison checks them
// all.
QStringList results(const CalcWindow* w)
{
    return {w->text("EditFieldFreq"), w->text("EditFieldPos"), w->text("EditFieldNeg")};
}

} // namespace

class TestTimer555Window : public WindowTest {
    Q_OBJECT
private slots:

    void design()
    {
        const Timer555Window* w = testapp::open<Timer555Window>();
        QCOMPARE(w->windowTitle(), QStringLiteral("555 Timer Oscillator Calculator"));
        QCOMPARE(w->centralWidget()->size(), QSize(374, 246));
        QCOMPARE(QStringList({w->text("EditFieldR1"), w->text("EditFieldR2"), w->text("EditFieldC")}),
                 QStringList({"220", "22", "0.047"}));
        // The valid design inputs produce no results until Calculate is pressed.
        QCOMPARE(results(w), kNothing);
    }

    void calculate_data()
    {
        QTest::addColumn<QStringList>("inputs");  // R1, R2 in kilohms, C in microfarads
        QTest::addColumn<QStringList>("shown");   // kHz, high ms, low ms
        QTest::addColumn<QStringList>("messages");
        // Results appear rounded to ten significant digits, for example 1.44/12.408 =
        // 0.11605415860… kHz.
        QTest::newRow("design values") << QStringList({"220", "22", "0.047"})
                                       << QStringList({"0.1160541586", "7.882182", "0.716562"}) << QStringList();
        // Both bounds are strict, so an R1 of exactly 1 K and a C of exactly 0.0005 µF raise no
        // warning. Frequency = 1.44/(45 × 0.0005) = 64.
        QTest::newRow("R1 of 1 K and C of 500 pF pass")
            << QStringList({"1", "22", "0.0005"}) << QStringList({"64", "0.0079695", "0.007623"}) << QStringList();
        QTest::newRow("small R1 warns") << QStringList({"0.5", "22", "0.047"})
                                        << QStringList({"0.6885010758", "0.7328475", "0.716562"})
                                        << QStringList({kR1Warning});
        // An empty field reads as 0, so frequency = 1.44/(44 × 0.047) and the two phases are
        // equal.
        QTest::newRow("empty R1 warns") << QStringList({"", "22", "0.047"})
                                        << QStringList({"0.6963249516", "0.716562", "0.716562"})
                                        << QStringList({kR1Warning});
        QTest::newRow("small C warns") << QStringList({"220", "22", "0.0004"})
                                       << QStringList({"13.63636364", "0.0670824", "0.0060984"})
                                       << QStringList({kCWarning});
        // Both warnings appear, R1's first, and the results are still filled in.
        QTest::newRow("both warn") << QStringList({"0.5", "22", "0.0004"})
                                   << QStringList({"80.8988764", "0.006237", "0.0060984"})
                                   << QStringList({kR1Warning, kCWarning});
        QTest::newRow("R2 of 0") << QStringList({"220", "0", "0.047"}) << kNothing << QStringList({kR2Refused});
        QTest::newRow("empty R2 after the R1 warning") << QStringList({"0.5", "", "0.047"}) << kNothing
                                                       << QStringList({kR1Warning, kR2Refused});
        // A negative R1 is refused without the small-R1 warning, even though -100 is below 1 K.
        QTest::newRow("negative R1") << QStringList({"-100", "22", "0.047"}) << kNothing
                                     << QStringList({"R1 should not be negative"});
        QTest::newRow("C of 0") << QStringList({"220", "22", "0"}) << kNothing << QStringList({kCRefused});
        QTest::newRow("negative C after the R1 warning") << QStringList({"0.5", "22", "-0.047"}) << kNothing
                                                         << QStringList({kR1Warning, kCRefused});
        // Checking stops at the first refused field: with R2 and C both empty, only R2's message
        // appears.
        QTest::newRow("empty R2 is checked before empty C") << QStringList({"220", "", ""}) << kNothing
                                                            << QStringList({kR2Refused});
        // No field warns or is refused, but 0.693 × 2e300 × 1e300 overflows, so the window refuses
        // to show results.
        QTest::newRow("times overflow") << QStringList({"1e300", "1e300", "1e300"}) << kNothing
                                        << QStringList({"The results are too large to show"});
    }

    void calculate()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, messages);
        Timer555Window* w = testapp::open<Timer555Window>();
        w->write("EditFieldR1", inputs[0]);
        w->write("EditFieldR2", inputs[1]);
        w->write("EditFieldC", inputs[2]);
        // PushButton1 is Calculate.
        w->button("PushButton1")->click();
        QCOMPARE(results(w), shown);
        // The whole list is compared, so a missing, extra or reordered message fails the row.
        QCOMPARE(testapp::recorder().messages, messages);
    }

    // Edits wait for Calculate; a refused Calculate leaves the last results on screen.
    void resultsWaitForCalculate()
    {
        Timer555Window* w = testapp::open<Timer555Window>();
        w->button("PushButton1")->click();
        const QStringList designResults = results(w);
        // Writing into a field changes no result by itself.
        w->write("EditFieldR2", QStringLiteral("0"));
        QCOMPARE(results(w), designResults);
        w->button("PushButton1")->click();
        // The refused Calculate keeps the design results instead of clearing them.
        QCOMPARE(results(w), designResults);
        QCOMPARE(testapp::recorder().messages, QStringList({kR2Refused}));
    }
};

QTEST_MAIN(TestTimer555Window)
#include "tst_timer555window.moc"
