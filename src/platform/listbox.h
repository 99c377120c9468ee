// A list box: rows of text cells in columns under a heading row, one row selectable at a time,
// a vertical scroll bar that shows only when needed. Rows and columns count from 0; a row or
// column outside the list is a fault of the caller and throws std::out_of_range.
// The cells live in a plain table model of its own, so filling a list of hundreds of rows is
// one insertion, not one object per row.
// Every cell shows its text whole where the list has room: a number (with or without its unit)
// too wide for its column is rounded to fit (platform/numberfit.h); another text runs on over
// the empty cells to its right, or, where the next cell is filled, widens its column with what
// the other columns have to spare.
#pragma once

#include <QList>
#include <QStringList>
#include <QTreeView>
#include <functional>

class ListBoxModel;

class ListBox : public QTreeView {
    Q_OBJECT
public:
    ListBox(int columns, QWidget* parent);

    int rowCount() const;
    int columnCount() const;
    // The last row's index, -1 when the list is empty.
    int lastIndex() const { return rowCount() - 1; }

    void deleteAllRows();
    // A new last row whose first cell holds `firstCell`; the other cells are empty.
    void addRow(const QString& firstCell);
    // New last rows, one per list of cell texts (missing cells stay empty, extra ones are dropped).
    void addRows(const QList<QStringList>& rows);
    void removeRow(int row);

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // The cell's place in the list's viewport.
    QRect cellRect(int row, int column) const;
    // What a cell shows, and where in the viewport: its own cell, or that and the empty cells
    // its text runs on over.
    struct ShownCell {
        QString text;
        QRect place;
    };
    ShownCell shownCell(int row, int column) const;
    // The room for text in a place of the viewport, within the style's margins.
    int textRoom(const QRect& place) const;

    QString heading(int column) const;
    void setHeading(int column, const QString& text);
    // Column widths as shares of the list's width, "35%,13%,13%,13%,26%"; kept as it resizes.
    void setColumnWidths(const QString& percentages);
    // The horizontal alignment of a column's cells and heading.
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;

    // The selected row, -1 for none.
    int selectedRow() const;
    void setSelectedRow(int row);

    // A click on a heading sorts the rows by that column's text, ascending, then descending on
    // the next click, unless the handler returns true. The selected row stays selected.
    void sortByColumn(int column);
    void setSortHandler(std::function<bool(int column)> handler) { m_sortHandler = std::move(handler); }

    // Lays out the rows, then the column widths, which follow the cells' texts.
    void doItemsLayout() override;

signals:
    void cellClicked(int row, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    // Draws the row, then the texts that run on over empty cells, above their backgrounds.
    void drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const override;

private:
    void checkRow(int row) const;
    void checkColumn(int column) const;
    // The margin the style leaves at either side of an item's text.
    int textMargin() const;
    void applyColumnWidths();
    // Widens the columns of texts too wide for them and the empty cells they run on over, with
    // what the other columns leave unused.
    void widenForTexts(QList<int>& widths) const;

    ListBoxModel* m_model;
    QList<double> m_columnShares;
    std::function<bool(int)> m_sortHandler;
    int m_sortedColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
