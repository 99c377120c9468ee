// The calculators as the user reaches them: each launcher button and each Antennas and Tools
// item opens its window class in front, from a list written here and not read from the
// program's own table; every window class is registered once; a class name the registry does
// not know fails loudly.
#include "shell/StartWindow.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QtTest>
#include <algorithm>
#include <stdexcept>

namespace {

// One calculator as the user reaches it: its window class, the index and caption of its launcher
// button, and the menu, item name and caption of its menu entry.
struct Calculator {
    const char* windowClass;
    int buttonIndex;
    const char* buttonCaption;
    const char* menu;  // nullptr: no menu item
    // Name by which Menu::instance().item() finds the action; also the row name in the menu test.
    const char* item;
    // Expected action text, compared exactly.
    const char* itemCaption;
};

// Launcher buttons in index order; the Antennas and Tools items beside the button of the same
// window. The Tee pad opens from the launcher only.
constexpr Calculator kCalculators[] = {
    {"DipoleWindow", 0, "Dipole", "Antennas", "AntennasDipole", "Dipole..."},
    {"FatDipoleWindow", 1, "Fat Dipole", "Antennas", "AntennasFatDipole", "Fat Dipole..."},
    {"HelixWindow", 2, "Helical", "Antennas", "AntennasHelical", "Helical..."},
    {"JPoleWindow", 3, "J-Pole", "Antennas", "AntennasJPole", "J-Pole..."},
    {"SuperJPoleWindow", 4, "Super J-Pole", "Antennas", "AntennasSuperJPole", "Super J-Pole..."},
    {"LogPeriodicWindow", 5, "Log Periodic", "Antennas", "AntennasLogPeriodic", "Log Periodic..."},
    {"CubicQuadWindow", 6, "Quad", "Antennas", "AntennasQuad", "Quad..."},
    {"VerticalWindow", 7, "Vertical", "Antennas", "AntennasVertical", "Vertical..."},
    {"YagiWindow", 8, "Yagi", "Antennas", "AntennasYagi", "Yagi..."},
    {"LongYagiWindow", 9, "Long Yagi", "Antennas", "AntennasLongYagi", "Long Yagi..."},
    {"Timer555Window", 10, "555 Timer", "Tools", "ToolsTimerCalc", "555 Timer Calc"},
    {"DbCalcWindow", 11, "dB", "Tools", "ToolsdBCalc", "dB Calc"},
    {"GammaMatchWindow", 12, "Gamma Match", "Tools", "ToolsGammaMatchCalc", "Gamma Match Calc"},
    {"FilterWindow", 13, "Filters", "Tools", "ToolsFilters", "Filters Calc"},
    {"ImpedanceWindow", 14, "Impedance", "Tools", "ToolsImpedanceCalc", "Impedance Calc"},
    {"InductanceWindow", 15, "Inductance", "Tools", "ToolsInductanceCalc", "Inductance Calc"},
    {"LNetworkWindow", 16, "L Network Filter", "Tools", "ToolsLNetwork", "L Network Filter Calc"},
    {"LCCalcWindow", 17, "LC Circuits", "Tools", "ToolsLCCircuits", "LC Circuits Calc"},
    {"PiNetworkWindow", 18, "Pi Network Filter", "Tools", "ToolsPiNetwork", "Pi Network Filter Calc"},
    {"PiAttenuator", 19, "Pi Attenuator", "Tools", "ToolsPiAttenuator", "Pi Attenuator"},
    {"ResistorCalc", 20, "Resistor", "Tools", "ToolsResistorCalc", "Resistor Calc"},
    {"ResistorColor", 21, "Resistor Color Code", "Tools", "ToolsResistorColorCode", "Resistor Color Code"},
    {"PathLossWindow", 22, "RF Link Budget", "Tools", "ToolsRFLinkBudget", "RF Link Budget"},
    {"SkinDepthWIndow", 23, "Skin Depth", "Tools", "ToolsSkinDepthCalc", "Skin Depth Calc"},
    {"ZenerWindow", 24, "Zener Diode Calc", "Tools", "ToolsZenerDiode", "Zezer Diode Calc"},
    {"ThermalNoiseWindow", 25, "Thermal Noise", "Tools", "ToolsThermanNoiseCalc", "Thermal Noise Calc"},
    {"TransmisisonLineWindow", 26, "Transmission Line", "Tools", "ToolsTransmissionLineCalc",
     "Transmission Line Calc"},
    {"CoaxLossWindow", 27, "Transmission Line Loss", "Tools", "ToolsTransmissionLineLoss",
     "Transmission Line Loss Calc"},
    {"WireGaugeWindow", 28, "Wire Gauge", "Tools", "ToolsWireGauge", "Wire Gauge Calc"},
    {"WireInductanceWindow", 29, "Wire Inductance", "Tools", "ToolsWireInductanceCalc", "Wire Inductance Calc"},
    {"LoopAntennaWindow", 30, "Loop Antenna", "Antennas", "AntennasLoopAntenna", "Loop Antenna..."},
    {"ParallelWireCalcWindow", 31, "Parallel Transmssion Line", "Tools", "ToolsParallelTransmissionLineCalc",
     "Parallel Transmission Line Calc"},
    {"TeeAttenuatorWindow", 33, "Tee Attenuator", nullptr, nullptr, nullptr},
    {"ToroidCalcWindow", 34, "Toroid Core", "Tools", "ToolsToroidCoreCalc", "Toroid Core Calc"},
};

// The windows that are not calculators: the launcher, the About box and the preferences.
constexpr const char* kOtherWindows[] = {"StartWindow", "AboutDialog", "PrefsWindow"};

void checkOpenedInFront(const QString& windowClass)
{
    // Looks the window up among open windows by class name; if it is missing, the failure message
    // names the class.
    CalcWindow* opened = WindowRegistry::instance().findOpen(windowClass);
    QVERIFY2(opened, qPrintable(windowClass + QStringLiteral(" did not open")));
    // A failing QVERIFY or QCOMPARE here returns from this helper only, so every caller calls it
    // last.
    QCOMPARE(WindowRegistry::instance().frontWindow(), opened);
}

// The title of the menu that holds the item, empty when no menu holds it.
QString menuHolding(const QAction* item)
{
    // Only the actions listed directly in each menu are searched, and the first menu holding the
    // item wins.
    for (const QMenu* menu : Menu::instance().menus())
        if (menu->actions().contains(item))
            return menu->title();
    return {};
}

} // namespace

