// The handlers of the settings tabs: what each control writes into the current list when the
// author changes it, how many changes it counts, and the rules between the controls (exam and
// survey modes, the cheating pair, the users tab, categories, file pickers, number boxes).
#include "settingspanelfixture.h"

#include "keptpictures.h"
#include "paths.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <random>

namespace {

using Action = std::function<void(TTest&)>;

// Takes a pointer to a member, not a widget, so a table of cases can name its controls and the
// window is bound when the action runs. Button is deduced, which lets one helper serve check
// boxes, radio buttons and tool buttons.
template <typename Button>
Action clickOn(Button* TTest::*button)
{
    // click() on a disabled button does nothing in Qt. A case therefore needs settings that leave
    // its control enabled: the user list cases carry usersLogOn 1 because the list's buttons are
    // disabled without log-on.
    return [button](TTest& window) { (window.*button)->click(); };
}

// As the author's choice in the drop-down: the entry is selected and reported as chosen, also
// when it was selected already.
Action choose(QComboBox* TTest::*list, int entry)
{
    // The captures are copies, as the action runs long after this call has returned.
    return [list, entry](TTest& window) {
        (window.*list)->setCurrentIndex(entry);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so a handler joined to that signal needs it emitted here.
        emit(window.*list)->activated(entry);
    };
}

Action pickColour(std::int32_t colour)
{
    // The colour is a number as the program holds it, not a QColor; the cases get theirs from
    // colourFromText or write it in hex.
    return [colour](TTest& window) { window.BlankPageColour->setColour(colour); };
}

// Wraps an action so that it runs as if the window itself were filling its controls. Handlers that
// test the flag must then leave the list and its count alone. The flag ends as false whatever it
// was before, so wrapped actions are not to be nested.
Action whileUpdating(Action action)
{
    return [action](TTest& window) {
        window.updating = true;
        action(window);
        window.updating = false;
    };
}

// The elements that are new or hold another value in after than in before.
std::map<std::string, std::string> written(const std::string& before, const std::string& after)
{
    // Walks the elements of after, so an element that was dropped does not show up here. With
    // "<shuffle>0</shuffle>" before and "<shuffle>1</shuffle><createPDF>0</createPDF>" after, the
    // result holds shuffle 1 and createPDF 0.
    std::map<std::string, std::string> changed;
    const std::map<std::string, std::string> old = elementsOf(before);
    for (const auto& [tag, value] : elementsOf(after)) {
        const auto found = old.find(tag);
        if (found == old.end() || found->second != value)
            changed.emplace(tag, value);
    }
    return changed;
}

// Adds to the settings fixture what these tests share: a start with a zero count, a compact
// picture of which controls are enabled, edits of the categories grid and screenshots of a tab.
class OptionHandlers : public SettingsPanel {
protected:
    // Shows settings in a new list and counts its changes from 0.
    void start(const std::string& settings)
    {
        show(settings);
        // Reset after the settings are shown, so that a test counts what its own actions add and
        // nothing from the filling of the controls.
        current().changeCount = 0;
    }

    // One sign for each control in the order given, so a failed comparison shows at once which
    // control differs: "+-" means the first is enabled and the second is not. isEnabled is also
    // false when a parent widget is disabled.
    std::string enabled(std::initializer_list<QWidget*> controls) const
    {
        std::string text;
        for (const QWidget* control : controls)
            text += control->isEnabled() ? "+" : "-";
        return text;
    }

    // A cell of the categories grid edited as its editor commits the text.
    void edit(int row, const char* text)
    {
        // Writing through the model sends the same change notice as a finished edit, without
        // opening an editor in the cell. The row is the one on show, which need not be the
        // category's place in the list.
        QAbstractItemModel* cells = window->QuestionCategories->model();
        cells->setData(cells->index(row, 0), QString::fromLatin1(text));
    }

