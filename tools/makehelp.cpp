// Renders the user manual (Markdown chapters, joined in file-name order) into the PDF
// that the application ships as its help document.
//
// Lines break only between words. A table whose words cannot stand side by side across the
// page, each cell with its padding, is set in a smaller type; one that does not fit even in the
// smallest type fails the build, naming its chapter and the words that do not fit, as does any
// word longer than a line. Pages break only between lines, and each line is printed once.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <cmath>
#include <cstdio>
#include <ranges>

namespace {

constexpr double kBodyPoints = 10.5;
constexpr double kSmallestTablePoints = 8;
constexpr double kTablePointsStep = 0.5;
// Between a table cell's rules and its words, in the layout's units of 1/96 inch: 0.8 mm.
constexpr double kCellPadding = 3;

struct Chapter {
    QString path;
    QString markdown;
};

void collectTables(QTextFrame* frame, QList<QTextTable*>& tables)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            tables.append(table);
        collectTables(child, tables);
    }
}

// The document's tables in reading order.
QList<QTextTable*> tablesOf(const QTextDocument& document)
{
    QList<QTextTable*> tables;
    collectTables(document.rootFrame(), tables);
    return tables;
}

QTextCursor cellContents(const QTextTableCell& cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor;
}

QString headerRow(const QTextTable* table)
{
    QStringList headings;
    for (int column = 0; column < table->columns(); ++column)
        headings.append(cellContents(table->cellAt(0, column)).selectedText());
    return headings.join(QStringLiteral(" | "));
}

void setTablePoints(const QTextTable* table, double points)
{
    QTextCharFormat size;
    size.setFontPointSize(points);
    for (int row = 0; row < table->rows(); ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            QTextCursor cursor = cellContents(table->cellAt(row, column));
            cursor.mergeCharFormat(size);
            cursor.mergeBlockCharFormat(size);
        }
    }
}

// The widest unbreakable run of text in the block: what its line can be no narrower than.
QString widestWord(const QTextBlock& block, const QFont& defaultFont, QPaintDevice* device)
{
    QString widest;
    double widestWidth = -1;
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QString text = fragment.fragment().text();
        const QFontMetricsF metrics(fragment.fragment().charFormat().font().resolve(defaultFont), device);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (qsizetype start = 0, end = breaks.toNextBoundary(); end > 0; start = end, end = breaks.toNextBoundary()) {
            const QString word = text.mid(start, end - start).trimmed();
            if (metrics.horizontalAdvance(word) > widestWidth) {
                widest = word;
                widestWidth = metrics.horizontalAdvance(word);
            }
        }
    }
    return widest;
}

// Each column's widest word, the words that set how narrow the columns can be.
QStringList columnWidestWords(const QTextTable* table, QPaintDevice* device)
{
    const QFont defaultFont = table->document()->defaultFont();
    QStringList words;
    for (int column = 0; column < table->columns(); ++column) {
        QString widest;
        double widestWidth = -1;
        for (int row = 0; row < table->rows(); ++row) {
            const QTextTableCell cell = table->cellAt(row, column);
            for (auto item = cell.begin(); !item.atEnd(); ++item) {
                const QTextBlock block = item.currentBlock();
                if (block.isValid() && block.layout()->minimumWidth() > widestWidth) {
                    widest = widestWord(block, defaultFont, device);
                    widestWidth = block.layout()->minimumWidth();
                }
            }
        }
        words.append(QLatin1Char('"') + widest + QLatin1Char('"'));
    }
    return words;
}

// Lines break only between words, so a table is never narrower than its columns' widest words
// side by side: one that needs more than the text width runs past the margin.
bool fitsAcross(QTextTable* table, double textWidth)
{
    return table->document()->documentLayout()->frameBoundingRect(table).width() <= textWidth;
}

// Where each table of the joined manual comes from: "CHAPTER.md, table N".
QStringList tableOrigins(const QList<Chapter>& chapters)
{
    QStringList origins;
    for (const Chapter& chapter : chapters) {
        QTextDocument alone;
        alone.setMarkdown(chapter.markdown);
        for (qsizetype number = 1; number <= tablesOf(alone).size(); ++number)
            origins.append(QStringLiteral("%1, table %2").arg(chapter.path).arg(number));
    }
    return origins;
}

// Sets each table too wide for the page in smaller type until it fits; reports the tables
// that do not fit even in the smallest type. False when there is one.
bool fitTables(QTextDocument& document, const QList<Chapter>& chapters, QPaintDevice* device)
{
    const double textWidth = document.pageSize().width();
    const QList<QTextTable*> tables = tablesOf(document);
    const QStringList origins = tableOrigins(chapters);
    bool allFit = true;
    for (qsizetype i = 0; i < tables.size(); ++i) {
        QTextTable* table = tables.at(i);
        for (double points = kBodyPoints - kTablePointsStep;
             !fitsAcross(table, textWidth) && points >= kSmallestTablePoints; points -= kTablePointsStep)
            setTablePoints(table, points);
        if (fitsAcross(table, textWidth))
            continue;
        std::fprintf(stderr,
                     "makehelp: %s (%s): the words %s of its columns do not fit side by side across the "
                     "page, even at %g pt\n",
                     qPrintable(origins.value(i)), qPrintable(headerRow(table)),
                     qPrintable(columnWidestWords(table, device).join(QStringLiteral(", "))), kSmallestTablePoints);
        allFit = false;
    }
    return allFit;
}

