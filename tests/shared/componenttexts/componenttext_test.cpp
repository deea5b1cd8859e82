// Language lines name the class library's components and properties; these must land on the
// right Qt widget and property, and never reach into another window's controls.
#include "componenttext.h"
#include "radiogroup.h"

#include "dialogcomponent.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using componenttext::setComponentProperty;

// The object name is what findComponent looks for. The parent owns the widget and deletes it, so
// the tests never do.
template <typename Widget>
Widget* named(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    return widget;
}

TEST(ComponentTextTest, PropertiesByKind)
{
    QWidget form;
    auto* label = named<QLabel>(&form, "NameLabel");
    setComponentProperty(label, "Caption", "Name");
    setComponentProperty(label, "Hint", "12");
    EXPECT_EQ(label->text(), "Name");
    EXPECT_EQ(label->toolTip(), "12");

    auto* edit = named<QLineEdit>(&form, "NameEdit");
    setComponentProperty(edit, "Caption", "ignored");
    setComponentProperty(edit, "Hint", "7");
    // An edit's text is the user's input, so a caption line must not overwrite it.
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(edit->toolTip(), "7");

    auto* combo = named<QComboBox>(&form, "Sizes");
    combo->addItems({"old1", "old2"});
    // Items count from 1 while the combo box counts from 0: Item1 lands at index 0. The old
    // entries are replaced, not added to, so the count stays 2.
    setComponentProperty(combo, "Item1", "Small");
    setComponentProperty(combo, "Item2", "Large");
    setComponentProperty(combo, "Caption", "ignored");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "Small");
    EXPECT_EQ(combo->itemText(1), "Large");

    auto* button = named<QPushButton>(&form, "RulesButton");
    setComponentProperty(button, "Caption", "Rules...");
    setComponentProperty(button, "Hint", "9");
    EXPECT_EQ(button->text(), "Rules...");
    EXPECT_EQ(button->toolTip(), "9");

    auto* group = named<RadioGroup>(&form, "Choices");
    setComponentProperty(group, "Caption", "Pick one");
    setComponentProperty(group, "Item1", "A");
    setComponentProperty(group, "Item2", "B");
    // Item1 starts the list afresh: after A and B, giving C as Item1 leaves one button, not C and
    // B. The old buttons must stop being children at once, because findChildren would still count
    // them.
    setComponentProperty(group, "Item1", "C");
    EXPECT_EQ(group->title(), "Pick one");
    ASSERT_EQ(group->findChildren<QRadioButton*>().size(), 1);
    EXPECT_EQ(group->findChildren<QRadioButton*>().front()->text(), "C");

    auto* dialog = new DialogComponent(DialogComponent::Kind::Open, "OpenDialog", &form);
    setComponentProperty(dialog, "Title", "Open a page");
    // The filter alternates names and patterns between bars, with semicolons inside a pattern
    // list. Qt wants one string per pair with the patterns in parentheses, separated by blanks, so
    // four fields become two filters.
    setComponentProperty(dialog, "Filter", "Pages|*.ovq|Lists and sets|*.ovl;*.ovs");
    EXPECT_EQ(dialog->title, "Open a page");
    EXPECT_EQ(dialog->nameFilters(), (QStringList{"Pages (*.ovq)", "Lists and sets (*.ovl *.ovs)"}));

    auto* tabs = named<QTabWidget>(&form, "Pages");
    auto* sheet = new QWidget;
    sheet->setObjectName("QuestionTab");
    tabs->addTab(sheet, "placeholder");
    // A page has no visible caption of its own; its text is on the tab. addTab puts the page into
    // a stack inside the tab widget, so the tab widget is not its direct parent.
    setComponentProperty(sheet, "Caption", "Page");
    EXPECT_EQ(tabs->tabText(0), "Page");
}

