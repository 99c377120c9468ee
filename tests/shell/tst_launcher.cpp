// The launcher "Select A Tool": its 35 buttons, their captions and places, and what each opens.
#include "shell/StartWindow.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

// Each slot opens a StartWindow through testapp::open and checks its layout, its buttons and what
// clicking them does.
class TestLauncher : public WindowTest {
    Q_OBJECT
private slots:
    void windowDesign()
    {
        StartWindow* launcher = testapp::open<StartWindow>();
        QCOMPARE(launcher->windowTitle(), QStringLiteral("Select A Tool"));
        // Sizes and places are exact pixels in central-widget coordinates, the same coordinates
        // the button geometries below use.
        QCOMPARE(launcher->centralWidget()->size(), QSize(603, 462));
        QCOMPARE(launcher->label("Label1")->text(), QStringLiteral("Antennas"));
        QCOMPARE(launcher->label("Label1")->geometry(), QRect(40, 14, 100, 20));
        QCOMPARE(launcher->label("Label2")->text(), QStringLiteral("Calculators"));
        QCOMPARE(launcher->label("Label2")->geometry(), QRect(213, 13, 100, 20));
        // All 35 buttons share one object name and are told apart by index.
        QCOMPARE(launcher->findChildren<QAbstractButton*>(QStringLiteral("MyCalcButton")).size(), 35);
    }

