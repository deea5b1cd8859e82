// The drop-down menu: its name while editing and its cleaned items in the preview, moving and
// widening it, its items edited, dropped, copied and sorted, and its marking. A fault here shows
// the author one item and marks another, or loses the items typed.
#include "buttontest.h"

#include "answerrecord.h"
#include "choicelist.h"
#include "menumarking.h"
#include "tagtext.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTableWidget>

namespace {

using Captions = std::vector<std::string>;

// Drives a menu through editing, preview and text list, and reads the results back from its combo
// box, its property text and the marks. The items live in numbered slots that may have gaps, while
// the combo box lists just the filled ones, so an entry's position and its slot number can differ;
// many tests use gapItems to catch a mix-up of the two. State 3 is the preview, 2 editing and 0
// the text list, and a menu shows its items or its name accordingly.
class MenuTest : public ButtonTest {
protected:
    static std::vector<std::string> entries(const ovMenu* menu)
    {
        std::vector<std::string> list;
        for (int i = 0; i < menu->menuBox()->count(); ++i)
            list.push_back(menu->menuBox()->itemText(i).toStdString());
        return list;
    }

    std::string markShown(const ovMenu* menu) const
    {
        if (!menu->markImage())
            return "";
        // Only the tick is compared: whatever other image is shown counts as a cross.
        return menu->markImage()->pixmap().toImage() == host->preview().tickImage().toImage() ? "tick" : "cross";
    }
};

// Red in slot 0, an empty slot 1, Blue in slot 2 with quotes and blanks to clean.
const std::string gapItems = "<mt2>3</mt2> <mi2> \"Blue\"   sky </mi2> <mt0>1</mt0> <mi0>Red</mi0> ";

TEST_F(MenuTest, ANewMenuShowsItsNameWhileEditing)
{
    ovMenu* menu = host->CreateNewMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuBox()->geometry().topLeft(), QPoint(450, 350));
    EXPECT_EQ(menu->menuBox()->width(), 140);
    EXPECT_EQ(entries(menu), (std::vector<std::string>{"text 445 1"}));
    EXPECT_EQ(menu->menuBox()->currentIndex(), 0);
    EXPECT_FALSE(menu->menuBox()->isEnabled());
    // The frame surrounds the box by one pixel on each side, which is why later tests expect its
    // width to be the box's plus 2.
    EXPECT_EQ(frameOf(menu)->geometry(), menu->menuBox()->geometry().adjusted(-1, -1, 1, 1));
    EXPECT_EQ(host->undoSteps().back().second, "text 444");
    // One leading entry and 200 for the slots, so entry n stands for slot n - 1; MarkingCases
    // relies on the same shift.
    EXPECT_EQ(marking::choiceListEntries(menu->ChoiceList()).size(), 201u);
    EXPECT_EQ(marking::choiceListEntries(menu->ChoiceList()).front(), "text 482");
    menu->SetSelected(false);
    EXPECT_EQ(frameOf(menu)->penColour(), QColor(128, 128, 128)) << "unselected: grey";
}

TEST_F(MenuTest, ThePreviewShowsTheCleanedItems)
{
    ovMenu* menu = menuWith(gapItems);
    EXPECT_EQ(entries(menu), (std::vector<std::string>{"Colour"}));
    host->setState(3);
    // The empty slot 1 gets no entry, so Blue sky is entry 1 although it is stored in slot 2.
    // Cleaning drops the quotes and the outer blanks and reduces the run of blanks to one.
    EXPECT_EQ(entries(menu), (std::vector<std::string>{"Red", "Blue sky"}));
    // Nothing is chosen at the start; otherwise an untouched menu would be marked as if the first
    // item had been picked.
    EXPECT_EQ(menu->menuBox()->currentIndex(), -1);
    EXPECT_TRUE(menu->menuBox()->isEnabled());
    EXPECT_EQ(menu->menuBox()->maxVisibleItems(), 20);
}