    void screenshot(QWidget* tab, const char* name)
    {
        // The tab stays current after the picture is taken, so a test that goes on afterwards
        // works with this tab in front.
        window->TestPages->setCurrentWidget(tab);
        QCoreApplication::processEvents(); // the tab's layout
        EXPECT_TRUE(keepPicture(window->grab(), QString("testlist-%1.png").arg(name)));
    }
};

// Runs each case on freshly shown settings and compares all the tags that changed, so a handler
// that writes one tag too many fails just as one that writes too few.
TEST_F(OptionHandlers, EachControlWritesItsTagsAndCountsItsChanges)
{
    // A case is a start, one action and its full effect. An empty tags map together with 0 changes
    // states that the action must leave no trace.
    struct Case {
        const char* what;
        const char* settings;
        Action act;
        // The elements that must be new or changed afterwards; one written again with its old
        // value does not belong here.
        std::map<std::string, std::string> tags;
        // Counts runs of handlers, not tags: log-on writes five tags and counts 1, while the
        // cheating pair writes two and counts 2.
        int changes;
    };
    // Some values are stored in a form of their own. A colour with a name is stored by name, any
    // other as eight hex digits. The first two TestStyle entries are stored as "0" and "1" and
    // later ones by name, so entry 2 is Alpha, already stored, and counts nothing, while entry 3
    // gives "Beta". The first VerboseResults entry is stored as "-1". Typing a name counts at once
    // but leaves the settings text as it was.
    const Case cases[] = {
        {"a tick", "<shuffle>0</shuffle>", clickOn(&TTest::shuffle), {{"shuffle", "1"}}, 1},
        {"an untick", "<createPDF>1</createPDF>", clickOn(&TTest::createPDF), {{"createPDF", "0"}}, 1},
        {"a tick while updating", "", whileUpdating(clickOn(&TTest::shuffle)), {}, 0},
        {"navy", "", pickColour(*colourFromText("clNavy")), {{"BlankPageColour", "clNavy"}}, 1},
        {"a colour without a name", "", pickColour(0x00123456), {{"BlankPageColour", "0x00123456"}}, 1},
        {"a colour while updating", "", whileUpdating(pickColour(0x00123456)), {}, 0},
        {"exam", "", clickOn(&TTest::isExam), {{"isExam", "1"}}, 1},
        {"survey", "", clickOn(&TTest::isSurvey), {{"isSurvey", "1"}, {"isExam", "0"}}, 1},
        {"log-on writes all five user options",
         "",
         clickOn(&TTest::usersLogOn),
         {{"phpResults", "0"}, {"usersLogOn", "1"}, {"usersCanRestart", "0"}, {"usersCanRetakeTests", "0"}, {"loadUserList", "0"}},
         1},
        {"a user option while updating", "", whileUpdating(clickOn(&TTest::phpResults)), {}, 0},
        // ShowAnswer's own handler runs as its tick goes, and counts too.
        {"cheating unticks the answer",
         "<allowCheating>0</allowCheating><ShowAnswer>1</ShowAnswer>",
         clickOn(&TTest::allowCheating),
         {{"allowCheating", "1"}, {"ShowAnswer", "0"}},
         2},
        {"the answer unticks cheating",
         "<allowCheating>1</allowCheating><ShowAnswer>0</ShowAnswer>",
         clickOn(&TTest::ShowAnswer),
         {{"allowCheating", "0"}, {"ShowAnswer", "1"}},
         2},
        {"cheating unticked", "<allowCheating>1</allowCheating>", clickOn(&TTest::allowCheating), {{"allowCheating", "0"}}, 1},
        {"detailed results", "<showResults>0</showResults>", clickOn(&TTest::showResults), {{"showResults", "1"}}, 1},
        {"no summary", "<showResultsSummary>1</showResultsSummary>", clickOn(&TTest::showResultsSummary),
         {{"showResultsSummary", "0"}}, 1},
        {"details first",
         "<ResultsSummaryPriority>1</ResultsSummaryPriority><showResults>1</showResults>",
         clickOn(&TTest::ResultsSummaryPriorityOff),
         {{"ResultsSummaryPriority", "0"}},
         1},
        {"summary first",
         "<ResultsSummaryPriority>0</ResultsSummaryPriority><showResults>1</showResults>",
         clickOn(&TTest::ResultsSummaryPriority),
         {{"ResultsSummaryPriority", "1"}},
         1},
        {"typing a name", "", [](TTest& w) { QTest::keyClicks(w.TestName, "a"); }, {}, 1},
        {"the stored style again", "<TestStyle>Alpha</TestStyle>", choose(&TTest::TestStyle, 2), {}, 0},
        {"the second style entry", "<TestStyle>Alpha</TestStyle>", choose(&TTest::TestStyle, 1), {{"TestStyle", "1"}}, 1},
        {"the first style entry", "<TestStyle>Beta</TestStyle>", choose(&TTest::TestStyle, 0), {{"TestStyle", "0"}}, 1},
        {"a style", "", choose(&TTest::TestStyle, 3), {{"TestStyle", "Beta"}}, 1},
        {"the first VerboseResults entry", "", choose(&TTest::VerboseResults, 0), {{"VerboseResults", "-1"}}, 1},
        {"the first controlStyle entry", "<controlStyle>x</controlStyle>", choose(&TTest::controlStyle, 0),
         {{"controlStyle", "T45"}}, 1},
        {"a slider", "", choose(&TTest::sliderStatus, 2), {{"sliderStatus", "2"}}, 1},
        {"photographs", "", choose(&TTest::takephoto, 3), {{"takephoto", "3"}}, 1},
        {"a drop-down has no updating test", "", whileUpdating(choose(&TTest::sliderStatus, 1)), {{"sliderStatus", "1"}}, 1},
        {"removing the logo",
         "<LogoFileAbs>/p/a.png</LogoFileAbs><LogoFileRel>a.png</LogoFileRel>",
         clickOn(&TTest::LogoFileMin),
         {{"LogoFileAbs", "0"}, {"LogoFileRel", "0"}},
         1},
        {"removing the user list",
         "<usersLogOn>1</usersLogOn><usrLstFileAbs>/p/u.txt</usrLstFileAbs><usrLstFileRel>u.txt</usrLstFileRel>",
         clickOn(&TTest::usrLstFileMin),
         {{"usrLstFileAbs", "0"}, {"usrLstFileRel", "0"}},
         1},
        {"removing the user list while updating",
         "<usersLogOn>1</usersLogOn><usrLstFileAbs>/p/u.txt</usrLstFileAbs>",
         whileUpdating(clickOn(&TTest::usrLstFileMin)),
         {},
         0},
        {"a cancelled user list", "<usersLogOn>1</usersLogOn>", clickOn(&TTest::usrLstFileAdd), {}, 0},
        {"a cancelled logo", "", clickOn(&TTest::LogoFileAdd), {}, 0},
    };
    for (const Case& c : cases) {
        start(c.settings);
        // A copy, taken before the action, because the handlers change the settings text in place.
        const std::string before = current().list.settingsText;
        c.act(*window);
        EXPECT_EQ(written(before, current().list.settingsText), c.tags) << c.what;
        EXPECT_EQ(current().changeCount, c.changes) << c.what;
    }
}

TEST_F(OptionHandlers, AnyOfTheFiveUserOptionsWritesAllFive)
{
    // setChecked and not click: with empty settings log-on is off, which disables usersCanRestart
    // and usersCanRetakeTests, and a click on a disabled box would be ignored.
    const std::vector<std::pair<const char*, Action>> changes{
        {"phpResults", [](TTest& w) { w.phpResults->setChecked(true); }},
        {"usersLogOn", [](TTest& w) { w.usersLogOn->setChecked(true); }},
        {"usersCanRestart", [](TTest& w) { w.usersCanRestart->setChecked(true); }},
        {"usersCanRetakeTests", [](TTest& w) { w.usersCanRetakeTests->setChecked(true); }},
        {"loadUserList", [](TTest& w) { w.loadUserList->setItemIndex(1); }},
    };
    for (const auto& [changed, change] : changes) {
        // Starting each round from empty settings means that the five tags found afterwards can
        // only come from the one change just made.
        start("");
        change(*window);
        const std::map<std::string, std::string> tags = elementsOf(current().list.settingsText);
        for (const char* tag : {"phpResults", "usersLogOn", "usersCanRestart", "usersCanRetakeTests", "loadUserList"})
            EXPECT_EQ(tags.count(tag), 1u) << changed << " wrote no " << tag;
        // The option that was changed must carry its new value; the other four need only be
        // present.
        EXPECT_EQ(stored(changed), "1");
        EXPECT_EQ(current().changeCount, 1) << changed;
    }
}

TEST_F(OptionHandlers, ExamAndSurveyModesDisableTheirControlsAndRestoreTheTicks)
{
    // The order matters for reading the strings below: the last sign is the survey box, which exam
    // mode disables but survey mode leaves enabled so that it can be unticked.
    const auto examControls = [&] {
        return enabled({window->allowMarking, window->allowCheating, window->ShowAnswer, window->showBackgroundCover,
                        window->isSurvey});
    };
    // Ten signs; the second is the exam box, and the sixth and seventh are the two buttons for the
    // summary priority.
    const auto surveyControls = [&] {
        return enabled({window->ShowFeedback, window->isExam, window->showResultsSummary, window->showResults,
                        window->ResultsPriority, window->ResultsSummaryPriority, window->ResultsSummaryPriorityOff,
                        window->UseMinimumAsPercentageBaseline, window->VerboseResults, window->OutputOptionsButton});
    };
    // One box is unticked and one is ticked, so a mode that cleared or set every box it disables
    // would be noticed in either direction.
    start("<allowMarking>0</allowMarking><showBackgroundCover>1</showBackgroundCover>");
    window->isExam->click();
    EXPECT_EQ(examControls(), "-----");
    EXPECT_EQ(surveyControls(), "++++++++++");
    EXPECT_EQ(state("allowMarking") + state("showBackgroundCover"), "-x"); // ticks stay as they are
    window->isExam->click();
    EXPECT_EQ(examControls(), "+++++");

    window->isSurvey->click();
    // The survey disables the same four controls as the exam, but its own box stays enabled.
    EXPECT_EQ(examControls(), "----+");
    EXPECT_EQ(surveyControls(), "----------");
    window->isSurvey->click();
    // showResults comes back unticked from its missing tag, and its handler disables the priorities.
    EXPECT_EQ(examControls() + surveyControls(), "++++++++++--+++");
    EXPECT_EQ(state("isExam"), "-");
}

// The survey sets isExam to 0 and leaves the disabled box ticked; unticking the survey restores
// the tick from the setting.
TEST_F(OptionHandlers, TickingAndUntickingTheSurveyLeavesIsExamUnticked)
{
    // With the exam on, the survey box is disabled, so the steps below use setChecked, which still
    // runs the handler where a click would not.
    start("<isExam>1</isExam>");
    window->isSurvey->setChecked(true); // disabled for the exam: as a restored tick would
    // For this while the box and the setting disagree: isExam is stored as 0 but its disabled box
    // still shows a tick. Code that needs the mode has to read the setting.
    EXPECT_EQ(stored("isExam"), "0");
    EXPECT_EQ(state("isExam"), "x");
    EXPECT_FALSE(window->isExam->isEnabled());
    window->isSurvey->setChecked(false);
    EXPECT_EQ(state("isExam"), "-");
    EXPECT_EQ(stored("isExam"), "0");
    EXPECT_TRUE(window->isExam->isEnabled());

    // The same from a list with no isExam tag, this time with real clicks: the survey writes the
    // tag as 0, and it stays there after the survey is unticked.
    start("");
    window->isSurvey->click();
    window->isSurvey->click();
    EXPECT_EQ(state("isExam") + stored("isExam"), "-0");
}

// Looks for an order of clicks that breaks the rule between the two boxes, including orders that
// pass through exam and survey mode, where boxes are disabled and their ticks restored. It makes
// 60 runs of 14 clicks.
TEST_F(OptionHandlers, GeneratedClicksNeverLeaveCheatingAndTheAnswerBothOn)
{
    QCheckBox* TTest::*const boxes[] = {&TTest::allowCheating, &TTest::ShowAnswer, &TTest::isExam, &TTest::isSurvey};
    // Each start keeps the rule itself, as the checks come after a click and would otherwise blame
    // the first one.
    const char* starts[] = {"", "<allowCheating>1</allowCheating><ShowAnswer>0</ShowAnswer>",
                            "<allowCheating>0</allowCheating><ShowAnswer>1</ShowAnswer>",
                            "<isExam>1</isExam><ShowAnswer>1</ShowAnswer><allowCheating>0</allowCheating>",
                            "<isSurvey>1</isSurvey><allowCheating>0</allowCheating><ShowAnswer>1</ShowAnswer>",
                            "<isExam>1</isExam><isSurvey>1</isSurvey>"};
    // The seed is fixed and the engine's numbers are set by the C++ standard, so a failing run
    // comes back the same on every machine. A library distribution in place of the remainder below
    // would lose that.
    std::mt19937 random(5);
    for (int run = 0; run < 60; ++run) {
        const char* settings = starts[random() % std::size(starts)];
        start(settings);
        std::string clicks;
        for (int step = 0; step < 14; ++step) {
            QCheckBox* box = window.get()->*boxes[random() % std::size(boxes)];
            // Noted before the click, since the click may disable the box; the list of clicks is
            // then enough to repeat a failure by hand.
            clicks += box->objectName().toStdString() + (box->isEnabled() ? " " : "(disabled) ");
            box->click();
            // The settings and the ticks are checked apart because they can differ for a time, as
            // isExam does during a survey.
            ASSERT_FALSE(stored("allowCheating") == "1" && stored("ShowAnswer") == "1") << settings << ": " << clicks;
            ASSERT_FALSE(window->allowCheating->isChecked() && window->ShowAnswer->isChecked()) << settings << ": " << clicks;
        }
    }
}

TEST_F(OptionHandlers, ThePrioritiesAreEnabledWhileBothKindsOfResultsAreShown)
{
    // Starts with just one kind of results on. The first click makes it both, the second takes the
    // summary away again, so the two priority buttons go on and then off.
    start("<showResults>0</showResults><showResultsSummary>1</showResultsSummary>");
    window->showResults->click();
    EXPECT_EQ(enabled({window->ResultsSummaryPriority, window->ResultsSummaryPriorityOff}), "++");
    window->showResultsSummary->click();
    EXPECT_EQ(enabled({window->ResultsSummaryPriority, window->ResultsSummaryPriorityOff}), "--");
}

TEST_F(OptionHandlers, TheUsersTabFollowsLogOnAndWhereTheUsersComeFrom)
{
    // A fixed size keeps the pictures of this tab comparable with each other.
    window->resize(320, 560);
    start("<phpResults>1</phpResults><usersLogOn>0</usersLogOn>");
    const QColor grey(0x80, 0x80, 0x80);
    EXPECT_EQ(enabled({window->loadUserList, window->usrList, window->usrLstFileLabel, window->usrLstFile,
                       window->usrLstFileAdd, window->usrLstFileMin, window->usersCanRestart, window->usersCanRetakeTests}),
              "--------");
    // Being disabled is not enough for the caption: its colour is set to grey too, and must go
    // back to that of its parent once log-on is ticked.
    EXPECT_EQ(window->loadUserList->palette().color(QPalette::WindowText), grey);
    // isHidden asks for the widget's own state. isVisible would also be false merely because the
    // tab or window around it is not on show.
    EXPECT_FALSE(window->userLstPanel->isHidden());
    EXPECT_TRUE(window->usrList->isHidden());
    screenshot(window->Active, "users-logon-off");

    window->usersLogOn->click();
    EXPECT_EQ(enabled({window->loadUserList, window->usrList, window->usrLstFileLabel, window->usrLstFile,
                       window->usrLstFileAdd, window->usrLstFileMin, window->usersCanRestart, window->usersCanRetakeTests}),
              "++++++++");
    EXPECT_EQ(window->loadUserList->palette().color(QPalette::WindowText),
              window->loadUserList->parentWidget()->palette().color(QPalette::WindowText));
    screenshot(window->Active, "users-logon-on");

    // Entry 1 swaps the two sources: the grid appears and the controls for a user list file
    // disappear. Entry 0 had them the other way round.
    window->loadUserList->setItemIndex(1); // typed into the grid
    EXPECT_EQ(stored("loadUserList"), "1");
    EXPECT_FALSE(window->usrList->isHidden());
    for (QWidget* fileControl : std::initializer_list<QWidget*>{window->usrLstFileLabel, window->userLstPanel, window->usrLstFileAdd, window->usrLstFileMin})
        EXPECT_TRUE(fileControl->isHidden()) << fileControl->objectName().toStdString();
    screenshot(window->Active, "users-typed");

    // Unticks phpResults while log-on stays ticked: the two options for users need both.
    window->phpResults->click();
    EXPECT_EQ(enabled({window->usersCanRestart, window->usersCanRetakeTests}), "--");
}

TEST_F(OptionHandlers, ScreenshotOfTheOptionsTabInExamMode)
{
    // Checks no more than that the pictures could be kept; what exam mode does to the controls is
    // tested above.
    start("<NumberOfQuestions>20</NumberOfQuestions><TimeLimit>45</TimeLimit>");
    window->isExam->click();
    screenshot(window->LIOptionsTab, "options-exam");
    screenshot(window->LIButtons, "buttons-exam");
}

// The grid shows the categories compacted, so its row R must edit the category it shows, not
// category number R: otherwise, after an emptied row, renaming changes the wrong category.
TEST_F(OptionHandlers, ARenamedRowRenamesTheCategoryItShows)
{
    // Two pages, a and b. Page a is given B and page b is given C, a category the list does not
    // define yet, so the captions later tell which of the two names the list knows.
    openListOf("cats", "ab");
    auto& list = current().list;
    list.categories = {"A", "B"};
    list.references[0] = setTag(list.references[0], "Categories", "<cat>B</cat>");
    list.references[1] = setTag(list.references[1], "Categories", "<cat>C</cat>");
    window->ShowSettings();

    edit(0, ""); // the author empties the row of A
    // Showing the settings again closes the gap: B moves from row 1 to row 0, although the emptied
    // A was first in the list.
    window->ShowSettings();
    EXPECT_EQ(window->QuestionCategories->item(0, 0)->text(), "B");
    edit(0, " C ");
    // The name is trimmed, and the emptied A is gone from the list as well, so the rename reached
    // B and left one entry.
    EXPECT_EQ(list.categories, std::vector<std::string>{"C"});

    // Leaving the first tab and coming back is what rebuilds the check list and the captions from
    // the changed categories.
    window->TestPages->setCurrentWidget(window->Categories);
    window->TestPages->setCurrentIndex(0);
    ASSERT_EQ(window->SelectedCategories->count(), 1);
    EXPECT_EQ(window->SelectedCategories->item(0)->text(), "C");
    // Page a still refers to B, which no longer exists, so its caption shows no category. Page b's
    // C is now defined and appears. Renaming a category does not rename it in the pages.
    EXPECT_EQ(pagesOf(0), "ab (C)");

    // Without showing the list again, the rows keep their places.
    window->ShowSettings();
    current().changeCount = 0;
    // Row 1 is the empty row below C, so this adds D. Emptying row 0 must not move D up while the
    // grid is unchanged, or the next edit would add E beside D in place of renaming it.
    edit(1, "D");
    edit(0, "");
    edit(1, "E");
    // Emptied names are skipped, as the test does not depend on whether their places are still
    // kept in the list.
    std::vector<std::string> named;
    for (const std::string& name : list.categories)
        if (!name.empty())
            named.push_back(name);
    EXPECT_EQ(named, std::vector<std::string>{"E"});
    EXPECT_EQ(current().changeCount, 3);
}

TEST_F(OptionHandlers, ACategoryNameHoldingATagMarkerIsRefused)
{
    start("");
    current().list.categories = {"Rivers"};
    window->ShowSettings();
    current().changeCount = 0;
    // The name is stored between cat tags in each page's reference, where this one would end its
    // element early. The cell goes back to the old name and nothing is counted.
    edit(0, "a</cat>b");
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T558"});
    EXPECT_EQ(window->QuestionCategories->item(0, 0)->text(), "Rivers");
    EXPECT_EQ(current().list.categories, std::vector<std::string>{"Rivers"});
    EXPECT_EQ(current().changeCount, 0);
}

TEST_F(OptionHandlers, TheTickedCategoriesGoIntoEverySelectedQuestion)
{
    openListOf("ticks", "abc");
    auto& list = current().list;
    list.categories = {"A", "B"};
    // The two selected pages start with different categories, A alone and A with B, so that it
    // shows whether a tick edits each page's own set or replaces it.
    list.references[0] = setTag(list.references[0], "Categories", "<cat>A</cat>");
    list.references[1] = setTag(list.references[1], "Categories", "<cat>A</cat><cat>B</cat>");
    window->ShowSettings(); // the captions are still the bare page names
    const std::string untouched = list.references[2];
    selectPages(0, "ab"); // the check list shows b's categories
    current().changeCount = 0;
    ASSERT_EQ(window->SelectedCategories->item(1)->checkState(), Qt::Checked);

    // Every selected page receives the whole set of ticks on show, not just the change: with A
    // unticked, B remains, so page a, which held A alone, now holds B.
    window->SelectedCategories->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(getTag(list.references[0], "Categories"), "<cat>B</cat>");
    EXPECT_EQ(pagesOf(0), "a (B)b (B)c");
    window->SelectedCategories->item(1)->setCheckState(Qt::Unchecked);
    // With the last tick gone the element stays in the reference, empty, and is not removed.
    for (int question : {0, 1})
        EXPECT_NE(list.references[static_cast<std::size_t>(question)].find("<Categories></Categories>"), std::string::npos);
    EXPECT_EQ(list.references[2], untouched);
    EXPECT_EQ(pagesOf(0), "abc");
    // One change for each tick, however many pages it was written into.
    EXPECT_EQ(current().changeCount, 2);

    // With no question selected the ticks change nothing.
    const std::vector<std::string> references = list.references;
    // Two ways to have no question selected: the node of the list itself is chosen, or nothing is
    // chosen at all.
    for (const auto& unselect : std::initializer_list<std::function<void()>>{
             [&] { click(listNode(0)); }, [&] { window->TestTree->clearSelection(); }}) {
        unselect();
        QListWidgetItem* entry = window->SelectedCategories->item(0);
        // Turned to the other state each time, because setting the state it already has would send
        // no signal and prove nothing.
        entry->setCheckState(entry->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        EXPECT_EQ(list.references, references);
        EXPECT_EQ(current().changeCount, 2);
    }
}

TEST_F(OptionHandlers, ComingBackToTheQuestionsRebuildsThemAndKeepsTheSelection)
{
    openListOf("back", "abc");
    // Page c refers to Hills before the list defines it, so its caption gains the name once the
    // category is typed in and the tree is rebuilt.
    current().list.references[2] = setTag(current().list.references[2], "Categories", "<cat>Hills</cat>");
    selectPages(0, "bc");
    window->TestPages->setCurrentWidget(window->Categories);
    edit(0, "Hills");
    window->TestPages->setCurrentIndex(0);
    EXPECT_EQ(pagesOf(0), "abc (Hills)");
    // The nodes are found again after the rebuild although the caption of c has changed, so the
    // selection cannot depend on the old text.
    EXPECT_EQ(selectedPages(0), "bc (Hills)");
    ASSERT_EQ(window->SelectedCategories->count(), 1);
    EXPECT_EQ(window->SelectedCategories->item(0)->text(), "Hills");
}

TEST_F(OptionHandlers, NumberBoxesTakeDigitsDeleteAndBackspaceOnly)
{
    start("<NumberOfQuestions>12</NumberOfQuestions>");
    QLineEdit* box = window->NumberOfQuestions;
    window->TestPages->setCurrentWidget(window->LIOptionsTab);
    box->setFocus();
    box->setCursorPosition(2);
    // Digits on purpose: they would be allowed if typed, so the unchanged 12 shows that both paste
    // shortcuts are refused as keys, whatever the clipboard holds.
    QApplication::clipboard()->setText("34");
    QTest::keyClicks(box, "-a+");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->text(), "12");
    // From here the text goes 12, 125, 12, 1 and then, with the cursor moved to the front, Delete
    // takes the last digit.
    QTest::keyClicks(box, "5");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "");
    QTest::keyClicks(box, "7");
    EXPECT_EQ(box->text(), "7");
    // None of these keys counts a change, unlike typing in the test name.
    EXPECT_EQ(current().changeCount, 0);
}

