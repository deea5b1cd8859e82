// The Objects menu on the real page window: its entries by kind, sorted as text; each entry
// reaching its own object (names alike, names with "&", hidden boxes); the states it is disabled
// in; deletion and undo; and a screenshot to look at.
#include "realpagetest.h"

#include "keptpictures.h"
#include "ovfeedback.h"
#include "pagestate.h"
#include "tagtext.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

namespace {

class ObjectsMenu : public RealPageTest {
protected:
    ovObject* object(KindIndex kind, int slot) { return page->table(kind)[static_cast<std::size_t>(slot)].get(); }

    // A new object of kind with its name tag set to name.
    ovObject* named(KindIndex kind, const std::string& name)
    {
        ovObject* made = page->createNewObject(kind);
        made->props = setTag(made->props, made->kind().nameTag, name);
        return made;
    }

    // The entries as shown ("-" for a separator) when the menu opens.
    std::vector<std::string> entries() const
    {
        emit page->ObjectsMI->aboutToShow();
        std::vector<std::string> shown;
        for (QAction* item : page->ObjectsMI->actions())
            shown.push_back(item->isSeparator() ? "-" : item->iconText().toStdString());
        return shown;
    }

    // The entries that are not separators when the menu opens.
    std::vector<QAction*> items() const
    {
        emit page->ObjectsMI->aboutToShow();
        std::vector<QAction*> found;
        for (QAction* item : page->ObjectsMI->actions())
            if (!item->isSeparator())
                found.push_back(item);
        return found;
    }