TEST_F(MenuTest, MarkingCases)
{
    // position is the entry in the combo box, -1 for none, while rowMatched is the slot number
    // plus 1, "0" for none. Scores are in hundredths of a mark: a mark of 3 gives 300.
    struct Case {
        const char* name;
        std::string items;
        const char* notChosen;
        int position;
        std::int32_t score, maxScore, minScore;
        const char* rowMatched; // "" for no record
        const char* answerLine;
        const char* mark;
    };
    const std::string redBlue = "<mt1>0</mt1> <mi1>Blue</mi1> <mt0>1</mt0> <mi0>Red</mi0> ";
    // The maximum is the best single item, not the sum: gapItems with marks 1 and 3 gives 300. An
    // item marked -9999 takes the whole menu out of the scores and the records, even when another
    // item is chosen, but the report still names the choice.
    const Case cases[] = {
        {"first item", redBlue, "0", 0, 100, 100, 0, "1", "text 162: Red", "tick"},
        {"second item", redBlue, "0", 1, 0, 100, 0, "2", "text 162: Blue", "cross"},
        {"nothing chosen", redBlue, "0", -1, 0, 100, 0, "0", "text 161", ""},
        {"all marks 1: min stays 0", "<mt1>1</mt1> <mi1>b</mi1> <mt0>1</mt0> <mi0>a</mi0> ", "0", 1, 100, 100, 0, "2",
         "text 162: b", "tick"},
        {"all marks 0: a cross", "<mt0>0</mt0> <mi0>a</mi0> ", "0", 0, 0, 0, 0, "1", "text 162: a", "cross"},
        {"exclusion", "<mt1>-9999</mt1> <mi1>b</mi1> <mt0>1</mt0> <mi0>a</mi0> ", "0", 0, 0, 0, 0, "", "text 162: a",
         ""},
        {"a gap: the second entry is slot 2", gapItems, "0", 1, 300, 300, 0, "3", "text 162:  \"Blue\"   sky ",
         "tick"},
    };
    for (const Case& c : cases) {
        // A new host for each case leaves one menu on the page, so the page's totals are that
        // menu's own.
        newHost();
        ovMenu* menu = menuWith(c.items, c.notChosen);
        host->setState(3);
        menu->menuBox()->setCurrentIndex(c.position);
        host->preview().MarkAnswer();
        EXPECT_EQ(host->preview().marks().score, c.score) << c.name;
        EXPECT_EQ(host->preview().marks().maxScore, c.maxScore) << c.name;
        EXPECT_EQ(host->preview().marks().minScore, c.minScore) << c.name;
        const auto record = marking::readRecord(host->preview().marks().results, getTag(menu->props, "id"));
        // A missing record reads as "", which is different from "0", the record of a menu with
        // nothing chosen.
        EXPECT_EQ(record ? record->rowMatched : "", c.rowMatched) << c.name;
        const std::string heading = "text 445: Colour\r\n" + std::string(c.answerLine) + "\r\n";
        // rfind with position 0 can match only at the very start, so this tests that the report
        // begins with the heading.
        EXPECT_EQ(host->preview().marks().report.rfind(heading, 0), 0u) << c.name << ": " << host->preview().marks().report;
        EXPECT_EQ(markShown(menu), c.mark) << c.name;
        // The outcome list numbers the same item.
        if (record && record->rowMatched != "0") {
            const auto outcomes = marking::choiceListEntries(menu->ChoiceList());
            // Row 3 is entry 3 of the outcome list and slot 2 of the items. The comparison uses
            // the stored text, with its quotes and blanks, not the cleaned one shown in the box.
            EXPECT_EQ(outcomes[static_cast<std::size_t>(std::stoi(record->rowMatched))],
                      menu->items.texts[static_cast<std::size_t>(std::stoi(record->rowMatched) - 1)])
                << c.name;
        }
    }
}

