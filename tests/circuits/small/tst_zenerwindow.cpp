// The zener regulator window: its design values, Calculate with its messages, and results
// that change only when Calculate is pressed.
#include "circuits/small/ZenerWindow.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>

namespace {

// Shown both for a minimum input too close to the output and for all-empty fields, which read as
// zeros.
const QString kTooLow = QStringLiteral("The minimum input voltage is too low");
// One empty string per result field, as a freshly opened window shows them.
const QStringList kNothing = {"", "", "", ""};

// Reads the four result fields in order: resistor ohms, resistor watts, diode volts, diode watts.
QStringList results(const CalcWindow* w)
{
    return {w->text("EditResistorOhms"), w->text("EditResistorWatts"), w->text("EditDiodeVolts"),
            w->text("EditDiodeWatts")};
}

// Writes min, max, output and load in that order; inputs must hold at least four strings.
void enter(CalcWindow* w, const QStringList& inputs)
{
    const char* fields[] = {"EditMin", "EditMax", "EditOutput", "EditCurrent"};
    for (int i = 0; i < 4; ++i)
        w->write(fields[i], inputs[i]);
}

} // namespace

class TestZenerWindow : public WindowTest {
    Q_OBJECT
private slots:

    void design()
    {
        const ZenerWindow* w = testapp::open<ZenerWindow>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Zener Diode Calculator"));
        QCOMPARE(w->centralWidget()->size(), QSize(400, 449));
        QCOMPARE(QStringList({w->text("EditMin"), w->text("EditMax"), w->text("EditOutput"), w->text("EditCurrent")}),
                 QStringList({"12", "14", "5", "40"}));
        // The valid design inputs produce no results until Calculate is pressed.
        QCOMPARE(results(w), kNothing);
    }

    void calculate_data()
    {
        QTest::addColumn<QStringList>("inputs");  // min, max, output, load mA
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("message");
        // Results are shown to ten significant digits: 81/140 = 0.578571428571… W reads as
        // 0.5785714286.
        QTest::newRow("design values") << QStringList({"12", "14", "5", "40"})
                                       << QStringList({"140", "0.5785714286", "5", "0.3214285714"}) << "";
        // Exactly 0.8 V of headroom is accepted.
        QTest::newRow("headroom exactly 0.8 V") << QStringList({"5.8", "14", "5", "40"})
                                                << QStringList({"16", "5.0625", "5", "2.8125"}) << "";
        QTest::newRow("no load") << QStringList({"12", "14", "5", "0"})
                                 << QStringList({"700", "0.1157142857", "5", "0.06428571429"}) << "";
        // With the maximum equal to the output, no voltage is left across the resistor at maximum
        // input, so both dissipations are 0.
        QTest::newRow("maximum equal to the output") << QStringList({"12", "5", "5", "40"})
                                                     << QStringList({"140", "0", "5", "0"}) << "";
        QTest::newRow("headroom short") << QStringList({"5.7", "14", "5", "40"}) << kNothing << kTooLow;
        // Empty fields read as 0, and 0 is below 0 + 0.8 V, so the headroom message is the one
        // shown.
        QTest::newRow("all empty") << QStringList({"", "", "", ""}) << kNothing << kTooLow;
        QTest::newRow("negative output") << QStringList({"12", "14", "-5", "40"}) << kNothing
                                         << "The output voltage cannot be negative";
        QTest::newRow("negative load") << QStringList({"12", "14", "5", "-5"}) << kNothing
                                       << "The load current cannot be negative";
        // Load + 10 mA is zero here, and the window reports it as a negative load.
        QTest::newRow("load of -10 mA") << QStringList({"12", "14", "5", "-10"}) << kNothing
                                        << "The load current cannot be negative";
        QTest::newRow("maximum below the output") << QStringList({"12", "4", "5", "40"}) << kNothing
                                                  << "The maximum input voltage is below the output voltage";
        // The inputs pass every check, but (1e308 − 5)/0.050 overflows the resistor, so Calculate
        // is refused.
        QTest::newRow("resistor overflows") << QStringList({"1e308", "1e308", "5", "40"}) << kNothing
                                            << "The results are too large to show";
        // (1e200 − 5)² overflows the resistor's dissipation, and no result field is filled, not
        // even the resistor's own ohms.
        QTest::newRow("dissipation overflows") << QStringList({"12", "1e200", "5", "40"}) << kNothing
                                               << "The results are too large to show";
    }

    void calculate()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, shown);
        QFETCH(QString, message);
        ZenerWindow* w = testapp::open<ZenerWindow>();
        enter(w, inputs);
        w->button("PushButton1")->click();
        QCOMPARE(results(w), shown);
        // An empty message column means no message at all, not one empty message.
        QCOMPARE(testapp::recorder().messages, message.isEmpty() ? QStringList() : QStringList(message));
    }

    // Edits wait for Calculate; a refused Calculate leaves the last results on screen; the next
    // good one overwrites what the user typed into a result field.
    void resultsWaitForCalculate()
    {
        ZenerWindow* w = testapp::open<ZenerWindow>();
        w->button("PushButton1")->click();
        const QStringList designResults = results(w);
        enter(w, {"5.7", "14", "5", "40"});
        // A result field can be typed into, which lets the test see whether a refused Calculate
        // rewrites it.
        w->write("EditDiodeVolts", QStringLiteral("typed"));
        QCOMPARE(results(w)[0], designResults[0]);
        w->button("PushButton1")->click();
        QCOMPARE(testapp::recorder().messages, QStringList({kTooLow}));
        QCOMPARE(results(w)[0], designResults[0]);
        // The refused Calculate left the user's text in the diode-volts field.
        QCOMPARE(results(w)[2], QStringLiteral("typed"));
        enter(w, {"12", "14", "5", "40"});
        w->button("PushButton1")->click();
        // A good Calculate rewrites all four result fields, including the one holding "typed".
        QCOMPARE(results(w), designResults);
    }
};

QTEST_MAIN(TestZenerWindow)
#include "tst_zenerwindow.moc"
