// The settings tabs of the test list window: what a list's settings text shows in each control,
// what the text boxes store back, and that showing a list never changes more of it than the
// output choice, the found file paths and the cleaned text boxes.
#include "keptpictures.h"
#include "settingspanelfixture.h"

#include <map>
#include <random>
#include <set>

namespace {

// Takes the place of the export choice window: it records each kind it is given and returns a
// preset answer, so a test can tell the kind handed over from the kind that is stored afterwards.
class RecordingExportChoice final : public ExportChoiceCalls {
public:
    int setExportChoice(int kind) override
    {
        asked.push_back(kind);
        return answer;
    }
    int askExportChoice() override { return 2; }
    int chosenKind() const override { return answer; }
    bool expertReviewWanted() const override { return false; }
    void centreExportChoice() override {}
    std::vector<int> asked;
    // What setExportChoice returns whatever kind it is given, and therefore what the panel is
    // expected to store.
    int answer = 0;
};

// The full set of 26 pictures. The test of the control styles leaves out the last one to get an
// incomplete folder, so each name here has to be one that completeness depends on.
const std::vector<std::string> stylePictures{
    "slideline.gif", "help0.gif",      "help1.gif",      "help2.gif",     "back0.gif",    "back1.gif",
    "back2.gif",     "slider.gif",     "forward0.gif",   "forward1.gif",  "forward2.gif", "cheat0.gif",
    "cheat1.gif",    "cheat2.gif",     "cheat3.gif",     "finish0.gif",   "finish1.gif",  "finish2.gif",
    "finish3.gif",   "mark0.gif",      "mark1.gif",      "mark2.gif",     "mark3.gif",    "starttest0.gif",
    "starttest1.gif", "starttest2.gif"};

// Each case shows one stored form and reads the control back as text: the content of a box, the
// position in a choice, or "x" and "-" for ticked and not. Empty or unreadable numbers fall back
// to a default, such as 35 for reviewQmin, and "12a" counts as unreadable as a whole rather than
// as 12.
TEST_F(SettingsPanel, EachStoredFormShowsInItsControl)
{
    struct Case {
        const char* what;
        const char* settings;
        // The name of the control, which need not be the name of the stored element:
        // ResultsSummaryPriorityOff is filled from ResultsSummaryPriority.
        const char* control;
        const char* shown;
    };
    // Style names follow two fixed entries, so Alpha is at position 2 and Beta at 3, and they are
    // matched with exact upper and lower case: "alpha" falls back to 0. For VerboseResults a
    // stored -1 is position 0 and a missing element position 1, while a value beyond the entries
    // leaves nothing chosen, which reads as -1.
    const Case cases[] = {
        {"a 0 name is an empty box", "<TestName>0</TestName>", "TestName", ""},
        {"a name", "<ExaminerName>Ann Lee</ExaminerName>", "ExaminerName", "Ann Lee"},
        {"a 0 password", "<BankPassword>0</BankPassword>", "BankPassword", ""},
        {"a 0 logo text", "<LogoText>0</LogoText>", "LogoText", ""},
        {"emptied reviewQmin", "<reviewQmin></reviewQmin>", "reviewQmin", "35"},
        {"emptied reviewQmax", "<reviewQmax></reviewQmax>", "reviewQmax", "50"},
        {"emptied TimeLimit", "<TimeLimit></TimeLimit>", "TimeLimit", "0"},
        {"letters in a number", "<NumberOfQuestions>12a</NumberOfQuestions>", "NumberOfQuestions", "0"},
        {"a number", "<TimeLimitPerQ>90</TimeLimitPerQ>", "TimeLimitPerQ", "90"},
        {"beyond 32 bits", "<representextramins>99999999999</representextramins>", "representextramins", "0"},
        {"VerboseResults -1", "<VerboseResults>-1</VerboseResults>", "VerboseResults", "0"},
        {"VerboseResults missing", "", "VerboseResults", "1"},
        {"VerboseResults at the top", "<VerboseResults>2147483647</VerboseResults>", "VerboseResults", "-1"},
        {"sliderStatus missing", "", "sliderStatus", "3"},
        {"sliderStatus 1", "<sliderStatus>1</sliderStatus>", "sliderStatus", "1"},
        {"takephoto missing", "", "takephoto", "0"},
        {"takephoto 4", "<takephoto>4</takephoto>", "takephoto", "4"},
        {"TestStyle 1", "<TestStyle>1</TestStyle>", "TestStyle", "1"},
        {"the first style's name", "<TestStyle>Alpha</TestStyle>", "TestStyle", "2"},
        {"the second style's name", "<TestStyle>Beta</TestStyle>", "TestStyle", "3"},
        {"an unknown style", "<TestStyle>Gamma</TestStyle>", "TestStyle", "0"},
        {"a style name in other letters", "<TestStyle>alpha</TestStyle>", "TestStyle", "0"},
        {"2 in a table box", "<allowSaving>2</allowSaving>", "allowSaving", "x"},
        {"0 in a table box", "<allowSaving>0</allowSaving>", "allowSaving", "-"},
        {"a table box's default", "", "popUpWindow", "x"},
        {"showResults' default", "", "showResults", "-"},
        {"2 in phpResults", "<phpResults>2</phpResults>", "phpResults", "-"},
        {"1 in usersLogOn", "<usersLogOn>1</usersLogOn>", "usersLogOn", "x"},
        {"usersCanRestart missing", "", "usersCanRestart", "-"},
        {"summary first", "<ResultsSummaryPriority>1</ResultsSummaryPriority>", "ResultsSummaryPriority", "x"},
        {"summary first", "<ResultsSummaryPriority>1</ResultsSummaryPriority>", "ResultsSummaryPriorityOff", "-"},
        {"details first", "<ResultsSummaryPriority>2</ResultsSummaryPriority>", "ResultsSummaryPriorityOff", "x"},
        {"details first", "<ResultsSummaryPriority>2</ResultsSummaryPriority>", "ResultsSummaryPriority", "-"},
        {"users typed in", "<loadUserList>1</loadUserList>", "loadUserList", "1"},
        {"users from a file", "", "loadUserList", "0"},
        {"a named colour", "<BlankPageColour>clNavy</BlankPageColour>", "BlankPageColour", "clNavy"},
        {"a colour without a name", "<BlankPageColour>0x00123456</BlankPageColour>", "BlankPageColour", "$00123456"},
        {"too short a colour", "<BlankPageColour>$00</BlankPageColour>", "BlankPageColour", "clWhite"},
        {"no colour", "<BlankPageColour>blue</BlankPageColour>", "BlankPageColour", "clWhite"},
    };
    for (const Case& c : cases) {
        // Every case after a list that shows the opposite, so nothing is carried over.
        show("<TestName>x</TestName><ExaminerName>x</ExaminerName><BankPassword>x</BankPassword><LogoText>x</LogoText>"
             "<VerboseResults>0</VerboseResults><sliderStatus>0</sliderStatus><takephoto>2</takephoto>"
             "<TestStyle>Beta</TestStyle><allowSaving>1</allowSaving><popUpWindow>0</popUpWindow><showResults>1</showResults>"
             "<phpResults>1</phpResults><usersCanRestart>1</usersCanRestart><loadUserList>0</loadUserList>"
             "<BlankPageColour>clRed</BlankPageColour>");
        // The list before set these controls to other values, so an element missing here has to
        // bring back the default and not leave the control as it was.
        show(c.settings);
        EXPECT_EQ(state(c.control), c.shown) << c.what;
    }
}

// The list's controls change nothing while they are being filled: a control's own handlers
// would otherwise store what is being shown.
TEST_F(SettingsPanel, ShowingCountsOnlyTheOutputChoiceAndEndsUpdating)
{
    window->NewFile();
    // Opening a new list may count changes of its own; from here only those made by showing are
    // counted.
    current().changeCount = 0;
    bool updatingSeen = false;
    // The slot runs while the panel is being filled and notes the flag at that moment. QCheckBox
    // emits toggled only when the tick really changes, so the new list has to start with isExam
    // unticked for this to be reached.
    QObject::connect(window->isExam, &QCheckBox::toggled, [&] { updatingSeen = window->updating; });
    show("<isExam>1</isExam>");
    EXPECT_TRUE(updatingSeen);
    EXPECT_FALSE(window->updating);
    // The one change is the output choice that showing writes back.
    EXPECT_EQ(current().changeCount, 1);
}

TEST_F(SettingsPanel, TheOutputChoiceGoesThroughTheExportChoiceWindowWhenThereIsOne)
{
    struct Case {
        const char* stored;
        const char* written;
    };
    // Without the window, a kind it has no option for becomes a web test.
    for (const Case& c : {Case{"<CreateChoice>9</CreateChoice>", "1"}, Case{"<CreateChoice>7</CreateChoice>", "1"},
                          Case{"<CreateChoice>6</CreateChoice>", "6"}, Case{"<CreateChoice>-3</CreateChoice>", "1"},
                          Case{"", "0"}}) {
        show(c.stored);
        // Showing a list writes the kind back: 9, 7 and -3 become 1, 6 stays, and a missing
        // element is stored as 0.
        EXPECT_EQ(stored("CreateChoice"), c.written) << c.stored;
    }
    RecordingExportChoice exportChoice;
    host->exportChoiceWindow = &exportChoice;
    exportChoice.answer = 0;
    show("<CreateChoice>4</CreateChoice>");
    // The window is given the stored kind, 4, but what it returns, 0, is stored.
    EXPECT_EQ(exportChoice.asked, std::vector<int>{4});
    EXPECT_EQ(stored("CreateChoice"), "0");
    // The recorder is a local of this test, while the host belongs to the fixture and lives
    // longer, so the pointer is taken back before the recorder is destroyed.
    host->exportChoiceWindow = nullptr;
}

// An exam takes precedence over a survey: with both stored, isSurvey keeps its tick but is
// disabled, and the result controls stay enabled. A survey alone disables isExam and all the
// result controls. The four marking and answer controls are enabled only when neither is set, and
// a stored 2 counts as not set.
TEST_F(SettingsPanel, ExamAndSurveyEnableTheirControls)
{
    struct Case {
        const char* what;
        const char* settings;
        // Enabled ("+") or not ("-"), then ticked ("x") or not ("-"), of isExam and isSurvey;
        // enabled of allowMarking, allowCheating, ShowAnswer, showBackgroundCover; of ShowFeedback,
        // showResultsSummary, showResults, ResultsPriority, ResultsSummaryPriority,
        // ResultsSummaryPriorityOff, UseMinimumAsPercentageBaseline, VerboseResults,
        // OutputOptionsButton.
        const char* expected;
    };
    const Case cases[] = {
        {"exam with survey", "<isExam>1</isExam><isSurvey>1</isSurvey>", "+x -x ---- +++++++++"},
        {"exam alone", "<isExam>1</isExam><isSurvey>0</isSurvey>", "+x -- ---- +++++++++"},
        {"survey alone", "<isSurvey>1</isSurvey>", "-- +x ---- ---------"},
        {"neither", "<isExam>2</isExam><isSurvey>2</isSurvey>", "+- +- ++++ +++++++++"},
    };
    // Gives one sign for each control in the order named, so the position in the expected text
    // tells which control differs.
    const auto enabled = [&](std::initializer_list<const char*> names) {
        std::string text;
        for (const char* name : names)
            text += control(name)->isEnabled() ? "+" : "-";
        return text;
    };
    for (const Case& c : cases) {
        show("<isSurvey>1</isSurvey>"); // the list shown before ticks isSurvey
        show(c.settings);
        // Four groups with a space between them: isExam, isSurvey, the four controls that either
        // one disables, and the nine that only a survey disables.
        const std::string shown = enabled({"isExam"}) + state("isExam") + " " + enabled({"isSurvey"}) + state("isSurvey")
            + " " + enabled({"allowMarking", "allowCheating", "ShowAnswer", "showBackgroundCover"}) + " "
            + enabled({"ShowFeedback", "showResultsSummary", "showResults", "ResultsPriority", "ResultsSummaryPriority",
                       "ResultsSummaryPriorityOff", "UseMinimumAsPercentageBaseline", "VerboseResults",
                       "OutputOptionsButton"});
        EXPECT_EQ(shown, c.expected) << c.what;
    }
}

// The order of summary and details stays open to choice even though only the details are shown.
TEST_F(SettingsPanel, DetailedResultsWithoutTheSummaryLeaveBothPrioritiesEnabled)
{
    show("<showResults>1</showResults><showResultsSummary>0</showResultsSummary>");
    EXPECT_EQ(state("showResults") + state("showResultsSummary"), "x-");
    EXPECT_TRUE(window->ResultsSummaryPriority->isEnabled());
    EXPECT_TRUE(window->ResultsSummaryPriorityOff->isEnabled());
}

// Pictures that our build draws are capitalised; a style folder is complete only with all 26.
TEST_F(SettingsPanel, AControlStyleShowsOnlyWhenItsFolderHoldsEveryPicture)
{
    std::vector<std::string> capitalised;
    for (std::string picture : stylePictures) {
        // The cast is needed because toupper is undefined for negative values, which a plain char
        // may have.
        picture[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(picture[0])));
        capitalised.push_back(picture);
    }
    styleFolder("Complete", stylePictures);
    styleFolder("Capitals", capitalised);
    // 25 of the 26 pictures: one missing is enough to make the style unusable.
    styleFolder("Partial", std::vector<std::string>(stylePictures.begin(), stylePictures.end() - 1));
    styleFolder("Nopicture", {});
    // The folders were made after the window, and this makes it fill the choice of styles again.
    window->languageChanged();
    // A set, because the styles that come with the build are offered too and neither their names
    // nor the order matters here.
    std::set<std::string> offered;
    // Entry 0 stands for no particular style, and is checked by its text below.
    for (int i = 1; i < window->controlStyle->count(); ++i)
        offered.insert(window->controlStyle->itemText(i).toStdString());
    ASSERT_EQ(window->controlStyle->itemText(0).toStdString(), "T45");
    // Every folder is offered (besides the styles the build ships); completeness counts on choosing.
    for (const char* folder : {"Complete", "Capitals", "Partial", "Nopicture"})
        EXPECT_TRUE(offered.contains(folder)) << folder;
    struct Case {
        const char* style;
        const char* entry;
    };
    // A style that cannot be used falls back to the first entry. The name has to match exactly, so
    // "complete" is not found, and a path is not accepted as a name even where it would lead to
    // the complete folder.
    for (const Case& c : {Case{"Complete", "Complete"}, Case{"Capitals", "Capitals"}, Case{"Partial", "T45"},
                          Case{"Nopicture", "T45"}, Case{"Missing", "T45"}, Case{"complete", "T45"}, Case{"0", "T45"},
                          Case{"../cbuttons/Complete", "T45"}}) {
        // Chooses another entry first, so that T45 afterwards comes from showing the case and not
        // from the start.
        show("<controlStyle>Complete</controlStyle>");
        show(std::string("<controlStyle>") + c.style + "</controlStyle>");
        EXPECT_EQ(window->controlStyle->currentText().toStdString(), c.entry) << c.style;
        // The stored name stays even when its style cannot be shown, so opening a list where the
        // style is missing does not take it away.
        EXPECT_EQ(stored("controlStyle"), c.style);
    }
}

