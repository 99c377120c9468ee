// Renders the user manual (Markdown chapters, joined in file-name order) into the PDF
// that the application ships as its help document.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: makehelp OUTPUT.pdf CHAPTER.md...\n");
        return 2;
    }
    QString markdown;
    for (int i = 2; i < argc; ++i) {
        QFile chapter(QString::fromLocal8Bit(argv[i]));
        if (!chapter.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "makehelp: cannot read %s\n", argv[i]);
            return 1;
        }
        markdown += QString::fromUtf8(chapter.readAll()) + QStringLiteral("\n\n");
    }

    QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
    pdf.setTitle(QStringLiteral("Ostrel Documentation"));
    pdf.setCreator(QStringLiteral("Ostrel"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                  QPageLayout::Millimeter));
    pdf.setResolution(300);

    QTextDocument document;
    document.setMarkdown(markdown);
    QFont body = document.defaultFont();
    body.setPointSizeF(10.5);
    document.setDefaultFont(body);

    // Each chapter (a level-1 heading) starts on a new page.
    for (QTextBlock block = document.begin().next(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
    document.print(&pdf);
    if (QFileInfo(QString::fromLocal8Bit(argv[1])).size() == 0) {
        std::fprintf(stderr, "makehelp: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