TEST_F(OptionHandlers, TheUserListIsPickedInTheLastPageFolder)
{
    std::filesystem::create_directories(root + "/list/users");
    std::ofstream(root + "/list/users/u.csv") << "ann";
    // Log-on has to be on, or the button that adds the file is disabled and the click below asks
    // for nothing.
    window->openTestList(listFile("list/pick.ovl", {}, "<usersLogOn>1</usersLogOn>"), "x");
    current().changeCount = 0;
    host->pageFolder = root + "/start/";
    // The answer must be queued before the click, as the dialog is asked for and answered within
    // it.
    dialogs.answers.push_back({root + "/list/users/u.csv"});
    window->usrLstFileAdd->click();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Choose the user list file");
    EXPECT_EQ(dialogs.asked[0].filter, "User lists|*.txt;*.csv;*.tab");
    EXPECT_EQ(dialogs.asked[0].folder, root + "/start/");
    EXPECT_EQ(stored("usrLstFileAbs"), root + "/list/users/u.csv");
    // Relative to the folder of the list file, which is in list, not to the folder the dialog
    // started in.
    EXPECT_EQ(stored("usrLstFileRel"), "users/u.csv");
    EXPECT_EQ(window->usrLstFile->text(), "u.csv");
    // The folder of the chosen file is remembered, with its closing slash, and is where the next
    // dialog would begin.
    EXPECT_EQ(host->pageFolder, root + "/list/users/");
    EXPECT_EQ(current().changeCount, 1);

    // A path that would break the tag text it is stored in is refused.
    dialogs.answers.push_back({root + "/list/<b>.csv"});
    window->usrLstFileAdd->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Asks whether the message begins with T336; more text follows the code, so the whole string
    // is not compared.
    EXPECT_EQ(boxes.shown[0].rfind("T336", 0), 0u);
    EXPECT_EQ(stored("usrLstFileAbs"), root + "/list/users/u.csv");
    EXPECT_EQ(current().changeCount, 1);
}