TEST_F(SettingsPanel, CategoriesShowCompactedInTheGridAndTheCheckList)
{
    // Three categories first, then a list with two: the third row has to be emptied, or Hills
    // would seem to belong to the second list.
    show("", {"Rivers", "Towns", "Hills"});
    show("", {"Lakes", "", "  ", "Seas"});
    std::vector<std::string> rows;
    for (int row = 0; row < 4; ++row) {
        // A cell that was never filled, or was cleared, has no item, so the pointer is tested
        // before its text is read.
        const QTableWidgetItem* cell = window->QuestionCategories->item(row, 0);
        rows.push_back(cell ? cell->text().toStdString() : "");
    }
    // Empty and blank entries are dropped and the others close up, so Seas moves from the fourth
    // place to the second.
    EXPECT_EQ(rows, (std::vector<std::string>{"Lakes", "Seas", "", ""}));
    ASSERT_EQ(window->SelectedCategories->count(), 2);
    EXPECT_EQ(window->SelectedCategories->item(1)->text(), "Seas");
    EXPECT_EQ(window->SelectedCategories->item(1)->checkState(), Qt::Unchecked);

    window->CloseFile(); // the last list: its categories go with it
    EXPECT_EQ(window->QuestionCategories->item(0, 0), nullptr);
    EXPECT_EQ(window->SelectedCategories->count(), 0);
}

