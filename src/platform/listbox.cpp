/*
 * Implements a read-only, single-selection table on a tree view, with its cells held as strings in
 * a small model. ListBox writes only through the model's append, set, remove and sort so the view
 * gets the matching signals, and checks each row and column index first, throwing out_of_range.
 * Column widths are shares of the viewport, recomputed on every resize and layout and then widened
 * for texts that would be cut. A text running on into empty cells to its right is blanked by the
 * delegate in its own cell and drawn across the joined cells by drawRow; a number too wide is
 * shortened instead.
 */
#include "platform/listbox.h"

#include "arithmetic/numtext.h"
#include "platform/numberfit.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

// The cells of a list box, row by row, each row holding exactly one cell per column.
class ListBoxModel final : public QAbstractTableModel {
public:
    // The column count is fixed here: headings and alignments are sized to it, and append pads or
    // cuts every row to the same count.
    ListBoxModel(int columns, QObject* parent)
        : QAbstractTableModel(parent), headings(columns), alignments(columns, Qt::AlignLeft)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A flat table: no index has children, so any valid parent has no rows or columns.
        return parent.isValid() ? 0 : int(rows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(headings.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return rows[index.row()][index.column()];
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(alignments[index.column()] | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        if (role == Qt::DisplayRole)
            return headings[section];
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(alignments[section] | Qt::AlignVCenter);
        return {};
    }

    // Rows made to the column count: missing cells empty, extra ones dropped.
    void append(const QList<QStringList>& added)
    {
        if (added.isEmpty())
            return;
        // With 3 rows present and 2 added, rows 3 to 4 are announced; an empty list would give an
        // end before the start, hence the early return.
        beginInsertRows(QModelIndex(), int(rows.size()), int(rows.size() + added.size() - 1));
        rows.reserve(rows.size() + added.size());
        for (const QStringList& cells : added) {
            // With 3 columns, {"a","b","c","d"} becomes {"a","b","c"} and {"a"} becomes
            // {"a","",""}.
            QStringList row = cells.mid(0, headings.size());
            while (row.size() < headings.size())
                row.append(QString());
            rows.append(std::move(row));
        }
        endInsertRows();
    }
    void clear()
    {
        beginResetModel();
        rows.clear();
        endResetModel();
    }
    void remove(int row)
    {
        beginRemoveRows(QModelIndex(), row, row);
        rows.removeAt(row);
        endRemoveRows();
    }
    void set(int row, int column, const QString& text)
    {
        rows[row][column] = text;
        emit dataChanged(index(row, column), index(row, column));
    }
    void sortRows(int column, Qt::SortOrder order)
    {
        emit layoutAboutToBeChanged();
        // oldRowAt[newRow] names the old row that ends up at newRow; the stable sort keeps rows
        // with equal texts in their previous order.
        QList<int> oldRowAt(rows.size());
        std::iota(oldRowAt.begin(), oldRowAt.end(), 0);
        std::stable_sort(oldRowAt.begin(), oldRowAt.end(), [&](int a, int b) {
            // Plain string order, not numeric: ascending, "10" comes before "9".
            const int compared = rows[a][column].compare(rows[b][column]);
            return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
        });
        QList<QStringList> sorted;
        sorted.reserve(rows.size());
        QModelIndexList from, to;
        for (int newRow = 0; newRow < int(oldRowAt.size()); ++newRow) {
            sorted.append(std::move(rows[oldRowAt[newRow]]));
            for (int c = 0; c < columnCount(); ++c) {
                from.append(index(oldRowAt[newRow], c));
                to.append(index(newRow, c));
            }
        }
        rows = std::move(sorted);
        // Persistent indexes, such as the selection's, are moved to the new rows, so a selected
        // row stays selected after the sort.
        changePersistentIndexList(from, to);
        emit layoutChanged();
    }

    QList<QStringList> rows;
    QStringList headings;
    QList<Qt::Alignment> alignments;
};

// Paints each cell with the text it shows; a text that runs on is drawn by the row instead.
class ShownCellDelegate final : public QStyledItemDelegate {
public:
    explicit ShownCellDelegate(ListBox* list) : QStyledItemDelegate(list), m_list(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const ListBox::ShownCell shown = m_list->shownCell(index.row(), index.column());
        // A place wider than the cell means the text runs on over empty cells; drawRow draws it
        // there, so the cell itself shows nothing. A shortened number keeps the cell's own place
        // and is shown here.
        option->text = shown.place.width() > option->rect.width() ? QString() : shown.text;
    }

private:
    ListBox* m_list;
};

ListBox::ListBox(int columns, QWidget* parent)
    : QTreeView(parent), m_model(new ListBoxModel(std::max(columns, 1), this))
{
    setModel(m_model);
    setItemDelegate(new ShownCellDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // A handler returning true has dealt with the click itself; with no handler, or one
        // returning false, the built-in sort runs.
        if (!(m_sortHandler && m_sortHandler(column)))
            sortByColumn(column);
    });
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit cellClicked(index.row(), index.column()); });
    // Until widths are given, the columns share the width equally.
    m_columnShares = QList<double>(columnCount(), 1.0 / columnCount());
}