TEST_F(OptionHandlers, TheLogoIsPickedShownAndAnUnreadableOneShowsNothing)
{
    std::filesystem::create_directories(root + "/pics");
    QImage picture(30, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString(root + "/pics/logo.png")));
    // The name ends as a picture's does but the content is text, so the file can be chosen and yet
    // not be loaded.
    std::ofstream(root + "/pics/bad.png") << "not a picture";
    window->openTestList(listFile("list/logo.ovl", {}), "x");
    current().changeCount = 0;
    host->pictureFolder = root + "/start/";
    dialogs.answers.push_back({root + "/pics/logo.png"});
    window->LogoFileAdd->click();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Import Picture...");
    EXPECT_EQ(dialogs.asked[0].folder, root + "/start/");
    EXPECT_EQ(stored("LogoFileAbs"), root + "/pics/logo.png");
    // The picture lies outside the list's folder, so the relative path climbs out of it first.
    EXPECT_EQ(stored("LogoFileRel"), "../pics/logo.png");
    EXPECT_EQ(window->LogoFile->text(), "logo.png");
    EXPECT_FALSE(window->LogoFileDisplay->isHidden());
    EXPECT_EQ(window->LogoFileDisplay->pixmap().size(), QSize(30, 10));
    EXPECT_EQ(host->pictureFolder, root + "/pics/");

    // The inspector lends its picture dialog once the editor has one.
    DialogComponent inspectorDialog(DialogComponent::Kind::Open, "OpenPDialog", nullptr);
    inspectorDialog.title = "Inspector pictures";
    host->pictureDialog = &inspectorDialog;
    dialogs.answers.push_back({root + "/pics/bad.png"});
    window->LogoFileAdd->click();
    // The title shows which dialog was used: the one lent by the host goes before the window's
    // own.
    EXPECT_EQ(dialogs.asked.back().title, "Inspector pictures");
    // A picture that cannot be read is still stored, named and counted as a change; just the
    // display stays empty.
    EXPECT_EQ(stored("LogoFileAbs"), root + "/pics/bad.png");
    EXPECT_EQ(window->LogoFile->text(), "bad.png");
    EXPECT_TRUE(window->LogoFileDisplay->pixmap().isNull());
    EXPECT_EQ(current().changeCount, 2);
}

