/*
 * The panel's own tabs hold only empty placeholders, while the real pages are siblings laid over
 * the whole area. Switching tabs shows one page and hides the rest, and place() masks the pages to
 * the panel's body.
 */
#include "platform/tabpanel.h"

#include <QRegion>
#include <QTabBar>
#include <stdexcept>

TabPanel::TabPanel(const QStringList& tabs, QWidget* area) : QTabWidget(area)
{
    for (const QString& tab : tabs) {
        addTab(new QWidget(), tab);
        // Made after the panel on the same parent, so it stacks above the panel.
        auto* page = new QWidget(area);
        page->setGeometry(area->rect());
        m_pages.append(page);
    }
    connect(this, &QTabWidget::currentChanged, this, &TabPanel::showCurrentPage);
    showCurrentPage();
}

QWidget* TabPanel::page(int index) const
{
    if (index < 0 || index >= pageCount())
        throw std::out_of_range(objectName().toStdString() + ": no page " + std::to_string(index));
    return m_pages[index];
}

void TabPanel::place(const QRect& rect)
{
    setGeometry(rect);
    // A page takes clicks only inside the panel and below its tabs.
    const int tabsHeight = tabBar()->sizeHint().height();
    // The panel at (10, 10, 300×200) with 24-pixel tabs gives the mask (10, 34, 300×176) in area
    // coordinates.
    const QRegion inside(rect.adjusted(0, tabsHeight, 0, 0));
    for (QWidget* page : m_pages) {
        page->setGeometry(parentWidget()->rect());
        page->setMask(inside);
    }
}

void TabPanel::showCurrentPage()
{
    for (int index = 0; index < pageCount(); ++index)
        m_pages[index]->setVisible(index == currentIndex());
}
