// The help renderer: a table too wide for the page, its cells' padding counted, is set in smaller
// type; a word that cannot fit even so fails the build, and the message names the chapter, the
// table and the word. Every line is printed once, on one page, as the text that pdftotext reads
// from the PDF shows.
#include "testfiles.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

struct Outcome {
    int exitCode;
    QString errors;
};

// Runs makehelp on the chapters, written as 1.md, 2.md, ... into the folder, to the PDF.
Outcome makeHelp(const QTemporaryDir& folder, const QStringList& chapters, const QString& pdf)
{
    QStringList arguments{pdf};
    for (qsizetype i = 0; i < chapters.size(); ++i) {
        arguments.append(folder.filePath(QStringLiteral("%1.md").arg(i + 1)));
        if (!writeFile(arguments.last(), chapters.at(i).toUtf8()))
            return {-1, QStringLiteral("cannot write ") + arguments.last()};
    }
    QProcess makehelp;
    makehelp.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/makehelp"), arguments);
    if (!makehelp.waitForFinished(60000) || makehelp.exitStatus() != QProcess::NormalExit)
        return {-1, makehelp.errorString() + QString::fromLocal8Bit(makehelp.readAllStandardError())};
    return {makehelp.exitCode(), QString::fromLocal8Bit(makehelp.readAllStandardError())};
}

// The text of each page of the PDF, in its lines as pdftotext reads them; empty when it cannot.
QList<QStringList> pageLines(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitStatus() != QProcess::NormalExit
        || pdftotext.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    pages.removeLast();  // what follows the last page's form feed
    QList<QStringList> lines;
    for (const QString& page : pages) {
        lines.append(QStringList());
        for (const QString& line : page.split(u'\n'))
            if (!line.trimmed().isEmpty())
                lines.last().append(line.trimmed());
    }
    return lines;
}

// A chapter of several pages: paragraphs, a numbered list, a table and paragraphs again, whose
// paragraphs, items and rows run to several lines, so that some run across page breaks. Each
// word is used once, and listed in `words`.
QString longChapter(QStringList& words)
{
    // The words of paragraph, item or row `number`: "NAMEwI" for I from 1 to 20 or more.
    const auto text = [&words](QChar name, int number) {
        QString line;
        for (int word = 1; word <= 20 + number % 17; ++word) {
            words.append(QStringLiteral("%1%2w%3").arg(name).arg(number).arg(word));
            line += words.last() + u' ';
        }
        return line;
    };
    words += {QStringLiteral("Pages"), QStringLiteral("Row"), QStringLiteral("Text")};
    QString chapter = QStringLiteral("# Pages\n\n");
    for (int paragraph = 1; paragraph <= 40; ++paragraph)
        chapter += text(u'a', paragraph) + QStringLiteral("\n\n");
    for (int item = 1; item <= 25; ++item) {
        words.append(QStringLiteral("%1.").arg(item));
        chapter += words.last() + u' ';
        chapter += text(u'i', item) + u'\n';
    }
    chapter += QStringLiteral("\n| Row | Text |\n|---|---|\n");
    for (int row = 1; row <= 50; ++row) {
        words.append(QStringLiteral("r%1").arg(row));
        chapter += QStringLiteral("| %1 | ").arg(words.last());
        chapter += text(u'c', row) + QStringLiteral("|\n");
    }
    chapter += u'\n';
    for (int paragraph = 1; paragraph <= 30; ++paragraph)
        chapter += text(u'z', paragraph) + QStringLiteral("\n\n");
    return chapter;
}

} // namespace

class TestMakeHelp : public QObject {
    Q_OBJECT

private slots:
    void wordsFitOrFail_data();
    void wordsFitOrFail();
    void eachLineOnOnePage_data();
    void eachLineOnOnePage();
};