class TestCalculators : public WindowTest {
    Q_OBJECT
private slots:

    void everyWindowClassIsRegisteredOnce()
    {
        // Every calculator class plus the three windows that are not calculators.
        QStringList expected;
        for (const Calculator& calculator : kCalculators)
            expected << QString::fromLatin1(calculator.windowClass);
        for (const char* windowClass : kOtherWindows)
            expected << QString::fromLatin1(windowClass);
        QStringList registered;
        for (const WindowClass& windowClass : WindowRegistry::instance().windowClasses())
            registered << QString::fromLatin1(windowClass.name);
        // Sorting makes registration order irrelevant, while a class registered twice still shows
        // up twice and breaks the comparison.
        std::ranges::sort(expected);
        std::ranges::sort(registered);
        QCOMPARE(registered, expected);
    }

    void launcherButtonsOpenTheirWindows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("windowClass");
        // One row per calculator, named by its window class.
        for (const Calculator& calculator : kCalculators)
            QTest::newRow(calculator.windowClass) << calculator.buttonIndex
                                                  << QString::fromLatin1(calculator.buttonCaption)
                                                  << QString::fromLatin1(calculator.windowClass);
    }
    void launcherButtonsOpenTheirWindows()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, windowClass);
        // Opens the launcher, then takes its button by object name and index.
        QAbstractButton* button = testapp::open<StartWindow>()->button("MyCalcButton", index);
        // The caption is checked before the click, so a wrong caption fails even if the right
        // window would open.
        QCOMPARE(button->text(), caption);
        button->click();
        checkOpenedInFront(windowClass);
    }

    void menuItemsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("windowClass");
        // Entries with no menu, such as the Tee pad, get no row.
        for (const Calculator& calculator : kCalculators)
            if (calculator.menu)
                QTest::newRow(calculator.item) << QString::fromLatin1(calculator.menu)
                                               << QString::fromLatin1(calculator.item)
                                               << QString::fromLatin1(calculator.itemCaption)
                                               << QString::fromLatin1(calculator.windowClass);
    }
    void menuItemsOpenTheirWindows()
    {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, windowClass);
        testapp::open<StartWindow>();  // the menus act on a front window
        QAction* action = Menu::instance().item(item);
        QVERIFY(action);
        // The item must sit in the named menu, carry the listed caption and be enabled before it
        // is triggered.
        QCOMPARE(menuHolding(action), menu);
        QCOMPARE(action->text(), caption);
        QVERIFY(action->isEnabled());
        action->trigger();
        checkOpenedInFront(windowClass);
    }

    void unknownClassNameFailsLoudly()
    {
        // A misspelled class name must throw std::logic_error instead of passing unnoticed.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, showWindow(QStringLiteral("DipoleWindw")));
        // After the throw no window may have opened.
        QVERIFY(WindowRegistry::instance().openWindows().isEmpty());
    }
};

QTEST_MAIN(TestCalculators)
#include "tst_calculators.moc"
