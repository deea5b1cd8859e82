// Answer buttons and drop-down menus in the editor's real page window: made by its creation
// commands, undone and written into its page text, read from a stored text, answered in the
// preview under the page's limit on selections and marked by the page.
#include "answerrecord.h"
#include "buttonpictures.h"
#include "ovbutton.h"
#include "ovmenu.h"
#include "pagestate.h"
#include "realpagetest.h"
#include "tagtext.h"

#include <QTest>

namespace {

class RealPageAnswers : public RealPageTest {
protected:
    ovButton* storedSelectButton(const std::string& id, int top)
    {
        const std::string text = setTag(setTag(ovButton::defaultProps(), "buttonLeft", "20"), "buttonTop", std::to_string(top)) +
                                 "<id>" + id + "</id><ButtonName>" + id + "</ButtonName>";
        return dynamic_cast<ovButton*>(page->createStoredObject(KindIndex::button, text, false, "0"));
    }

    static void click(const ovButton* button)
    {
        QTest::mouseClick(button->images[0], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
};

TEST_F(RealPageAnswers, AButtonAndAMenuAreMadeUndoneAndSaved)
{
    auto* button = dynamic_cast<ovButton*>(page->createNewObject(KindIndex::button));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->page, &page->page());
    EXPECT_EQ(getTag(button->props, "s1"), buttonpictures::standardPicture("s1"));
    ASSERT_NE(button->images[0], nullptr) << "built on the page";
    EXPECT_FALSE(button->images[0]->pixmap().isNull());

    auto* menu = dynamic_cast<ovMenu*>(page->createNewObject(KindIndex::menu));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(page->selection().currentObject(), menu);
    ASSERT_NE(menu->menuBox(), nullptr);
    EXPECT_EQ(menu->menuBox()->itemText(0).toStdString(), "text 445 1") << "its name while editing";

    page->pageFile().buildPageText();
    EXPECT_NE(page->pageFile().pageText().find("<ovButton>" + button->props + "</ovButton>"), std::string::npos);
    EXPECT_NE(page->pageFile().pageText().find("<ovMenu>" + menu->props + "</ovMenu>"), std::string::npos);
    page->UndoClick();
    page->UndoClick();
    page->pageFile().buildPageText();
    EXPECT_EQ(page->pageFile().pageText().find("<ovButton>"), std::string::npos);
    EXPECT_EQ(page->pageFile().pageText().find("<ovMenu>"), std::string::npos);
}

// Three select buttons (1 if selected, 0 if not) under numSelections 2 and a menu with a gap
// among its items: choosing all three buttons leaves the first reset, and the menu's record names
// the slot of the item shown.
TEST_F(RealPageAnswers, ThePreviewKeepsTheLimitOnSelectionsAndMarksButtonsAndMenus)
{
    page->document().settings = setTag(page->document().settings, "numSelections", "2");
    ovButton* first = storedSelectButton("B1", 20);
    ovButton* second = storedSelectButton("B2", 80);
    ovButton* third = storedSelectButton("B3", 140);
    ASSERT_TRUE(first && second && third);
    auto* menu = dynamic_cast<ovMenu*>(page->createStoredObject(
        KindIndex::menu,
        setTag(ovMenu::defaultProps(), "mItems", "<mt0>0</mt0> <mi0>Red</mi0> <mt2>1</mt2> <mi2>Blue</mi2> ") +
            "<id>M1</id><MenuName>Colour</MenuName>",
        false, "0"));
    ASSERT_NE(menu, nullptr);

    page->switchToState(pagestate::preview);
    ASSERT_NE(menu->menuBox(), nullptr);
    EXPECT_EQ(menu->menuBox()->count(), 2) << "the gap leaves no entry";
    for (ovButton* button : {first, second, third})
        click(button);
    EXPECT_EQ(first->answerState, 0) << "the oldest falls out";
    EXPECT_NE(second->answerState, 0);
    EXPECT_NE(third->answerState, 0);
    menu->menuBox()->setCurrentIndex(1);

    page->preview().MarkAnswer();
    const auto record = [&](const char* id) { return marking::readRecord(page->preview().marks().results, id); };
    ASSERT_TRUE(record("B1") && record("B3") && record("M1"));
    EXPECT_EQ(record("B1")->rowMatched, "0");
    EXPECT_EQ(record("B3")->rowMatched, "1");
    EXPECT_EQ(record("M1")->rowMatched, "3") << "the slot of Blue, not its list position";
    EXPECT_EQ(record("M1")->total, 100);
    EXPECT_NE(page->preview().markingReport().find("Blue"), std::string::npos);

    // Reset takes every answer back; the best answers choose Blue.
    page->preview().ResetQuestion();
    EXPECT_EQ(second->answerState, 0);
    EXPECT_EQ(menu->menuBox()->currentIndex(), -1);
    page->preview().ShowAnswers();
    EXPECT_EQ(menu->menuBox()->currentText().toStdString(), "Blue");
}

// A button freed with an abandoned branch of the history must leave the selection order, or the
// next choice over the limit would reset a freed object.
TEST_F(RealPageAnswers, AFreedButtonLeavesTheSelectionOrder)
{
    page->document().settings = setTag(page->document().settings, "numSelections", "1");
    auto* kept = dynamic_cast<ovButton*>(page->createNewObject(KindIndex::button));
    auto* freed = dynamic_cast<ovButton*>(page->createNewObject(KindIndex::button));
    ASSERT_TRUE(kept && freed);
    page->switchToState(pagestate::preview);
    click(freed);
    ASSERT_NE(freed->answerState, 0);

    page->switchToState(pagestate::editing);
    page->UndoClick();
    ASSERT_NE(page->createNewObject(KindIndex::shape), nullptr) << "the new step frees the second button";
    page->switchToState(pagestate::preview);
    click(kept);
    EXPECT_NE(kept->answerState, 0);
}

// The page ends every hover on its own mouse moves: a move over a button's picture must not reach
// it, or the pointer-over picture would go as soon as it shows.
TEST_F(RealPageAnswers, ThePointerOverPictureStaysWhileThePointerIsOnTheButton)
{
    const std::string text = setTag(setTag(ovButton::defaultProps(), "buttonType", "1"), "buttonTop", "40") +
                             "<id>B1</id><ButtonName>Claim</ButtonName>";
    auto* button = dynamic_cast<ovButton*>(page->createStoredObject(KindIndex::button, text, false, "0"));
    ASSERT_NE(button, nullptr);
    page->switchToState(pagestate::preview);
    QTest::mouseMove(button->images[0], QPoint(70, 10));
    ASSERT_TRUE(button->images[1] && button->images[2]);
    EXPECT_TRUE(button->images[1]->isVisible()) << "pointer over";
    EXPECT_TRUE(button->images[2]->isVisible()) << "over the False half";
}

} // namespace
