// The spelling window's dictionary list on the real editor: the first showing's choice, the
// author's pick stored, a window without dictionaries, and Debian's dictionaries under the names
// of the shipped names file.
#include "spellfixture.h"

#include "ovtext.h"
#include "registrykeys.h"

#include <fstream>

namespace {

class SpellWindow : public SpellFixture {
protected:
    // A fresh window (as at the editor's next start) shown for the first time.
    TovSpell* showFreshWindow()
    {
        spell = installSpellWindow(*form);
        spell->show();
        return spell;
    }

    std::optional<std::string> storedChoice()
    {
        form->registry.openKey(registrykeys::common, true);
        std::optional<std::string> choice = form->registry.readString("dictchoice");
        form->registry.closeKey();
        return choice;
    }

    void storeChoice(const std::string& choice)
    {
        form->registry.openKey(registrykeys::common, true);
        form->registry.writeString("dictchoice", choice);
        form->registry.closeKey();
    }

    std::vector<std::string> listed() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < spell->Dictionary->count(); ++i)
            names.push_back(spell->Dictionary->itemText(i).toStdString());
        return names;
    }
};

TEST_F(SpellWindow, WithoutDictionariesNoRunCanStart)
{
    std::filesystem::remove_all(dictionaries() / "en_GB.dic");
    showFreshWindow();
    EXPECT_EQ(spell->SpellText->text().toStdString(), form->messageText(432));
    for (QWidget* control : {static_cast<QWidget*>(spell->Suggestions), static_cast<QWidget*>(spell->Dictionary),
                             static_cast<QWidget*>(spell->SpellCheckExtent), static_cast<QWidget*>(spell->IgnoreButton)})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    openPage("Any.ovq", {{"ResultsText", "xyz"}}, "");
    spell->StartOrIgnoreCall();
    EXPECT_FALSE(spell->runStarted);
    EXPECT_TRUE(boxes.shown.empty());
}

// The first showing selects without storing anything; a pick is stored; a later showing keeps
// the list as it was.
TEST_F(SpellWindow, TheFirstShowingChoosesAndAPickIsStored)
{
    fixturedictionary::write(dictionaries(), "en_US");
    fixturedictionary::write(dictionaries(), "af_ZA");
    storeChoice("x");
    showFreshWindow();
    EXPECT_EQ(listed(), (std::vector<std::string>{"af_ZA", "English (UK)", "English (US)"}));
    EXPECT_EQ(spell->Dictionary->currentText(), "English (UK)");
    EXPECT_EQ(storedChoice(), "x") << "selecting at the first showing stores nothing";

    spell->Dictionary->setCurrentIndex(2);
    emit spell->Dictionary->activated(2);
    EXPECT_EQ(storedChoice(), "English (US)");
    spell->hide();
    std::filesystem::remove(dictionaries() / "af_ZA.dic");
    spell->show();
    EXPECT_EQ(spell->Dictionary->count(), 3);

    showFreshWindow();
    EXPECT_EQ(spell->Dictionary->currentText(), "English (US)");
}

// The picked dictionary is the one the next run checks with.
TEST_F(SpellWindow, ARunChecksWithThePickedDictionary)
{
    const std::filesystem::path other = std::filesystem::path(noSystemDictionaries.path().toStdString());
    fixturedictionary::write(other, "en_US");
    std::ofstream(other / "en_US.dic", std::ios::app) << "Orvandel\n";
    std::ofstream(other / "en_US.dic", std::ios::in | std::ios::out) << "6";
    showFreshWindow();
    openPage("Pick.ovq", {{"ResultsText", "Orvandel"}}, "");
    startRun();
    EXPECT_EQ(prompted(), "Orvandel");
    spell->close();

    spell->show();
    spell->Dictionary->setCurrentIndex(1);
    emit spell->Dictionary->activated(1);
    boxes.shown.clear();
    startRun();
    EXPECT_EQ(prompted(), "");
    EXPECT_EQ(boxes.shown, std::vector<std::string>{completeMessage()});
}

// Debian's dictionaries, which scripts/install-deps.sh installs, under the names file's names:
// "colur" is doubtful and "colour" among its suggestions.
TEST_F(SpellWindow, DebiansDictionariesUnderTheirNames)
{
    std::filesystem::remove(dictionaries() / "en_GB.dic");
    spelldictionaries::setSystemFolder({});
    showFreshWindow();
    const std::vector<std::string> names = listed();
    ASSERT_EQ(names, (std::vector<std::string>{"English (UK)", "English (US)"}))
        << "hunspell-en-gb and hunspell-en-us come with scripts/install-deps.sh";
    EXPECT_EQ(spell->Dictionary->currentText(), "English (UK)");
    openPage("Debian.ovq", {{"ResultsText", "The colur"}}, "");
    startRun();
    ASSERT_EQ(prompted(), "colur");
    std::vector<std::string> suggestions;
    for (int i = 0; i < spell->Suggestions->count(); ++i)
        suggestions.push_back(spell->Suggestions->item(i)->text().toStdString());
    EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "colour"), suggestions.end());
}

} // namespace
