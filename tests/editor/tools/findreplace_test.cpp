// Replace on real page windows: the replacement travels by the clipboard into the in-place
// editor or the inspector's field, or into a list entry as a grid edit, and each object takes it
// by its own handling, as one undo step. Faults it catches: a replacement that never reaches the
// object, one that reaches it without an undo step (or with two), and an entry overwritten after
// it lost the text.
#include "findfixture.h"

#include "ovbutton.h"
#include "ovmenu.h"
#include "ovpicture.h"
#include "pagestate.h"

#include <QApplication>
#include <QClipboard>

namespace {

class FindReplace : public FindFixture {
protected:
    // A text, a picture's name, a button's results text and two menus' items, each holding "cat"
    // once.
    TMDIChild* openReplacePage()
    {
        return openPage("Replace.ovq", {},
                        object("ovText", ovText::defaultProps("0", "a cat"), {{"id", "T1"}, {"textName", "Title"}})
                            + object("ovPicture", ovPicture::defaultProps("0"), {{"id", "P1"}, {"PictureName", "cat pic"}})
                            + object("ovButton", ovButton::defaultProps(),
                                     {{"id", "B1"}, {"ButtonName", "Choice"}, {"buttonResultsText", "cat res"}})
                            + object("ovMenu", ovMenu::defaultProps(),
                                     {{"id", "M1"}, {"MenuName", "Menu 1"}, {"mItems", "<mi0>cat</mi0><mt0>1</mt0>"}})
                            + object("ovMenu", ovMenu::defaultProps(),
                                     {{"id", "M2"}, {"MenuName", "Menu 2"}, {"mItems", "<mi0>cat</mi0><mt0>1</mt0>"}}));
    }

    // The values the replacements go into.
    static std::vector<std::string> values(TMDIChild& page)
    {
        return {getTag(page.table(KindIndex::text)[0]->props, "ovString"),
                getTag(page.table(KindIndex::picture)[0]->props, "PictureName"),
                getTag(page.table(KindIndex::button)[0]->props, "buttonResultsText"),
                getTag(getTag(page.table(KindIndex::menu)[0]->props, "mItems"), "mi0"),
                getTag(getTag(page.table(KindIndex::menu)[1]->props, "mItems"), "mi0")};
    }

    void replaceWith(const std::string& replacement)
    {
        find->ReplaceTextCB->setCurrentText(QString::fromStdString(replacement));
        find->ReplaceButton->click();
    }
};

TEST_F(FindReplace, EachReplacementChangesItsObjectWithOneUndoStep)
{
    TMDIChild* page = openReplacePage();
    const std::vector<std::string> before = values(*page);
    const std::int32_t firstStep = page->document().numbers.current();
    search("cat", 4, 0);
    const Shown order[] = {
        {page, "PictureName", 0, "cat"},
        {page, "buttonResultsText", 0, "cat"},
        {page, "MenuTargetGrid", 1, "cat"},
        // Leaving the first menu stores its entry, after the button's change.
        {page, "MenuTargetGrid", 1, "cat"},
    };
    for (const Shown& next : order) {
        replaceWith("dog");
        EXPECT_EQ(shown(), next);
    }
    replaceWith("dog");
    EXPECT_EQ(boxes.shown, std::vector<std::string>{endMessage("cat")});
    EXPECT_EQ(QApplication::clipboard()->text(), "dog");
    EXPECT_EQ(find->ReplaceTextCB->itemText(0), "dog");

    // The last entry edit is stored when its menu is left, as any grid edit: the author clicks the
    // page.
    page->page().broadcastHistoryNumber();
    page->selection().deselectAll();
    EXPECT_EQ(values(*page), (std::vector<std::string>{"a dog", "dog pic", "dog res", "dog", "dog"}));
    EXPECT_EQ(page->document().numbers.current(), firstStep + 5);
    page->UndoClick();
    EXPECT_EQ(values(*page), (std::vector<std::string>{"a dog", "dog pic", "dog res", "dog", "cat"}));
    for (int step = 0; step < 4; ++step)
        page->UndoClick();
    EXPECT_EQ(values(*page), before);
}

// The author changed the entry after it was shown: Replace leaves it alone and moves on.
TEST_F(FindReplace, AnEntryThatLostTheTextStaysUnchanged)
{
    TMDIChild* page = openReplacePage();
    search("cat", 3, 0);
    ASSERT_EQ(shown(), (Shown{page, "MenuTargetGrid", 1, "cat"}));
    const std::int32_t step = page->document().numbers.current();
    inspector->controlAs<QTableWidget>("MenuTargetGrid")->item(1, 0)->setText("bird");
    replaceWith("dog");
    EXPECT_EQ(shown(), (Shown{page, "MenuTargetGrid", 1, "cat"})) << "on to the second menu";
    EXPECT_EQ(values(*page)[3], "bird");
    EXPECT_EQ(page->document().numbers.current(), step + 1) << "the author's edit alone";
}

// A replacement of another length: the next occurrence in the same value is found behind it,
// neither skipped (shorter) nor found again inside the replacement (longer).
TEST_F(FindReplace, TheNextOccurrenceIsSoughtBehindTheReplacement)
{
    struct Case {
        const char* replacement;
        const char* result;
    };
    for (const Case& c : {Case{"x", "x x dog"}, Case{"concatenate", "concatenate concatenate dog"}}) {
        TMDIChild* page = openPage(std::string(c.replacement) + ".ovq", {},
                                   object("ovPicture", ovPicture::defaultProps("0"),
                                          {{"id", "P1"}, {"PictureName", "cat cat dog"}}));
        boxes.shown.clear();
        search("cat", 1, 0);
        replaceWith(c.replacement);
        replaceWith(c.replacement);
        EXPECT_EQ(boxes.shown, std::vector<std::string>{endMessage("cat")}) << c.replacement;
        EXPECT_EQ(getTag(page->table(KindIndex::picture)[0]->props, "PictureName"), c.result) << c.replacement;
    }
}

// Nothing is shown, or the page went into the preview: Replace does nothing, not even to the
// clipboard.
TEST_F(FindReplace, ReplaceWithoutAShownHitDoesNothing)
{
    TMDIChild* page = openReplacePage();
    QApplication::clipboard()->setText("kept");
    replaceWith("dog");
    search("cat", 1, 0);
    page->switchToState(pagestate::preview);
    replaceWith("dog");
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    page->switchToState(pagestate::editing);
    EXPECT_EQ(values(*page), (std::vector<std::string>{"a cat", "cat pic", "cat res", "cat", "cat"}));
}

} // namespace
