/*
 * Shows one page at a time from a stacked widget and draws its own tab bar, with one button per
 * page. Tab i belongs to stack page i: addPage adds to both together, and the index checks and
 * lookups rely on that match. Clicks and callers alike go through setCurrentIndex, which moves the
 * focus, the page and the checked tab before it emits currentChanged. A new page, caption,
 * visibility or size ends in layOutTabs, which places the stack and the buttons afresh.
 */
#include "pagecontrol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>

// One tab: its caption turned to read downwards; the tab under the mouse is lit.
class VerticalTab : public QAbstractButton {
public:
    explicit VerticalTab(QWidget* parent) : QAbstractButton(parent)
    {
        setCheckable(true);
        // Has Qt repaint the tab when the mouse enters or leaves, which the lit background in
        // paintEvent depends on.
        setAttribute(Qt::WA_Hover);
    }

    QSize sizeHint() const override
    {
        // Measured for the turned caption, so the font's height sets the width: a font 16 high and
        // a caption 60 long give a tab of 24 by 76.
        const QFontMetrics metrics = fontMetrics();
        return {metrics.height() + 8, metrics.horizontalAdvance(text()) + 16};
    }

    // Invalid until setTabTextColour gives it a colour; paintEvent then falls back to the palette.
    QColor textColour;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QPalette colours = palette();
        QColor back = isChecked() ? colours.color(QPalette::Window) : colours.color(QPalette::Button);
        if (underMouse() && !isChecked())
            back = back.lighter(110);
        painter.fillRect(rect(), back);
        painter.setPen(colours.color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(textColour.isValid() ? textColour : colours.color(QPalette::WindowText));
        // From the top right corner, turned a quarter clockwise, x runs down the tab and y runs to
        // the left. The text rectangle therefore takes the tab's height as its width.
        painter.translate(width(), 0);
        painter.rotate(90);
        painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    }
};

PageControl::PageControl(QWidget* parent) : QWidget(parent), stack(new QStackedWidget(this))
{
}

int PageControl::addPage(QWidget* page)
{
    const int index = stack->addWidget(page);
    auto* tab = new VerticalTab(this);
    tab->setText(page->windowTitle());
    tabs.push_back(tab);
    // The index is looked up at the click from the page, not stored when the tab is made.
    connect(tab, &QAbstractButton::clicked, this, [this, page] { setCurrentIndex(indexOf(page)); });
    page->installEventFilter(this);
    // The stack makes its first page current by itself, without passing through setCurrentIndex,
    // so the matching tab is checked here.
    if (index == stack->currentIndex())
        tab->setChecked(true);
    layOutTabs();
    return index;
}

QWidget* PageControl::page(int index) const
{
    return stack->widget(index);
}

int PageControl::indexOf(const QWidget* page) const
{
    return stack->indexOf(const_cast<QWidget*>(page));
}

int PageControl::currentIndex() const
{
    return stack->currentIndex();
}

void PageControl::setCurrentIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    const bool changed = index != stack->currentIndex();
    // The focus leaves with its page and stays on the page control, as after a click on a tab;
    // otherwise it would wander into a control of the new page as if the author had entered it.
    const QWidget* leaving = stack->currentWidget();
    if (changed && leaving && leaving->isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    stack->setCurrentIndex(index);
    // Runs even when the page stays the same: a click on the current tab has just toggled its
    // button off, and this checks it again.
    for (int i = 0; i < count(); ++i)
        tabs[static_cast<std::size_t>(i)]->setChecked(i == index);
    if (changed)
        emit currentChanged(index);
}

void PageControl::setTabVisible(int index, bool visible)
{
    if (index < 0 || index >= count() || isTabVisible(index) == visible)
        return;
    // Kept as a property because the button's own isVisible() is also false while the whole page
    // control is hidden.
    tabs[static_cast<std::size_t>(index)]->setProperty("tabShown", visible);
    layOutTabs();
}

bool PageControl::isTabVisible(int index) const
{
    return index >= 0 && index < count() && tabs[static_cast<std::size_t>(index)]->property("tabShown").toBool();
}

QString PageControl::tabText(int index) const
{
    return index >= 0 && index < count() ? tabs[static_cast<std::size_t>(index)]->text() : QString();
}

void PageControl::setTabTextColour(int index, const QColor& colour)
{
    if (index < 0 || index >= count())
        return;
    tabs[static_cast<std::size_t>(index)]->textColour = colour;
    tabs[static_cast<std::size_t>(index)]->update();
}

bool PageControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange) {
        const int index = indexOf(qobject_cast<QWidget*>(watched));
        if (index >= 0) {
            tabs[static_cast<std::size_t>(index)]->setText(page(index)->windowTitle());
            layOutTabs();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PageControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutTabs();
}

// Columns of tabs from the page's edge outwards; a tab that would pass the bottom starts the
// next column.
void PageControl::layOutTabs()
{
    std::vector<std::vector<VerticalTab*>> columns(1);
    int columnWidth = 0;
    int used = 0;
    for (VerticalTab* tab : tabs) {
        // A new tab has no flag yet, and an unset one would read as false and hide it. addPage
        // lays out the tabs before it returns, so a page is visible from the start.
        if (!tab->property("tabShown").isValid())
            tab->setProperty("tabShown", true);
        if (!tab->property("tabShown").toBool()) {
            tab->hide();
            continue;
        }
        const QSize size = tab->sizeHint();
        columnWidth = std::max(columnWidth, size.width());
        // With a height of 100 and tabs of 40, 40 and 30, the first two use 80 and the third,
        // reaching 110, opens a column. The test for used keeps a tab taller than the control from
        // leaving an empty column before it.
        if (used > 0 && used + size.height() > height()) {
            columns.emplace_back();
            used = 0;
        }
        columns.back().push_back(tab);
        used += size.height();
    }
    // Columns share the widest tab's width. The first one is empty only when no tab shows, and the
    // page then gets the full width.
    const int barWidth = columns.front().empty() ? 0 : columnWidth * static_cast<int>(columns.size());
    const int pageWidth = std::max(0, width() - barWidth);
    stack->setGeometry(0, 0, pageWidth, height());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        int top = 0;
        for (VerticalTab* tab : columns[c]) {
            const int tabHeight = tab->sizeHint().height();
            tab->setGeometry(pageWidth + static_cast<int>(c) * columnWidth, top, columnWidth, tabHeight);
            tab->show();
            top += tabHeight;
        }
    }
}