int ListBox::rowCount() const { return int(m_model->rows.size()); }
int ListBox::columnCount() const { return int(m_model->headings.size()); }

void ListBox::deleteAllRows() { m_model->clear(); }

// The other cells of the row are padded empty by the model's append.
void ListBox::addRow(const QString& firstCell) { m_model->append({QStringList{firstCell}}); }

void ListBox::addRows(const QList<QStringList>& rows) { m_model->append(rows); }

void ListBox::removeRow(int row)
{
    checkRow(row);
    m_model->remove(row);
}

QString ListBox::cell(int row, int column) const
{
    checkRow(row);
    checkColumn(column);
    return m_model->rows[row][column];
}

void ListBox::setCell(int row, int column, const QString& text)
{
    checkRow(row);
    checkColumn(column);
    m_model->set(row, column, text);
}

QRect ListBox::cellRect(int row, int column) const
{
    checkRow(row);
    checkColumn(column);
    return visualRect(m_model->index(row, column));
}

ListBox::ShownCell ListBox::shownCell(int row, int column) const
{
    const QString& text = cell(row, column);
    QRect place = cellRect(row, column);
    const QFontMetricsF metrics(font());
    const qreal width = metrics.horizontalAdvance(text);
    // Room is the cell width less the text margin on both sides.
    if (width <= textRoom(place))
        return {text, place};
    if (numtext::numberAndUnit(text))
        return {numberTextWithin(text, font(), textRoom(place)), place};
    const QStringList& cells = m_model->rows[row];
    // The place grows one empty neighbour at a time until the text fits or a non-empty cell stops
    // it: a 150-pixel text in 100-pixel cells followed by two empty ones takes two cells.
    for (int next = column + 1; next < columnCount() && cells[next].isEmpty() && width > textRoom(place); ++next)
        place = place.united(cellRect(row, next));
    return {text, place};
}

int ListBox::textRoom(const QRect& place) const { return place.width() - 2 * textMargin(); }

// One pixel beyond the style's focus-frame margin, on each side of the text.
int ListBox::textMargin() const { return style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1; }

QString ListBox::heading(int column) const
{
    checkColumn(column);
    return m_model->headings[column];
}

void ListBox::setHeading(int column, const QString& text)
{
    checkColumn(column);
    m_model->headings[column] = text;
    emit m_model->headerDataChanged(Qt::Horizontal, column, column);
}

void ListBox::setColumnWidths(const QString& percentages)
{
    QList<double> shares;
    // "30%, 20, 50 %" gives 0.3, 0.2 and 0.5; empty parts are skipped and a part that does not
    // parse counts as 0. The shares need not add up to 1.
    for (const QString& part : percentages.split(u',', Qt::SkipEmptyParts))
        shares.append(QString(part).remove(u'%').trimmed().toDouble() / 100.0);
    if (shares.size() != columnCount())
        throw std::invalid_argument("list box widths \"" + percentages.toStdString() + "\" do not give every column");
    m_columnShares = shares;
    applyColumnWidths();
}

void ListBox::setColumnAlignment(int column, Qt::Alignment alignment)
{
    checkColumn(column);
    m_model->alignments[column] = alignment & Qt::AlignHorizontal_Mask;
    emit m_model->headerDataChanged(Qt::Horizontal, column, column);
    // All rows of the column are reported so they repaint with the new alignment; with no rows
    // there is no index 0 to report.
    if (rowCount() > 0)
        emit m_model->dataChanged(m_model->index(0, column), m_model->index(lastIndex(), column));
}

Qt::Alignment ListBox::columnAlignment(int column) const
{
    checkColumn(column);
    return m_model->alignments[column];
}

int ListBox::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    // Selection is by whole rows and of one row at most, so the first selected row is the only
    // one.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::setSelectedRow(int row)
{
    if (row < 0) {
        clearSelection();
        return;
    }
    checkRow(row);
    // With row selection and single selection, making a cell current selects its row and drops any
    // other.
    setCurrentIndex(m_model->index(row, 0));
}

void ListBox::sortByColumn(int column)
{
    checkColumn(column);
    // Clicking the sorted column again flips between ascending and descending; a newly clicked
    // column always starts ascending.
    m_sortOrder = column == m_sortedColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                 : Qt::AscendingOrder;
    m_sortedColumn = column;
    m_model->sortRows(column, m_sortOrder);
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    // Recomputed after the base class, since the new viewport width changes every share's pixel
    // width.
    applyColumnWidths();
}

