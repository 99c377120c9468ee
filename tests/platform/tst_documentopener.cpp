#include "platform/documentopener.h"
#include "standinopener.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// A script that says it has started, then ends with `ending` once the test writes "release"
// (or after about ten seconds, so that a caller that waits for it fails instead of hanging).
QByteArray heldUntilReleased(const QByteArray& ending)
{
    return "touch started\n"
           "for i in $(seq 200); do [ -e release ] && break; sleep 0.05; done\n"
        + ending;
}

} // namespace

class TestDocumentOpener : public QObject {
    Q_OBJECT

private slots:
    void endings_data();
    void endings();
    void pathIsTheOneArgument();
    void returnsWhileTheOpenerRuns();
    void openerKilledAtDeletionIsNoFailure();
};

void TestDocumentOpener::endings_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("failures");
    QTest::newRow("exits 0") << QByteArray("exit 0") << 0;
    QTest::newRow("exits 3, no method available") << QByteArray("exit 3") << 1;
    QTest::newRow("killed by a signal") << QByteArray("kill -SEGV $$") << 1;
    QTest::newRow("no opener on PATH") << QByteArray() << 1;
}

// Each ending is reported at most once, and the process object is deleted.
void TestDocumentOpener::endings()
{
    QFETCH(QByteArray, script);
    QFETCH(int, failures);
    const StandInOpener opener(script);
    int failed = 0;

    startDocumentOpener(QStringLiteral("/tmp/docs.pdf"), [&failed] { ++failed; });

    QTRY_VERIFY(!StandInOpener::running());
    QCOMPARE(failed, failures);
}

void TestDocumentOpener::pathIsTheOneArgument()
{
    const StandInOpener opener("printf '%s\\n' $# \"$1\" > arguments");
    const QString path = QStringLiteral("/tmp/a folder/it's \"docs\" $HOME.pdf");

    startDocumentOpener(path, [] { QFAIL("the opener was reported failed"); });

    QTRY_VERIFY(!StandInOpener::running());
    QCOMPARE(fileBytes(opener.folder() + QStringLiteral("/arguments")), "1\n" + QFile::encodeName(path) + '\n');
}

void TestDocumentOpener::returnsWhileTheOpenerRuns()
{
    const StandInOpener opener(heldUntilReleased("exit 3"));
    int failed = 0;

    startDocumentOpener(QStringLiteral("/tmp/docs.pdf"), [&failed] { ++failed; });

    QTRY_VERIFY(QFile::exists(opener.folder() + QStringLiteral("/started")));
    QVERIFY(StandInOpener::running());
    QCOMPARE(failed, 0);
    QVERIFY(writeFile(opener.folder() + QStringLiteral("/release"), QByteArray()));
    QTRY_COMPARE(failed, 1);
    QTRY_VERIFY(!StandInOpener::running());
}

// As when the application ends with a viewer still open through a waiting opener.
void TestDocumentOpener::openerKilledAtDeletionIsNoFailure()
{
    const StandInOpener opener(heldUntilReleased("exit 0"));
    int failed = 0;
    startDocumentOpener(QStringLiteral("/tmp/docs.pdf"), [&failed] { ++failed; });
    QTRY_VERIFY(QFile::exists(opener.folder() + QStringLiteral("/started")));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Destroyed while process .* still running")));
    qDeleteAll(QCoreApplication::instance()->findChildren<QProcess*>(Qt::FindDirectChildrenOnly));
    QCoreApplication::processEvents();

    QCOMPARE(failed, 0);
}

QTEST_GUILESS_MAIN(TestDocumentOpener)
#include "tst_documentopener.moc"