// Three lists follow one another: one whose picture is found by the relative path, one whose
// picture is nowhere, and one without a logo. Each has to replace what the one before it showed.
TEST_F(SettingsPanel, TheLogoIsFoundByItsRelativePathAndNothingOfAnotherListStays)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    std::filesystem::create_directories(root + "/list/pics");
    ASSERT_TRUE(picture.save(QString::fromStdString(root + "/list/pics/logo.png")));
    // The absolute path comes from another computer and leads nowhere here; the relative one is
    // taken from the folder of the list.
    const std::string logoList = listFile("list/logo.ovl", {},
                                          "<LogoFileAbs>C:\\old\\pics\\logo.png</LogoFileAbs><LogoFileRel>pics/logo.png</LogoFileRel>");
    window->openTestList(logoList, "x");
    EXPECT_EQ(window->LogoFile->text(), "logo.png");
    // isHidden tells whether the widget itself was hidden; isVisible would also be false when its
    // tab is not the one on top.
    EXPECT_TRUE(!window->LogoFileDisplay->isHidden());
    EXPECT_EQ(window->LogoFileDisplay->pixmap().size(), QSize(40, 20));
    // The path under which the picture was found replaces the old absolute one in the settings.
    EXPECT_EQ(stored("LogoFileAbs"), root + "/list/pics/logo.png");

    // Neither path leads to a picture. The display stays, but without the picture of the list
    // before, and the stored path is kept as it was.
    window->openTestList(listFile("gone.ovl", {}, "<LogoFileAbs>/gone/logo.png</LogoFileAbs><LogoFileRel>logo.png</LogoFileRel>"), "x");
    EXPECT_EQ(window->LogoFile->text(), "");
    EXPECT_TRUE(!window->LogoFileDisplay->isHidden());
    EXPECT_TRUE(window->LogoFileDisplay->pixmap().isNull());
    EXPECT_EQ(stored("LogoFileAbs"), "/gone/logo.png");

    // "0" means the list has no logo, and then the display itself is hidden.
    show("<LogoFileAbs>0</LogoFileAbs>");
    EXPECT_FALSE(!window->LogoFileDisplay->isHidden());
}