TEST_F(MenuTest, TheMarkGoesWhenTheListDropsDownAndOnReset)
{
    ovMenu* menu = menuWith(gapItems);
    host->setState(3);
    menu->menuBox()->setCurrentIndex(0);
    host->preview().MarkAnswer();
    ASSERT_TRUE(menu->markImage());
    // The mark's left edge touches the box's right edge, and its top lies 12 pixels above the box.
    EXPECT_EQ(menu->markImage()->geometry().topLeft(),
              QPoint(menu->menuBox()->x() + menu->menuBox()->width(), menu->menuBox()->y() - 12));
    menu->menuBox()->showPopup();
    EXPECT_FALSE(menu->markImage());
    menu->menuBox()->hidePopup();
    // Marking again gives the reset a mark to remove, since dropping the list down has already
    // taken the first one away.
    host->preview().MarkAnswer();
    host->preview().ResetQuestion();
    EXPECT_FALSE(menu->markImage());
    EXPECT_EQ(menu->menuBox()->currentIndex(), -1);
}

// A damaged page's MenuWidth of 2147483647 stalled the drop-down for half a minute: the list is
// drawn no wider than any screen, in every state and after an inspector edit, while the stored
// width stays as the page has it.
TEST_F(MenuTest, AHugeStoredWidthIsDrawnNoWiderThanAnyScreen)
{
    ovMenu* menu = host->CreateMenu("<MenuLeft>20</MenuLeft><MenuTop>200</MenuTop><MenuWidth>2147483647</MenuWidth>"
                                    "<MenuName>Colour</MenuName><mItems>" + gapItems + "</mItems>");
    host->refreshPageView();
    EXPECT_EQ(menu->menuBox()->width(), 4000);
    // The frame follows the drawn width, not the stored one: 4000 + 2.
    EXPECT_EQ(frameOf(menu)->width(), 4002);
    host->setState(3);
    EXPECT_EQ(menu->menuBox()->width(), 4000);
    menu->menuBox()->showPopup();
    EXPECT_LE(menu->menuBox()->view()->width(), 4000);
    menu->menuBox()->hidePopup();
    host->setState(2);
    menu->SetSelected(true);
    host->selection().setCurrentObject(menu);
    host->changeSetting("MenuWidth", "99999999");
    EXPECT_EQ(menu->menuBox()->width(), 4000);
    // The limit applies to drawing alone, so the number typed is stored unchanged.
    EXPECT_EQ(tagInt(menu, "MenuWidth"), 99999999);
}

TEST_F(MenuTest, BestItemAndBack)
{
    const std::string items = "<mt2>5</mt2> <mi2>c</mi2> <mt1>5</mt1> <mi1>b</mi1> <mt0>2</mt0> <mi0>a</mi0> ";
    ovMenu* menu = menuWith(items);
    // Leaving this menu alone earns 5, as much as its best item. On such a tie the best answer is
    // to choose nothing, hence -1 below.
    ovMenu* none = menuWith(items, "5", "Other");
    ovMenu* gap = menuWith(gapItems, "0", "Gap");
    host->setState(3);
    menu->menuBox()->setCurrentIndex(2);
    host->preview().ShowAnswers();
    EXPECT_EQ(menu->menuBox()->currentIndex(), 1) << "ties go to the first";
    EXPECT_EQ(none->menuBox()->currentIndex(), -1);
    // The best mark is in slot 2, which is entry 1. Using the slot number as the position would
    // point past the two entries.
    EXPECT_EQ(gap->menuBox()->currentText().toStdString(), "Blue sky") << "the best slot's own entry";
    host->preview().RestoreUserAnswers();
    // ShowAnswers has replaced the choice of entry 2 by entry 1, so the user's own choice must
    // have been kept apart to come back here.
    EXPECT_EQ(menu->menuBox()->currentIndex(), 2);
}

