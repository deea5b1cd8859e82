// What the main window's construction reads: the settings a new set starts with, the suite's
// keys, the test styles with the master style, and the remembered page passwords.
#include "lightdeckfolders.h"

#include "mainformmodel.h"
#include "newsetsettings.h"
#include "ovfile.h"
#include "pagepasswords.h"

namespace {

// Three comparisons that split the scores at 40 and 70: below 40, up to and including 70, above
// 70. A score of 30 meets the first two, 70 only the second, 71 only the third. The comparison
// signs stand unescaped between their tags, so this is tag text and not well-formed XML.
const std::string threeRules =
    "<displayRules>"
    "<dRule><oEnabled>0</oEnabled><oType>1</oType><oCat></oCat><oComp><</oComp><oScore>40</oScore><oText></oText></dRule>"
    "<dRule><oEnabled>0</oEnabled><oType>1</oType><oCat></oCat><oComp><=</oComp><oScore>70</oScore><oText></oText></dRule>"
    "<dRule><oEnabled>0</oEnabled><oType>1</oType><oCat></oCat><oComp>></oComp><oScore>70</oScore><oText></oText></dRule>"
    "</displayRules>";

// Compared character by character, so the order of the tags, the space after the creator tag and
// the single space inside questionFiles all count. It holds no displayRules; the tests append
// threeRules to get the whole expected text.
const std::string builtInSettings =
    "<creator>ld3</creator> <version>2</version><bankstatus1>1</bankstatus1><bankstatus2>1</bankstatus2>"
    "<ControlColour>clWhite</ControlColour><questionFiles> </questionFiles>"
    "<ResultsSummaryPriority>1</ResultsSummaryPriority><BlankPageColour>clWhite</BlankPageColour><TestStyle>0</TestStyle>"
    "<PresentInRandomOrder>0</PresentInRandomOrder><isExam>0</isExam><popUpWindow>0</popUpWindow><srtAuto>0</srtAuto>"
    "<isSurvey>0</isSurvey><allowMarking>1</allowMarking><allowCheating>1</allowCheating><ShowAnswer>0</ShowAnswer>"
    "<showResults>1</showResults><showResultsSummary>1</showResultsSummary><ShowScore>1</ShowScore>"
    "<ShowPercentage>1</ShowPercentage><ShowFeedback>1</ShowFeedback><allowSaving>1</allowSaving>"
    "<allowPrinting>1</allowPrinting><allowFinishedQuestionViewing>1</allowFinishedQuestionViewing>"
    "<showBackgroundCover>0</showBackgroundCover><NumberOfQuestions>0</NumberOfQuestions><creationdate>0</creationdate>"
    "<TestName>0</TestName><ExaminerName>0</ExaminerName><CreateChoice>0</CreateChoice><BankPassword>0</BankPassword>"
    "<controlStyle>0</controlStyle><helpButton>0</helpButton><backButton>1</backButton><forwardButton>1</forwardButton>"
    "<resetSButton>0</resetSButton><finishButton>1</finishButton><subTbutton>0</subTbutton><sliderStatus>3</sliderStatus>"
    "<ovCategories></ovCategories><UseMinimumAsPercentageBaseline>1</UseMinimumAsPercentageBaseline>"
    "<VerboseResults>1</VerboseResults><ResultsPassword>0</ResultsPassword><phpResults>0</phpResults>"
    "<usersLogOn>0</usersLogOn><usersCanRestart>1</usersCanRestart><usersCanRetakeTests>1</usersCanRetakeTests>"
    "<LogoFileAbs>0</LogoFileAbs><LogoFileRel>0</LogoFileRel><LogoText>0</LogoText><loadUserList>0</loadUserList>"
    "<usrList></usrList><usrLstFileAbs>0</usrLstFileAbs><usrLstFileRel></usrLstFileRel>";

// Calls newSetSettings directly on a configuration text, so neither a file nor the registry takes
// part; the tests on loadDefaults below cover the way from the file.
TEST(LightdeckNewSetSettings, TheConfigurationsSettingsOrTheBuiltInOnesAlwaysFollowedByTheThreeRules)
{
    EXPECT_EQ(newSetSettings(""), builtInSettings + threeRules);
    EXPECT_EQ(newSetSettings("<customSettings></customSettings><defaultQuestionListSettings></defaultQuestionListSettings>"),
              builtInSettings + threeRules)
        << "an empty value counts as missing";
    // Rules the configuration already has stay, and the three are appended all the same.
    const std::string configured = "<TestName>Quiz</TestName><displayRules><dRule><oEnabled>1</oEnabled></dRule></displayRules>";
    // A configured value replaces the built-in settings as a whole: nothing is filled in for tags
    // it lacks, such as version. The result carries two displayRules blocks, the configured one
    // first.
    EXPECT_EQ(newSetSettings("<defaultQuestionListSettings>" + configured + "</defaultQuestionListSettings>"),
              configured + threeRules);
}

// The helpers prepare and inspect the registry and the program folder that loadDefaults reads, so
// a test has to store its values before it calls loadDefaults.
class LightdeckDefaults : public LightdeckFolders {
protected:
    // Gives nullopt both when the key does not open and when the key has no such text, so a test
    // that expects nullopt cannot tell the two apart.
    std::optional<std::string> stored(const char* key, const char* name)
    {
        platform::Registry registry;
        if (!registry.openKey(key, false))
            return std::nullopt;
        return registry.readString(name);
    }