TEST_F(SettingsPanel, TheTextBoxesStoreTheirCleanedText)
{
    // Typing alone stores nothing; GrabTextFieldEntries reads the boxes together. Quotes and outer
    // blanks are removed and inner runs of blanks become one. An emptied box is stored in its own
    // way: "0" for ExaminerName, an empty element for reviewQmin and LogoText.
    show("<TestName>Old</TestName><reviewQmin>40</reviewQmin><LogoText>Old</LogoText>");
    type("TestName", " \t\"Rivers\"   of   Europe  ");
    type("ExaminerName", "");
    type("reviewQmin", "");
    type("TimeLimit", " 25 ");
    window->LogoText->setPlainText("");
    window->GrabTextFieldEntries();
    EXPECT_EQ(stored("TestName"), "Rivers of Europe");
    EXPECT_EQ(stored("ExaminerName"), "0");
    // The text itself is searched, because getTag gives an empty string for a missing element as
    // well and could not tell the two apart.
    EXPECT_NE(current().list.settingsText.find("<reviewQmin></reviewQmin>"), std::string::npos);
    EXPECT_EQ(stored("TimeLimit"), "25");
    EXPECT_NE(current().list.settingsText.find("<LogoText></LogoText>"), std::string::npos);
    EXPECT_TRUE(boxes.shown.empty());
}

