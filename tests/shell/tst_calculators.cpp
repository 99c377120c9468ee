// The calculator table: every launcher button and every Antennas and Tools item opens the
// window class of its row, in front; a class name the registry does not know fails loudly.
#include "shell/StartWindow.h"
#include "shell/calculators.h"
#include "shell/menu.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QtTest>
#include <stdexcept>

namespace {

void checkOpenedInFront(const QString& windowClass)
{
    CalcWindow* opened = WindowRegistry::instance().findOpen(windowClass);
    QVERIFY2(opened, qPrintable(windowClass + QStringLiteral(" did not open")));
    QCOMPARE(WindowRegistry::instance().frontWindow(), opened);
}

} // namespace

class TestCalculators : public WindowTest {
    Q_OBJECT
private slots:

    void everyClassStandsOnceAndIsRegistered()
    {
        QStringList tableClasses;
        for (const WindowRow& row : windowTable()) {
            const QString name = QString::fromLatin1(row.window.name);
            QVERIFY2(!tableClasses.contains(name), qPrintable(name + QStringLiteral(" stands twice in the table")));
            tableClasses << name;
        }
        QStringList registered;
        for (const WindowClass& windowClass : WindowRegistry::instance().windowClasses())
            registered << QString::fromLatin1(windowClass.name);
        QCOMPARE(registered, tableClasses);
    }

    void launcherButtonsOpenTheirWindows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("windowClass");
        for (const WindowRow& row : windowTable())
            if (row.button.index >= 0)
                QTest::newRow(row.button.caption) << row.button.index << QString::fromLatin1(row.window.name);
    }
    void launcherButtonsOpenTheirWindows()
    {
        QFETCH(int, index);
        QFETCH(QString, windowClass);
        testapp::open<StartWindow>()->button("MyCalcButton", index)->click();
        checkOpenedInFront(windowClass);
    }

    void menuItemsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("windowClass");
        for (const WindowRow& row : windowTable())
            if (row.command.menu == MenuPlace::Antennas || row.command.menu == MenuPlace::Tools)
                QTest::newRow(row.command.item) << QString::fromLatin1(row.command.item)
                                                << QString::fromLatin1(row.window.name);
    }
    void menuItemsOpenTheirWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, windowClass);
        testapp::open<StartWindow>();  // the menus act on a front window
        QAction* action = Menu::instance().item(item);
        QVERIFY(action->isEnabled());
        action->trigger();
        checkOpenedInFront(windowClass);
    }

    void unknownClassNameFailsLoudly()
    {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, showWindow(QStringLiteral("DipoleWindw")));
        QVERIFY(WindowRegistry::instance().openWindows().isEmpty());
    }
};

QTEST_MAIN(TestCalculators)
#include "tst_calculators.moc"
