// The help renderer: a table too wide for the page is set in smaller type; a word that cannot
// fit even so fails the build, and the message names the chapter, the table and the word.
#include "testfiles.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestMakeHelp : public QObject {
    Q_OBJECT

private slots:
    void wordsFitOrFail_data();
    void wordsFitOrFail();
};

void TestMakeHelp::wordsFitOrFail_data()
{
    QTest::addColumn<QStringList>("chapters");  // written as 1.md, 2.md, ...
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("messageParts");

    const QString small = QStringLiteral("| Colour | Digit |\n|---|---|\n| Brown | 1 |\n\n");
    // Fits at 8 pt, not at the body's 10.5 pt.
    const QString wide = QStringLiteral("| Frequency | Wavelength | Reflector | Driven | Directors | Spacing | "
                                        "Boomlength | Correction |\n|---|---|---|---|---|---|---|---|\n"
                                        "| 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 |\n\n");
    const QString tooWide = QStringLiteral("| A | B | C | D |\n|---|---|---|---|\n| Supercalifragilisticexpialidocious "
                                           "| Pneumonoultramicroscopicsilicovolcanoconiosis "
                                           "| Hippopotomonstrosesquippedaliophobia | Floccinaucinihilipilification |\n");
    const QString longWord = QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis").repeated(3);

    QTest::newRow("wide table in smaller type")
        << QStringList{QStringLiteral("# Wide\n\nText before.\n\n") + wide + QStringLiteral("Text after.\n")} << 0
        << QStringList{};
    QTest::newRow("words too wide side by side")
        << QStringList{QStringLiteral("# First\n\n") + small, QStringLiteral("# Second\n\n") + small + tooWide} << 1
        << QStringList{QStringLiteral("2.md, table 2 (A | B | C | D)"),
                       QStringLiteral("\"Pneumonoultramicroscopicsilicovolcanoconiosis\"")};
    QTest::newRow("word longer than a line")
        << QStringList{QStringLiteral("# Words\n\nA word such as ") + longWord + QStringLiteral(" is too long.\n")} << 1
        << QStringList{QLatin1Char('"') + longWord + QStringLiteral("\" is longer than a line")};
}

void TestMakeHelp::wordsFitOrFail()
{
    QFETCH(QStringList, chapters);
    QFETCH(int, exitCode);
    QFETCH(QStringList, messageParts);
    QTemporaryDir folder;
    QStringList arguments{folder.filePath(QStringLiteral("manual.pdf"))};
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        arguments.append(folder.filePath(QStringLiteral("%1.md").arg(i + 1)));
        QVERIFY(writeFile(arguments.last(), chapters.at(i).toUtf8()));
    }

    QProcess makehelp;
    makehelp.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/makehelp"), arguments);
    QVERIFY2(makehelp.waitForFinished(60000), qPrintable(makehelp.errorString()));
    const QString errors = QString::fromLocal8Bit(makehelp.readAllStandardError());
    QVERIFY2(makehelp.exitStatus() == QProcess::NormalExit, qPrintable(errors));
    QCOMPARE(makehelp.exitCode(), exitCode);
    for (const QString& part : messageParts)
        QVERIFY2(errors.contains(part), qPrintable(errors));
    if (exitCode == 0)
        QVERIFY(fileBytes(arguments.first()).startsWith("%PDF-"));
}

QTEST_MAIN(TestMakeHelp)
#include "tst_makehelp.moc"
