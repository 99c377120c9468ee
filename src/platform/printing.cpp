/*
 * Prints through Qt. printPages sets up a high-resolution printer with the chosen layout, asks the
 * system services to confirm the print, and begins a painter on it. It then hands the painter to a
 * PrinterPageSink, which passes every drawing call to a PainterFigureSink and rescales each page
 * from points. A failed page start or painter end turns the outcome into Failed.
 */
#include "platform/printing.h"

#include "platform/services.h"

#include <QPainter>
#include <QPrinter>

namespace {

// Gives the scale per page, e.g. a 1200-dpi printer gives 1200 / 72 ≈ 16.67 device pixels per
// point.
constexpr double kPointsPerInch = 72;

// Draws on the printer's pages, scaled from points to the printer's resolution.
class PrinterPageSink final : public PageSink {
public:
    PrinterPageSink(QPrinter& printer, QPainter& painter)
        : m_printer(printer), m_painter(painter),
          m_size(printer.pageLayout().paintRect(QPageLayout::Point).size().toSize()),
          m_sink(painter, m_size)
    {
        // The first page is already open from painter.begin, so only its scale and text are set.
        startPage();
    }

    bool failed() const { return m_failed; }

    QSize size() const override { return m_size; }
    void newPage() override
    {
        // A failed page is remembered and drawing goes on; printPages reports it at the end.
        if (!m_printer.newPage())
            m_failed = true;
        startPage();
    }
    void setColour(QColor colour) override { m_sink.setColour(colour); }
    void setPenSize(int width, int height) override { m_sink.setPenSize(width, height); }
    void setTextSize(int pixels) override { m_sink.setTextSize(pixels); }
    void line(QPoint from, QPoint to) override { m_sink.line(from, to); }
    void oval(const QRect& box, bool filled) override { m_sink.oval(box, filled); }
    void rect(const QRect& box, bool filled) override { m_sink.rect(box, filled); }
    void text(QPoint baselineStart, const QString& text) override { m_sink.text(baselineStart, text); }
    int textHeight(const QString& text, int wrapWidth) const override { return m_sink.textHeight(text, wrapWidth); }

private:
    // Every page starts in points with the 12-point text of the screen.
    void startPage()
    {
        const double scale = m_printer.resolution() / kPointsPerInch;
        // Reset first so the scales of successive pages do not multiply.
        m_painter.resetTransform();
        m_painter.scale(scale, scale);
        m_sink.setTextSize(12);
    }

    QPrinter& m_printer;
    QPainter& m_painter;
    QSize m_size;
    PainterFigureSink m_sink;
    bool m_failed = false;
};

} // namespace

PrintOutcome printPages(const std::optional<QPageLayout>& setup, const std::function<void(PageSink&)>& draw)
{
    QPrinter printer(QPrinter::HighResolution);
    if (setup)
        printer.setPageLayout(*setup);
    if (!services().confirmPrint(printer))
        return PrintOutcome::Cancelled;
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::Failed;
    PrinterPageSink sink(printer, painter);
    draw(sink);
    const bool ended = painter.end();
    // Printed only when the painter ended cleanly and no page failed to start.
    return ended && !sink.failed() ? PrintOutcome::Printed : PrintOutcome::Failed;
}
