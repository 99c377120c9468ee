// The reactance window: its design texts, each "Calc Z" writing only its own row from the
// texts at the press, "Z: undefined" for unusable input, and a fresh window after closing.
#include "circuits/lc/ImpedanceWindow.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Result text expected from either row whenever the window cannot compute a reactance, so every
// data row compares against the same string.
const QString kUndefined = QStringLiteral("Z: undefined");

// Writes the three inputs in the order frequency, inductance, capacitance, which is how the data
// rows list them as MHz, uH and pF; writing presses no button.
void setFields(ImpedanceWindow* window, const QString& freq, const QString& l, const QString& c)
{
    window->write("FreqField", freq);
    window->write("LField", l);
    window->write("CField", c);
}

} // namespace

class TestImpedanceWindow : public WindowTest {
    Q_OBJECT
private slots:

    void openState()
    {
        // testapp::open gives each test its own window, so these are the design texts before any
        // typing or pressing.
        const ImpedanceWindow* window = testapp::open<ImpedanceWindow>();
        QCOMPARE(window->windowTitle(), QStringLiteral("Impedance Calculator"));
        QCOMPARE(window->centralWidget()->size(), QSize(500, 197));
        QCOMPARE(window->text("FreqField"), QStringLiteral("28"));
        QCOMPARE(window->text("LField"), QStringLiteral("2"));
        QCOMPARE(window->text("CField"), QStringLiteral("100"));
        // Both result labels show a bare "Z:" until their Calc button is pressed.
        QCOMPARE(window->text("StaticZL"), QStringLiteral("Z:"));
        QCOMPARE(window->text("StaticZC"), QStringLiteral("Z:"));
        QCOMPARE(window->label("StaticZC")->geometry(), QRect(346, 105, 141, 18));
    }

    // Field texts, the row whose button is pressed, then both result labels.
    void rows_data()
    {
        QTest::addColumn<QStringList>("fields");  // MHz, uH, pF
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("inductorRow");
        QTest::addColumn<QString>("capacitorRow");
        // With 2 pi as 6.28318, 6.28318 × 28 × 2 = 351.85808, shown whole; the capacitor's
        // 1/(6.28318 × 28e6 × 100e-12) is 56.84109911587081, shown rounded to ten significant
        // digits as 56.84109912.
        QTest::newRow("inductor at open") << QStringList{"28", "2", "100"} << "CalcL" << "Z: 351.85808 ohms" << "Z:";
        QTest::newRow("capacitor at open") << QStringList{"28", "2", "100"} << "CalcC" << "Z:" << "Z: 56.84109912 ohms";
        QTest::newRow("1 uH at 1 MHz") << QStringList{"1", "1", "100"} << "CalcL" << "Z: 6.28318 ohms" << "Z:";
        // Zero and empty inductance both give 0 ohms, so an empty field reads as 0; for the
        // capacitor that same 0 sits under a division and gives "Z: undefined".
        QTest::newRow("no inductance") << QStringList{"28", "0", "100"} << "CalcL" << "Z: 0 ohms" << "Z:";
        QTest::newRow("empty inductance") << QStringList{"28", "", "100"} << "CalcL" << "Z: 0 ohms" << "Z:";
        QTest::newRow("negative inductance") << QStringList{"28", "-1", "100"} << "CalcL" << kUndefined << "Z:";
        QTest::newRow("no capacitance") << QStringList{"28", "2", "0"} << "CalcC" << "Z:" << kUndefined;
        QTest::newRow("empty capacitance") << QStringList{"28", "2", ""} << "CalcC" << "Z:" << kUndefined;
        QTest::newRow("negative capacitance") << QStringList{"28", "2", "-5"} << "CalcC" << "Z:" << kUndefined;
        // A frequency that is zero, negative, empty or not a number makes either row undefined.
        QTest::newRow("inductor at 0 MHz") << QStringList{"0", "2", "100"} << "CalcL" << kUndefined << "Z:";
        QTest::newRow("capacitor at -3 MHz") << QStringList{"-3", "2", "100"} << "CalcC" << "Z:" << kUndefined;
        QTest::newRow("inductor, no frequency") << QStringList{"", "2", "100"} << "CalcL" << kUndefined << "Z:";
        QTest::newRow("capacitor, frequency not a number") << QStringList{"abc", "2", "100"} << "CalcC" << "Z:"
                                                           << kUndefined;
        // Each row checks only its own value.
        QTest::newRow("inductor beside a bad capacitance") << QStringList{"28", "2", "-1"} << "CalcL"
                                                           << "Z: 351.85808 ohms" << "Z:";
        // 1e308 MHz times 1e10 uH is past the largest double, so the product is infinite; in the
        // next row 1e-300 × 1e-300 underflows to 0 and its reciprocal would be infinite.
        QTest::newRow("inductive reactance beyond a double") << QStringList{"1e308", "1e10", "100"} << "CalcL"
                                                             << kUndefined << "Z:";
        QTest::newRow("capacitive reactance beyond a double") << QStringList{"1e-300", "2", "1e-300"} << "CalcC"
                                                              << "Z:" << kUndefined;
    }

