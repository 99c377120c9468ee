// The update check: the query it sends, how it treats every kind of reply, the three buttons
// of its dialog, and whether start-up asks at all. The only server is a local one on 127.0.0.1.
#include "settings/preferences.h"
#include "settings/versioncheck.h"
#include "shell/myapp.h"
#include "windowtest.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// A one-page HTTP server on 127.0.0.1 at a port chosen by the system. It records each request
// line and answers with the status and body it is given, or never answers when `silent`, or
// hangs up before the whole body is sent when `cutShort`.
class LocalHttpServer {
public:
    // Status written into every reply; only 200 gets the reason "OK", any other value gets
    // "Other".
    int status = 200;
    // Sent as the reply body; the default means the running version is the latest, so a test that
    // leaves it alone sees no dialog.
    QByteArray body = "LATEST";
    // When set, the request is still recorded but no reply is written, so the client can end only
    // by its own time-out.
    bool silent = false;
    bool cutShort = false;
    // First line of each complete request, such as "GET /version/versionb.html?p=1120350L1013
    // HTTP/1.1", in the order received.
    QStringList requestLines;

    LocalHttpServer()
    {
        // Port 0 lets the system pick a free port, which url() reads back, so no fixed port can
        // clash with another program.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // Drains every queued connection, since one signal may stand for several pending ones.
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }
    bool isListening() const { return m_server.isListening(); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    void serve(QTcpSocket* socket)
    {
        // Shared so that every call of the lambda below adds to the same per-connection buffer,
        // which lives as long as the lambda does.
        auto received = std::make_shared<QByteArray>();
        // The socket as context ends the connection when the socket is destroyed. Data may arrive
        // in pieces, so bytes are gathered until the blank line that ends the headers.
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
            *received += socket->readAll();
            if (!received->contains("\r\n\r\n"))
                return;
            // Keeps only the text before the first CRLF, the request line, and clears the buffer
            // so a later request on this socket starts fresh.
            requestLines << QString::fromLatin1(received->left(received->indexOf("\r\n")));
            received->clear();
            if (silent)
                return;
            const QByteArray reason = status == 200 ? "OK" : "Other";
            // With cutShort the declared length is ten more than the body: for "3.5.1" it
            // announces 15 bytes and sends 5, then hangs up.
            socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: text/html\r\n"
                          + "Content-Length: " + QByteArray::number(body.size() + (cutShort ? 10 : 0))
                          + "\r\nConnection: close\r\n\r\n"
                          + body);
            // Closing after the reply matches the Connection: close header, so the client sees the
            // end of the exchange.
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
};

// Passed to every check as the page to open, but only the Yes button in dialogButton lets it reach
// the recorder's opened URLs.
const QString kDownloadPage = QStringLiteral("http://127.0.0.1/download/ostrel.html");
// Kept short so the silent case ends quickly, and long enough to be measured: the elapsed-time
// check proves the check really waited this long.
constexpr int kShortTimeoutMs = 300;

// Runs one check against `server` and waits until the check has released itself.
void runCheck(const LocalHttpServer& server, int timeoutMs = 5000)
{
    // QPointer turns null when the check deletes itself, which is the only sign the test has that
    // the check has finished.
    QPointer<VersionCheck> check = new VersionCheck(server.url(), timeoutMs);
    check->CheckForLatestVersion(kProductNumber, kDownloadPage);
    // Ten seconds outlasts the default five-second request time-out, so a check that ends only by
    // timing out still passes this wait.
    QTRY_VERIFY_WITH_TIMEOUT(check.isNull(), 10000);
}

// The full wording the dialog must show for an offered version; reply() compares it exactly.
QString expectedMessage(const QString& version)
{
    return QStringLiteral("A new version of this program, ") + version
         + QStringLiteral(", is now available. Would you like your web browser to open the download page so you "
                          "can get a copy?");
}

} // namespace

// Lets DialogButton serve as a column type in dialogButton_data.
Q_DECLARE_METATYPE(DialogButton)

class TestVersionCheck : public WindowTest {
    Q_OBJECT

    QTemporaryDir m_home;
    // Copy of the configuration as built, taken once, so cleanup can undo the server and time-out
    // that startUp replaces.
    UpdateCheckConfig m_buildConfig;

private slots:
    void initTestCase()
    {
        // A home of its own, so that no other test program shares the preferences file.
        QVERIFY(m_home.isValid());
        // Set before the base set-up runs, so everything after it already sees the temporary
        // folder as home.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        WindowTest::initTestCase();
        m_buildConfig = updateCheckConfig();
    }
    void init()
    {
        WindowTest::init();
        // Every test starts with the check allowed and nothing skipped; tests that need a skipped
        // version set it after this.
        App()->noUpdateCheck = false;
        App()->lastUpdateCheckVersion = 0;
        testapp::recorder().reset();
        // Default answer Not Now, so a dialog shown in reply() opens no URL and stores no skipped
        // version.
        testapp::recorder().threeButtonAnswer = DialogButton::Cancel;
    }
    void cleanup()
    {
        WindowTest::cleanup();
        updateCheckConfig() = m_buildConfig;
        QFile::remove(preferencesFilePath());
        // The unreadable startUp row puts a folder at this path; QFile::remove does not delete
        // folders, so both calls are needed.
        QDir(preferencesFilePath()).removeRecursively();
    }

