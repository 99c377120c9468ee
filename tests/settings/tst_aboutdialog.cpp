// The About box: what it shows, the web page it opens, and the ways to close it.
#include "settings/AboutDialog.h"
#include "settings/appversion.h"
#include "shell/menu.h"
#include "shell/myapp.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

class TestAboutDialog : public WindowTest {
    Q_OBJECT
private slots:
    void design()
    {
        AboutDialog* box = testapp::open<AboutDialog>();
        QCOMPARE(box->windowTitle(), QStringLiteral("Quenmoor"));
        // The central widget has this fixed size.
        QCOMPARE(box->centralWidget()->size(), QSize(343, 222));
        QVERIFY(!box->menuWidget());
        QVERIFY(box->isModal());
        const QStringList texts = testapp::visibleTexts(box);
        for (const char* text : {"Ostrel", "Antenna design and RF calculation tools", "OK", "Web Site"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    }

    void showsTheRunningVersion()
    {
        const AppVersion version = runningVersion();
        // The version text joins the three numbers with dots, so major 3, minor 5 and patch 1 give
        // "3.5.1".
        QCOMPARE(runningVersionText(),
                 QStringLiteral("%1.%2.%3").arg(version.major).arg(version.minor).arg(version.patch));
        AboutDialog* box = testapp::open<AboutDialog>();
        // The label shows "Version " followed by the same text.
        QCOMPARE(box->label(QStringLiteral("StaticText3"))->text(), "Version " + runningVersionText());
    }

    void aboutTwiceLeavesOneBox()
    {
        // The About item is triggered twice. The second trigger must bring the existing box to the
        // front rather than open another one, so exactly one open window carries the name
        // AboutDialog.
        QAction* about = Menu::instance().item(QStringLiteral("AppleAboutPelmora"));
        about->trigger();
        CalcWindow* first = WindowRegistry::instance().frontWindow();
        about->trigger();
        QCOMPARE(WindowRegistry::instance().frontWindow(), first);
        QCOMPARE(first->objectName(), QStringLiteral("AboutDialog"));
        int boxes = 0;
        for (const CalcWindow* window : WindowRegistry::instance().openWindows())
            boxes += window->objectName() == QLatin1String("AboutDialog");
        QCOMPARE(boxes, 1);
    }

    void webSiteOpensTheProductPageAndStaysOpen()
    {
        AboutDialog* box = testapp::open<AboutDialog>();
        QAbstractButton* webSite = box->button(QStringLiteral("WebPurchaseButton"));
        webSite->click();
        webSite->click();
        const QString url = productPageUrl();
        // With an empty product page address, clicks open nothing; otherwise each click records
        // one opened URL, so two clicks give two equal entries.
        const QList<QUrl> expected = url.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(url), QUrl(url)};
        QCOMPARE(testapp::recorder().openedUrls, expected);
        QCOMPARE(WindowRegistry::instance().findOpen(QStringLiteral("AboutDialog")), box);
        QVERIFY(box->isVisible());
    }

    void closing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Return") << "Return";
        QTest::newRow("Escape") << "Escape";
    }
    void closing()
    {
        QFETCH(QString, how);
        AboutDialog* box = testapp::open<AboutDialog>();
        // Key clicks go to the active window, so the test waits until the box is active before
        // pressing keys.
        QVERIFY(QTest::qWaitForWindowActive(box));
        if (how == "OK")
            box->button(QStringLiteral("OKButton"))->click();
        else
            QTest::keyClick(box, how == "Return" ? Qt::Key_Return : Qt::Key_Escape);
        // Each of the three ways closes the box, and none of them opens a web page.
        QVERIFY(!WindowRegistry::instance().findOpen(QStringLiteral("AboutDialog")));
        QVERIFY(testapp::recorder().openedUrls.isEmpty());
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
