#include "antennas/yagi/longyagiprintout.h"

#include "platform/listbox.h"
#include "platform/printing.h"

#include <algorithm>

namespace {

constexpr int kTextSize = 12;
constexpr int kLineHeight = 15;
constexpr int kFirstRowY = 72;       // baseline of a page's first row
constexpr int kBelowBaseline = 3;    // what 12-point text takes of its 15-point line below the baseline
constexpr int kRowsPerFullPage = 43;  // baselines 72 to 702
constexpr int kColumnX[] = {72, 252, 396};

// Rows a page holds on a printable area `printableHeight` points high: at least one, so that
// every row gets printed however small the paper.
int rowsPerPage(int printableHeight)
{
    const int fitting = (printableHeight - kBelowBaseline - kFirstRowY) / kLineHeight + 1;
    return std::clamp(fitting, 1, kRowsPerFullPage);
}

} // namespace

void drawLongYagiPrintOut(PageSink& sink, const ListBox& list)
{
    sink.setTextSize(kTextSize);
    sink.text({kColumnX[0], 42}, QStringLiteral("Long Yagi Design"));
    const QString headings[] = {QStringLiteral("Element"), QStringLiteral("Length"), QStringLiteral("Spacing")};
    for (int column = 0; column < 3; ++column)
        sink.text({kColumnX[column], 57}, headings[column]);

    const int pageRows = rowsPerPage(sink.size().height());
    int onPage = 0;
    // A page is started only for a row that goes on it, so no blank page ends the print-out.
    for (int row = 0; row < list.rowCount(); ++row) {
        if (onPage == pageRows) {
            sink.newPage();
            onPage = 0;
        }
        const int y = kFirstRowY + onPage * kLineHeight;
        for (int column = 0; column < 3; ++column)
            sink.text({kColumnX[column], y}, list.cell(row, column));
        ++onPage;
    }
}