    // Opens the key before it runs write, so the callback can use the registry at once. A failed
    // ASSERT leaves only this helper: the calling test goes on.
    void storeCommon(const std::function<void(platform::Registry&)>& write)
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\All", true));
        write(registry);
    }

    // Writes the .ovq page alone; a style added this way has no .txt beside it.
    void writeStyle(const std::string& name, const std::string& page)
    {
        ASSERT_TRUE(saveOvFile(page, programPath("Styles/" + name + ".ovq")));
    }
};

TEST_F(LightdeckDefaults, WithoutAConfigurationANewSetGetsTheBuiltInSettings)
{
    // QFile::remove fails for a file that is not there, so this also proves that the fixture
    // supplies a configuration and that the test really takes it away.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(programPath("Settings/Config.ovc"))));
    MainFormModel model;
    model.loadDefaults();
    EXPECT_EQ(model.messageText[MainFormModel::newSetSettingsSlot], builtInSettings + threeRules);
    EXPECT_EQ(model.configText, "");
    EXPECT_TRUE(reports.empty()) << "a missing configuration is not reported";
}

TEST_F(LightdeckDefaults, AConfiguredNewSetIsReadThroughTheFileEnvelope)
{
    ASSERT_TRUE(saveOvFile("<customSettings></customSettings><defaultQuestionListSettings><TestName>School</TestName>"
                           "</defaultQuestionListSettings>",
                           programPath("Settings/Config.ovc")));
    MainFormModel model;
    model.loadDefaults();
    EXPECT_EQ(model.messageText[MainFormModel::newSetSettingsSlot], "<TestName>School</TestName>" + threeRules);
}

TEST_F(LightdeckDefaults, AFirstRunMakesTheThreeKeysAndLeavesExistingOnesAlone)
{
    {
        // The block ends the registry object's life before loadDefaults opens its own.
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\All", true));
        registry.writeString("", "Kept as it was");
    }
    MainFormModel model;
    model.loadDefaults();
    // Opening the All key above made its parent too, so loadDefaults finds both in place and
    // writes no text into either. Lightdeck is the one key it has to make here, and the one that
    // gets a text.
    EXPECT_EQ(stored("Software\\Orvandel", ""), std::nullopt) << "it came with the key below it";
    EXPECT_EQ(stored("Software\\Orvandel\\All", ""), "Kept as it was");
    EXPECT_EQ(stored("Software\\Orvandel\\Lightdeck", ""), "Orvandel Lightdeck");
}

