// The application object: start-up, the window and File commands, page setup, help, quit.
#include "arithmetic/resistorseries.h"
#include "platform/resources.h"
#include "settings/appversion.h"
#include "settings/preferences.h"
#include "shell/menu.h"
#include "shell/myapp.h"
#include "windowtest.h"

#include <QAction>
#include <QFile>
#include <QTimer>
#include <QtTest>

namespace {

// Triggers a menu item by its name, as if the user had chosen it.
void choose(const char* item) { Menu::instance().item(QString::fromLatin1(item))->trigger(); }

int openCount(const char* windowClass)
{
    int count = 0;
    for (const CalcWindow* window : WindowRegistry::instance().openWindows())
        count += window->objectName() == QLatin1String(windowClass);
    return count;
}

} // namespace

class TestApplication : public WindowTest {
    Q_OBJECT
private slots:
    void openEventShowsTheLauncherLast()
    {
        MyApp& app = testapp::start();
        // Both are cleared first so the checks below prove that Event_Open sets them again.
        app.maxCableNum = 0;
        app.resistorData.reset();
        app.Event_Open();
        QCOMPARE(app.maxCableNum, 28);
        QVERIFY(app.resistorData);
        QCOMPARE(app.resistorData->NumberInSeries(5), 192);
        QCOMPARE(WindowRegistry::instance().frontWindow()->objectName(), QStringLiteral("StartWindow"));
        // FileClose is enabled once a window is open; fileCloseClosesTheFrontWindowOnly shows it
        // disabled with none.
        QVERIFY(Menu::instance().item(QStringLiteral("FileClose"))->isEnabled());
    }

    void windowCommandShowsOneWindowPerClass()
    {
        choose("FileCalculatorSelectionWindow");
        CalcWindow* launcher = WindowRegistry::instance().frontWindow();
        QVERIFY(launcher);
        QVERIFY(launcher->isVisible());
        // Choosing the command again must bring back the same launcher, not open a second one.
        choose("FileCalculatorSelectionWindow");
        QCOMPARE(openCount("StartWindow"), 1);
        QCOMPARE(WindowRegistry::instance().frontWindow(), launcher);
    }

    void fileCloseClosesTheFrontWindowOnly()
    {
        choose("FileCalculatorSelectionWindow");
        // A second window brought to front by hand, so FileClose has a choice and must pick the
        // front one.
        auto* other = new CalcWindow("OtherWindow", WindowDesign{.title = "Other", .width = 100, .height = 100});
        WindowRegistry::instance().broughtToFront(other);
        choose("FileClose");
        QCOMPARE(openCount("OtherWindow"), 0);
        QCOMPARE(openCount("StartWindow"), 1);
        // With the other window gone, the launcher is now in front and this closes it.
        choose("FileClose");
        QVERIFY(WindowRegistry::instance().openWindows().isEmpty());
        QVERIFY(!Menu::instance().item(QStringLiteral("FileClose"))->isEnabled());
    }

    void pageSetupKeepsTheLastConfirmedSetup()
    {
        MyApp& app = testapp::start();
        RecordingServices& recorder = testapp::recorder();
        app.pageSetup.reset();
        app.pageSetupSettings.clear();

        // First dialog cancelled: neither a layout nor settings text may be stored.
        recorder.pageSetupAccepted = false;
        choose("FilePageSetup");
        QVERIFY(!app.pageSetup);
        QVERIFY(app.pageSetupSettings.isEmpty());

        recorder.pageSetupAccepted = true;
        // The layout the recorder hands back when the second dialog is accepted.
        recorder.pageSetupResult = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(36, 36, 36, 36));
        choose("FilePageSetup");
        QVERIFY(app.pageSetup);
        QCOMPARE(app.pageSetup->pageSize().id(), QPageSize::Letter);
        const QString confirmed = app.pageSetupSettings;
        QVERIFY(!confirmed.isEmpty());