    void rows()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, button);
        QFETCH(QString, inductorRow);
        QFETCH(QString, capacitorRow);
        // A fresh window per row, so the row that is not pressed still shows its bare "Z:".
        ImpedanceWindow* window = testapp::open<ImpedanceWindow>();
        setFields(window, fields[0], fields[1], fields[2]);
        // Only one button is pressed per row; checking both labels shows that the other row stayed
        // untouched.
        window->button(button)->click();
        QCOMPARE(window->text("StaticZL"), inductorRow);
        QCOMPARE(window->text("StaticZC"), capacitorRow);
    }

    // A result stays as it was shown until its own button is pressed again.
    void resultsChangeOnlyWithTheirButton()
    {
        ImpedanceWindow* window = testapp::open<ImpedanceWindow>();
        // Both rows are first filled from the design texts, 28 MHz, 2 uH and 100 pF.
        window->button("CalcL")->click();
        window->button("CalcC")->click();
        // New texts alone leave the shown results as they were.
        setFields(window, "1", "1", "1");
        QCOMPARE(window->text("StaticZL"), QStringLiteral("Z: 351.85808 ohms"));
        window->write("FreqField", QStringLiteral("0"));
        window->button("CalcL")->click();
        QCOMPARE(window->text("StaticZL"), kUndefined);
        // The capacitor row still shows its 28 MHz, 100 pF result although every field now reads
        // otherwise.
        QCOMPARE(window->text("StaticZC"), QStringLiteral("Z: 56.84109912 ohms"));
    }

    void closeAndReopenFromTheToolsMenu()
    {
        ImpedanceWindow* window = testapp::open<ImpedanceWindow>();
        window->button("CalcL")->click();
        // PushButton1 closes the window, and the registry no longer lists it at once.
        window->button("PushButton1")->click();
        QVERIFY(!WindowRegistry::instance().findOpen(QStringLiteral("ImpedanceWindow")));
        // Runs posted deferred deletions so the closed window is destroyed before the menu builds
        // a new one; the old pointer must not be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The Tools menu action must create a new window; its texts show the design values, not
        // the result computed before closing.
        Menu::instance().item(QStringLiteral("ToolsImpedanceCalc"))->trigger();
        auto* reopened =
            static_cast<ImpedanceWindow*>(WindowRegistry::instance().findOpen(QStringLiteral("ImpedanceWindow")));
        QVERIFY(reopened);
        QCOMPARE(reopened->text("FreqField"), QStringLiteral("28"));
        QCOMPARE(reopened->text("StaticZL"), QStringLiteral("Z:"));
    }
};

QTEST_MAIN(TestImpedanceWindow)
#include "tst_impedancewindow.moc"
