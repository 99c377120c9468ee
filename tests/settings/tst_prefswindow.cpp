// The Preferences window: the check box shows the stored setting inverted; OK stores it, every
// other way out leaves it alone.
#include "settings/PrefsWindow.h"
#include "shell/menu.h"
#include "shell/myapp.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QtTest>

namespace {

// The check box is found by its object name.
QAbstractButton* updateBox(PrefsWindow* window) { return window->button(QStringLiteral("CheckBoxUpdateCheck")); }

} // namespace

class TestPrefsWindow : public WindowTest {
    Q_OBJECT
private slots:
    void cleanup()
    {
        WindowTest::cleanup();
        // Later tests start with update checking on, whatever this test stored.
        App()->noUpdateCheck = false;
    }

    void openedFromTheFileMenu()
    {
        // The File menu item opens the window and makes it the front window. Unlike the About box,
        // it has a menu bar and is not modal.
        Menu::instance().item(QStringLiteral("FilePreferences"))->trigger();
        auto* window = qobject_cast<PrefsWindow*>(WindowRegistry::instance().frontWindow());
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Preferences"));
        QCOMPARE(window->centralWidget()->size(), QSize(436, 122));
        QVERIFY(window->menuWidget());
        QVERIFY(!window->isModal());
        QCOMPARE(updateBox(window)->text(), QStringLiteral("Check For Updates"));
        // PushButton1 is OK on the right and PushButton2 is Cancel on the left; the leaving test
        // relies on this pairing.
        QCOMPARE(window->button(QStringLiteral("PushButton1"))->geometry(), QRect(255, 82, 80, 20));
        QCOMPARE(window->button(QStringLiteral("PushButton2"))->geometry(), QRect(105, 82, 80, 20));
    }

    void boxShowsTheSettingInverted_data()
    {
        QTest::addColumn<bool>("noUpdateCheck");
        QTest::newRow("checking on") << false;
        QTest::newRow("checking off") << true;
    }
    void boxShowsTheSettingInverted()
    {
        QFETCH(bool, noUpdateCheck);
        App()->noUpdateCheck = noUpdateCheck;
        // The box is checked exactly when noUpdateCheck is false.
        QCOMPARE(updateBox(testapp::open<PrefsWindow>())->isChecked(), !noUpdateCheck);
    }

    void leaving_data()
    {
        QTest::addColumn<bool>("stored");     // noUpdateCheck when the window opens
        QTest::addColumn<bool>("toggle");     // the user clicks the box first
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("expected");   // noUpdateCheck afterwards
        // OK, Return and Enter store the inverse of the box's state; Cancel, Escape and the close
        // box keep the stored value.
        QTest::newRow("uncheck, OK") << false << true << "OK" << true;
        QTest::newRow("check, OK") << true << true << "OK" << false;
        QTest::newRow("untouched, OK") << true << false << "OK" << true;
        QTest::newRow("uncheck, Return") << false << true << "Return" << true;
        QTest::newRow("uncheck, Enter") << false << true << "Enter" << true;
        QTest::newRow("uncheck, Cancel") << false << true << "Cancel" << false;
        QTest::newRow("uncheck, Escape") << false << true << "Escape" << false;
        QTest::newRow("uncheck, close box") << false << true << "close box" << false;
    }
    void leaving()
    {
        QFETCH(bool, stored);
        QFETCH(bool, toggle);
        QFETCH(QString, how);
        QFETCH(bool, expected);
        App()->noUpdateCheck = stored;
        PrefsWindow* window = testapp::open<PrefsWindow>();
        // Key clicks go to the active window, so the test waits for it before pressing keys.
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (toggle)
            updateBox(window)->click();
        if (how == "OK")
            window->button(QStringLiteral("PushButton1"))->click();
        else if (how == "Cancel")
            window->button(QStringLiteral("PushButton2"))->click();
        else if (how == "Return")
            QTest::keyClick(window, Qt::Key_Return);
        else if (how == "Enter")
            QTest::keyClick(window, Qt::Key_Enter);
        else if (how == "Escape")
            QTest::keyClick(window, Qt::Key_Escape);
        else
            window->close();
        QCOMPARE(App()->noUpdateCheck, expected);
        // Every way out closes the window.
        QVERIFY(!WindowRegistry::instance().findOpen(QStringLiteral("PrefsWindow")));
    }

    void reopeningAnOpenWindowKeepsAnUnconfirmedChange()
    {
        PrefsWindow* window = testapp::open<PrefsWindow>();
        updateBox(window)->click();
        // Opening again returns the window already open, with its unconfirmed unchecked box; the
        // stored value stays false until OK.
        QCOMPARE(testapp::open<PrefsWindow>(), window);
        QVERIFY(!updateBox(window)->isChecked());
        QCOMPARE(App()->noUpdateCheck, false);
        window->button(QStringLiteral("PushButton1"))->click();
        QCOMPARE(App()->noUpdateCheck, true);
        // Delivers pending deferred deletions, so the closed window is destroyed before the next
        // open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The new window reads the stored value, now true, so its box starts unchecked.
        QVERIFY(!updateBox(testapp::open<PrefsWindow>())->isChecked());
    }
};

QTEST_MAIN(TestPrefsWindow)
#include "tst_prefswindow.moc"
