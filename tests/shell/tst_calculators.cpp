// The calculator table: every launcher button and every Antennas and Tools item opens a window
// class that is built, or one named in the list of calculators not built yet; a class that is
// neither fails here.
#include "launcher/StartWindow.h"
#include "shell/calculators.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QtTest>

namespace {

bool listedAsNotBuilt(const QString& windowClass)
{
    for (const char* name : calculatorsNotBuiltYet())
        if (windowClass == QLatin1String(name))
            return true;
    return false;
}

// Whether asking for the class opened a window of it in front, or, for a class not built yet,
// left the open windows as they were.
void checkOpened(const QString& windowClass, bool built, const QList<CalcWindow*>& before)
{
    if (built) {
        CalcWindow* opened = WindowRegistry::instance().findOpen(windowClass);
        QVERIFY2(opened, qPrintable(windowClass + QStringLiteral(" did not open")));
        QCOMPARE(WindowRegistry::instance().frontWindow(), opened);
    } else {
        QVERIFY2(listedAsNotBuilt(windowClass),
                 qPrintable(windowClass + QStringLiteral(" is neither built nor listed as not built yet")));
        QCOMPARE(WindowRegistry::instance().openWindows(), before);
    }
}

} // namespace

class TestCalculators : public WindowTest {
    Q_OBJECT
private slots:

    void everyTableRowIsBuiltOrListedAsNotBuiltYet()
    {
        QStringList tableClasses;
        for (const WindowRow& row : windowTable()) {
            const QString name = QString::fromLatin1(row.window.name);
            QVERIFY2(!tableClasses.contains(name), qPrintable(name + QStringLiteral(" stands twice in the table")));
            tableClasses << name;
            QVERIFY2(bool(row.window.create) != listedAsNotBuilt(name),
                     qPrintable(name + (row.window.create ? QStringLiteral(" is built yet listed as not built")
                                                          : QStringLiteral(" is not built and not listed"))));
        }
        for (const char* name : calculatorsNotBuiltYet())
            QVERIFY2(tableClasses.contains(QLatin1String(name)),
                     qPrintable(QStringLiteral("%1 is listed as not built but is no calculator").arg(QLatin1String(name))));
    }

    void launcherButtonsOpenTheirWindows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<bool>("built");
        for (const WindowRow& row : windowTable())
            if (row.button.index >= 0)
                QTest::newRow(row.button.caption) << row.button.index << QString::fromLatin1(row.window.name)
                                                  << bool(row.window.create);
    }
    void launcherButtonsOpenTheirWindows()
    {
        QFETCH(int, index);
        QFETCH(QString, windowClass);
        QFETCH(bool, built);
        StartWindow* launcher = testapp::open<StartWindow>();
        const QList<CalcWindow*> before = WindowRegistry::instance().openWindows();
        launcher->button("MyCalcButton", index)->click();
        checkOpened(windowClass, built, before);
    }

    void menuItemsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<bool>("built");
        for (const WindowRow& row : windowTable())
            if (row.command.menu == MenuPlace::Antennas || row.command.menu == MenuPlace::Tools)
                QTest::newRow(row.command.item) << QString::fromLatin1(row.command.item)
                                                << QString::fromLatin1(row.window.name) << bool(row.window.create);
    }
    void menuItemsOpenTheirWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, windowClass);
        QFETCH(bool, built);
        testapp::open<StartWindow>();  // the menus act on a front window
        const QList<CalcWindow*> before = WindowRegistry::instance().openWindows();
        QAction* action = Menu::instance().item(item);
        QVERIFY(action->isEnabled());
        action->trigger();
        checkOpened(windowClass, built, before);
    }
};

QTEST_MAIN(TestCalculators)
#include "tst_calculators.moc"
