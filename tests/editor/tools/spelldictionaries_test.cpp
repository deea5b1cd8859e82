// The dictionary list of the spelling windows: which files make a dictionary, the names they are
// listed under, and the entry the first showing selects ("dictchoice").
#include "codepage.h"
#include "fixturedictionary.h"
#include "registry.h"
#include "registrykeys.h"
#include "spelldictionaries.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::vector<std::string> namesOf(const std::vector<spelldictionaries::Dictionary>& list)
{
    std::vector<std::string> names;
    for (const spelldictionaries::Dictionary& entry : list)
        names.push_back(entry.name.toStdString());
    return names;
}

// A folder of broken dictionaries gives what can be used of it: a ".dic" without its ".aff", or
// with an empty one, is no dictionary; nor is a lone ".aff" or a folder named like a ".dic".
TEST(SpellDictionaries, OnlyWholeDictionariesAreListedSortedByName)
{
    QTemporaryDir temporary;
    const std::filesystem::path own = temporary.path().toStdString() + "/own", system = temporary.path().toStdString() + "/system";
    fixturedictionary::write(own, "en_GB");
    fixturedictionary::write(own, "zz");
    std::filesystem::remove(own / "zz.aff");
    fixturedictionary::write(own, "empty");
    std::ofstream(own / "empty.aff", std::ios::trunc);
    std::ofstream(own / "lonely.aff") << "SET UTF-8\n";
    std::filesystem::create_directories(own / "folder.dic");
    fixturedictionary::write(system, "en_GB", fixturedictionary::Encoding::Latin1);
    fixturedictionary::write(system, "af_ZA");
    fixturedictionary::write(system, "en_US");

    const std::vector<spelldictionaries::Dictionary> found = spelldictionaries::findDictionaries(
        {own, system, temporary.path().toStdString() + "/missing"},
        {{"en_GB", "English (UK)"}, {"en_US", "English (US)"}});
    EXPECT_EQ(namesOf(found), (std::vector<std::string>{"af_ZA", "English (UK)", "English (US)"}));
    EXPECT_EQ(found[1].dic, own / "en_GB.dic") << "the program folder's own dictionary comes first";
    EXPECT_EQ(found[1].aff, own / "en_GB.aff");
}

// The names file is outside input: a line that is not "file TAB name" with a name that fits the
// list is passed over; the first line for a file counts.
TEST(SpellDictionaries, NamesFileLines)
{
    using namespace std::string_literals;
    const std::map<std::string, QString> names = spelldictionaries::readNames(
        "# comment\ten\r\nen_GB\tEnglish (UK)\r\nen_GB\tSecond\nde_DE\t  Deutsch  \nno tab\n\tno file\nfr_FR\t\n"
        "it_IT\t\xC3(\nnl_NL\t"s + std::string(61, 'x') + "\nnu\0l\tNul\npt_PT\tPortugu\xC3\xAAs"s);
    const std::map<std::string, QString> expected{
        {"en_GB", "English (UK)"}, {"de_DE", "Deutsch"}, {"pt_PT", QString::fromUtf8("Portugu\xC3\xAAs")}};
    EXPECT_EQ(names, expected);
}

// The choice of the first showing, by the number of entries and the stored choice.
TEST(SpellDictionaries, FirstChoice)
{
    codepage::setCurrent(1252); // an earlier version stored the choice in it
    platform::Registry registry;
    const auto store = [&registry](const std::optional<std::string>& choice) {
        ASSERT_TRUE(registry.openKey(registrykeys::common, true));
        registry.deleteValue("dictchoice");
        if (choice)
            registry.writeString("dictchoice", *choice);
        registry.closeKey();
    };
    struct Case {
        const char* name;
        std::vector<QString> names;
        std::optional<std::string> stored;
        std::optional<int> chosen;
    };
    const Case cases[] = {
        {"no dictionary", {}, "English (US)", std::nullopt},
        {"one dictionary whatever is stored", {"English (US)"}, "Other", 0},
        {"the stored choice", {"English (UK)", "English (US)"}, "English (US)", 1},
        {"one character stands for English (UK)", {"English (US)", "English (UK)"}, "x", 1},
        {"nothing stored stands for English (UK)", {"English (US)", "English (UK)"}, std::nullopt, 1},
        {"else the first", {"English (US)", "af_ZA"}, "x", 0},
        {"an unlisted choice gives the first", {"English (UK)", "English (US)"}, "Klingon", 0},
        {"the comparison is exact", {"English (UK)", "English (US)"}, "english (us)", 0},
        {"a name outside the code page, in UTF-8", {"English (UK)", QString::fromUtf8("\xC5\x81" "ad")},
         "\xC5\x81" "ad", 1},
        {"a name stored in the code page by an earlier version", {"English (UK)", QString::fromUtf8("Fran\xC3\xA7" "ais")},
         "Fran\xE7" "ais", 1},
    };
    for (const Case& c : cases) {
        store(c.stored);
        EXPECT_EQ(spelldictionaries::firstChoice(c.names, registry), c.chosen) << c.name;
    }
    spelldictionaries::rememberChoice("English (US)", registry);
    ASSERT_TRUE(registry.openKey(registrykeys::common, false));
    EXPECT_EQ(registry.readString("dictchoice"), "English (US)");
    registry.closeKey();

    // Before, the choice went through the code page, which has no "\xC5\x81": at the next start
    // the first dictionary was chosen instead.
    const std::vector<QString> names{"English (UK)", QString::fromUtf8("\xC5\x81" "ad")};
    spelldictionaries::rememberChoice(names[1], registry);
    EXPECT_EQ(spelldictionaries::firstChoice(names, registry), 1);
}

} // namespace
