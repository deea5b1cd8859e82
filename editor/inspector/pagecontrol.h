#pragma once
// A page control with its tabs on the right edge, reading downwards. Tabs that do not fit under
// each other open a further column, so every visible tab shows without scrolling. A hidden tab
// keeps its page; a page's window title is its tab's caption.

#include <QColor>
#include <QWidget>

#include <vector>

class QStackedWidget;
class VerticalTab;

class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent);

    // Adds a page and its tab (visible); its index.
    int addPage(QWidget* page);
    int count() const { return static_cast<int>(tabs.size()); }
    QWidget* page(int index) const;
    int indexOf(const QWidget* page) const;
    int currentIndex() const;
    void setCurrentIndex(int index);

    void setTabVisible(int index, bool visible);
    bool isTabVisible(int index) const;
    QString tabText(int index) const;
    void setTabTextColour(int index, const QColor& colour);

signals:
    void currentChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOutTabs();

    QStackedWidget* stack;
    std::vector<VerticalTab*> tabs;
};