// A typed tag marker would end the element the value is stored in, and every later reader of the
// list would see other settings.
TEST_F(SettingsPanel, AValueHoldingATagMarkerIsRefusedAndTheStoredValueShownAgain)
{
    show("<TestName>Rivers</TestName><ExaminerName>Ann</ExaminerName><BankPassword>0</BankPassword>");
    type("ExaminerName", "</TestName>");
    type("BankPassword", "x<b>y");
    // A "<" with a blank after it does not form a tag marker, so this value is accepted while the
    // other two are refused.
    type("TestName", "x < 5");
    window->GrabTextFieldEntries();
    // Two boxes are refused by one pass, with a single message for both.
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T558"});
    EXPECT_EQ(stored("ExaminerName"), "Ann");
    EXPECT_EQ(state("ExaminerName"), "Ann");
    EXPECT_EQ(stored("BankPassword"), "0");
    // The stored "0" stands for no password, so the box becomes empty again.
    EXPECT_EQ(state("BankPassword"), "");
    EXPECT_EQ(stored("TestName"), "x < 5");
}

// A password is typed again by candidates to open the test, which compares it as the test's code
// page has it (here windows-1252): letters that the code page lacks would be kept as "?", so such
// a password is refused and the stored one stays; other boxes keep what they can.
TEST_F(SettingsPanel, APasswordWithLettersTheCodePageLacksIsRefused)
{
    show("<BankPassword>Old</BankPassword><ResultsPassword>0</ResultsPassword><TestName>Rivers</TestName>");
    // The literals are UTF-8 bytes. The second is split before its last letter, because "e" is a
    // hexadecimal digit and would otherwise be read as part of the escape before it.
    for (const auto& [box, typed] : {std::pair{"BankPassword", "\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1"}, // Ωμέγα
                                     std::pair{"ResultsPassword", "Z\xc3\xb6" "e"}}) // Zöe, which windows-1252 holds
        qobject_cast<QLineEdit*>(control(box))->setText(QString::fromUtf8(typed));
    window->GrabTextFieldEntries();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T596"});
    EXPECT_EQ(stored("BankPassword"), "Old");
    // The password is kept in the code page, where the letter that took two bytes in UTF-8 is the
    // single byte F6.
    EXPECT_EQ(stored("ResultsPassword"), "Z\xf6" "e");
}

