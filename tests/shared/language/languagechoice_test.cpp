// Every program picks its language file the same way, from the files it finds and the choice
// the suite keeps in the registry.
#include "languagechoice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ChooseCase {
    const char* shows;
    std::vector<std::string> names;
    // Without a value when no choice has been stored, which is not the same as a stored name that
    // has no file.
    std::optional<std::string> stored;
    const char* expected;
};

TEST(LanguageChoiceTest, Choose)
{
    // "English (UK)" stands second in the lists that have it, so a result that merely took the
    // first name would show up as "Deutsch".
    const ChooseCase cases[] = {
        {"one file wins whatever is stored", {"Deutsch"}, "Français", "Deutsch"},
        {"the stored choice when listed", {"Deutsch", "English (UK)"}, "Deutsch", "Deutsch"},
        {"a stored name without a file gives the first", {"Deutsch", "Français"}, "Italiano", "Deutsch"},
        {"a short choice means the standard language", {"Deutsch", "English (UK)"}, "x", "English (UK)"},
        {"nothing stored means the standard language", {"Deutsch", "English (UK)"}, std::nullopt, "English (UK)"},
    };
    for (const ChooseCase& c : cases)
        EXPECT_EQ(languagechoice::choose(c.names, c.stored), c.expected) << c.shows;
}

TEST(LanguageChoiceTest, NamesAreTheTextFilesOfTheLanguagesFolderSorted)
{
    QTemporaryDir program;
    QDir(program.path()).mkpath("Languages");
    // Created out of order to show the sorting. The ending counts in either case and is cut from
    // the name, and notes.doc is left out. The files stay empty, as only their names matter.
    for (const char* name : {"Zulu.txt", "Deutsch.TXT", "notes.doc", "English (UK).txt"}) {
        QFile file(program.path() + "/Languages/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto names = languagechoice::languageNames(program.path().toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"Deutsch", "English (UK)", "Zulu"}));
    // A folder that does not exist gives an empty list and not an error.
    EXPECT_TRUE(languagechoice::languageNames("/no/such/folder").empty());
}

TEST(LanguageChoiceTest, TheChoiceIsSharedThroughTheCommonKey)
{
    QTemporaryDir folder;
    // A registry file in a temporary folder starts out empty, so the first check finds no choice
    // from elsewhere.
    platform::Registry registry(folder.path().toStdString() + "/registry.db");
    EXPECT_FALSE(languagechoice::storedChoice(registry).has_value());
    ASSERT_TRUE(languagechoice::storeChoice(registry, "Deutsch"));
    // Reads the value directly under its key, so the test also fails if storing and reading agree
    // on a different place.
    ASSERT_TRUE(registry.openKey("Software\\Orvandel\\All", false));
    EXPECT_EQ(registry.readString("Language"), "Deutsch");
    registry.closeKey();
    EXPECT_EQ(languagechoice::storedChoice(registry), "Deutsch");
}

} // namespace
