// What a window shows that must stay in sight, by kind: buttons beside the work, the rows of lists,
// every other control, and what scroll areas show (a scrolled panel's controls in its viewport, a
// list's rows that show something, a text box). Before, everything in or of a scroll area counted
// for nothing: the characters' names and the pasteboard's box were no controls, and other windows
// were placed over them.
#include "controlsinsight.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

template <typename Control>
Control* placed(Control* control, const char* name, QRect geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

class ControlsInSight : public testing::Test {
protected:
    ControlsInSight()
    {
        placed(new QPushButton(QStringLiteral("Go"), &window), "go", {10, 10, 60, 25});
        placed(new QLabel(QStringLiteral("Name"), &window), "name", {10, 40, 60, 20});
        placed(new QLabel(&window), "blank", {80, 40, 60, 20});
        auto* box = placed(new QComboBox(&window), "choices", {10, 230, 120, 22});
        box->setEditable(true);
        auto* bar = placed(new QToolBar(&window), "bar", {150, 230, 100, 30});
        bar->addWidget(new QToolButton)->setObjectName(QStringLiteral("barButton"));

        // A panel whose content scrolls: its first rows in the viewport, a row below it (in the
        // window, but not in sight).
        auto* panel = placed(new QScrollArea(&window), "panel", {10, 100, 200, 100});
        auto* rows = new QWidget;
        rows->resize(180, 400);
        placed(new QLabel(QStringLiteral("a acute"), rows), "firstRow", {30, 0, 100, 20});
        placed(new QToolButton(rows), "firstButton", {0, 0, 25, 20});
        placed(new QLabel(QStringLiteral("z caron"), rows), "farRow", {30, 120, 100, 20});
        panel->setWidget(rows);

        list = placed(new QListWidget(&window), "list", {220, 10, 100, 200});
        list->addItems({QStringLiteral("one"), QStringLiteral("two")});
        placed(new QListWidget(&window), "emptyList", {330, 10, 100, 100});
        placed(new QPlainTextEdit(&window), "text", {220, 220, 100, 60});

        window.resize(450, 300);
        window.show();
    }

    std::set<std::string> inSight(Controls kinds) const
    {
        std::set<std::string> names;
        for (const QWidget* control : controlsInSight(window, kinds))
            names.insert(control->objectName().toStdString());
        return names;
    }

    QWidget window;
    QListWidget* list = nullptr;
};

TEST_F(ControlsInSight, EachKindNamesItsControls)
{
    const struct {
        Controls kinds;
        std::set<std::string> names;
    } rows[] = {
        {Controls::pressed, {"go"}},
        {Controls::reached, {"go", "list"}},
        {Controls::fixed, {"go", "name", "choices"}},
        {Controls::scrolled, {"firstRow", "firstButton", "list", "text"}},
        {Controls::all, {"go", "name", "choices", "firstRow", "firstButton", "list", "text"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(inSight(row.kinds), row.names) << static_cast<int>(row.kinds);
}

// A list counts where its rows are: a window may lie over the rest of it as over any empty part.
// Its rows that show nothing (a grid's rows to type in) count as little.
TEST_F(ControlsInSight, AListShowsItsRowsThatShowSomething)
{
    const QRect rows = controlOnScreen(*list);
    const QRect viewport(list->viewport()->mapToGlobal(QPoint(0, 0)), list->viewport()->size());
    const int rowHeight = list->visualItemRect(list->item(0)).height();
    EXPECT_EQ(rows, QRect(viewport.topLeft(), QSize(viewport.width(), 2 * rowHeight)));

    list->addItem(QString());
    EXPECT_EQ(controlOnScreen(*list), rows) << "an empty row";
    list->item(1)->setText(QString());
    EXPECT_EQ(controlOnScreen(*list).height(), rowHeight) << "the second row emptied";
}

// Where the controls will be before the window is shown, as they are once it is: a scrolled
// panel's content only where its viewport shows it, a list only where its rows are.
TEST_F(ControlsInSight, TheControlsLaidOutAreThoseInSight)
{
    std::vector<QRect> onScreen;
    for (const QWidget* control : controlsInSight(window, Controls::all))
        onScreen.push_back(controlOnScreen(*control).translated(-window.mapToGlobal(QPoint(0, 0))));
    std::vector<QRect> laidOut = controlsLaidOut(window, Controls::all);
    const auto byPlace = [](const QRect& a, const QRect& b) {
        return std::pair(a.top(), a.left()) < std::pair(b.top(), b.left());
    };
    std::sort(onScreen.begin(), onScreen.end(), byPlace);
    std::sort(laidOut.begin(), laidOut.end(), byPlace);
    EXPECT_EQ(laidOut, onScreen);
}

} // namespace
