#include "platform/listbox.h"

#include <QHeaderView>
#include <stdexcept>

ListBox::ListBox(int columns, QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(std::max(columns, 1));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHeaderLabels(QStringList(columnCount(), QString()));
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (!(m_sortHandler && m_sortHandler(column)))
            sortByColumn(column);
    });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        emit cellClicked(indexOfTopLevelItem(item), column);
    });
    // Until widths are given, the columns share the width equally.
    m_columnShares = QList<double>(columnCount(), 1.0 / columnCount());
}

void ListBox::deleteAllRows() { clear(); }

void ListBox::addRow(const QString& firstCell) { addTopLevelItem(new QTreeWidgetItem(QStringList{firstCell})); }

void ListBox::addRows(const QList<QStringList>& rows)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& cells : rows)
        items.append(new QTreeWidgetItem(cells.mid(0, columnCount())));
    addTopLevelItems(items);
}

void ListBox::removeRow(int row)
{
    checkRow(row);
    delete takeTopLevelItem(row);
}

QString ListBox::cell(int row, int column) const
{
    checkRow(row);
    checkColumn(column);
    return topLevelItem(row)->text(column);
}

void ListBox::setCell(int row, int column, const QString& text)
{
    checkRow(row);
    checkColumn(column);
    topLevelItem(row)->setText(column, text);
}

QString ListBox::heading(int column) const
{
    checkColumn(column);
    return headerItem()->text(column);
}

void ListBox::setHeading(int column, const QString& text)
{
    checkColumn(column);
    headerItem()->setText(column, text);
}

void ListBox::setColumnWidths(const QString& percentages)
{
    QList<double> shares;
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
    headerItem()->setTextAlignment(column, alignment);
    for (int row = 0; row < rowCount(); ++row)
        topLevelItem(row)->setTextAlignment(column, alignment);
}

int ListBox::selectedRow() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void ListBox::setSelectedRow(int row)
{
    if (row < 0) {
        clearSelection();
        return;
    }
    checkRow(row);
    setCurrentItem(topLevelItem(row));
}

void ListBox::sortByColumn(int column)
{
    checkColumn(column);
    m_sortOrder = column == m_sortedColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                 : Qt::AscendingOrder;
    m_sortedColumn = column;
    sortItems(column, m_sortOrder);
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    applyColumnWidths();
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
    for (int column = 0; column < columnCount(); ++column)
        setColumnWidth(column, int(width * m_columnShares[column]));
}
