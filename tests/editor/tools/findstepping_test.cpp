// Stepping through a search on real page windows with the real inspector: the order of the hits
// over the page windows, each occurrence selected where the author edits it (the in-place editor,
// the inspector's field or grid, coloured yellow), the entries the inspector has no row for passed
// over, the end message, the ranges, and the window's own keys and options.
#include "findfixture.h"

#include "ovbutton.h"
#include "ovfeedback.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "ovshape.h"
#include "pagestate.h"
#include "tovdlg.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

class FindStepping : public FindFixture {
protected:
    // Page A: the page's results text, a text holding the word twice (once in capitals), a shape,
    // a field named after it with an accepted answer holding it in row 0 and in row 150.
    // Page B: a button whose name starts with it, a menu with it in its first item.
    void openTwoPages()
    {
        pageA = openPage("A.ovq", {{"ResultsText", "Cat results"}},
                         object("ovText", ovText::defaultProps("0", "The cat sat on the CAT."),
                                {{"id", "T1"}, {"textName", "Title"}})
                             + object("ovShape", ovShape::defaultProps(), {{"id", "S1"}})
                             + object("ovField", ovField::defaultProps(),
                                      {{"id", "F1"},
                                       {"FieldName", "Cat field"},
                                       {"fAnswers", "<fa0>a cat</fa0><ft0>1</ft0><fa150>cat</fa150><ft150>0</ft150>"}}));
        pageB = openPage("B.ovq", {},
                         object("ovButton", ovButton::defaultProps(), {{"id", "B1"}, {"ButtonName", "Catalogue"}})
                             + object("ovMenu", ovMenu::defaultProps(),
                                      {{"id", "M1"}, {"MenuName", "Menu 1"}, {"mItems", "<mi0>black cat</mi0><mt0>1</mt0>"}}));
    }

    TMDIChild* pageA = nullptr;
    TMDIChild* pageB = nullptr;
};

// The whole road of a range-1 search, stepped by every means the author has: the Find button,
// Enter, F3 in the window and the main window's Find next.
TEST_F(FindStepping, RangeOneStepsThroughEveryHitInWindowOrder)
{
    openTwoPages();
    ovObject& shape = objectAt(*pageA, KindIndex::shape, 0);
    form->resource.ClientArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(pageA->parentWidget()));
    shape.SetSelected(true);

    const Shown steps[] = {
        {pageA, "ResultsText", 0, "Cat"},
        {pageA, "editor Title", 4, "cat"},
        {pageA, "editor Title", 19, "CAT"},
        {pageA, "FieldName", 0, "Cat"},
        {pageA, "FieldTargetGrid", 1, "a cat"},
        // The answer in row 150 has no row in the inspector's grid: passed over.
        {pageB, "ButtonName", 0, "Cat"},
        {pageB, "MenuTargetGrid", 1, "black cat"},
    };
    const std::function<void()> next[] = {
        [this] { QTest::keyClick(find->FindString->lineEdit(), Qt::Key_Return); },
        [this] { QTest::keyClick(find, Qt::Key_F3); },
        [this] { form->resource.action("FindNextMI")->trigger(); },
        [this] { find->FindButton->click(); },
    };

    search("CAT", 4, 1);
    EXPECT_EQ(find->FindButton->text().toStdString(), form->messageText(431));
    EXPECT_FALSE(shape.selected) << "the first page's selection goes when its first hit shows";
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        if (i > 0)
            next[i % std::size(next)]();
        EXPECT_EQ(shown(), steps[i]) << "step " << i;
    }
    EXPECT_TRUE(boxes.shown.empty());
    next[0]();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{endMessage("cat")}) << "the end quotes the text as searched";
    EXPECT_TRUE(find->newSearch);
    EXPECT_EQ(find->FindButton->text().toStdString(), form->messageText(424));
    EXPECT_EQ(find->FindString->itemText(0), "CAT") << "the history keeps the text as typed";
}

