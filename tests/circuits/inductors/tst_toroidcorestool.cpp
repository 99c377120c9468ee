// The command-line converter that makes the core files: it writes the core file beside its
// source, keeps an old core file when the source holds no core, and says what went wrong.
#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The outcome of one run of the converter.
struct Run {
    // -1 when the process timed out or did not exit normally.
    int exitCode;
    // Everything the tool wrote to standard error, decoded in the local 8-bit encoding, or the
    // reason it could not run.
    QString errors;
};

// Starts the toroidcores program from the test program's own folder, with the temporary folder as
// working directory, so the tool reads its source and writes its core file there.
Run runTool(const QString& folder, const QStringList& arguments)
{
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.start(QCoreApplication::applicationDirPath() + QStringLiteral("/toroidcores"), arguments);
    // A run that takes over 30 seconds or crashes reports -1, which no row expects, so it fails
    // the exit code comparison.
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
        return {-1, QStringLiteral("the tool did not run: ") + tool.errorString()};
    return {tool.exitCode(), QString::fromLocal8Bit(tool.readAllStandardError())};
}

} // namespace

class TestToroidCoresTool : public QObject {
    Q_OBJECT

private slots:
    void convertsBothTypes_data();
    void convertsBothTypes();
    void reportsWhatWentWrong_data();
    void reportsWhatWentWrong();
    void unwritableOutputIsReported();
};

// The one argument names the type; the tool reads <type>.txt and writes <type>core.txt in the
// working folder.
void TestToroidCoresTool::convertsBothTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("sourceText");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("coreFile");
    // An iron powder line is material, size, diameter, AL and range, comma-separated, and the
    // diameter keeps the source's two decimals.
    QTest::newRow("iron powder") << "ironpowder" << "ironpowder.txt"
                                 << QByteArray("if (groesse == \"T-50\") {\nd=12.70;\n"
                                               "if (material == \"2\") {al=49; frequenzbereich=\"2-30\";}\n}\n")
                                 << "ironpowdercore.txt" << QByteArray("2,T-50,12.70,49,2-30\n");
    QTest::newRow("ferrite") << "ferrite" << "ferrite.txt"
                             << QByteArray("if (groesse == \"FT-240\") {\nd=60.96;\nif (material == \"43\") {al=1160}\n}\n")
                             << "ferritecore.txt" << QByteArray("43,FT-240,60.96,1160\n");
}

void TestToroidCoresTool::convertsBothTypes()
{
    QFETCH(QString, type);
    QFETCH(QString, source);
    QFETCH(QByteArray, sourceText);
    QFETCH(QString, output);
    QFETCH(QByteArray, coreFile);
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath(source), sourceText));
    const Run run = runTool(folder.path(), {type});
    QCOMPARE(run.exitCode, 0);
    // A clean conversion writes nothing at all to standard error.
    QCOMPARE(run.errors, QString());
    QCOMPARE(fileBytes(folder.filePath(output)), coreFile);
}

void TestToroidCoresTool::reportsWhatWentWrong_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("sourceText");  // null: no source file
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("coreFileAfter");
    // The core file each row starts with and, where the tool should leave it alone, ends with.
    const QByteArray old("2,T-50,12.70,49,2-30\n");
    // Usage errors exit with 2, failures while converting with 1.
    QTest::newRow("no argument") << QStringList{} << QByteArray() << 2 << "usage" << old;
    QTest::newRow("unknown type") << QStringList{"powder"} << QByteArray() << 2 << "usage" << old;
    QTest::newRow("missing source") << QStringList{"ironpowder"} << QByteArray() << 1 << "ironpowder.txt" << old;
    QTest::newRow("source without a core keeps the old file")
        << QStringList{"ironpowder"} << QByteArray("nothing here\n") << 1 << "not written" << old;
    QTest::newRow("a line the window cannot list is written and reported")
        << QStringList{"ironpowder"}
        << QByteArray("if (groesse == \"T-50\")\nd=12.70;\nif (material == \"2\") {al=49; frequenzbereich=\"2,30\";}\n")
        << 1 << "line 3" << QByteArray("2,T-50,12.70,49,2,30\n");
}

void TestToroidCoresTool::reportsWhatWentWrong()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, sourceText);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QByteArray, coreFileAfter);
    QTemporaryDir folder;
    // Seeding the old core file before every row lets the last check tell whether the tool rewrote
    // it.
    QVERIFY(writeFile(folder.filePath("ironpowdercore.txt"), "2,T-50,12.70,49,2-30\n"));
    // A null byte array means no source file at all, which is not the same as an empty one.
    if (!sourceText.isNull())
        QVERIFY(writeFile(folder.filePath("ironpowder.txt"), sourceText));
    const Run run = runTool(folder.path(), arguments);
    QCOMPARE(run.exitCode, exitCode);
    // The message need only appear somewhere in standard error; the full text is printed on
    // failure.
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    QCOMPARE(fileBytes(folder.filePath("ironpowdercore.txt")), coreFileAfter);
}

void TestToroidCoresTool::unwritableOutputIsReported()
{
    QTemporaryDir folder;
    QVERIFY(writeFile(folder.filePath("ferrite.txt"), "if (groesse == \"FT-240\")\nd=60.96;\nif (material == \"43\") {al=1160}\n"));
    QVERIFY(QDir(folder.path()).mkdir("ferritecore.txt"));  // a folder where the file should go
    const Run run = runTool(folder.path(), {"ferrite"});
    // The failed write exits with 1 and names the output that could not be written.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains("ferritecore.txt"), qPrintable(run.errors));
}

// A core application without widgets is enough, and it provides applicationDirPath for finding the
// tool.
QTEST_GUILESS_MAIN(TestToroidCoresTool)
#include "tst_toroidcorestool.moc"
