// The find window of the simple set editor: the running search through the memos of the page
// panel, page after page and set after set, Replace through the clipboard, and Replace All over
// the page files and the page being edited.
#include "toolwindowfixture.h"

#include "findhistory.h"
#include "pagememo.h"
#include "pagetexts.h"
#include "radiogroup.h"
#include "setfindwindow.h"
#include "settexts.h"
#include "tagtext.h"
#include "tdatreeview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>

#include <filesystem>
#include <ostream>

namespace {

namespace fs = std::filesystem;
using namespace setfiles;

class LightdeckFind : public LightdeckToolWindows {
protected:
    void SetUp() override
    {
        LightdeckFixture::SetUp();
        startWith({{settexts::setWord, "Set"}, {pagetexts::typeHere, "Type here"}, {115, "Find"}, {116, "Find next"},
                   {117, "Nothing more for \""}, {118, "\"."}, {119, "Replace them all?"}, {120, "Replacements made:"},
                   {121, "Find and replace"}, {123, "No question to search."}, {169, "Left unchanged:"},
                   {pagetexts::tagMarkerInPage, "No tag markers."}});
        find = dynamic_cast<lightdeck::TovFind*>(form->forms.ovFind);
        ASSERT_NE(find, nullptr);
    }

    PageMemo* memo(const char* id) const { return form->TextPanel->widget()->findChild<PageMemo*>(QString::fromLatin1(id)); }

    // The find window set up for a search of text over a range, as typed.
    void search(const QString& text, int range, bool matchCase = false)
    {
        find->show();
        find->FindString->setEditText(text);
        find->SearchExtent->setItemIndex(range);
        find->MatchCase->setChecked(matchCase);
        find->SetNewSearch();
    }

    // The memo of the last occurrence shown, its id, and the selected text and where it starts.
    struct Shown {
        std::string memo, selected;
        int start = -1;
        bool operator==(const Shown&) const = default;
        friend void PrintTo(const Shown& shown, std::ostream* out)
        {
            *out << shown.memo << " \"" << shown.selected << "\" at " << shown.start;
        }
    };
    Shown shown() const
    {
        if (!find->foundMemo)
            return {};
        const QTextCursor cursor = find->foundMemo->textCursor();
        return {find->foundMemo->objectName().toStdString(), cursor.selectedText().toStdString(), cursor.selectionStart()};
    }

    lightdeck::TovFind* find = nullptr;
};

// Range 1 with the text only on page 3: pages 1 and 2 are left (the changed one saved), page 3 is
// shown with the occurrence selected in its memo; Find again moves to the second occurrence of the
// same memo, then to the next memo; the end message quotes the text as typed.
TEST_F(LightdeckFind, ASearchOverTheSetStepsThroughItsPagesAndMemos)
{
    openSet("a", {choicePage("First", "none"), choicePage("Second", "none"),
                  choicePage("A cat, another cat", "no cat here")});
    showPage(0);
    form->model.changePageObject("ovText", "T0", {{"ovString", "Edited"}});

    search(QStringLiteral("CAT"), 1);
    find->FindCall();
    EXPECT_NE(storedText(page("a", 0)).find("<ovString>Edited</ovString>"), std::string::npos)
        << "the changed page was saved before moving on";
    EXPECT_EQ(form->model.currentQuestion, 2);
    EXPECT_EQ(form->TestTree->currentItem(), form->setRoots[0]->child(2));
    EXPECT_EQ(shown(), (Shown{"T0", "cat", 2}));
    EXPECT_EQ(find->FindButton->text(), QStringLiteral("Find next"));

    find->FindCall();
    EXPECT_EQ(shown(), (Shown{"T0", "cat", 15})) << "the second occurrence of the same memo";
    find->FindCall();
    EXPECT_EQ(shown(), (Shown{"T1", "cat", 3}));
    find->FindCall();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Nothing more for \"CAT\".");
    EXPECT_TRUE(find->newSearch);
    EXPECT_EQ(find->FindButton->text(), QStringLiteral("Find"));

    // A new search over the page being edited starts at its first memo again.
    find->FindCall();
    find->FindCall();
    find->FindCall();
    EXPECT_EQ(shown(), (Shown{"T1", "cat", 3}));
    find->MatchCase->click(); // an option changed: a new search
    find->MatchCase->click();
    find->SearchExtent->setItemIndex(0);
    find->FindCall();
    EXPECT_EQ(shown(), (Shown{"T0", "cat", 2}));
}

