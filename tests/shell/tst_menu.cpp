// The shared menu bar: its menus and items, shortcuts, dispatch and the enabling rule.
#include "shell/menu.h"
#include "shell/myapp.h"
#include "windowtest.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

namespace {

// A window that binds the two File items that only the long Yagi designer handles.
class PrintingWindow : public CalcWindow {
public:
    // Binds FilePrint and FileSaveMININECFile for this window. While it is in front, the enabling
    // rule turns both items on. The print handler counts each call and returns true.
    PrintingWindow() : CalcWindow("PrintingWindow", WindowDesign{.title = "Printing", .width = 100, .height = 80})
    {
        // The count lets a test tell whether triggering the shared item reached this window's
        // handler.
        addMenuHandler(QStringLiteral("FilePrint"), [this] { ++prints; return true; });
        addMenuHandler(QStringLiteral("FileSaveMININECFile"), [] { return true; });
    }
    // Calls of FilePrint that reached this window.
    int prints = 0;
};

// A window with one text field.
class FieldWindow : public CalcWindow {
public:
    // Provides a focusable QLineEdit named Field, reached through field(), so a key can go either
    // to the field or to the window.
    FieldWindow() : CalcWindow("FieldWindow", WindowDesign{.title = "Field", .width = 200, .height = 80})
    {
        // One text field whose name, Field, is the one the test passes to field().
        static const ControlSpec controls[] = {textField("Field", {10, 10, 100, 22})};
        createControls(controls);
    }
};

// Object names of the menu's actions in menu order. A separator is also a QAction, so it appears
// in the list under its own name.
QStringList actionNames(const QMenu* menu)
{
    QStringList names;
    for (const QAction* action : menu->actions())
        names << action->objectName();
    return names;
}

// Takes a C string so that tests can list items as plain literals in initializer lists.
bool enabled(const char* item) { return Menu::instance().item(QString::fromLatin1(item))->isEnabled(); }

} // namespace

// Each test runs inside WindowTest's fixture, so windows opened here are closed and the recorder
// is reset after it.
class TestMenu : public WindowTest {
    Q_OBJECT
private slots:

    // Captions run File, Edit, Antennas, Tools, Help, while the object names follow their own
    // order. Both lists are compared in full, and the last check confirms that instance() returns
    // the same object on each call.
    void menusStandInOrderWithTheirNames()
    {
        QStringList titles, names;
        for (const QMenu* menu : Menu::instance().menus()) {
            titles << menu->title();
            names << menu->objectName();
        }
        QCOMPARE(titles, (QStringList{"File", "Edit", "Antennas", "Tools", "Help"}));
        QCOMPARE(names, (QStringList{"UntitledMenu4", "UntitledMenu2", "UntitledMenu1", "UntitledMenu0", "HelpMenu"}));
        QCOMPARE(&Menu::instance(), &Menu::instance());
    }