void TestMakeHelp::wordsFitOrFail_data()
{
    QTest::addColumn<QStringList>("chapters");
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
    // Fits across the page at 8 pt without the cells' padding, not with it.
    const QString padded = QStringLiteral("|%1\n|%2\n|%1\n").arg(QStringLiteral(" WW |").repeated(21),
                                                                 QStringLiteral("---|").repeated(21));
    const QString longWord = QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis").repeated(3);

    QTest::newRow("wide table in smaller type")
        << QStringList{QStringLiteral("# Wide\n\nText before.\n\n") + wide + QStringLiteral("Text after.\n")} << 0
        << QStringList{};
    QTest::newRow("words too wide side by side")
        << QStringList{QStringLiteral("# First\n\n") + small, QStringLiteral("# Second\n\n") + small + tooWide} << 1
        << QStringList{QStringLiteral("2.md, table 2 (A | B | C | D)"),
                       QStringLiteral("\"Pneumonoultramicroscopicsilicovolcanoconiosis\"")};
    QTest::newRow("padding counts toward the width")
        << QStringList{QStringLiteral("# Padded\n\n") + padded} << 1
        << QStringList{QStringLiteral("1.md, table 1 (WW | WW | WW")};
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
    const QString pdf = folder.filePath(QStringLiteral("manual.pdf"));
    const Outcome outcome = makeHelp(folder, chapters, pdf);
    QVERIFY2(outcome.exitCode == exitCode, qPrintable(outcome.errors));
    for (const QString& part : messageParts)
        QVERIFY2(outcome.errors.contains(part), qPrintable(outcome.errors));
    if (exitCode == 0)
        QVERIFY(fileBytes(pdf).startsWith("%PDF-"));
}

void TestMakeHelp::eachLineOnOnePage_data()
{
    QTest::addColumn<QStringList>("chapters");  // none: the manual as the build rendered it
    QTest::addColumn<QStringList>("words");     // each printed once; none: not checked

    QStringList words;
    const QString chapter = longChapter(words);
    QTest::newRow("paragraphs, a list and a long table") << QStringList{chapter} << words;
    QTest::newRow("built manual") << QStringList{} << QStringList{};
}

void TestMakeHelp::eachLineOnOnePage()
{
    QFETCH(QStringList, chapters);
    QFETCH(QStringList, words);
    QTemporaryDir folder;
    QString pdf = QStringLiteral(OSTREL_HELP_PDF);
    if (!chapters.isEmpty()) {
        pdf = folder.filePath(QStringLiteral("manual.pdf"));
        const Outcome outcome = makeHelp(folder, chapters, pdf);
        QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.errors));
    }

    QList<QStringList> lines = pageLines(pdf);
    QVERIFY2(lines.size() > 1,
             qPrintable(QStringLiteral("%1 pages read by pdftotext from %2").arg(lines.size()).arg(pdf)));
    for (qsizetype page = 0; page < lines.size(); ++page) {
        QVERIFY(lines.at(page).size() > 1);
        QCOMPARE(lines[page].takeLast(), QString::number(page + 1));  // the number under the text
    }
    // Lines drawn on both sides of a page break end one page and start the next.
    for (qsizetype page = 0; page + 1 < lines.size(); ++page) {
        const QStringList& before = lines.at(page);
        const QStringList& after = lines.at(page + 1);
        for (qsizetype count = 1; count <= std::min(before.size(), after.size()); ++count)
            QVERIFY2(before.last(count) != after.first(count),
                     qPrintable(QStringLiteral("page %1 ends and page %2 starts with \"%3\"")
                                    .arg(page + 1)
                                    .arg(page + 2)
                                    .arg(after.first(count).join(u'\n'))));
    }
    if (words.isEmpty())
        return;
    QStringList printed;
    for (const QStringList& page : lines)
        for (const QString& line : page)
            printed += line.split(u' ', Qt::SkipEmptyParts);
    printed.sort();
    words.sort();
    QCOMPARE(printed, words);
}

QTEST_MAIN(TestMakeHelp)
#include "tst_makehelp.moc"