// A page's texts by kind: where the sought text stands, and the options of the search. The set
// has the sought text on its third page alone; the search over the set passes the pages before it
// unshown and stops there with the occurrence selected, or, when no memo shows it as sought, ends
// on the set's last page.
TEST_F(LightdeckFind, TheSearchStopsOnTheOccurrenceInEveryKindOfText)
{
    const std::string plain = choicePage("Nothing", "to see");
    std::string noted = choicePage("x", "y");
    noted.insert(noted.find("</ovQuestion>"), "<ovText><id>T7</id><textName>Note</textName><ovString>the zebra</ovString></ovText>");
    std::string buttonNamed = choicePage("x", "y");
    buttonNamed.replace(buttonNamed.find("Button 1</ButtonName>"), 8, "zebra");
    struct Case {
        const char* kind;
        std::string page;
        const char* text; // UTF-8, as typed
        bool matchCase, wholeWords;
        Shown stop; // none: the search ends
    };
    const Case cases[] = {
        {"the title", choicePage("a zebra", "x"), "zebra", false, false, {"T0", "zebra", 2}},
        {"a choice, case ignored", choicePage("x", "Zebra crossing"), "zebra", false, false, {"T1", "Zebra", 0}},
        {"a text of another name", noted, "ZEBRA", false, false, {"T7", "zebra", 4}},
        {"a later line", choicePage("first\r\nzebra", "x"), "zebra", false, false, {"T0", "zebra", 6}},
        {"behind a lone line feed", choicePage("first\nzebra", "x"), "zebra", false, false, {"T0", "zebra", 6}},
        {"8-bit letters", choicePage("une Z\xC8" "BRE", "x"), "z\xC3\xA8" "bre", false, false, {"T0", "Z\xC3\x88" "BRE", 4}},
        {"a non-breaking space", choicePage("a zebra\xA0" "crossing", "x"), "zebra crossing", false, false,
         {"T0", "zebra\xC2\xA0" "crossing", 2}},
        {"case matched", choicePage("ZEBRA zebra", "x"), "zebra", true, false, {"T0", "zebra", 6}},
        {"a whole word", choicePage("zebras, a zebra.", "x"), "zebra", false, true, {"T0", "zebra", 10}},
        {"case not matched", choicePage("ZEBRA", "x"), "zebra", true, false, {}},
        {"no whole word", choicePage("zebras", "x"), "zebra", false, true, {}},
        {"a placeholder text, shown empty", choicePage("Type here", "x"), "type here", false, false, {}},
        {"an object's name", buttonNamed, "zebra", false, false, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        openSet("k" + std::to_string(n++), {plain, plain, c.page, plain});
        messages.clear();
        search(QString::fromUtf8(c.text), 1, c.matchCase);
        find->WholeWords->setChecked(c.wholeWords);
        find->SetNewSearch();
        find->FindCall();
        if (c.stop.memo.empty()) {
            EXPECT_EQ(messages, std::vector<std::string>{"Nothing more for \"" + std::string(c.text) + "\"."});
            EXPECT_EQ(form->model.currentQuestion, 3) << "the search ends on the set's last page";
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(form->model.currentQuestion, 2);
            EXPECT_EQ(shown(), c.stop);
        }
    }
}

// The page being edited is searched as its panel holds it, typed text and all, not as its file.
TEST_F(LightdeckFind, ThePageBeingEditedIsSearchedAsItsPanelHoldsIt)
{
    const std::string plain = choicePage("Nothing", "to see");
    openSet("a", {plain, plain, plain, plain});
    showPage(2);
    memo("T1")->setPlainText(QStringLiteral("a zebra typed"));
    memo("T1")->document()->setModified(true);
    search(QStringLiteral("zebra"), 1);
    find->FindCall();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form->model.currentQuestion, 2);
    EXPECT_EQ(shown(), (Shown{"T1", "zebra", 2}));
}

// The memo counts a line end as one character where the page text has CR LF.
TEST_F(LightdeckFind, AnOccurrenceOnALaterLineIsSelectedWhereItStands)
{
    openSet("a", {choicePage("first\r\nsecond cat\r\n\r\ncat", "none")});
    showPage(0);
    search(QStringLiteral("cat"), 0);
    find->FindCall();
    EXPECT_EQ(shown(), (Shown{"T0", "cat", 13}));
    find->FindCall();
    EXPECT_EQ(shown(), (Shown{"T0", "cat", 18}));
}