// F3 before any search has nothing to step through: the end message quotes an empty text, and
// the next Find starts a search.
TEST_F(FindStepping, FindNextBeforeAnySearchEndsAtOnce)
{
    openTwoPages();
    find->show();
    QTest::keyClick(find, Qt::Key_F3);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{endMessage("")});
    EXPECT_TRUE(find->newSearch);
}

// Range 2 needs a current list, and searches only those of its pages that are open.
TEST_F(FindStepping, RangeTwoSearchesTheOpenPagesOfTheCurrentListOnly)
{
    openTwoPages();
    search("cat", 4, 2);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0], form->messageText(427));
    EXPECT_EQ(form->ovDlg->helpTopic, 1) << "the message offers the help page on making a test list";
    EXPECT_EQ(boxes.shown[1], endMessage("cat")) << "nothing was collected";

    boxes.shown.clear();
    lists.listPages = std::vector<std::string>{pagePath("Elsewhere.ovq"), pageB->document().filePath};
    search("cat", 4, 2);
    EXPECT_EQ(shown(), (Shown{pageB, "ButtonName", 0, "Cat"}));
    find->findNext();
    find->findNext();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{endMessage("cat")});
}

// The search runs as the controls stand: case, whole words and which values; changing any of
// them, or the text, makes the next Find start again.
TEST_F(FindStepping, OptionsChooseTheValuesAndAChangeStartsANewSearch)
{
    openTwoPages();
    search("cat", 1, 1, true); // names only, case counting: "Cat field" and "Catalogue" do not match
    EXPECT_EQ(boxes.shown, std::vector<std::string>{endMessage("cat")});

    boxes.shown.clear();
    search("cat", 0, 1, false, true); // texts only, whole words
    EXPECT_EQ(shown(), (Shown{pageA, "editor Title", 4, "cat"}));
    find->MatchCase->click();
    EXPECT_TRUE(find->newSearch);
    EXPECT_EQ(find->FindButton->text().toStdString(), form->messageText(424));
    find->FindButton->click(); // case counts now: only the small "cat"
    EXPECT_EQ(shown(), (Shown{pageA, "editor Title", 4, "cat"}));
    find->FindButton->click();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{endMessage("cat")});

    // Enter runs Find and never adds the text to the list a second time.
    boxes.shown.clear();
    find->FindString->setCurrentText("Catalogue");
    find->SetNewSearch();
    QTest::keyClick(find->FindString->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(find->FindString->count(), 2);
    EXPECT_EQ(find->FindString->itemText(0), "Catalogue");
}

// The first showing chooses every value and the active page; later showings keep the author's
// choice. Closing hides the window and takes the colour away, and the hits stay for F3.
TEST_F(FindStepping, ShowingAndClosingKeepTheSearch)
{
    openTwoPages();
    find->show();
    EXPECT_EQ(find->SearchWhich->currentIndex(), 4);
    EXPECT_EQ(find->SearchExtent->itemIndex(), 0);
    search("catalogue", 1, 1);
    EXPECT_EQ(shown(), (Shown{pageB, "ButtonName", 0, "Catalogue"}));
    find->close();
    EXPECT_FALSE(find->isVisible());
    EXPECT_EQ(shown().where, "");
    find->show();
    EXPECT_EQ(find->SearchWhich->currentIndex(), 1);
    EXPECT_EQ(find->SearchExtent->itemIndex(), 1);
    QTest::keyClick(find, Qt::Key_F3);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{endMessage("catalogue")});
}