    // One row per menu: its index in menus() and the object names of its actions in order,
    // untitled entries included.
    void itemsStandInTableOrder_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("File") << 0 << QStringList{"FileCalculatorSelectionWindow", "FileClose", "AppleAboutPelmora",
            "FilePreferences", "AppleGoToOstrelWebsite", "UntitledSeparator", "FilePageSetup", "FilePrint",
            "FileSaveMININECFile", "FileQuit"};
        QTest::newRow("Edit") << 1 << QStringList{"EditUndo", "UntitledMenu3", "EditCut", "EditCopy", "EditPaste",
            "EditClear"};
        QTest::newRow("Antennas") << 2 << QStringList{"AntennasDipole", "AntennasFatDipole", "AntennasHelical",
            "AntennasJPole", "AntennasSuperJPole", "AntennasLogPeriodic", "AntennasLoopAntenna", "AntennasQuad",
            "AntennasVertical", "AntennasYagi", "AntennasLongYagi"};
        QTest::newRow("Tools") << 3 << QStringList{"ToolsTimerCalc", "ToolsdBCalc", "ToolsGammaMatchCalc",
            "ToolsFilters", "ToolsImpedanceCalc", "ToolsInductanceCalc", "ToolsLNetwork", "ToolsLCCircuits",
            "ToolsParallelTransmissionLineCalc", "ToolsPiNetwork", "ToolsPiAttenuator", "ToolsResistorCalc",
            "ToolsResistorColorCode", "ToolsRFLinkBudget", "ToolsSkinDepthCalc", "ToolsZenerDiode",
            "ToolsThermanNoiseCalc", "ToolsTransmissionLineCalc", "ToolsToroidCoreCalc", "ToolsTransmissionLineLoss",
            "ToolsWireGauge", "ToolsWireInductanceCalc"};
        QTest::newRow("Help") << 4 << QStringList{"HelpOpenHelp"};
    }
    void itemsStandInTableOrder()
    {
        QFETCH(int, menu);
        QFETCH(QStringList, items);
        // The row gives the index, so a menu added or moved changes every later row.
        QCOMPARE(actionNames(Menu::instance().menus().at(menu)), items);
    }

    // Counts each name over menu names and item names together, so a menu sharing a name with an
    // item fails just as two items with one name do.
    void everyNameIsUniqueOverTheBar()
    {
        QStringList all;
        for (const QMenu* menu : Menu::instance().menus())
            all << menu->objectName() << actionNames(menu);
        for (const QString& name : all)
            QCOMPARE(all.count(name), 1);
    }

    // The caption must match the text exactly, and the shortcut is compared as its portable
    // string. An empty string means the item has no key.
    void captionsAndShortcuts_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("close") << "FileClose" << "Close" << "Ctrl+W";
        // Shift+P with no Ctrl, the key the field test below relies on.
        QTest::newRow("page setup is Shift+P alone") << "FilePageSetup" << "Page Setup..." << "Shift+P";
        QTest::newRow("print") << "FilePrint" << "Print..." << "Ctrl+P";
        QTest::newRow("quit") << "FileQuit" << "Quit" << "Ctrl+Q";
        QTest::newRow("undo") << "EditUndo" << "Undo" << "Ctrl+Z";
        QTest::newRow("paste") << "EditPaste" << "Paste" << "Ctrl+V";
        // The caption is checked letter for letter as the item carries it, not as its object name
        // reads.
        QTest::newRow("zener spelled so") << "ToolsZenerDiode" << "Zezer Diode Calc" << "";
        QTest::newRow("thermal noise") << "ToolsThermanNoiseCalc" << "Thermal Noise Calc" << "";
        QTest::newRow("about") << "AppleAboutPelmora" << "About Ostrel..." << "";
        QTest::newRow("parallel line") << "ToolsParallelTransmissionLineCalc" << "Parallel Transmission Line Calc" << "";
    }
    void captionsAndShortcuts()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        // Checked first, so an unknown name fails the row here rather than in a compare that reads
        // through a null action.
        const QAction* action = Menu::instance().item(item);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut().toString(), shortcut);
    }

    // Fails on any item whose caption contains the text Tee.
    void noItemOpensTheTeeAttenuator()
    {
        for (const QMenu* menu : Menu::instance().menus())
            for (const QAction* action : menu->actions())
                QVERIFY(!action->text().contains(QStringLiteral("Tee")));
    }

    // Two windows get separate menu bars that hold the same QAction list, and its first entry's
    // menu is the shared File menu. A change to the shared menus therefore shows in every window.
    void everyWindowSharesTheMenus()
    {
        PrintingWindow* first = new PrintingWindow;
        auto* second = new PrintingWindow;
        QVERIFY(first->menuBar() != second->menuBar());
        const QList<QAction*> firstMenus = first->menuBar()->actions();
        QCOMPARE(firstMenus, second->menuBar()->actions());
        // Five top-level entries, one per menu.
        QCOMPARE(firstMenus.size(), 5);
        QCOMPARE(firstMenus.first()->menu(), Menu::instance().menus().first());
        first->close();
        second->close();
    }

    // Ctrl+W is FileClose's shortcut. Pressed in the launcher, it must close that window, which
    // shows that a window's own bar reaches the shared action.
    void shortcutsReachTheSharedItemsFromAnyWindow()
    {
        showWindow(QStringLiteral("StartWindow"));
        CalcWindow* launcher = WindowRegistry::instance().findOpen(QStringLiteral("StartWindow"));
        // Waits until the window is active, so the key event goes to it.
        QVERIFY(QTest::qWaitForWindowActive(launcher));
        QTest::keyClick(launcher, Qt::Key_W, Qt::ControlModifier);
        // findOpen gives null once StartWindow has closed.
        QVERIFY(!WindowRegistry::instance().findOpen(QStringLiteral("StartWindow")));
    }

    // Page Setup answers Shift+P, but a text field with the focus still takes a capital P.
    void shiftPIsTypedInFieldsAndOpensPageSetupElsewhere()
    {
        // Resets first, then refuses page setup, so a request that does come is counted but
        // changes no layout.
        testapp::recorder().reset();
        testapp::recorder().pageSetupAccepted = false;
        auto* window = new FieldWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QLineEdit* field = window->field(QStringLiteral("Field"));
        field->setFocus();
        // With the focus in the field, Shift+P is typed as P and the Page Setup shortcut does not
        // fire, so the count stays 0.
        QTest::keyClick(field, 'P', Qt::ShiftModifier);
        QCOMPARE(field->text(), QStringLiteral("P"));
        QCOMPARE(testapp::recorder().pageSetupRequests, 0);

        // Without the focus in the field, the same key goes to the window and fires the shortcut
        // once, and the field keeps its single P.
        field->clearFocus();
        QTest::keyClick(window, 'P', Qt::ShiftModifier);
        QCOMPARE(testapp::recorder().pageSetupRequests, 1);
        QCOMPARE(field->text(), QStringLiteral("P"));
    }

    // refresh() recomputes the states for the empty window list before they are read. FileClose is
    // then the one item checked off among those that open windows or reach the program's own
    // services.
    void enablingRuleWithoutWindows()
    {
        testapp::closeAllWindows();
        Menu::instance().refresh();
        QVERIFY(!enabled("FileClose"));
        for (const char* item : {"AntennasDipole", "AntennasHelical", "ToolsWireGauge", "AppleAboutPelmora",
                                 "ToolsTransmissionLineLoss", "ToolsdBCalc", "FileCalculatorSelectionWindow",
                                 "FilePageSetup", "HelpOpenHelp", "FileQuit", "AntennasLongYagi"})
            QVERIFY2(enabled(item), item);
        // Items that only a window handles, or that edit text, are off when no window is open.
        for (const char* item : {"FilePrint", "FileSaveMININECFile", "EditUndo", "EditCopy", "EditPaste"})
            QVERIFY2(!enabled(item), item);
    }

    // FileClose follows whether any window is open, and turns off again once all are closed, with
    // no explicit refresh called here.
    void closeIsEnabledWhileAWindowIsOpen()
    {
        showWindow(QStringLiteral("StartWindow"));
        QVERIFY(enabled("FileClose"));
        testapp::closeAllWindows();
        QVERIFY(!enabled("FileClose"));
    }

    // With PrintingWindow in front, both of its bound items are on and a trigger reaches its
    // handler. With StartWindow in front they are off, and a trigger on a disabled QAction does
    // nothing, so prints stays 1.
    void printFollowsTheFrontWindowsBindings()
    {
        auto* printing = new PrintingWindow;
        // Reports the window as the front one directly, without showing it, so the menu is
        // recomputed from its bindings.
        WindowRegistry::instance().broughtToFront(printing);
        QVERIFY(enabled("FilePrint"));
        QVERIFY(enabled("FileSaveMININECFile"));
        Menu::instance().item(QStringLiteral("FilePrint"))->trigger();
        QCOMPARE(printing->prints, 1);

        showWindow(QStringLiteral("StartWindow"));
        QVERIFY(!enabled("FilePrint"));
        QVERIFY(!enabled("FileSaveMININECFile"));
        Menu::instance().item(QStringLiteral("FilePrint"))->trigger();
        QCOMPARE(printing->prints, 1);
    }
};

// QTEST_MAIN creates the application object and runs every private slot in order. The moc include
// supplies the Q_OBJECT code for the class in this file.
QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