// The list is shown when it is opened, left when the second one opens, then shown and left once
// more by the clicks. Its elements afterwards are compared as a whole with those of the file, so
// any element altered without being named below fails the test.
TEST_F(SettingsPanel, ShowingAndLeavingAListChangesOnlyTheChoiceFoundPathsAndCleanedBoxes)
{
    std::filesystem::create_directories(root + "/a");
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(QString::fromStdString(root + "/a/logo.png")));
    // Many of these values cannot be shown as they are: an unknown style, a photo setting of 40, a
    // colour that is none, a 7 in a tick box. The controls show something else for them, but the
    // stored values have to stay.
    const std::string settings =
        "<LogoFileAbs>/elsewhere/logo.png</LogoFileAbs> <LogoFileRel>logo.png</LogoFileRel> "
        "<CreateChoice>9</CreateChoice> <ExaminerName>Ann   Lee</ExaminerName> "
        "<reviewQmin>abc</reviewQmin> <reviewQmax>60</reviewQmax> <isExam>1</isExam> <isSurvey>1</isSurvey> "
        "<usrList><u><un>ann</un><pw>pw</pw><fn></fn><sn></sn></u></usrList> <displayRules>0</displayRules> "
        "<controlStyle>Gone</controlStyle> <TestStyle>Gamma</TestStyle> <takephoto>40</takephoto> "
        "<BlankPageColour>nonsense</BlankPageColour> <allowSaving>7</allowSaving>";
    const std::string first = listFile("a/first.ovl", {}, settings);
    const std::string second = listFile("second.ovl", {});
    const std::map<std::string, std::string> before = elementsOf(storedText(first));
    window->openTestList(first, "x");
    window->openTestList(second, "x");
    click(listNode(0));
    ASSERT_EQ(window->currentList, 0);
    click(listNode(1));
    std::map<std::string, std::string> expected = before;
    expected["CreateChoice"] = "1";
    expected["LogoFileAbs"] = root + "/a/logo.png";
    // The text boxes are stored again on leaving, so here the shown form does reach the list: the
    // run of blanks becomes one, and the unreadable reviewQmin becomes its default of 35.
    // reviewQmax is a proper number and stays 60.
    expected["ExaminerName"] = "Ann Lee";
    expected["reviewQmin"] = "35";
    for (const char* shownAsDefault : {"NumberOfQuestions", "TimeLimit", "TimeLimitPerQ", "representextramins"})
        expected[shownAsDefault] = "0";
    expected["BankPassword"] = "0";
    expected["ResultsPassword"] = "0";
    expected["LogoText"] = "";
    EXPECT_EQ(elementsOf(window->lists()[0].list.settingsText), expected);
    // Two showings and two leavings add up to one counted change.
    EXPECT_EQ(window->lists()[0].changeCount, 1);
}