// A language change gives the lists their items again: the chosen entries must stay, silently, or
// the window would show (and its handlers store) another value than the one stored.
TEST(ComponentTextTest, ListsKeepTheirChoiceWhenGivenTheirItemsAgain)
{
    QWidget form;
    auto* combo = named<QComboBox>(&form, "Sizes");
    combo->addItems({"a", "b", "c"});
    combo->setCurrentIndex(2);
    auto* group = named<RadioGroup>(&form, "Choices");
    // The group has to remember the index until enough items arrive to show it.
    group->setItemIndex(1); // before its items exist
    // The spies start after the first choices are made, so they count only what giving the items
    // causes.
    QSignalSpy comboChanges(combo, &QComboBox::currentIndexChanged);
    QSignalSpy groupChanges(group, &RadioGroup::itemIndexChanged);
    // The first round fills the lists, the second gives them again as a language change does.
    // Item1 restarts the group's list, so in between its chosen index 1 has no button until Item2
    // comes, and that must not lose the choice.
    for (int round = 0; round < 2; ++round)
        for (const char* item : {"Item1", "Item2", "Item3"}) {
            setComponentProperty(combo, item, item);
            setComponentProperty(group, item, item);
        }
    EXPECT_EQ(combo->currentIndex(), 2);
    // The new text at the kept index, no longer "c": the choice is held by position, not by text.
    EXPECT_EQ(combo->currentText(), "Item3");
    EXPECT_EQ(group->itemCount(), 3);
    EXPECT_EQ(group->itemIndex(), 1);
    EXPECT_EQ(comboChanges.count(), 0);
    EXPECT_EQ(groupChanges.count(), 0);

    group->findChildren<QRadioButton*>().at(2)->click();
    EXPECT_EQ(group->itemIndex(), 2);
    // An index beyond the three items means no choice and reads back as -1. This change is
    // signalled like the click before it, which makes two signals.
    group->setItemIndex(7);
    EXPECT_EQ(group->itemIndex(), -1);
    EXPECT_EQ(groupChanges.count(), 2);
}

TEST(ComponentTextTest, MenusActionsAndSpeedButtons)
{
    QMainWindow window;
    QMenu* menu = new QMenu(&window);
    QAction* action = new QAction("placeholder", &window);
    setComponentProperty(menu, "Caption", "&File");
    setComponentProperty(action, "Caption", "Open...");
    // A hint line gives an action its hint; its caption stays.
    setComponentProperty(action, "Hint", "42");
    EXPECT_EQ(menu->title(), "&File");
    EXPECT_EQ(action->text(), "Open...");
    EXPECT_EQ(action->toolTip(), "42");

    QToolBar bar(&window);
    auto* button = named<QToolButton>(&bar, "MarkButton");
    // Starts narrower than its caption, so the minimum width checked below has to come from
    // setting the caption: at least the text's width plus 12 pixels.
    button->resize(10, 20);
    setComponentProperty(button, "Caption", "A rather long caption");
    EXPECT_EQ(button->text(), "A rather long caption");
    EXPECT_GE(button->minimumWidth(), button->fontMetrics().horizontalAdvance(button->text()) + 12);
    setComponentProperty(&bar, "Caption", "Preview");
    EXPECT_EQ(bar.windowTitle(), "Preview");
}

// A page window inside the main window's MDI area owns its own components: a line for the
// main window must not change them.
TEST(ComponentTextTest, FindingStaysInsideTheWindow)
{
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    QMenu* file = new QMenu(&main);
    file->setObjectName("File1");
    auto* page = new QWidget;
    auto* pageLabel = named<QLabel>(page, "Shared");
    // From here the label is a descendant of the main window, so a plain findChild on it would
    // reach the page's label.
    area->addSubWindow(page);
    EXPECT_EQ(componenttext::findComponent(&main, "File1"), file); // menus belong to their form
    EXPECT_EQ(componenttext::findComponent(&main, "Shared"), nullptr);
    // The same name is found when the search starts at the page itself, so the page's border stops
    // only searches from outside.
    EXPECT_EQ(componenttext::findComponent(page, "Shared"), pageLabel);

    QWidget tool;
    auto* toolLabel = named<QLabel>(&tool, "Shared");
    // The null window is skipped. The main window is asked first, yet its page's label of the same
    // name does not count, so the search goes on to the tool window.
    EXPECT_EQ(componenttext::findInWindows({&main, nullptr, &tool}, "Shared"), toolLabel);
}

} // namespace