// The find window shows what it finds as spelling does: below the part of the panel in sight, the
// panel scrolls to it.
TEST_F(LightdeckFind, AnOccurrenceBelowThePanelInSightIsScrolledIntoSight)
{
    makePanelLow();
    openSet("a", {tallPage("dog")});
    showPage(0);
    ASSERT_GT(form->TextPanel->verticalScrollBar()->maximum(), 0) << "the page is taller than the panel";
    search(QStringLiteral("dog"), 0);
    find->FindCall();
    ASSERT_EQ(shown().selected, "dog");
    EXPECT_TRUE(selectionInSight(*find->foundMemo));
}

// Range 2 ends at the first free slot: a set in slot 2 behind a free slot 1 is never searched.
TEST_F(LightdeckFind, ASearchOverAllSetsEndsAtTheFirstFreeSlot)
{
    openSet("a", {choicePage("one", "two")});
    openSet("b", {choicePage("three", "four")});
    openSet("c", {choicePage("zebra", "five")});
    form->model.setSettings[1].clear();
    search(QStringLiteral("zebra"), 2);
    find->FindCall();
    EXPECT_EQ(messages, std::vector<std::string>{"Nothing more for \"zebra\"."});
    EXPECT_NE(form->model.currentSet, 2);
    form->FindNextCall();
    EXPECT_EQ(messages.size(), 2u) << "Find next after the end ends again";

    messages.clear();
    form->model.currentQuestion = -1;
    search(QStringLiteral("one"), 0);
    find->FindCall();
    EXPECT_EQ(messages, std::vector<std::string>{"No question to search."});
}

// Replace puts the replacement over the occurrence through the clipboard, stores it in the page
// text and goes on behind it; the replacement joins its history.
TEST_F(LightdeckFind, ReplaceGoesThroughTheClipboardAndOnToTheNextOccurrence)
{
    openSet("a", {choicePage("cat cat", "none")});
    showPage(0);
    search(QStringLiteral("cat"), 0);
    find->ReplaceTextCB->setEditText(QStringLiteral("tiger"));
    find->ReplaceCall();
    EXPECT_EQ(memo("T0")->storedText(), "cat cat") << "nothing found yet, nothing replaced";
    find->FindCall();
    find->ReplaceCall();
    EXPECT_EQ(memo("T0")->storedText(), "tiger cat");
    EXPECT_NE(form->model.pageText.find("<ovString>tiger cat</ovString>"), std::string::npos);
    EXPECT_EQ(shown(), (Shown{"T0", "cat", 6})) << "the search goes on behind the longer replacement";
    EXPECT_EQ(find->ReplaceTextCB->itemText(0), QStringLiteral("tiger"));
}

// Replace All gives the page being edited the file's whole-word replacements, and its save then
// writes exactly what the panel shows; the report counts the replacements and the pages left alone.
TEST_F(LightdeckFind, ReplaceAllTreatsThePageBeingEditedAsItsFile)
{
    const std::string catPage = choicePage("cat catalog", "Cat");
    std::string protectedPage = choicePage("cat", "x");
    protectedPage.insert(protectedPage.find("</qSettings>"), "<ovpsswrd>Secret</ovpsswrd>");
    openSet("a", {catPage, catPage, protectedPage});
    showPage(0);
    memo("T1")->setPlainText(QStringLiteral("a cat typed")); // typed, not stored yet
    memo("T1")->document()->setModified(true);
    search(QStringLiteral("cat"), 1);
    find->WholeWords->setChecked(true);
    find->ReplaceTextCB->setEditText(QStringLiteral("dog"));

    answer = TovDlg::mrNo;
    find->ReplaceAllBClick();
    EXPECT_EQ(storedText(page("a", 1)), catPage) << "No replaces nothing";

    answer = TovDlg::mrYes;
    messages.clear();
    find->ReplaceAllBClick();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "Replacements made: 4\r\nLeft unchanged: 1");
    EXPECT_EQ(memo("T0")->storedText(), "dog catalog");
    EXPECT_EQ(memo("T1")->storedText(), "a dog typed") << "the typed text was replaced too";
    EXPECT_EQ(getTag(storedText(page("a", 1)), "ovString"), "dog catalog");
    EXPECT_EQ(find->FindString->itemText(0), QStringLiteral("cat"));

    form->saveQuestion();
    const std::string saved = storedText(page("a", 0));
    EXPECT_NE(saved.find("<ovString>dog catalog</ovString>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<ovString>a dog typed</ovString>"), std::string::npos) << saved;
}

} // namespace