TEST_F(MenuTest, SortingBAcGivesABcWithTheirMarks)
{
    // Slots 2 and 4 are empty and slot 5 has a mark only. Sorting also closes the gap: c moves
    // from slot 3 to slot 2 and takes its mark 3 along.
    ovMenu* menu = menuWith("<mt3>3</mt3> <mi3>c</mi3> <mt1>2</mt1> <mi1>A</mi1> <mt0>1</mt0> <mi0>b</mi0> <mt5>9</mt5> ");
    menu->SetSelected(true);
    const std::size_t rows = host->undoSteps().size();
    menu->SortItems();
    EXPECT_EQ(captionsSince(rows), (Captions{"text 455"}));
    const marking::AnswerSlots sorted = marking::readAnswerList(getTag(menu->props, "mItems"), marking::menuListTags);
    EXPECT_EQ((std::vector<std::string>{sorted.texts[0], sorted.texts[1], sorted.texts[2], sorted.texts[3]}),
              (std::vector<std::string>{"A", "b", "c", ""}));
    EXPECT_EQ((std::vector<std::string>{sorted.marks[0], sorted.marks[1], sorted.marks[2], sorted.marks[5]}),
              (std::vector<std::string>{"2", "1", "3", ""}))
        << "the marks follow their items; a mark without a text is dropped";
    host->undo();
    // The items are held in slots beside the property text, so undo has to bring those back as
    // well, not just the text.
    EXPECT_EQ(menu->items.texts[0], "b");
}

TEST_F(MenuTest, ADroppedListOnTheTextListGridKeepsTheLaterItems)
{
    ovMenu* menu = menuWith("<mt4>5</mt4> <mi4>e</mi4> <mt3>4</mt3> <mi3>d</mi3> <mt2>3</mt2> <mi2>c</mi2> "
                            "<mt1>2</mt1> <mi1>b</mi1> <mt0>1</mt0> <mi0>a</mi0> ");
    host->setState(0);
    ASSERT_TRUE(menu->listGrid());
    // Four lines, of which three count: x with mark 7, y and z. They fill slots 0 to 2 without a
    // hole for the skipped line, and d and e stay in slots 3 and 4.
    mainWindow.pasteboard = "x\t7\r\n\tskipped\r\ny\t\r\nz";
    // The cells of a table widget get their mouse events through its viewport, so the click is
    // sent there.
    QTest::mouseClick(menu->listGrid()->viewport(), Qt::LeftButton);
    const marking::AnswerSlots items = marking::readAnswerList(getTag(menu->props, "mItems"), marking::menuListTags);
    EXPECT_EQ((std::vector<std::string>{items.texts[0], items.texts[1], items.texts[2], items.texts[3], items.texts[4]}),
              (std::vector<std::string>{"x", "y", "z", "d", "e"}));
    EXPECT_EQ((std::vector<std::string>{items.marks[0], items.marks[1], items.marks[2]}),
              (std::vector<std::string>{"7", "0", "0"}))
        << "a line starting with a TAB is skipped; one ending with a TAB gets 0";
    EXPECT_EQ(menu->listGrid()->item(1, 0)->text().toStdString(), "y");
    // The pasteboard is emptied by the drop, so the next click on the grid does not insert the
    // same list again.
    EXPECT_EQ(mainWindow.pasteboard, "");
}

