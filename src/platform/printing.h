// Printing: a print-out draws through a page sink in points (72 per inch) from the top-left
// corner of the printable area of the paper and orientation that Page Setup chose, and asks for
// a new page when one is full. The print dialog goes through the system services.
#pragma once

#include "platform/figure.h"

#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>

class PageSink : public FigureSink {
public:
    // size() is the printable area of one page in points.
    virtual void newPage() = 0;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// Asks the print dialog for a printer set up with `setup` (none: the printer's defaults) and
// runs `draw` on its pages. Failed when the printer cannot be started or a page not begun.
PrintOutcome printPages(const std::optional<QPageLayout>& setup, const std::function<void(PageSink&)>& draw);

// Keeps what a print-out draws, page by page, for a printable area of `size` points.
class RecordingPageSink final : public PageSink {
public:
    explicit RecordingPageSink(QSize size) : m_pages(1, RecordingFigureSink(size)), m_size(size) {}
    QSize size() const override { return m_size; }
    void newPage() override { m_pages.append(RecordingFigureSink(m_size)); }
    void setColour(QColor colour) override { current().setColour(colour); }
    void setPenSize(int width, int height) override { current().setPenSize(width, height); }
    void setTextSize(int pixels) override { current().setTextSize(pixels); }
    void line(QPoint from, QPoint to) override { current().line(from, to); }
    void oval(const QRect& box, bool filled) override { current().oval(box, filled); }
    void rect(const QRect& box, bool filled) override { current().rect(box, filled); }
    void text(QPoint baselineStart, const QString& text) override { current().text(baselineStart, text); }
    int textHeight(const QString& text, int wrapWidth) const override { return m_pages.last().textHeight(text, wrapWidth); }

    int pageCount() const { return int(m_pages.size()); }
    const QList<FigurePrimitive>& page(int index) const { return m_pages.at(index).drawn; }

private:
    RecordingFigureSink& current() { return m_pages.last(); }

    QList<RecordingFigureSink> m_pages;
    QSize m_size;
};
