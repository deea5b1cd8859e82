// Spelling runs over real page windows with the real inspector and the fixture dictionary: the
// order of the texts, where each doubtful word shows, what a decision changes on the page at once
// and what is stored (as one undo step) when the run moves on, and what a run leaves alone.
#include "spellfixture.h"

#include "ovbutton.h"
#include "ovfield.h"
#include "ovtext.h"
#include "pagestate.h"


#include <QTest>

#include <tuple>

namespace {

using Item = std::tuple<int, int, int, int>; // kind, slot, property, row

// The slot of the page's object that shows an item's document object; 0 for the page.
int slotOf(TMDIChild& page, const TovSpell::SpellItem& item)
{
    for (int kind = 0; kind < kindCount; ++kind) {
        const TMDIChild::Table& cells = page.table(static_cast<KindIndex>(kind));
        for (std::size_t slot = 0; slot < cells.size(); ++slot)
            if (cells[slot] && &cells[slot]->model == item.object)
                return static_cast<int>(slot);
    }
    return item.object ? -1 : 0;
}

std::vector<Item> itemsOf(const TovSpell& spell, TMDIChild& page)
{
    std::vector<Item> items;
    for (const TovSpell::SpellItem& item : spell.spellItems)
        items.emplace_back(item.kind, slotOf(page, item), item.property, item.row);
    return items;
}

class SpellRun : public SpellFixture {};

// The texts of a page in their order, each shown where the author edits it; an empty text is
// listed but passed over, and an answer field lists only its answers that hold text.
TEST_F(SpellRun, TextsAreCheckedInTheirOrderWhereTheyAreEdited)
{
    TMDIChild* page = openPage(
        "Order.ovq", {{"ResultsText", "Resultz"}},
        object("ovText", ovText::defaultProps("0"), {{"id", "T1"}, {"textName", "Titel"}, {"ovString", ""}})
            + object("ovButton", ovButton::defaultProps(),
                     {{"id", "B1"}, {"ButtonName", "Buttn"}, {"buttonResultsText", "Rezults"}})
            + object("ovField", ovField::defaultProps(),
                     {{"id", "F1"},
                      {"FieldName", "cat"},
                      {"FieldResultsText", "-empty45646-"},
                      {"fAnswers", "<fa0></fa0><ft0>1</ft0><fa1>wurd</fa1><ft1>1</ft1><fa2></fa2><ft2>0</ft2>"}}));
    startRun();
    EXPECT_EQ(itemsOf(*spell, *page), (std::vector<Item>{{6, 0, 0, -1},
                                                   {0, 0, 0, -1},
                                                   {0, 0, 1, -1},
                                                   {2, 0, 1, -1},
                                                   {2, 0, 2, -1},
                                                   {3, 0, 1, -1},
                                                   {3, 0, 2, -1},
                                                   {3, 0, 3, 1}}));

    const std::pair<std::string, std::string> prompts[] = {
        {"Resultz", ""}, {"Titel", "textName"}, {"Buttn", "ButtonName"}, {"Rezults", "buttonResultsText"},
        {"wurd", "FieldTargetGrid"}};
    for (const auto& [word, control] : prompts) {
        EXPECT_EQ(prompted(), word);
        EXPECT_EQ(markedControl(), control) << word;
        EXPECT_EQ(spell->FocusText->textCursor().selectedText().toStdString(), word) << "the word is marked in its text";
        spell->IgnoreButton->click();
    }
    EXPECT_EQ(boxes.shown, std::vector<std::string>{completeMessage()});
    EXPECT_FALSE(spell->runStarted);
    EXPECT_EQ(spell->IgnoreButton->text().toStdString(), form->messageText(433));
    EXPECT_EQ(markedControl(), "") << "each control lost its colour when the run left it";
    EXPECT_EQ(getTag(objectAt(*page, KindIndex::text, 0).props, "ovString"), "") << "the empty text stays empty";
}

// A change shows on the page at once and is stored when the run moves on, as one step that undo
// takes back; a repeated word offers Delete and goes.
TEST_F(SpellRun, ChangesShowAtOnceAndAreStoredAsOneStep)
{
    TMDIChild* page = openPage("Change.ovq", {},
                               object("ovText", ovText::defaultProps("0"),
                                      {{"id", "T1"}, {"textName", "cat"}, {"ovString", "The colur sat xyz."}})
                                   + object("ovText", ovText::defaultProps("0"),
                                            {{"id", "T2"}, {"textName", "sat"}, {"ovString", "the the cat"}}));
    auto& first = static_cast<ovText&>(objectAt(*page, KindIndex::text, 0));
    auto& second = static_cast<ovText&>(objectAt(*page, KindIndex::text, 1));
    startRun();
    ASSERT_EQ(prompted(), "colur");
    ASSERT_GT(spell->Suggestions->count(), 0);
    EXPECT_EQ(spell->Suggestions->currentItem()->text(), "colour");
    EXPECT_EQ(spell->ChangeButton->text().toStdString(), form->messageText(437));
    spell->ChangeButton->click();
    ASSERT_EQ(prompted(), "xyz");
    EXPECT_EQ(first.textLabel->storedText(), "The colour sat xyz.") << "shown at once";
    EXPECT_EQ(getTag(first.props, "ovString"), "The colur sat xyz.") << "stored only when the run moves on";
    spell->IgnoreButton->click();

    ASSERT_EQ(prompted(), "the");
    EXPECT_TRUE(spell->repeatedWord);
    EXPECT_EQ(spell->ChangeButton->text().toStdString(), form->messageText(436));
    EXPECT_FALSE(spell->IgnoreAllButton->isEnabled());
    EXPECT_EQ(spell->Suggestions->count(), 0);
    EXPECT_EQ(getTag(first.props, "ovString"), "The colour sat xyz.");
    QTest::keyClick(spell->SpellText, Qt::Key_Return); // Return changes, here: deletes
    EXPECT_EQ(boxes.shown, std::vector<std::string>{completeMessage()});
    EXPECT_EQ(getTag(second.props, "ovString"), "the cat");

    page->UndoClick();
    EXPECT_EQ(getTag(second.props, "ovString"), "the the cat");
    EXPECT_EQ(getTag(first.props, "ovString"), "The colour sat xyz.");
    page->UndoClick();
    EXPECT_EQ(getTag(first.props, "ovString"), "The colur sat xyz.");
}

// What the author types replaces the word when the word field is the source; a typed spelling
// holding a tag marker is refused; change all reaches the later texts of the run.
TEST_F(SpellRun, TypedSpellingsAndChangeAll)
{
    TMDIChild* page = openPage("Typed.ovq", {{"ResultsText", "colur xx"}},
                               object("ovButton", ovButton::defaultProps(),
                                      {{"id", "B1"}, {"ButtonName", "colur"}, {"buttonResultsText", "cat"}}));
    startRun();
    ASSERT_EQ(prompted(), "colur");
    spell->ChangeAllButton->click();
    ASSERT_EQ(prompted(), "xx");
    QTest::mouseClick(spell->SpellText, Qt::LeftButton);
    spell->SpellText->selectAll();
    QTest::keyClicks(spell->SpellText, "<b>");
    spell->ChangeButton->click();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{form->messageText(558)});
    EXPECT_EQ(spell->Spell.word(), "xx") << "the word still waits";
    spell->SpellText->selectAll();
    QTest::keyClicks(spell->SpellText, "sat");
    spell->ChangeButton->click();
    EXPECT_EQ(boxes.shown.back(), completeMessage()) << "the button's name was changed without asking";
    EXPECT_EQ(getTag(page->document().settings, "ResultsText"), "colour sat");
    EXPECT_EQ(getTag(objectAt(*page, KindIndex::button, 0).props, "ButtonName"), "colour");
}