        recorder.pageSetupAccepted = false;
        choose("FilePageSetup");
        // The count includes cancelled dialogs, so all three requests show here.
        QCOMPARE(recorder.pageSetupRequests, 3);
        QCOMPARE(recorder.lastPageSetupShown.pageSize().id(), QPageSize::Letter);  // opened with the confirmed text
        QCOMPARE(recorder.lastPageSetupShown.orientation(), QPageLayout::Landscape);
        // The cancelled third dialog leaves both the stored text and the layout as confirmed.
        QCOMPARE(app.pageSetupSettings, confirmed);
        QCOMPARE(app.pageSetup->orientation(), QPageLayout::Landscape);
    }

    // The next dialog opens with exactly the setup confirmed last, custom paper included.
    void pageSetupReopensWithTheConfirmedSetup_data()
    {
        // Rows cover a standard size, a custom size with margins in points, and a custom size made
        // with ExactMatch so Qt keeps it custom instead of snapping it to A6.
        QTest::addColumn<QPageLayout>("confirmed");
        QTest::newRow("Letter, landscape")
            << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(36, 36, 36, 36));
        QTest::newRow("custom paper in millimetres")
            << QPageLayout(QPageSize(QSizeF(100, 150), QPageSize::Millimeter), QPageLayout::Portrait,
                           QMarginsF(10, 12.5, 10, 20), QPageLayout::Point);
        QTest::newRow("custom paper near A6")
            << QPageLayout(QPageSize(QSizeF(104, 148), QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                           QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
    }
    void pageSetupReopensWithTheConfirmedSetup()
    {
        QFETCH(QPageLayout, confirmed);
        RecordingServices& recorder = testapp::recorder();
        recorder.pageSetupResult = confirmed;
        choose("FilePageSetup");
        // The second dialog is cancelled, so what it was opened with can only come from the first,
        // confirmed one.
        recorder.pageSetupAccepted = false;
        choose("FilePageSetup");
        const QPageLayout shown = recorder.lastPageSetupShown;
        // Sizes compare in millimetres and margins in points, so layouts built in different units
        // still compare equal.
        QCOMPARE(shown.pageSize().id(), confirmed.pageSize().id());
        QCOMPARE(shown.pageSize().size(QPageSize::Millimeter), confirmed.pageSize().size(QPageSize::Millimeter));
        QCOMPARE(shown.orientation(), confirmed.orientation());
        QCOMPARE(shown.margins(QPageLayout::Point), confirmed.margins(QPageLayout::Point));
    }

    void openHelpHandsACopyOfTheDocumentToTheViewer()
    {
        choose("HelpOpenHelp");
        RecordingServices& recorder = testapp::recorder();
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(recorder.openedDocuments.size(), 1);
        // The viewer receives a file path; that file must hold the same bytes as the built-in
        // document.
        QFile copy(recorder.openedDocuments.first());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), OstrelDocs());
        QVERIFY(OstrelDocs().startsWith("%PDF"));
    }

    void websiteOpensTheProductPageWhenConfigured()
    {
        choose("AppleGoToOstrelWebsite");
        const QString url = productPageUrl();
        // With no product page configured the command opens nothing.
        if (url.isEmpty())
            QVERIFY(testapp::recorder().openedUrls.isEmpty());
        else
            QCOMPARE(testapp::recorder().openedUrls, QList<QUrl>{QUrl(url)});
    }

    // Both ways of quitting raise the Close event, which writes the preferences.
    void quitClosesEveryWindowAndEndsTheLoop()
    {
        // Removes any old file so the read below sees only what quitting wrote.
        QFile::remove(preferencesFilePath());
        testapp::start().lastUpdateCheckVersion = 351;
        choose("FileCalculatorSelectionWindow");
        // Queued with zero delay, so FileQuit runs only once the event loop below is running.
        QTimer::singleShot(0, [] { choose("FileQuit"); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // a hang fails the test
        // exec returns 0 only when quitting ends the loop; the guard timer would make it 1.
        QCOMPARE(QCoreApplication::exec(), 0);
        // Delivers pending deferred deletions, so windows scheduled for deletion are gone before
        // the registry is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(WindowRegistry::instance().openWindows().isEmpty());
        QCOMPARE(readPreferences(preferencesFilePath())->lastUpdateCheckVersion, 351);
    }

    void closingTheLastWindowQuits()
    {
        QFile::remove(preferencesFilePath());
        testapp::start().noUpdateCheck = true;
        choose("FileCalculatorSelectionWindow");
        // The launcher is the only open window, so closing it must end the loop just as FileQuit
        // does.
        QTimer::singleShot(0, [] { WindowRegistry::instance().frontWindow()->close(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        // The flag set before closing must reach the preferences file.
        QVERIFY(readPreferences(preferencesFilePath())->noUpdateCheck);
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