    // Picks the entry and checks that it selects object alone, flashed.
    void expectPicks(QAction* entry, ovObject* expected)
    {
        sleeps.clear();
        entry->trigger();
        EXPECT_EQ(page->selection().currentObject(), expected);
        EXPECT_TRUE(expected->selected);
        int selected = 0;
        page->forEachObject([&selected](ovObject& each) { selected += each.selected ? 1 : 0; });
        EXPECT_EQ(selected, 1);
        EXPECT_FALSE(sleeps.empty()) << "the object is flashed";
    }
};

TEST_F(ObjectsMenu, ShapesAreListedByNumberSortedAsTextAndEachEntryPicksItsOwn)
{
    for (int i = 0; i < 10; ++i)
        page->createNewObject(KindIndex::shape);
    page->selection().deselectAll();
    for (int slot = 2; slot < 9; ++slot)
        object(KindIndex::shape, slot)->SetSelected(true);
    page->selection().DeleteObjects();

    const std::vector<std::string> expected = {"-", "text 384 1", "text 384 10", "text 384 2", "-", "-", "-", "-", "-", "-", "-"};
    EXPECT_EQ(entries(), expected);
    const std::vector<QAction*> picks = items();
    ASSERT_EQ(picks.size(), 3u);
    expectPicks(picks[0], object(KindIndex::shape, 0));
    expectPicks(picks[1], object(KindIndex::shape, 9));
    expectPicks(picks[2], object(KindIndex::shape, 1));
}

TEST_F(ObjectsMenu, KindsComeInTheirOrderAndNotesAreLeftOut)
{
    named(KindIndex::feedback, "Hint");
    named(KindIndex::menu, "Colours");
    named(KindIndex::drag, "Card");
    named(KindIndex::button, "Yes");
    named(KindIndex::field, "Answer");
    page->createNewObject(KindIndex::video);
    named(KindIndex::picture, "Map");
    page->createNewObject(KindIndex::shape);
    named(KindIndex::text, "beta");
    named(KindIndex::text, "Alpha");
    ovObject* note = named(KindIndex::text, "Aardvark");
    note->props = setTag(note->props, "TextIsNote", "1");
    page->buildObjectsMenu();

    const std::vector<std::string> expected = {
        "text 235: Alpha", "text 235: beta", "-", "text 384 1", "-", "text 68: Map", "-", "text 322 1", "-",
        "text 144: Answer", "-", "text 108: Yes", "-", "text 110: Card", "-", "text 445: Colours", "-", "text 344: Hint"};
    EXPECT_EQ(entries(), expected);
}

// Found again by caption, two buttons named alike would both lead to the first, and the second
// could never be reached from the menu.
TEST_F(ObjectsMenu, TwoButtonsNamedAlikeEachSelectTheirOwn)
{
    ovObject* first = named(KindIndex::button, "Same");
    ovObject* second = named(KindIndex::button, "Same");
    page->buildObjectsMenu();
    const std::vector<QAction*> picks = items();
    ASSERT_EQ(picks.size(), 2u);
    expectPicks(picks[1], second);
    expectPicks(picks[0], first);
}

TEST_F(ObjectsMenu, ANameWithAnAmpersandIsShownAsTypedAndPicksItsText)
{
    ovObject* text = named(KindIndex::text, "Q&A");
    page->buildObjectsMenu();
    EXPECT_EQ(entries().front(), "text 235: Q&A");
    expectPicks(items().front(), text);
}

TEST_F(ObjectsMenu, PickingAHiddenFeedbackBoxShowsIt)
{
    ovObject* box = named(KindIndex::feedback, "Well done");
    box->ApplyInspectorEdit("FeedbackShow", "0");
    page->selection().deselectAll();
    ASSERT_EQ(box->frame, nullptr);
    page->buildObjectsMenu();
    expectPicks(items().front(), box);
    EXPECT_EQ(getTag(box->props, "FeedbackShow"), "1");
    EXPECT_NE(box->frame, nullptr);
}

TEST_F(ObjectsMenu, OutsideEditingTheMenuIsDisabledAndKeepsItsEntries)
{
    named(KindIndex::text, "Intro");
    const std::vector<std::string> before = entries();
    ASSERT_FALSE(before.empty());
    for (int state : {pagestate::textList, pagestate::feedback, pagestate::preview}) {
        page->switchToState(state);
        EXPECT_FALSE(page->ObjectsMI->menuAction()->isEnabled()) << state;
        EXPECT_EQ(entries(), before) << state;
    }
    page->switchToState(pagestate::editing);
    EXPECT_TRUE(page->ObjectsMI->menuAction()->isEnabled());
}

TEST_F(ObjectsMenu, ADeletedObjectLeavesTheMenuAndUndoBringsItBack)
{
    named(KindIndex::picture, "Map");
    EXPECT_EQ(items().size(), 1u);
    QAction* stale = items().front();
    page->selection().DeleteObjects();
    EXPECT_TRUE(items().empty());

    stale->trigger();
    EXPECT_EQ(page->selection().currentObject(), nullptr) << "an entry whose object is gone picks nothing";

    page->UndoClick();
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items().front()->iconText().toStdString(), "text 68: Map");
}

// To look at: objectsmenu.png shows a page being edited with the Objects menu open over it.
TEST_F(ObjectsMenu, Screenshot)
{
    named(KindIndex::text, "Question");
    ovObject* shape = page->createNewObject(KindIndex::shape);
    shape->props = setTag(setTag(shape->props, "ShapeLeft", "200"), "ShapeTop", "60");
    named(KindIndex::field, "Answer");
    named(KindIndex::button, "True");
    named(KindIndex::button, "False");
    named(KindIndex::feedback, "Well done");
    page->selection().deselectAll();
    page->refreshPageView();
    page->buildObjectsMenu();

    QImage shot = page->grab().toImage();
    page->ObjectsMI->popup(page->mapToGlobal(QPoint(380, 8)));
    const QImage menu = page->ObjectsMI->grab().toImage();
    EXPECT_LT(page->ObjectsMI->actionGeometry(items().back()).bottom(), menu.height()) << "every entry shows";
    QPainter(&shot).drawImage(QPoint(380, 8), menu);
    page->ObjectsMI->hide();
    EXPECT_TRUE(keepPicture(shot, "objectsmenu.png"));
}

} // namespace