// The fault this guards: every visited text used to be written back through the inspector's
// cleaning, so double quotes and double blanks vanished from texts in which no word changed, and
// an empty text became the marker of an empty name. A changed text keeps its quotes as its own
// editor keeps them; a changed results text is cleaned as the inspector cleans it.
TEST_F(SpellRun, TextsAreStoredOnlyWhenChangedAndAsTheirEditorsStoreThem)
{
    TMDIChild* page = openPage(
        "Quotes.ovq", {{"ResultsText", "\"the\"  cat"}},
        object("ovText", ovText::defaultProps("0"), {{"id", "T1"}, {"textName", "cat"}, {"ovString", "\"the cat\"  sat"}})
            + object("ovText", ovText::defaultProps("0"), {{"id", "T2"}, {"textName", "sat"}, {"ovString", ""}})
            + object("ovText", ovText::defaultProps("0"),
                     {{"id", "T3"}, {"textName", "the"}, {"ovString", "\"the\"  colur"}})
            + object("ovButton", ovButton::defaultProps(),
                     {{"id", "B1"}, {"ButtonName", "cat"}, {"buttonResultsText", "\"colur\"  sat"}}));
    startRun();
    ASSERT_EQ(prompted(), "colur");
    spell->ChangeButton->click();
    ASSERT_EQ(prompted(), "colur");
    spell->ChangeButton->click();
    ASSERT_EQ(boxes.shown, std::vector<std::string>{completeMessage()});

    EXPECT_EQ(getTag(page->document().settings, "ResultsText"), "\"the\"  cat");
    EXPECT_EQ(getTag(objectAt(*page, KindIndex::text, 0).props, "ovString"), "\"the cat\"  sat");
    EXPECT_EQ(getTag(objectAt(*page, KindIndex::text, 1).props, "ovString"), "");
    EXPECT_EQ(getTag(objectAt(*page, KindIndex::text, 2).props, "ovString"), "\"the\"  colour");
    EXPECT_EQ(getTag(objectAt(*page, KindIndex::button, 0).props, "buttonResultsText"), "colour sat");
}

