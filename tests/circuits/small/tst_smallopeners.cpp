// How the small circuit windows open: the accessor builds a window without showing it (the
// 555 window stays hidden until then), and its Tools menu item shows that same window in front.
#include "shell/menu.h"
#include "windowtest.h"

#include <QAction>
#include <QtTest>

class TestSmallOpeners : public WindowTest {
    Q_OBJECT
private slots:

    void toolsMenuShowsTheBuiltWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("windowClass");
        QTest::newRow("555 timer") << "ToolsTimerCalc" << "Timer555Window";
        QTest::newRow("Pi pad") << "ToolsPiAttenuator" << "PiAttenuator";
        QTest::newRow("zener regulator") << "ToolsZenerDiode" << "ZenerWindow";
    }

    void toolsMenuShowsTheBuiltWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, windowClass);
        CalcWindow* built = windowInstance(windowClass);
        QVERIFY(built);
        QVERIFY(!built->isVisible());
        Menu::instance().item(item)->trigger();
        QCOMPARE(WindowRegistry::instance().frontWindow(), built);
        QVERIFY(built->isVisible());
    }
};

QTEST_MAIN(TestSmallOpeners)
#include "tst_smallopeners.moc"