// Reports each paragraph outside the tables that holds a word longer than the text is wide
// (lines break only between words, so the line grows past the margin). False when there is one.
bool wordsFitPage(const QTextDocument& document, QPaintDevice* device)
{
    const double textWidth = document.pageSize().width();
    bool allFit = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The empty block that closes a table lies beside it, and holds no word.
        if (block.text().isEmpty() || QTextCursor(block).currentTable()
            || document.documentLayout()->blockBoundingRect(block).right() <= textWidth)
            continue;
        std::fprintf(stderr, "makehelp: the word \"%s\" is longer than a line\n",
                     qPrintable(widestWord(block, document.defaultFont(), device)));
        allFit = false;
    }
    return allFit;
}

// The document positions of the lines that start a page but not their paragraph, in the text
// or in a table cell.
QList<int> pageBreaksInParagraphs(const QTextDocument& document)
{
    const double pageHeight = document.pageSize().height();
    QList<int> positions;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const double top = document.documentLayout()->blockBoundingRect(block).top();
        const auto page = [&](int line) { return std::floor((top + layout->lineAt(line).y()) / pageHeight); };
        for (int line = 1; line < layout->lineCount(); ++line) {
            if (page(line) != page(line - 1))
                positions.append(block.position() + layout->lineAt(line).textStart());
        }
    }
    return positions;
}

// The layout moves a line that would cross the foot of a page to the head of the next, so each
// line lies within one page. But when it draws a page, it also draws the last line above the
// page of a paragraph that runs onto it: clipped out of sight, that line's text would still be in
// the page. So each paragraph that runs onto a new page, in the text or in a table cell, is split
// there in two with no margin between the parts, which moves no line; the second part of a list
// item stands in the item's indent, unmarked. Then the document is laid out anew: laid out in
// steps from where it changed, it may leave a line across the foot of a page.
void splitAtPageBreaks(QTextDocument& document)
{
    for (QList<int> positions = pageBreaksInParagraphs(document); !positions.isEmpty();
         positions = pageBreaksInParagraphs(document)) {
        // From the last, so that each split leaves the positions before it as they were.
        for (const int position : positions | std::views::reverse) {
            const QTextBlock block = document.findBlock(position);
            QTextBlockFormat second = block.blockFormat();
            second.setTopMargin(0);
            if (const QTextList* list = block.textList()) {
                second.clearProperty(QTextFormat::ObjectIndex);
                second.setIndent(second.indent() + list->format().indent());
            }
            QTextBlockFormat first;
            first.setBottomMargin(0);
            QTextCursor cursor(block);
            cursor.mergeBlockFormat(first);
            cursor.setPosition(position);
            cursor.insertBlock(second);
        }
        document.markContentsDirty(0, document.characterCount());
    }
}

// Draws the laid-out pages, each numbered at the right under its text.
bool printPages(const QTextDocument& document, QPdfWriter& pdf)
{
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    const QSizeF page = document.pageSize();
    const double numberGap = pdf.resolution() / 10.0;  // a tenth of an inch
    // The layout draws each paragraph that meets its clip, even one that only touches an edge
    // of it, such as the paragraph at the head of the next page, whose text would then be in
    // this page too. Clipped to the page less a point (far less than a line) at its head and
    // foot, it draws the paragraphs of this page alone.
    const double hair = pdf.resolution() / 72.0;
    painter.setFont(document.defaultFont());
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0 && !pdf.newPage())
            return false;
        const QRectF area(QPointF(0, index * page.height()), page);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area.adjusted(0, hair, 0, -hair);
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.save();
        painter.translate(0, -area.top());
        painter.setClipRect(area);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.drawText(QRectF(0, page.height() + numberGap, page.width(), pdf.resolution()),
                         Qt::AlignRight | Qt::AlignTop, QString::number(index + 1));
    }
    return painter.end();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: makehelp OUTPUT.pdf CHAPTER.md...\n");
        return 2;
    }
    QList<Chapter> chapters;
    QString markdown;
    for (int i = 2; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "makehelp: cannot read %s\n", argv[i]);
            return 1;
        }
        chapters.append({file.fileName(), QString::fromUtf8(file.readAll())});
        markdown += chapters.last().markdown + QStringLiteral("\n\n");
    }

    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    pdf.setTitle(QStringLiteral("Ostrel Documentation"));
    pdf.setCreator(QStringLiteral("Ostrel"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                  QPageLayout::Millimeter));
    pdf.setResolution(300);

    // Laid out in the PDF's own units, one page of the document filling the area inside the
    // paper's margins, so that what is checked here is what is printed.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&pdf);
    document.setDocumentMargin(0);
    QTextOption wrapBetweenWords = document.defaultTextOption();
    wrapBetweenWords.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrapBetweenWords);
    document.setMarkdown(markdown);
    QFont body = document.defaultFont();
    body.setPointSizeF(kBodyPoints);
    document.setDefaultFont(body);

    // Each chapter (a level-1 heading) starts on a new page.
    for (QTextBlock block = document.begin().next(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
    // Words keep clear of the rules around their table cells.
    for (QTextTable* table : tablesOf(document)) {
        QTextTableFormat format = table->format();
        format.setCellPadding(kCellPadding);
        table->setFormat(format);
    }
    // Set last: the page size starts the layout, which runs in steps, and a format changed
    // while it runs leaves later blocks without lines.
    document.setPageSize(QSizeF(pdf.width(), pdf.height()));

    const bool tablesFit = fitTables(document, chapters, &pdf);
    const bool wordsFit = wordsFitPage(document, &pdf);
    if (!tablesFit || !wordsFit)
        return 1;
    splitAtPageBreaks(document);
    if (!printPages(document, pdf) || QFileInfo(QString::fromLocal8Bit(argv[1])).size() == 0) {
        std::fprintf(stderr, "makehelp: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