// The text typed for the first list is still only in the boxes when the second is clicked. It has
// to be stored before the boxes are filled for the other list, or it would be lost or end up in
// the wrong one.
TEST_F(SettingsPanel, TypedTextStaysWithTheListItWasTypedFor)
{
    window->openTestList(listFile("one.ovl", {}, "<BankPassword>0</BankPassword>"), "x");
    window->openTestList(listFile("two.ovl", {}, "<BankPassword>0</BankPassword>"), "x");
    click(listNode(0));
    type("BankPassword", "secret");
    window->LogoText->setPlainText("Our school");
    click(listNode(1));
    EXPECT_EQ(state("BankPassword"), "");
    EXPECT_EQ(state("LogoText"), "");
    click(listNode(0));
    EXPECT_EQ(state("BankPassword"), "secret");
    EXPECT_EQ(state("LogoText"), "Our school");
    EXPECT_EQ(getTag(window->lists()[0].list.settingsText, "BankPassword"), "secret");
    // Read from the settings of the other list, not from its boxes, to show that the password was
    // not stored there too.
    EXPECT_EQ(getTag(window->lists()[1].list.settingsText, "BankPassword"), "0");
}

TEST_F(SettingsPanel, PasswordsAreNotShownAsTyped)
{
    for (QLineEdit* box : {window->BankPassword, window->ResultsPassword})
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
}