// The program folder's styles are Clear and Comic; a style "x" is added.
TEST_F(LightdeckDefaults, TheMasterStyleIsTheStoredNameOnlyWhenStoredAsTextAndItsTextOnlyForAStyle)
{
    writeStyle("x", "<one/>");
    // A style's text is its .ovq page followed by its .txt. The assertion keeps the rows below
    // from passing by comparing two empty texts.
    const std::string comic = ovOpen(programPath("Styles/Comic.ovq")) + ovOpen(programPath("Styles/Comic.txt"));
    ASSERT_FALSE(comic.empty());
    // One row: store puts the value in place, name and text are what loadDefaults must make of it.
    // A missing or non-text value falls back to Comic, while an unknown name such as Gone is kept
    // with an empty text.
    struct Case {
        const char* shows;
        std::function<void(platform::Registry&)> store;
        std::string name, text;
    } const cases[] = {
        {"nothing stored", [](platform::Registry&) {}, "Comic", comic},
        {"stored as an integer", [](platform::Registry& r) { r.writeInteger("MasterStyleName", 5); }, "Comic", comic},
        {"a name of one character", [](platform::Registry& r) { r.writeString("MasterStyleName", "x"); }, "x", ""},
        {"a name that is no style", [](platform::Registry& r) { r.writeString("MasterStyleName", "Gone"); }, "Gone", ""},
        {"another style", [](platform::Registry& r) { r.writeString("MasterStyleName", "Clear"); }, "Clear",
         ovOpen(programPath("Styles/Clear.ovq")) + ovOpen(programPath("Styles/Clear.txt"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        storeCommon([&c](platform::Registry& registry) {
            // The registry outlives each round, so the value of the row before is deleted first;
            // otherwise a row that stores nothing would depend on its place in the table.
            registry.deleteValue("MasterStyleName");
            c.store(registry);
        });
        MainFormModel model;
        model.loadDefaults();
        // The style x is listed in every round, also in the one where it is the master style and
        // yields no text.
        EXPECT_EQ(model.styleNames, (std::vector<std::string>{"Clear", "Comic", "x"}));
        EXPECT_EQ(model.stylesFolder, programPath("Styles/"));
        EXPECT_EQ(model.masterStyleName, c.name);
        EXPECT_EQ(model.masterStyleText, c.text);
    }
}

TEST_F(LightdeckDefaults, WithoutAStylesFolderThereAreNoStyles)
{
    ASSERT_TRUE(QDir(QString::fromStdString(programPath("Styles"))).removeRecursively());
    MainFormModel model;
    model.loadDefaults();
    EXPECT_EQ(model.styleCount(), 0);
    // The fallback name does not depend on the style being there: Comic is still the name, only
    // its text is empty.
    EXPECT_EQ(model.masterStyleName, "Comic");
    EXPECT_EQ(model.masterStyleText, "");
}

// The editor remembers a page password as a digest; this program reads the same list, and a
// value of another type is no list.
TEST_F(LightdeckDefaults, ThePasswordsRememberedByEitherProgramAreReadAsDigests)
{
    {
        platform::Registry registry;
        pagepasswords::Remembered remembered;
        // Remembered with a capital and looked up below as "secret": letter case does not count.
        remembered.remember("Secret");
        ASSERT_TRUE(remembered.writeMerged(registry));
    }
    MainFormModel model;
    model.loadDefaults();
    EXPECT_TRUE(model.pagePasswords.holds("secret"));
    EXPECT_FALSE(model.pagePasswords.holds("other"));
    // The digests arrive in pagePasswords alone; this text stays empty although a password was
    // stored.
    EXPECT_EQ(model.rememberedPasswords, "");

    storeCommon([](platform::Registry& registry) { registry.writeInteger("UserData1", 7); });
    // A fresh model is needed, since the first one already holds the digest read before the value
    // was overwritten with an integer.
    MainFormModel again;
    again.loadDefaults();
    EXPECT_TRUE(again.pagePasswords.empty());
}

} // namespace