    void buttons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("opens");
        // One row per button index: left, top and width of a 22-pixel-high button, its caption,
        // and the window class name it opens. An empty class name marks the help button at index
        // 32, which helpButtonOpensTheHelpDocument covers.
        const struct { int index, left, top, width; const char* caption; const char* opens; } rows[] = {
            {0, 40, 46, 120, "Dipole", "DipoleWindow"},
            {1, 40, 80, 120, "Fat Dipole", "FatDipoleWindow"},
            {2, 40, 114, 120, "Helical", "HelixWindow"},
            {3, 40, 148, 120, "J-Pole", "JPoleWindow"},
            {4, 40, 182, 120, "Super J-Pole", "SuperJPoleWindow"},
            {5, 40, 216, 120, "Log Periodic", "LogPeriodicWindow"},
            {6, 40, 250, 120, "Quad", "CubicQuadWindow"},
            {7, 40, 284, 120, "Vertical", "VerticalWindow"},
            {8, 40, 318, 120, "Yagi", "YagiWindow"},
            {9, 40, 352, 120, "Long Yagi", "LongYagiWindow"},
            {10, 213, 45, 170, "555 Timer", "Timer555Window"},
            {11, 213, 79, 170, "dB", "DbCalcWindow"},
            {12, 213, 113, 170, "Gamma Match", "GammaMatchWindow"},
            {13, 213, 147, 170, "Filters", "FilterWindow"},
            {14, 213, 181, 170, "Impedance", "ImpedanceWindow"},
            {15, 213, 215, 170, "Inductance", "InductanceWindow"},
            {16, 213, 249, 170, "L Network Filter", "LNetworkWindow"},
            {17, 213, 283, 170, "LC Circuits", "LCCalcWindow"},
            {18, 213, 317, 170, "Pi Network Filter", "PiNetworkWindow"},
            {19, 213, 351, 170, "Pi Attenuator", "PiAttenuator"},
            {20, 413, 46, 170, "Resistor", "ResistorCalc"},
            {21, 413, 80, 170, "Resistor Color Code", "ResistorColor"},
            {22, 413, 114, 170, "RF Link Budget", "PathLossWindow"},
            {23, 413, 148, 170, "Skin Depth", "SkinDepthWIndow"},
            {24, 413, 182, 170, "Zener Diode Calc", "ZenerWindow"},
            {25, 413, 216, 170, "Thermal Noise", "ThermalNoiseWindow"},
            {26, 413, 250, 170, "Transmission Line", "TransmisisonLineWindow"},
            {27, 413, 284, 170, "Transmission Line Loss", "CoaxLossWindow"},
            {28, 413, 318, 170, "Wire Gauge", "WireGaugeWindow"},
            {29, 413, 352, 170, "Wire Inductance", "WireInductanceWindow"},
            {30, 40, 385, 120, "Loop Antenna", "LoopAntennaWindow"},
            {31, 213, 386, 170, "Parallel Transmssion Line", "ParallelWireCalcWindow"},
            {32, 413, 14, 170, "Help / Documentation", ""},
            {33, 413, 386, 170, "Tee Attenuator", "TeeAttenuatorWindow"},
            {34, 213, 419, 170, "Toroid Core", "ToroidCalcWindow"},
        };
        // The caption doubles as the row name, so a failure names the button.
        for (const auto& row : rows)
            QTest::newRow(row.caption) << row.index << QString::fromUtf8(row.caption)
                                       << QRect(row.left, row.top, row.width, 22) << QString::fromLatin1(row.opens);
    }

    void buttons()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(QString, opens);
        StartWindow* launcher = testapp::open<StartWindow>();
        QAbstractButton* button = launcher->button(QStringLiteral("MyCalcButton"), index);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), geometry);
        // Clicking must not take keyboard focus from the calculator windows.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        if (opens.isEmpty())
            return;  // the help button, below

        // Counted before the first click, so "before + 1" below means two clicks opened exactly
        // one window.
        const qsizetype before = WindowRegistry::instance().openWindows().size();
        button->click();
        CalcWindow* opened = WindowRegistry::instance().findOpen(opens);
        QVERIFY2(opened, qPrintable(opens));
        // The window just opened must be at the front, and stay the same object after the second
        // click.
        QCOMPARE(WindowRegistry::instance().frontWindow(), opened);
        button->click();  // a second press brings the same window to the front
        QCOMPARE(WindowRegistry::instance().openWindows().size(), before + 1);
        QCOMPARE(WindowRegistry::instance().findOpen(opens), opened);
        QVERIFY(WindowRegistry::instance().findOpen(QStringLiteral("StartWindow")));  // the launcher stays open
    }

    // Independent of the table above: the buttons stand in three columns of one width each,
    // evenly spaced from the top without overlapping, inside the window.
    void buttonsStandInEvenColumns()
    {
        StartWindow* launcher = testapp::open<StartWindow>();
        // Button geometries are relative to the central widget, so the content rectangle starts at
        // the origin.
        const QRect content(QPoint(0, 0), launcher->centralWidget()->size());
        QMap<int, QList<QRect>> columns;  // by left edge
        // Buttons are grouped by left edge; QMap keeps the keys sorted, so the key list compares
        // in order.
        for (int index = 0; index < 35; ++index) {
            const QRect place = launcher->button("MyCalcButton", index)->geometry();
            QVERIFY2(content.contains(place), qPrintable(QString::number(index)));
            columns[place.left()].append(place);
        }
        QCOMPARE(columns.keys(), (QList<int>{40, 213, 413}));
        for (QList<QRect>& column : columns) {
            std::sort(column.begin(), column.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
            for (qsizetype i = 1; i < column.size(); ++i) {
                QCOMPARE(column[i].width(), column[0].width());
                // Each gap between tops in a column must be 32 to 35 pixels; e.g. the right column
                // goes from the help button at 14 to the Resistor button at 46, a step of 32.
                const int step = column[i].top() - column[i - 1].top();
                QVERIFY2(step >= 32 && step <= 35, qPrintable(QStringLiteral("step %1 at top %2").arg(step).arg(column[i].top())));
            }
        }
        // QRect::right() is left + width - 1, so the left column ends at 40 + 120 - 1 = 159 and
        // the middle at 213 + 170 - 1 = 382, both before the next column.
        QVERIFY(columns[40].first().right() < 213 && columns[213].first().right() < 413);
    }

    void helpButtonOpensTheHelpDocument()
    {
        StartWindow* launcher = testapp::open<StartWindow>();
        // The help button opens no calculator window; the recorder should hold one opened
        // document, the help copy, and no message.
        launcher->button(QStringLiteral("MyCalcButton"), 32)->click();
        QCOMPARE(testapp::recorder().openedDocuments.size(), 1);
        QVERIFY(testapp::recorder().openedDocuments.first().endsWith(QStringLiteral("/docs.pdf")));
        QVERIFY(testapp::recorder().messages.isEmpty());
    }
};

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
