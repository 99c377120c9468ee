// A tab panel: tabs numbered from 0, and for each tab a page that holds controls. Only the page
// of the tab in front is shown. A page covers the window's whole content area, so its controls
// keep window coordinates; it lets clicks through outside the panel and on the tab bar.
#pragma once

#include <QList>
#include <QTabWidget>

class TabPanel : public QTabWidget {
    Q_OBJECT
public:
    // `area` is the widget the panel stands on; the pages are made there, above the panel.
    TabPanel(const QStringList& tabs, QWidget* area);

    int currentPage() const { return currentIndex(); }
    void setCurrentPage(int page) { setCurrentIndex(page); }
    int pageCount() const { return int(m_pages.size()); }
    // The page's control holder; throws std::out_of_range for a page the panel has not.
    QWidget* page(int index) const;

    // Places the panel, then fits its pages' masks to it.
    void place(const QRect& rect);

private:
    void showCurrentPage();

    QList<QWidget*> m_pages;
};