void ListBox::doItemsLayout()
{
    QTreeView::doItemsLayout();
    // Runs after every layout, which follows row and data changes, so widths always reflect the
    // current texts.
    applyColumnWidths();
}

void ListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    // A changed text may widen its column: laid out again before the next paint.
    scheduleDelayedItemsLayout();
}

void ListBox::drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const
{
    QTreeView::drawRow(painter, options, index);
    const bool selected = selectionModel()->isRowSelected(index.row(), index.parent());
    const QStringList& cells = m_model->rows[index.row()];
    // Only a text with an empty cell after it can run on.
    for (int column = 0; column + 1 < columnCount(); ++column) {
        // A cell can run on only when it has text and the cell right after it is empty.
        if (cells[column].isEmpty() || !cells[column + 1].isEmpty())
            continue;
        const ShownCell shown = shownCell(index.row(), column);
        // Same test as the delegate: only a place wider than the column is drawn here, since the
        // delegate left exactly those cells blank.
        if (shown.place.width() <= columnWidth(column))
            continue;
        // Inset by the text margin on both sides, with the highlighted text colour on a selected
        // row so it matches the cells the delegate paints.
        style()->drawItemText(painter, shown.place.adjusted(textMargin(), 0, -textMargin(), 0),
                              int(columnAlignment(column) | Qt::AlignVCenter), options.palette, isEnabled(),
                              shown.text, selected ? QPalette::HighlightedText : QPalette::Text);
    }
}

void ListBox::checkRow(int row) const
{
    if (row < 0 || row >= rowCount())
        throw std::out_of_range(objectName().toStdString() + ": no row " + std::to_string(row) + " among "
                                + std::to_string(rowCount()));
}

void ListBox::checkColumn(int column) const
{
    if (column < 0 || column >= columnCount())
        throw std::out_of_range(objectName().toStdString() + ": no column " + std::to_string(column) + " among "
                                + std::to_string(columnCount()));
}

void ListBox::applyColumnWidths()
{
    const int width = viewport()->width();
    QList<int> widths(columnCount());
    for (int column = 0; column < columnCount(); ++column)
        widths[column] = int(width * m_columnShares[column]);
    widenForTexts(widths);
    for (int column = 0; column < columnCount(); ++column)
        setColumnWidth(column, widths[column]);
}

void ListBox::widenForTexts(QList<int>& widths) const
{
    const QFontMetricsF metrics(font());
    const int margins = 2 * textMargin();
    // What each column's texts and heading take, and what its texts want beyond the empty cells
    // they run on over.
    QList<int> taken(columnCount()), wanted(columnCount(), 0);
    // A column's taken width starts at its heading plus the header's margins, so no column is
    // narrowed below its heading.
    const int headingMargins = 2 * header()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
    for (int column = 0; column < columnCount(); ++column)
        taken[column] = header()->fontMetrics().horizontalAdvance(heading(column)) + headingMargins;
    for (const QStringList& cells : m_model->rows) {
        for (int column = 0; column < columnCount(); ++column) {
            if (cells[column].isEmpty())
                continue;
            const int needed = int(std::ceil(metrics.horizontalAdvance(cells[column]))) + margins;
            taken[column] = std::max(taken[column], needed);
            // A number still counts towards taken, which keeps others from narrowing its column,
            // but asks for no widening.
            if (numtext::numberAndUnit(cells[column]))
                continue;  // a number is rounded to fit instead
            int runOn = 0;
            for (int next = column + 1; next < columnCount() && cells[next].isEmpty(); ++next)
                runOn += widths[next];
            // A 150-pixel text followed by one empty 100-pixel cell wants only 50 pixels of its
            // own column.
            wanted[column] = std::max(wanted[column], needed - runOn);
        }
    }
    for (int column = 0; column < columnCount(); ++column) {
        // Columns are served from left to right; each takes from the others, also in left-to-right
        // order, until it has what it wants or every donor is scanned.
        for (int other = 0; other < columnCount() && wanted[column] > widths[column]; ++other) {
            // A donor gives only its width above what its own texts take, and never to itself.
            // With widths 100 and 100, taken 60 for column 0 and wanted 150 for column 1, column 0
            // gives 40 and ends at 60, column 1 at 140, still 10 short.
            const int spare = other == column ? 0 : widths[other] - taken[other];
            const int moved = std::clamp(wanted[column] - widths[column], 0, std::max(spare, 0));
            widths[other] -= moved;
            widths[column] += moved;
        }
    }
}