TEST_F(MenuTest, ADroppedListOnTheMenuReplacesAllItems)
{
    ovMenu* menu = menuWith("<mt4>5</mt4> <mi4>e</mi4> <mt0>1</mt0> <mi0>a</mi0> ");
    // The lines end with a bare line feed here and with CR LF in the grid test: both forms have to
    // be split correctly.
    mainWindow.pasteboard = "x\t1\ny\nz";
    // The text is carried from the pasteboard window: the menu sees only the release.
    QTest::mouseRelease(frameOf(menu), Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    const marking::AnswerSlots items = marking::readAnswerList(getTag(menu->props, "mItems"), marking::menuListTags);
    EXPECT_EQ(items.texts[2], "z");
    EXPECT_EQ(items.texts[4], "") << "exactly the three dropped items";
    EXPECT_TRUE(menu->selected);
}

TEST_F(MenuTest, ItsWidthOnlyChangesAndSnaps)
{
    mainWindow.snapToGrid = true;
    ovMenu* menu = menuWith(gapItems);
    const int height = menu->menuBox()->height();
    const QPoint corner = frameOf(menu)->pos();
    // The right edge zone, from the bottom edge too: never a height change.
    drag(menu, QPoint(frameOf(menu)->width() - 3, frameOf(menu)->height() - 1), {corner + QPoint(95, 5)});
    EXPECT_EQ(menu->menuBox()->width(), 90);
    EXPECT_EQ(menu->menuBox()->height(), height);
    EXPECT_EQ(tagInt(menu, "MenuWidth"), 90);
    drag(menu, QPoint(frameOf(menu)->width() - 3, 5), {corner + QPoint(15, 5)});
    // A pointer 15 pixels from the frame's left edge asks for too narrow a menu: the drag is
    // ignored and the former 90 stays, rather than a smallest width being set.
    EXPECT_EQ(tagInt(menu, "MenuWidth"), 90) << "20 pixels or less is no width";

    // The bottom edge away from the right moves.
    mainWindow.snapToGrid = false;
    const int bottom = frameOf(menu)->height() - 1;
    // At x = 10 the press is away from the right edge zone, so the drag moves the menu by (50,
    // 30), from (20, 200) to (70, 230). The corner noted earlier still holds, since the width
    // changes left the left edge in place.
    drag(menu, QPoint(10, bottom), {corner + QPoint(10 + 50, bottom + 30)});
    EXPECT_EQ(tagInt(menu, "MenuLeft"), 70);
    EXPECT_EQ(tagInt(menu, "MenuTop"), 230);
    EXPECT_EQ(menu->menuBox()->height(), height);
    EXPECT_EQ(frameOf(menu)->pos(), menu->menuBox()->pos() - QPoint(1, 1));
}

TEST_F(MenuTest, ARightPressCarriesTheItemsWithoutMoving)
{
    ovMenu* menu = menuWith(gapItems);
    const QPoint at = menu->menuBox()->pos();
    QTest::mousePress(frameOf(menu), Qt::RightButton, Qt::NoModifier, QPoint(10, 5));
    QTest::mouseMove(frameOf(menu), QPoint(60, 40));
    QTest::mouseRelease(frameOf(menu), Qt::RightButton, Qt::NoModifier, QPoint(60, 40));
    EXPECT_TRUE(menu->selected);
    // The stored list is carried as it is, with its tags, marks and uncleaned texts.
    EXPECT_EQ(host->popUps().carriedTargets(), getTag(menu->props, "mItems"));
    EXPECT_TRUE(host->popUps().TargetsButtonMenu->isVisible());
    // The pop-up is closed here so that it does not stay open after the test.
    host->popUps().TargetsButtonMenu->hide();
    EXPECT_EQ(menu->menuBox()->pos(), at);
}

TEST_F(MenuTest, InspectorEditsAndTheirSteps)
{
    ovMenu* menu = menuWith(gapItems);
    menu->SetSelected(true);
    host->selection().setCurrentObject(menu);
    const std::size_t rows = host->undoSteps().size();
    host->changeSetting("MenuMarkIfNotSelected", "1.239");
    // Further decimals are cut off, not rounded: rounding would give 1.24.
    EXPECT_EQ(getTag(menu->props, "MenuMarkIfNotSelected"), "1.23");
    host->changeSetting("MenuFontSize", "14");
    // Changing the font by hand sets the menu's style to "1", so that it keeps its own look;
    // AStyleGivesTheLook has a menu with style "0" that takes the page's.
    EXPECT_EQ(getTag(menu->props, "MenuStyle"), "1");
    EXPECT_EQ(menu->menuBox()->font().pointSize(), 14);
    host->changeSetting("MenuWidth", "200");
    EXPECT_EQ(menu->menuBox()->width(), 200);
    EXPECT_EQ(frameOf(menu)->width(), 202);
    host->changeSetting("MenuName", "Sky");
    EXPECT_EQ(entries(menu), (std::vector<std::string>{"Sky"}));
    // A name containing item tags is refused, since in the tagged property text it could be read
    // as an item. Five edits therefore leave four captions.
    host->changeSetting("MenuName", "<mi0>x</mi0>");
    EXPECT_EQ(getTag(menu->props, "MenuName"), "Sky");
    EXPECT_EQ(captionsSince(rows), (Captions{"text 456", "text 452", "text 447", "text 448"}));

    // A cell typed in the inspector's grid reaches the selected menu, and is saved.
    menu->SetTargetCell(1, 0, "Green");
    menu->SetTargetCell(1, 1, "2.50");
    const std::string saved = menu->SaveToText();
    EXPECT_NE(saved.find("<mi1>Green</mi1>"), std::string::npos);
    EXPECT_NE(saved.find("<mt1>2.5</mt1>"), std::string::npos);
}

TEST_F(MenuTest, AllItemsCanBeCleared)
{
    ovMenu* menu = menuWith("<mt0>1</mt0> <mi0>a</mi0> ");
    menu->SetSelected(true);
    // Item and mark are both emptied, so no slot holds anything. An empty list must still count as
    // a value of its own.
    menu->SetTargetCell(0, 0, "");
    menu->SetTargetCell(0, 1, "");
    menu->SetSelected(false);
    host->setState(3);
    EXPECT_TRUE(entries(menu).empty()) << "the emptied list is stored, not the old one brought back";
}

// The list's drop-down is built when it first drops down, not at every font given: the box still
// takes its height from its font, the dropped list shows that font, and a later font renews both.
TEST_F(MenuTest, TheFontSizesTheBoxAndReachesTheDroppedList)
{
    // A fresh combo box with the same font supplies the expected height, so the test does not
    // depend on the pixel sizes of one font or widget style.
    const auto heightFor = [](const QFont& font) {
        QComboBox reference;
        reference.setFont(font);
        return reference.sizeHint().height();
    };
    ovMenu* menu = host->CreateMenu("<MenuLeft>20</MenuLeft><MenuTop>200</MenuTop><MenuWidth>140</MenuWidth>"
                                    "<MenuStyle>1</MenuStyle><MenuFontName>DejaVu Sans</MenuFontName>"
                                    "<MenuFontSize>30</MenuFontSize><mItems>" + gapItems + "</mItems><MenuName>Colour</MenuName>");
    host->refreshPageView();
    host->setState(3);
    QComboBox* box = menu->menuBox();
    ASSERT_EQ(box->font().pointSize(), 30);
    EXPECT_EQ(box->height(), heightFor(box->font()));
    // The drop-down has to be opened before its view is asked for its font, because it gets the
    // font only then.
    box->showPopup();
    EXPECT_EQ(box->view()->font().pointSize(), 30);
    box->hidePopup();

    host->setState(2);
    menu->SetSelected(true);
    host->selection().setCurrentObject(menu);
    host->changeSetting("MenuFontSize", "8");
    // The box is fetched again, so the checks look at the menu's present box even if the edit has
    // replaced it.
    box = menu->menuBox();
    EXPECT_EQ(box->font().pointSize(), 8);
    EXPECT_EQ(box->height(), heightFor(box->font()));
    EXPECT_EQ(frameOf(menu)->geometry(), box->geometry().adjusted(-1, -1, 1, 1));
}

TEST_F(MenuTest, AStyleGivesTheLook)
{
    // The block named ovMenu in page style 0 applies to menus whose MenuStyle is "0". Font style 4
    // means bold and italic.
    host->setPageStyle("0", "<ovMenu><MenuFontName>DejaVu Serif</MenuFontName><MenuFontSize>12</MenuFontSize>"
                                "<MenuFontColour>clRed</MenuFontColour><MenuBackColour>clYellow</MenuBackColour>"
                                "<MenuFontStyle>4</MenuFontStyle></ovMenu>");
    ovMenu* menu = host->CreateMenu("<MenuLeft>20</MenuLeft><MenuTop>20</MenuTop><MenuWidth>140</MenuWidth>"
                                    "<MenuStyle>0</MenuStyle><MenuFontName>Verdana</MenuFontName><MenuName>m</MenuName>");
    host->refreshPageView();
    // The menu was created without a font size, so the 12 found in its own properties can only
    // come from the style.
    EXPECT_EQ(getTag(menu->props, "MenuFontSize"), "12");
    EXPECT_TRUE(menu->menuBox()->font().bold());
    EXPECT_TRUE(menu->menuBox()->font().italic());
    EXPECT_EQ(menu->menuBox()->palette().color(QPalette::ButtonText), QColor(Qt::red));
}

} // namespace