// Lists come from files that may be damaged or written by other programs.
TEST_F(SettingsPanel, DamagedSettingsShowDefaultsAndNeverCrash)
{
    // A list with good values, which the loops below damage in different ways.
    const std::string whole =
        "<TestName>Rivers</TestName><reviewQmin>40</reviewQmin><VerboseResults>1</VerboseResults>"
        "<sliderStatus>2</sliderStatus><TestStyle>Alpha</TestStyle><controlStyle>x</controlStyle>"
        "<isExam>1</isExam><BlankPageColour>clRed</BlankPageColour><loadUserList>1</loadUserList>"
        "<LogoFileAbs>/x/y.png</LogoFileAbs><LogoFileRel>y.png</LogoFileRel><takephoto>3</takephoto>";
    std::vector<std::string> texts;
    // Breaks the text off after every seventh character, starting with nothing at all, so that
    // many of the cuts fall inside a tag or a value.
    for (std::size_t cut = 0; cut <= whole.size(); cut += 7)
        texts.push_back(whole.substr(0, cut));
    // A fixed seed, so a failure can be repeated with the same texts.
    std::mt19937 random(7);
    const char* pieces[] = {"<", ">", "</", "99999999999", "-2147483648", "2147483647", "$FFFFFFFF", "<b>", ""};
    for (int i = 0; i < 60; ++i) {
        std::string text = whole;
        // Puts a stray piece of markup or an extreme number at a random place; the line after it
        // removes up to four characters. Both positions lie within the text, since insert and
        // erase throw for one beyond its end.
        text.insert(random() % text.size(), pieces[random() % std::size(pieces)]);
        text.erase(random() % text.size(), random() % 5);
        texts.push_back(text);
    }
    // The ends of the 32-bit range, a number beyond it and a hexadecimal one, for controls that
    // turn the number into a position or a value.
    for (const char* tag : {"VerboseResults", "sliderStatus", "takephoto", "loadUserList", "TestStyle", "reviewQmin"})
        for (const char* extreme : {"2147483647", "-2147483648", "99999999999", "$7FFFFFFF"})
            texts.push_back(std::string("<") + tag + ">" + extreme + "</" + tag + ">");
    for (const std::string& text : texts) {
        // The texts are shown one after another in the same window, so each also has to cope with
        // what the one before it left behind.
        show(text);
        const std::string shown = state("reviewQmin");
        EXPECT_FALSE(shown.empty()) << text;
        // Whatever the damage, the box holds a number: the stored one where it can be read and a
        // default otherwise. The minus sign is allowed because a negative number can be read as
        // well.
        EXPECT_EQ(shown.find_first_not_of("-0123456789"), std::string::npos) << text;
    }
}

// Screenshots of the tabs at the window's own size, to look at: testlist-settings-*.png.
TEST_F(SettingsPanel, Screenshots)
{
    window->positionTestInspector();
    // The style has to be complete and the choice filled again before the list is opened, or its
    // controlStyle would show as the first entry.
    styleFolder("Complete", stylePictures);
    window->languageChanged();
    QImage picture(120, 40, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    ASSERT_TRUE(picture.save(QString::fromStdString(root + "/logo.png")));
    window->openTestList(
        listFile("fixture.ovl", {},
                 "<ExaminerName>Ann Lee</ExaminerName><BankPassword>open</BankPassword>"
                 "<NumberOfQuestions>20</NumberOfQuestions><TimeLimit>30</TimeLimit><representFailedQs>1</representFailedQs>"
                 "<takephoto>2</takephoto><TestStyle>Alpha</TestStyle><controlStyle>Complete</controlStyle>"
                 "<BlankPageColour>clSkyBlue</BlankPageColour><showResults>1</showResults>"
                 "<LogoFileAbs>" + root + "/logo.png</LogoFileAbs><LogoFileRel>logo.png</LogoFileRel>"
                 "<LogoText>Northfield School</LogoText><phpResults>1</phpResults><usersLogOn>1</usersLogOn>"
                 "<ovCategories><ovCategory>Rivers</ovCategory><ovCategory>Towns</ovCategory></ovCategories>"),
        "x");
    type("TestName", "Rivers of Europe");
    for (int tab = 0; tab < window->TestPages->count(); ++tab) {
        window->TestPages->setCurrentIndex(tab);
        QCoreApplication::processEvents(); // the tab's layout
        // Each picture is named after the object name of its tab, so the names stay the same when
        // the tabs are reordered or their captions translated.
        EXPECT_TRUE(keepPicture(window->grab(),
                                QString("testlist-settings-%1.png").arg(window->TestPages->widget(tab)->objectName())));
    }
    // One more picture, of the options tab for a survey, where the controls that do not apply to
    // it are disabled.
    show("<isSurvey>1</isSurvey>");
    window->TestPages->setCurrentWidget(window->LIOptionsTab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(keepPicture(window->grab(), "testlist-settings-survey.png"));
}

} // namespace