// Before, the text the search showed last stayed in its in-place editor, over the page, until the
// author clicked something else: at the end of the search and when the window closes it is left
// as a click elsewhere leaves it, what was typed in it kept.
TEST_F(FindStepping, TheLastTextShownLeavesItsEditorAtTheEndAndWhenTheWindowCloses)
{
    openTwoPages();
    auto* text = dynamic_cast<ovText*>(&objectAt(*pageA, KindIndex::text, 0));
    search("sat", 0, 1);
    ASSERT_NE(text->editMemo, nullptr);
    text->editMemo->textCursor().insertText("sits");
    find->FindButton->click();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{endMessage("sat")});
    EXPECT_EQ(text->editMemo, nullptr);
    EXPECT_EQ(getTag(text->props, "ovString"), "The cat sits on the CAT.");

    search("cat", 0, 1);
    ASSERT_NE(text->editMemo, nullptr);
    find->close();
    EXPECT_EQ(text->editMemo, nullptr);

    search("cat", 0, 1);
    find->FindButton->click();
    ASSERT_NE(text->editMemo, nullptr) << "the second occurrence shows in the same editor";
}

// A page in the text list is switched to editing to be searched; a page in the preview is
// passed over and stays there; a text of a hidden feedback box shows with its box.
TEST_F(FindStepping, PagesAreEditedWhereTheyCanBe)
{
    TMDIChild* listed = openPage("Listed.ovq", {},
                                 object("ovFeedback", ovFeedback::defaultProps(), {{"id", "FB1"}, {"FeedbackShow", "0"}})
                                     + object("ovText", ovText::defaultProps("FB1", "A cat in a box"),
                                              {{"id", "T1"}, {"textName", "Boxed"}}));
    listed->switchToState(pagestate::textList);
    TMDIChild* played = openPage("Played.ovq", {},
                                 object("ovText", ovText::defaultProps("0", "cat"), {{"id", "T1"}, {"textName", "Shown"}}));
    played->switchToState(pagestate::preview);
    // The find window works while the active page is not in the preview.
    form->resource.ClientArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(listed->parentWidget()));
    ASSERT_TRUE(find->isEnabled());

    search("cat", 0, 1);
    EXPECT_EQ(shown(), (Shown{listed, "editor Boxed", 2, "cat"}));
    EXPECT_EQ(listed->pageState(), pagestate::editing);
    EXPECT_EQ(getTag(objectAt(*listed, KindIndex::feedback, 0).props, "FeedbackShow"), "1");
    find->findNext();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{endMessage("cat")});
    EXPECT_EQ(played->pageState(), pagestate::preview);
}

// Hits name windows and objects: a window closed since the search and an object deleted since are
// passed over.
TEST_F(FindStepping, ClosedWindowsAndDeletedObjectsArePassedOver)
{
    openTwoPages();
    search("cat", 4, 1);
    ASSERT_EQ(shown(), (Shown{pageA, "ResultsText", 0, "Cat"}));
    pageA->parentWidget()->close();
    ovObject& button = objectAt(*pageB, KindIndex::button, 0);
    button.SetSelected(true);
    pageB->selection().DeleteObjects();
    ASSERT_FALSE(button.history.exists);
    find->findNext();
    EXPECT_EQ(shown(), (Shown{pageB, "MenuTargetGrid", 1, "black cat"}));
}

// An object made after the page opened, found, then undone and let go by the page when a new step
// cut the history: its hit is passed over.
TEST_F(FindStepping, ObjectsLetGoSinceThePageFoundThemArePassedOver)
{
    openTwoPages();
    ASSERT_NE(pageA->createNewObject(KindIndex::text), nullptr);
    pageA->page().changeSetting("textName", "Cat two");
    search("cat", 1, 1);
    ASSERT_EQ(shown(), (Shown{pageA, "textName", 0, "Cat"}));
    pageA->UndoClick();
    pageA->UndoClick();
    pageA->page().changeSetting("ResultsText", "Dog results");
    ASSERT_EQ(pageA->table(KindIndex::text)[1], nullptr) << "the page let the undone text go";
    find->findNext();
    EXPECT_EQ(shown(), (Shown{pageA, "FieldName", 0, "Cat"}));
    find->findNext();
    EXPECT_EQ(shown(), (Shown{pageB, "ButtonName", 0, "Cat"}));
}

} // namespace