    void queryValue_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<qint64>("skipped");
        QTest::addColumn<int>("osMajor");
        QTest::addColumn<int>("osMinor");
        QTest::addColumn<QString>("query");
        // Traced from the rows: a fixed prefix, three version digits, "L", then four OS digits;
        // 3.5.0 gives "350" and OS 10.13 gives "1013".
        QTest::newRow("3.5.0 on 10.13") << 3 << 5 << 0 << qint64(0) << 10 << 13 << "1120350L1013";
        // A skip above the running version replaces it: 351 beats 350, while the next rows show
        // equal, lower and negative skips leave 350.
        QTest::newRow("higher skip reported") << 3 << 5 << 0 << qint64(351) << 10 << 13 << "1120351L1013";
        QTest::newRow("equal skip ignored") << 3 << 5 << 0 << qint64(350) << 10 << 13 << "1120350L1013";
        QTest::newRow("lower skip ignored") << 3 << 5 << 0 << qint64(349) << 10 << 13 << "1120350L1013";
        QTest::newRow("negative skip ignored") << 3 << 5 << 0 << qint64(-1) << 10 << 13 << "1120350L1013";
        // The parts join to "3102" and are cut to three, "310"; OS 11.2 pads its minor to "02".
        QTest::newRow("3.10.2 cut to 310") << 3 << 10 << 2 << qint64(0) << 11 << 2 << "1120310L1102";
        // The skip 3510 is compared whole against 350 and wins, then its digits are cut to the
        // first three, "351".
        QTest::newRow("skipped 3.5.10 reported as 351") << 3 << 5 << 0 << qint64(3510) << 10 << 13 << "1120351L1013";
        // The largest qint64, 9223372036854775807, still wins, and its first three digits give
        // "922".
        QTest::newRow("largest skip cut") << 3 << 5 << 0 << std::numeric_limits<qint64>::max() << 10 << 13
                                          << "1120922L1013";
        QTest::newRow("OS 10.9") << 1 << 0 << 0 << qint64(0) << 10 << 9 << "1120100L1009";
        QTest::newRow("OS 11.0") << 1 << 0 << 0 << qint64(0) << 11 << 0 << "1120100L1100";
        // Each OS part is padded to two digits and the joined text cut to four: "2024" plus "01"
        // leaves "2024".
        QTest::newRow("OS 2024.1 cut to four") << 1 << 0 << 0 << qint64(0) << 2024 << 1 << "1120100L2024";
    }
    void queryValue()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(qint64, skipped);
        QFETCH(int, osMajor);
        QFETCH(int, osMinor);
        QFETCH(QString, query);
        // Everything arrives as plain values, so the query is checked without network or stored
        // settings.
        QCOMPARE(updateQueryValue(kProductNumber, {major, minor, patch}, skipped, {osMajor, osMinor}), query);
    }

    void osVersionFromProductVersion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        // Missing parts read as 0, a third part is dropped, and text with no leading number gives
        // 0.0.
        QTest::newRow("Debian 12") << "12" << 12 << 0;
        QTest::newRow("22.04") << "22.04" << 22 << 4;
        QTest::newRow("three parts") << "10.13.6" << 10 << 13;
        QTest::newRow("no number") << "unknown" << 0 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
    }
    void osVersionFromProductVersion()
    {
        QFETCH(QString, text);
        QFETCH(int, major);
        QFETCH(int, minor);
        const OsVersion os = osVersionFromText(text);
        QCOMPARE(os.major, major);
        QCOMPARE(os.minor, minor);
    }

    void requestNamesTheRunningOrSkippedVersion_data()
    {
        QTest::addColumn<qint64>("skipped");
        QTest::newRow("nothing skipped") << qint64(0);
        QTest::newRow("a high skipped version") << qint64(999);
    }
    void requestNamesTheRunningOrSkippedVersion()
    {
        QFETCH(qint64, skipped);
        // Set before the check starts, as the check builds its query from it.
        App()->lastUpdateCheckVersion = skipped;
        LocalHttpServer server;
        QVERIFY(server.isListening());
        runCheck(server);
        const AppVersion running = runningVersion();
        const QString runningDigits = QStringLiteral("%1%2%3").arg(running.major).arg(running.minor).arg(running.patch);
        // 999 is the largest three-digit value, so it beats any running version; with nothing
        // skipped the running digits are cut to three as in queryValue.
        const QString reported = skipped ? QStringLiteral("999") : runningDigits.left(3);
        const OsVersion os = osVersionFromText(QSysInfo::productVersion());
        const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
        // Same two-digit padding and four-character cut as queryValue, built from this machine's
        // OS version so the expectation holds on any host.
        const QString osDigits = (twoDigits(os.major) + twoDigits(os.minor)).left(4);
        QCOMPARE(server.requestLines,
                 QStringList{"GET /version/versionb.html?p=1120" + reported + "L" + osDigits + " HTTP/1.1"});
    }

    void reply_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("newVersion");  // empty: no dialog
        // A body starting with LATEST in any case means no update; only a first line of three or
        // four dot-separated numbers is offered, and any other reply is ignored.
        QTest::newRow("LATEST") << 200 << QByteArray("LATEST") << "";
        QTest::newRow("latest") << 200 << QByteArray("latest") << "";
        QTest::newRow("LATEST more") << 200 << QByteArray("LATEST more") << "";
        QTest::newRow("LATEST and a line break") << 200 << QByteArray("LATEST\r\n") << "";
        QTest::newRow("3.5.1") << 200 << QByteArray("3.5.1") << "3.5.1";
        QTest::newRow("3.5.1 then more lines") << 200 << QByteArray("3.5.1\nrelease notes") << "3.5.1";
        QTest::newRow("four parts") << 200 << QByteArray("4.0.0.12") << "4.0.0.12";
        // A single leading blank is enough to reject the line.
        QTest::newRow("leading blank") << 200 << QByteArray(" 3.5.1") << "";
        QTest::newRow("empty body") << 200 << QByteArray() << "";
        QTest::newRow("404 naming a version") << 404 << QByteArray("3.5.1") << "";
        QTest::newRow("500 naming a version") << 500 << QByteArray("3.5.1") << "";
        // Only 200 counts: even 203, another success code, is ignored although the body names a
        // version.
        QTest::newRow("203 naming a version") << 203 << QByteArray("3.5.1") << "";
        QTest::newRow("HTML page") << 200 << QByteArray("<html><body><b>3.5.1</b></body></html>") << "";
        QTest::newRow("five parts") << 200 << QByteArray("3.5.1.2.7") << "";
        QTest::newRow("letters in it") << 200 << QByteArray("3.5.1b") << "";
        QTest::newRow("trailing dot") << 200 << QByteArray("3.5.") << "";
        // A part too large for 64 bits rejects the whole reply instead of offering it.
        QTest::newRow("digits beyond 64 bits") << 200 << QByteArray("99999999999999999999.1") << "";
    }
    void reply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, newVersion);
        LocalHttpServer server;
        server.status = status;
        server.body = body;
        runCheck(server);
        // Exactly one request per check, whatever the reply.
        QCOMPARE(server.requestLines.size(), 1);
        const QList<ThreeButtonMessage>& asked = testapp::recorder().threeButtonMessages;
        if (newVersion.isEmpty()) {
            QVERIFY(asked.isEmpty());
        } else {
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked[0].message, expectedMessage(newVersion));
            QVERIFY(asked[0].explanation.isEmpty());
            QCOMPARE(asked[0].actionCaption, QStringLiteral("Yes"));
            QCOMPARE(asked[0].cancelCaption, QStringLiteral("Not Now"));
            QCOMPARE(asked[0].alternateCaption, QStringLiteral("Skip This Version"));
        }
        // With the default Not Now answer nothing opens and the stored skip stays 0, whichever row
        // ran.
        QVERIFY(testapp::recorder().openedUrls.isEmpty());
        QCOMPARE(App()->lastUpdateCheckVersion, 0);
    }

    void failedRequestDoesNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("connection refused") << "refused";
        QTest::newRow("server never answers") << "silent";
        QTest::newRow("200 naming a version, cut short") << "cut short";
    }
    void failedRequestDoesNothing()
    {
        QFETCH(QString, failure);
        // Held by pointer so the refused row can destroy the server, freeing its port, after its
        // URL has been read.
        auto server = std::make_unique<LocalHttpServer>();
        server->silent = failure == "silent";
        server->cutShort = failure == "cut short";
        server->body = "3.5.1";
        const QString url = server->url();
        if (failure == "refused")
            server.reset();  // the port is free again: nothing listens there
        QElapsedTimer clock;
        clock.start();
        // Only the silent server may end by the time-out.
        QPointer<VersionCheck> check = new VersionCheck(url, failure == "silent" ? kShortTimeoutMs : 5000);
        check->CheckForLatestVersion(kProductNumber, kDownloadPage);
        QTRY_VERIFY_WITH_TIMEOUT(check.isNull(), 10000);
        // In the refused row no server is left to count requests; the other rows must each have
        // received exactly one.
        if (server)
            QCOMPARE(server->requestLines.size(), 1);
        if (failure == "silent")
            QVERIFY(clock.elapsed() >= kShortTimeoutMs);
        QVERIFY(testapp::recorder().threeButtonMessages.isEmpty());
        // No alert of any kind either: a failed check stays silent to the user.
        QVERIFY(testapp::recorder().messages.isEmpty());
    }

    void noServerMakesNoRequest()
    {
        // An empty server address gives the check nowhere to connect; it must still free itself
        // and ask the user nothing.
        QPointer<VersionCheck> check = new VersionCheck(QString(), kShortTimeoutMs);
        check->CheckForLatestVersion(kProductNumber, kDownloadPage);
        QTRY_VERIFY(check.isNull());
        QVERIFY(testapp::recorder().threeButtonMessages.isEmpty());
    }

    void dialogButton_data()
    {
        QTest::addColumn<DialogButton>("answer");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::addColumn<qint64>("skipped");
        // Every row starts from a skip of 349, below the offered 3.5.1: Yes opens the download
        // page and keeps 349, Not Now keeps it too, and Skip This Version stores 351.
        QTest::newRow("Yes") << DialogButton::Action << QList<QUrl>{QUrl(kDownloadPage)} << qint64(349);
        QTest::newRow("Not Now") << DialogButton::Cancel << QList<QUrl>{} << qint64(349);
        QTest::newRow("Skip This Version") << DialogButton::Alternate << QList<QUrl>{} << qint64(351);
    }
    void dialogButton()
    {
        QFETCH(DialogButton, answer);
        QFETCH(QList<QUrl>, opened);
        QFETCH(qint64, skipped);
        App()->lastUpdateCheckVersion = 349;
        testapp::recorder().threeButtonAnswer = answer;
        LocalHttpServer server;
        server.body = "3.5.1";
        runCheck(server);
        QCOMPARE(testapp::recorder().threeButtonMessages.size(), 1);
        QCOMPARE(testapp::recorder().openedUrls, opened);
        QCOMPARE(App()->lastUpdateCheckVersion, skipped);
        // No button turns the whole check off.
        QCOMPARE(App()->noUpdateCheck, false);
    }

    // Start-up reads the stored flag before it decides, and always goes on to the launcher.
    void startUp_data()
    {
        QTest::addColumn<QByteArray>("stored");  // null: no preferences file
        QTest::addColumn<bool>("unreadable");    // a folder stands where the file should be
        QTest::addColumn<bool>("asks");
        // Rows give the stored preferences as raw bytes; only the "check off" row is expected to
        // stop the start-up check, and a short or unreadable file falls back to asking.
        QTest::newRow("no file") << QByteArray() << false << true;
        QTest::newRow("check off") << QByteArray::fromHex("000011f000000000") << false << false;
        QTest::newRow("flag 1") << QByteArray::fromHex("0000000100000000") << false << true;
        QTest::newRow("flag 4593") << QByteArray::fromHex("000011f100000000") << false << true;
        QTest::newRow("short file") << QByteArray::fromHex("000011f0") << false << true;
        QTest::newRow("unreadable file") << QByteArray() << true << true;
    }
    void startUp()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, unreadable);
        QFETCH(bool, asks);
        const QString path = preferencesFilePath();
        // In the unreadable row the preferences path itself becomes a folder; otherwise only its
        // parent is made, so the file can be written.
        QVERIFY(QDir().mkpath(unreadable ? path : QFileInfo(path).absolutePath()));
        if (!stored.isNull())
            QVERIFY(writeFile(path, stored));
        LocalHttpServer server;
        // The local server's default LATEST reply means no dialog can open here even when a check
        // runs.
        updateCheckConfig().versionServer = server.url();
        updateCheckConfig().timeoutMs = 5000;

        // The launcher must open whether or not a check runs.
        testapp::start().Event_Open();
        QVERIFY(WindowRegistry::instance().findOpen(QStringLiteral("StartWindow")));
        // Start-up keeps what it read, so the flag shows whether it decided to ask.
        QCOMPARE(App()->noUpdateCheck, !asks);
        if (asks)
            QTRY_COMPARE(server.requestLines.size(), 1);
        else
            QTest::qWait(500);
        QCOMPARE(server.requestLines.size(), asks ? 1 : 0);
        QVERIFY(testapp::recorder().threeButtonMessages.isEmpty());
    }
};

QTEST_MAIN(TestVersionCheck)
#include "tst_versioncheck.moc"
