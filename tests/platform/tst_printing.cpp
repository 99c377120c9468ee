// Printing: a print-out drawn in points on the paper and orientation of the page setup, with
// page breaks, recorded page by page or written through Qt's printing into a real PDF file.
#include "platform/printing.h"
#include "windowtest.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Three pages, each with a line across its printable width and its number.
void drawThreePages(PageSink& sink)
{
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            sink.newPage();
        sink.line(QPoint(0, 10), QPoint(sink.size().width(), 10));
        sink.text(QPoint(0, 30), QString::number(page));
    }
}

// The media boxes of a PDF's pages, in points, in page order.
QList<QSizeF> pdfPageSizes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString content = QString::fromLatin1(file.readAll());
    QList<QSizeF> sizes;
    static const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    for (const QRegularExpressionMatch& box : mediaBox.globalMatch(content))
        sizes.append(QSizeF(box.captured(1).toDouble(), box.captured(2).toDouble()));
    return sizes;
}

} // namespace

class TestPrinting : public WindowTest {
    Q_OBJECT
private slots:

    void recordingSinkKeepsEachPage()
    {
        RecordingPageSink sink(QSize(540, 720));
        drawThreePages(sink);
        QCOMPARE(sink.pageCount(), 3);
        QCOMPARE(sink.page(2), (QList<FigurePrimitive>{figureLine(0, 10, 540, 10), figureText(0, 30, "3")}));
    }

    // The paper and orientation that Page Setup chose reach the PDF, page by page, and the
    // drawing gets the printable area between the margins, in points.
    void printOutTakesThePageSetupsPaper_data()
    {
        QTest::addColumn<QPageLayout>("setup");
        QTest::addColumn<QSizeF>("paper");
        QTest::addColumn<QSize>("printable");
        QTest::newRow("A4 portrait") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36))
                                     << QSizeF(595, 842) << QSize(523, 770);
        QTest::newRow("Letter landscape")
            << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(36, 36, 36, 36))
            << QSizeF(792, 612) << QSize(720, 540);
    }
    void printOutTakesThePageSetupsPaper()
    {
        QFETCH(QPageLayout, setup);
        QFETCH(QSizeF, paper);
        QFETCH(QSize, printable);
        QTemporaryDir folder;
        testapp::recorder().printPdfPath = folder.filePath(QStringLiteral("out.pdf"));
        QSize drawnOn;
        const PrintOutcome outcome = printPages(setup, [&](PageSink& sink) {
            drawnOn = sink.size();
            drawThreePages(sink);
        });
        QCOMPARE(outcome, PrintOutcome::Printed);
        QCOMPARE(testapp::recorder().printRequests, 1);
        QCOMPARE(drawnOn, printable);
        const QList<QSizeF> pages = pdfPageSizes(testapp::recorder().printPdfPath);
        QCOMPARE(pages.size(), 3);
        for (const QSizeF& page : pages) {
            QVERIFY2(qAbs(page.width() - paper.width()) < 1 && qAbs(page.height() - paper.height()) < 1,
                     qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
        }
    }

    void cancelledPrintDialogPrintsNothing()
    {
        QTemporaryDir folder;
        testapp::recorder().printPdfPath = folder.filePath(QStringLiteral("out.pdf"));
        testapp::recorder().printAccepted = false;
        bool drawn = false;
        QCOMPARE(printPages(std::nullopt, [&](PageSink&) { drawn = true; }), PrintOutcome::Cancelled);
        QVERIFY(!drawn);
        QVERIFY(!QFile::exists(testapp::recorder().printPdfPath));
    }

    // A printer that cannot start is reported as a failure, never as printed.
    void printerThatCannotStartFails()
    {
        testapp::recorder().printPdfPath = QStringLiteral("/nonexistent-folder/out.pdf");
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QCOMPARE(printPages(std::nullopt, drawThreePages), PrintOutcome::Failed);
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
