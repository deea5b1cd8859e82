// The settings one run of the simple set editor leaves the next: a value stored with the wrong
// type, a repeated recent path or a damaged set list must fall back as the start expects, never
// open the wrong set or shift the others.
#include "lightdeckfolders.h"

#include "registry.h"
#include "runsettings.h"

namespace {

using runsettings::OpenSet;

class LightdeckRunSettings : public LightdeckFolders {
protected:
    void store(const char* key, const std::vector<std::pair<std::string, platform::Registry::Value>>& values)
    {
        ASSERT_TRUE(registry.openKey(key, true));
        ASSERT_TRUE(registry.writeValues(values));
        registry.closeKey();
    }

    static constexpr const char* lightdeckKey = "Software\\Orvandel\\Lightdeck";
    platform::Registry registry;
};

TEST_F(LightdeckRunSettings, NothingStoredGivesTheDefaults)
{
    const runsettings::StartValues v = runsettings::read(registry);
    EXPECT_TRUE(v.firstLaunch);
    EXPECT_TRUE(v.registryWarningNeeded);
    EXPECT_FALSE(v.showFindWindow || v.showSimple || v.showCharacter);
    EXPECT_FALSE(v.autoNameQFiles.has_value());
    EXPECT_FALSE(runsettings::mainPlaceKept(v));
    EXPECT_EQ(runsettings::treeWidth(v, 153), 153);
    EXPECT_EQ(v.lastFiles, "");
}

// A value is taken only with its type: a flag or number stored as text, or a text stored as a
// number, keeps the default.
TEST_F(LightdeckRunSettings, ValuesOfAnotherTypeKeepTheirDefaults)
{
    store(lightdeckKey, {{"firstLaunch", "0"}, {"TreeWidth", "300"}, {"MainLeft", "50"}, {"lastFiles", 7},
                         {"ShowSimple", 1}, {"AutoNameQFiles", 0}, {"CharacterPosition", "1x2x3x4"}});
    store("Software\\Orvandel\\All", {{"FindStrings", "<s>a</s>"}, {"ReplaceStrings", 3}});
    const runsettings::StartValues v = runsettings::read(registry);
    EXPECT_TRUE(v.firstLaunch);
    EXPECT_EQ(runsettings::treeWidth(v, 153), 153);
    EXPECT_FALSE(runsettings::mainPlaceKept(v));
    EXPECT_EQ(v.lastFiles, "");
    EXPECT_TRUE(v.showSimple);
    EXPECT_EQ(v.autoNameQFiles, false);
    EXPECT_EQ(v.characterPosition, "1x2x3x4");
    EXPECT_EQ(v.findStrings, "<s>a</s>");
    EXPECT_EQ(v.replaceStrings, "");
}

TEST_F(LightdeckRunSettings, TheTreeIsHeldBetween100And450AndTheWindowPlaceNeedsALeftAbove0)
{
    const struct {
        std::optional<int> stored;
        int expected;
    } widths[] = {{40, 100}, {900, 450}, {100, 100}, {450, 450}, {260, 260}, {std::nullopt, 153}};
    for (const auto& c : widths) {
        runsettings::StartValues v;
        v.treeWidth = c.stored;
        EXPECT_EQ(runsettings::treeWidth(v, 153), c.expected) << c.stored.value_or(-1);
    }
    for (const auto& [left, kept] : {std::pair{0, false}, {-4, false}, {1, true}}) {
        runsettings::StartValues v;
        v.mainLeft = left;
        EXPECT_EQ(runsettings::mainPlaceKept(v), kept) << left;
    }
}

// Index 3 repeats index 1 and index 2 is missing: both stay empty, and no later entry moves up.
TEST_F(LightdeckRunSettings, ARepeatedOrMissingRecentPathLeavesAGap)
{
    store("Software\\Orvandel\\Lightdeck\\Recent Files",
          {{"lastFile0", "/a.ovl"}, {"lastFile1", "/b.ovl"}, {"lastFile3", "/b.ovl"}, {"lastFile4", "/c.ovl"},
           {"lastFile29", "/z.ovl"}, {"lastFile30", "/beyond.ovl"}});
    const auto recent = runsettings::readRecentFiles(registry);
    EXPECT_EQ(recent[0], "/a.ovl");
    EXPECT_EQ(recent[1], "/b.ovl");
    EXPECT_EQ(recent[2], "");
    EXPECT_EQ(recent[3], "");
    EXPECT_EQ(recent[4], "/c.ovl");
    EXPECT_EQ(recent[29], "/z.ovl");
}

TEST(LightdeckLastFiles, WrittenAndReadBack)
{
    const std::vector<OpenSet> two = {{"path1", true}, {"path2", false}};
    EXPECT_EQ(runsettings::lastFilesText(two), "<f>path1</f><e>1</e><f>path2</f><e>0</e>");
    EXPECT_EQ(runsettings::lastFilesText({}), "");
    EXPECT_EQ(runsettings::setsToReopen(runsettings::lastFilesText(two)), two);

    const struct {
        const char* shows;
        std::string stored;
        std::vector<OpenSet> expected;
    } cases[] = {
        {"a path under 3 characters ends the list", "<f>/a.ovl</f><e>1</e><f>ab</f><e>1</e><f>/c.ovl</f><e>1</e>",
         {{"/a.ovl", true}}},
        {"each path takes the first expansion left", "<f>/a.ovl</f><f>/b.ovl</f><e>1</e>",
         {{"/a.ovl", true}, {"/b.ovl", false}}},
        {"a cut marker ends the list", "<f>/a.ovl</f><e>1</e><f>/b.ov", {{"/a.ovl", true}}},
        {"only \"1\" expands", "<f>/a.ovl</f><e>yes</e>", {{"/a.ovl", false}}},
        {"nothing stored", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runsettings::setsToReopen(c.stored), c.expected) << c.shows;

    std::string many;
    for (int i = 0; i < 25; ++i)
        many += "<f>/set" + std::to_string(i) + ".ovl</f><e>0</e>";
    const std::vector<OpenSet> twenty = runsettings::setsToReopen(many);
    ASSERT_EQ(twenty.size(), 20u);
    EXPECT_EQ(twenty.back().path, "/set19.ovl");
}

TEST_F(LightdeckRunSettings, TheEditorFromThePageTypesIconElseBesideThisProgram)
{
    const std::string editor = programPath("OVE"), elsewhere = documents.path().toStdString() + "/OVE";
    QFile installed(QString::fromStdString(elsewhere));
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    installed.close();
    EXPECT_EQ(runsettings::findEditorProgram(elsewhere + ",0", programPath("")), elsewhere);
    EXPECT_EQ(runsettings::findEditorProgram(std::nullopt, programPath("")), "") << "no editor anywhere";
    writeProgramFile("OVE", "#!");
    EXPECT_EQ(runsettings::findEditorProgram(std::string("/gone/OVE,0"), programPath("")), editor);
    EXPECT_EQ(runsettings::findEditorProgram(std::nullopt, programPath("")), editor);
}

} // namespace