TEST_F(OptionHandlers, TheDisplayRulesWindowIsShownAlsoWithoutAList)
{
    // Called while the host has no rules window to show, so the handler has to test for that
    // first.
    window->OutputOptionsButtonClick(); // not built yet: nothing happens
    TOutputOptions rules(*window, nullptr);
    host->outputOptions = &rules;
    start("");
    window->OutputOptionsButton->click();
    EXPECT_TRUE(rules.isVisible());
    // Hidden again so that the next check can be met only by the second call.
    rules.hide();
    window->CloseFile();
    ASSERT_EQ(window->currentList, -1);
    window->OutputOptionsButtonClick();
    EXPECT_TRUE(rules.isVisible());
    // The rules window is a local of this test, so the host must let go of it before it is
    // destroyed.
    host->outputOptions = nullptr;
}

// Each handler has to check for a current list before it reads or writes one, because currentList
// is -1 here and is no valid index. A new handler without parameters belongs in the list below;
// OptionClick and CategoriesSetEditText take an argument and are called apart.
TEST_F(OptionHandlers, WithoutAListTheHandlersDoNothing)
{
    ASSERT_EQ(window->currentList, -1);
    window->OptionClick(window->shuffle);
    for (void (TTest::*handler)() :
         {&TTest::ColourChange, &TTest::isExamClick, &TTest::isSurveyCall, &TTest::switchPHP, &TTest::allowCheatingClick,
          &TTest::ShowAnswerClick, &TTest::showResultsDetailedClick, &TTest::showResultsSummaryClick,
          &TTest::ResultsSummaryPriorityClick, &TTest::actionCountKeyPress, &TTest::TestStyleChange,
          &TTest::ControlStyleChange, &TTest::sliderStatusChange, &TTest::takephotochange, &TTest::vResultsChange,
          &TTest::TestPagesChange, &TTest::SelectedCategoriesClickCheck, &TTest::LogoFileAddCall, &TTest::LogoFileMinCall,
          &TTest::usrLstFileAddClick, &TTest::usrLstFileMinClick})
        (window.get()->*handler)();
    window->CategoriesSetEditText(0);
    EXPECT_TRUE(window->lists().empty());
    // The handlers that pick a logo or a user list must turn back before they ask for a file, not
    // after.
    EXPECT_TRUE(dialogs.asked.empty());
}

} // namespace