// Added words go into the author's list and are known in the next run of the program.
TEST_F(SpellRun, AnAddedWordIsKnownInTheNextRunOfTheProgram)
{
    const auto page = [this] {
        return openPage("Added.ovq", {},
                        object("ovText", ovText::defaultProps("0"),
                               {{"id", "T1"}, {"textName", "cat"}, {"ovString", "Orvandel sat"}}));
    };
    page();
    startRun();
    ASSERT_EQ(prompted(), "Orvandel");
    spell->AddButton->click();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{completeMessage()});

    form.reset();
    boxes.shown.clear();
    startEditor();
    page();
    startRun();
    EXPECT_EQ(prompted(), "");
    EXPECT_EQ(boxes.shown, std::vector<std::string>{completeMessage()});
}

// With no page window the run ends at once; closing the editor in the middle of a run ends it.
TEST_F(SpellRun, ARunEndsWithoutPagesAndWhenTheEditorCloses)
{
    startRun();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{completeMessage()});
    EXPECT_FALSE(spell->runStarted);

    openPage("Close.ovq", {},
             object("ovText", ovText::defaultProps("0"), {{"id", "T1"}, {"textName", "cat"}, {"ovString", "xyz"}}));
    startRun();
    ASSERT_EQ(prompted(), "xyz");
    form->close();
    EXPECT_FALSE(spell->runStarted);
    EXPECT_FALSE(spell->Spell.inProgress());
    EXPECT_EQ(spell->IgnoreButton->text().toStdString(), form->messageText(433));
}

// Every open page in window order with the second extent; a page in the preview is passed over.
TEST_F(SpellRun, EveryOpenPageInWindowOrder)
{
    openPage("A.ovq", {{"ResultsText", "aaa"}}, "");
    openPage("B.ovq", {{"ResultsText", "bbb"}}, "")->switchToState(pagestate::preview);
    openPage("C.ovq", {{"ResultsText", "ccc"}}, "");
    spell->show();
    EXPECT_EQ(spell->SpellCheckExtent->itemIndex(), 0) << "the first showing chooses the active page";
    startRun(1);
    EXPECT_EQ(prompted(), "aaa");
    spell->IgnoreButton->click();
    EXPECT_EQ(prompted(), "ccc");
    spell->IgnoreButton->click();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{completeMessage()});
}

} // namespace
