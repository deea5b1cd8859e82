// The spelling window of the simple set editor: runs over the memos of the page panel, page by
// page, with the five-word fixture dictionary (and once Debian's en_GB dictionary); what each
// range checks and saves, where a run ends, and the change written into the page text.
#include "fixturedictionary.h"
#include "toolwindowfixture.h"

#include "pagememo.h"
#include "pagetexts.h"
#include "radiogroup.h"
#include "setspellwindow.h"
#include "settexts.h"
#include "spelldictionaries.h"
#include "tagtext.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace setfiles;

class LightdeckSpell : public LightdeckToolWindows {
protected:
    void SetUp() override
    {
        LightdeckFixture::SetUp();
        spelldictionaries::setSystemFolder(noSystemDictionaries.path().toStdString());
        fixturedictionary::write(programPath("Dictionaries"), "en_GB");
        startWith({{settexts::setWord, "Set"}, {pagetexts::typeHere, "Type here"}, {109, "No dictionary"},
                   {110, "Start"}, {111, "Spelling done."}, {112, "Ignore"}, {113, "Delete"}, {114, "Change"},
                   {122, "No question shown."}});
        spell = dynamic_cast<lightdeck::TovSpell*>(form->forms.ovSpell);
        ASSERT_NE(spell, nullptr);
    }

    void TearDown() override
    {
        LightdeckToolWindows::TearDown();
        spelldictionaries::setSystemFolder({});
    }

    void startRun(int range)
    {
        spell->show();
        spell->SpellCheckExtent->setItemIndex(range);
        spell->StartOrIgnoreCall();
    }

    // The word waiting, as the word field and the memo's selection show it.
    std::string prompted() const
    {
        if (!spell->currentMemo)
            return "(no memo)";
        const std::string selected = spell->currentMemo->textCursor().selectedText().toStdString();
        EXPECT_EQ(spell->SpellText->text().toStdString(), selected);
        return selected;
    }

    void changeTo(const QString& spelling)
    {
        spell->SpellText->setText(spelling);
        spell->changeSource = SpellForm::fromWordField;
        spell->ChangeCall();
    }

    QTemporaryDir noSystemDictionaries;
    lightdeck::TovSpell* spell = nullptr;
};

// Range 0 checks the memos of the page shown and saves nothing; the change goes into the page
// text at once, and the run ends with its message.
TEST_F(LightdeckSpell, ThePageShownIsCheckedInItsMemosAndNotSaved)
{
    openSet("a", {choicePage("the cat", "the colr sat"), choicePage("the dgo", "cat")});
    showPage(0);
    startRun(0);
    EXPECT_EQ(prompted(), "colr");
    EXPECT_EQ(spell->currentMemo->objectName(), QStringLiteral("T1"));
    changeTo(QStringLiteral("colour"));
    EXPECT_EQ(messages, std::vector<std::string>{"Spelling done."});
    EXPECT_NE(form->model.pageText.find("<ovString>the colour sat</ovString>"), std::string::npos);
    EXPECT_EQ(storedText(page("a", 0)), choicePage("the cat", "the colr sat")) << "range 0 saves nothing";
    EXPECT_EQ(form->model.currentQuestion, 0) << "the next page is not checked";
    EXPECT_FALSE(spell->runStarted);
}

// Before, spelling stopped on a word below the part of the page panel in sight and left it there.
TEST_F(LightdeckSpell, TheWordWaitingIsScrolledIntoSight)
{
    makePanelLow();
    openSet("a", {tallPage("colr")});
    showPage(0);
    ASSERT_GT(form->TextPanel->verticalScrollBar()->maximum(), 0) << "the page is taller than the panel";
    startRun(0);
    ASSERT_EQ(prompted(), "colr");
    EXPECT_TRUE(selectionInSight(*spell->currentMemo));
}

// Range 1 goes through the set from its first page, each page saved before the next; a page
// with nothing doubtful is passed over.
TEST_F(LightdeckSpell, TheCurrentSetIsCheckedPageByPageEachSavedBeforeTheNext)
{
    openSet("a", {choicePage("the cat", "sat"), choicePage("the dgo", "cat"), choicePage("the cat", "colr")});
    showPage(1);
    startRun(1);
    EXPECT_EQ(prompted(), "dgo");
    EXPECT_EQ(form->model.currentQuestion, 1);
    changeTo(QStringLiteral("cat"));
    EXPECT_EQ(prompted(), "colr");
    EXPECT_EQ(form->model.currentQuestion, 2);
    EXPECT_NE(storedText(page("a", 1)).find("<ovString>the cat</ovString>"), std::string::npos)
        << "the changed page was saved before the next";
    spell->StartOrIgnoreCall(); // ignore
    EXPECT_EQ(messages, std::vector<std::string>{"Spelling done."});
}

// A run over every set ends at the first free slot; a run with no set to start on ends at once
// (it started on a slot without a tree root); range 0 without a page shown does not start.
TEST_F(LightdeckSpell, RunsEndAtTheFirstFreeSlotOrAtOnceWithoutASet)
{
    startRun(1);
    EXPECT_EQ(messages, std::vector<std::string>{"Spelling done."});
    EXPECT_FALSE(spell->runStarted);
    messages.clear();
    startRun(0);
    EXPECT_EQ(messages, std::vector<std::string>{"No question shown."});

    openSet("a", {choicePage("the cat", "sat")});
    openSet("b", {choicePage("the cat", "sat")});
    openSet("c", {choicePage("zzyzx", "sat")});
    form->model.setSettings[1].clear();
    messages.clear();
    startRun(2);
    EXPECT_EQ(messages, std::vector<std::string>{"Spelling done."});
    EXPECT_EQ(form->model.currentSet, 0) << "the set behind the free slot was never shown";
}

// Debian's en_GB dictionary, which scripts/install-deps.sh installs: "colur" is doubtful,
// "colour" among its suggestions, and Change writes it into the page text.
TEST_F(LightdeckSpell, DebiansDictionaryCorrectsAMemo)
{
    fs::remove(fs::path(programPath("Dictionaries")) / "en_GB.dic");
    spelldictionaries::setSystemFolder({});
    openSet("a", {choicePage("The colur of the sky", "Blue")});
    showPage(0);
    startRun(0);
    ASSERT_EQ(prompted(), "colur") << "hunspell-en-gb comes with scripts/install-deps.sh";
    std::vector<std::string> suggestions;
    for (int i = 0; i < spell->Suggestions->count(); ++i)
        suggestions.push_back(spell->Suggestions->item(i)->text().toStdString());
    const auto colour = std::find(suggestions.begin(), suggestions.end(), "colour");
    ASSERT_NE(colour, suggestions.end());
    spell->Suggestions->setCurrentRow(static_cast<int>(colour - suggestions.begin()));
    spell->SuggestionsSelect();
    EXPECT_NE(form->model.pageText.find("<ovString>The colour of the sky</ovString>"), std::string::npos);
}

} // namespace
