// Pages on the exam window: building a page from its saved text into the object table,
// storing the answers when it is left and showing them again on return; the page change's
// refusals; the action queue; the Start Test offer on the last pre-test page; damaged saved texts.
// The answer kinds are stand-ins (fakepageobjects.h); texts, shapes and the background are the
// program's own. Set ORVANDEL_SCREENSHOTS to a folder to keep the built page as questionpage.png.
#include "tmainform.h"

#include "examfixture.h"
#include "fakemediabackend.h"
#include "fakepageobjects.h"
#include "fixedrandom.h"
#include "picturefiles.h"
#include "sleeper.h"
#include "tagescape.h"
#include "textlabel.h"
#include "textoperations.h"
#include "tovcomms.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>

#include <cstdlib>

namespace {

using examtest::FakeButton;
using examtest::FakeDrag;
using examtest::FakeField;
using examtest::FakeMenu;

// The caption serves as both the id and the shown text, so a block can be recognised in a saved
// page. The coordinates are what the shuffle test compares.
std::string textBlock(const std::string& caption, int left, int top, int width = 220)
{
    return "<ovText><id>T" + caption + "</id><TextLayer>6</TextLayer><feedback>0</feedback><textLeft>"
        + std::to_string(left) + "</textLeft><textTop>" + std::to_string(top) + "</textTop><textWidth>"
        + std::to_string(width) + "</textWidth><textHeight>22</textHeight><ovFontSize>11</ovFontSize><ovString>"
        + caption + "</ovString></ovText>\r\n";
}

// The block has no userAnswer, as on a page not yet visited. On answerPage each button has the
// same top as its choice text, so a test can check that a shuffle moves the two together.
std::string buttonBlock(int n, int top)
{
    return "<ovButton><id>B" + std::to_string(n) + "</id><ButtonLayer>3</ButtonLayer><ButtonName>Button "
        + std::to_string(n) + "</ButtonName><buttonLeft>40</buttonLeft><buttonTop>" + std::to_string(top)
        + "</buttonTop><buttonMarkIfSelected>1</buttonMarkIfSelected></ovButton>\r\n";
}

const std::string fieldBlock =
    "<ovField><id>F1</id><FieldName>Capital</FieldName><fieldLeft>330</fieldLeft><fieldTop>90</fieldTop></ovField>\r\n";
// It stands above fieldBlock on the page and comes first in the text of the focus test, so it
// would get the focus if the first field were simply taken.
const std::string countDownBlock =
    "<ovField><id>F0</id><FieldName>ovCountDown</FieldName><fieldLeft>330</fieldLeft><fieldTop>20</fieldTop></ovField>\r\n";
// A menu's answer is the item's index, so choosing Blue is stored as 1.
const std::string changeMenuBlock = "<ovMenu><id>M1</id><menuLeft>330</menuLeft><menuTop>140</menuTop><mItems><mi0>Red</mi0>"
                              "<mt0>1</mt0><mi1>Blue</mi1><mt1>0</mt1></mItems></ovMenu>\r\n";
const std::string dragBlock =
    "<ovDrag><id>D1</id><DragCaption>Rhine</DragCaption><DragLeft>330</DragLeft><DragTop>200</DragTop>"
    "<targets> 0,Germany,1,330,260,100,40;1,France,0,450,260,100,40;</targets></ovDrag>\r\n";
// A shape holds no answer, so saving a page leaves this block where it was while the answer blocks
// and texts are written again after it.
const std::string shapeBlock =
    "<ovShape><id>S1</id><ShapeLayer>5</ShapeLayer><feedback>0</feedback><ShapeLeft>320</ShapeLeft><ShapeTop>250"
    "</ShapeTop><ShapeWidth>240</ShapeWidth><ShapeHeight>60</ShapeHeight><ShapeShape>1</ShapeShape><ShapePenWidth>1"
    "</ShapePenWidth><ShapePenColour>clNavy</ShapePenColour><ShapeColor>$00FFF0E0</ShapeColor><ShapeStyle>0"
    "</ShapeStyle></ovShape>\r\n";

// The default colour has its bytes in the order blue, green, red: $00F8F0E8 is blue F8, green F0,
// red E8, which the first test expects as QColor(0xE8, 0xF0, 0xF8).
std::string changePage(const std::string& blocks, const std::string& settings = "<bgColour>$00F8F0E8</bgColour>")
{
    return "<ovQuestion><qSettings>" + settings + "</qSettings><numSelections>1</numSelections>\r\n" + blocks
        + "</ovQuestion>";
}

// Three numbered pairs, a field, a menu and a drag item.
const std::string answerPage = changePage(textBlock("Which river flows through Basel?", 20, 20, 300) + buttonBlock(1, 80)
                                    + buttonBlock(2, 120) + buttonBlock(3, 160) + textBlock("Choice 1: Rhine", 70, 80)
                                    + textBlock("Choice 2: Danube", 70, 120) + textBlock("Choice 3: Elbe", 70, 160)
                                    + shapeBlock + fieldBlock + changeMenuBlock + dragBlock);

// The cast is to a reference, so an object of another kind throws std::bad_cast and fails the test
// instead of being used as the wrong type.
template <typename Fake, typename Range>
Fake& fake(const Range& range, std::size_t i)
{
    return dynamic_cast<Fake&>(range[i]);
}

// The values of the page text's blocks of one kind, in order.
std::vector<std::string> blocksOf(std::string text, const char* kind)
{
    std::vector<std::string> values;
    std::string value;
    // cutNextTag takes the block it finds out of the text, which is how the loop moves on and
    // ends. The text is passed by value so that the caller's page stays whole.
    while (cutNextTag(text, kind, value))
        values.push_back(value);
    return values;
}

// Each test works through a real window whose answer objects are fakes. The usual path is open,
// goToPage, a change to the fakes, and goToPage again, since leaving a page is what stores its
// answers.
class PageChange : public examtest::ExamFixture {
protected:
    void SetUp() override
    {
        ExamFixture::SetUp();
        // Waits in the program return at once, so the tests do not spend real time on them.
        platform::setSleeper([](int) {});
    }

    void TearDown() override
    {
        // The window goes first, while the sleeper and what the base fixture set up still exist.
        // The sleeper is then cleared so that it does not reach into other tests.
        form.reset();
        platform::setSleeper({});
        ExamFixture::TearDown();
    }

    // The window with a bank of these question pages (and one pre-test page) open, its action
    // timer stopped so that each test ticks it, and the stand-in kinds.
    void open(const std::vector<std::string>& questions, const std::string& settings = "",
              std::vector<std::string> preTests = {changePage(textBlock("Welcome", 20, 20))},
              std::vector<bankfile::Medium> media = {})
    {
        // Assigning builds the new window before the old one is destroyed. A test that opens a
        // second bank therefore calls form.reset() first, so that two windows never exist
        // together.
        form = openPages(questions, settings, preTests, std::move(media), std::make_unique<examtest::FakeKinds>());
    }

    // The index is the bank question number, not the page shown. The two differ as soon as
    // questionOrder is changed or the second pass runs.
    std::string savedText(int bankNumber) const { return form->state.questionTexts[static_cast<std::size_t>(bankNumber)]; }

    std::unique_ptr<TMainForm> form;
};

TEST_F(PageChange, AnswersAndTheShuffleSurviveLeavingAndReturning)
{
    open({answerPage, changePage(textBlock("Second", 20, 20))});
    TestSessionProbe::state(form->session).shuffleChoices = true;
    std::vector<std::uint32_t> draws = {2, 0, 1};
    std::size_t next = 0;
    // The lambda holds draws by reference, so assigning new numbers to draws later in the test
    // changes what the shuffle would receive. The index wraps, so any number of draws is served.
    testenv::FixedRandom random([&](std::uint32_t) { return draws[next++ % draws.size()]; });
    form->goToPage(0);

    // The reference is to the window's own table, which page changes refill, so it remains usable
    // after the page is left and built again. References to single objects would not.
    PageObjects& objects = form->pageObjects;
    ASSERT_EQ(objects.buttons.size(), 3u);
    ASSERT_EQ(objects.texts.size(), 4u);
    ASSERT_EQ(objects.shapes.size(), 1u);
    ASSERT_EQ(objects.fields.size(), 1u);
    ASSERT_EQ(objects.menus.size(), 1u);
    ASSERT_EQ(objects.dragItems.size(), 1u);
    // Pair 1 takes pair 3's place, pair 2 pair 1's, pair 3 pair 2's; the question stays.
    const int expectedTops[] = {160, 80, 120};
    // The texts are offset by one because texts[0] is the question, which has no button and must
    // keep its top of 20.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(objects.texts[k + 1].label()->y(), expectedTops[k]) << "choice " << k + 1;
        EXPECT_EQ(fake<FakeButton>(objects.buttons, k).control->y(), expectedTops[k]) << "button " << k + 1;
    }
    EXPECT_EQ(objects.texts[0].label()->y(), 20);
    EXPECT_EQ(form->focusWidget(), fake<FakeField>(objects.fields, 0).edit());
    EXPECT_EQ(form->Client->palette().color(QPalette::Window), QColor(0xE8, 0xF0, 0xF8));
    EXPECT_TRUE(form->state.pageShown);

    // One answer of each kind is given, none of them the value an untouched object would store, so
    // a lost answer cannot pass for a kept one.
    fake<FakeButton>(objects.buttons, 1).choose(1);
    fake<FakeField>(objects.fields, 0).edit()->setText("Bern");
    fake<FakeMenu>(objects.menus, 0).list()->setCurrentIndex(1);
    fake<FakeDrag>(objects.dragItems, 0).slot = 1;
    form->goToPage(1);

    const std::string saved = savedText(0);
    EXPECT_EQ(saved.find("<ovQuestion><qSettings>"), 0u) << "the untouched part stays in front";
    const std::size_t lastButton = saved.rfind("<ovButton>");
    const std::size_t field = saved.find("<ovField>");
    const std::size_t menu = saved.find("<ovMenu>");
    const std::size_t drag = saved.find("<ovDrag>");
    const std::size_t firstText = saved.find("<ovText>");
    // Saving writes the blocks by kind: buttons, fields, menus, drag items, then texts. In
    // answerPage the question text came before the buttons, so this order shows that the blocks
    // were written again. Taking the last button proves that all buttons come before the field.
    EXPECT_TRUE(lastButton < field && field < menu && menu < drag && drag < firstText) << saved;
    EXPECT_LT(saved.find("<ovShape>"), saved.find("<ovButton>")) << "shapes are not moved";
    const std::vector<std::string> buttons = blocksOf(saved, "ovButton");
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(getTag(buttons[1], "userAnswer"), "1");
    // A button that was not chosen is stored as 0, not left without the tag.
    EXPECT_EQ(getTag(buttons[0], "userAnswer"), "0");
    EXPECT_EQ(getTag(blocksOf(saved, "ovField")[0], "userAnswer"), "Bern");
    EXPECT_EQ(getTag(blocksOf(saved, "ovMenu")[0], "userAnswer"), "1");
    EXPECT_EQ(getTag(blocksOf(saved, "ovDrag")[0], "userAnswer"), "1");
    EXPECT_EQ(blocksOf(saved, "ovText").size(), 4u);

    // These draws differ from the first ones, so a second shuffle would give another arrangement.
    // The page must come back from the positions it was saved with.
    draws = {1, 2, 0};
    form->goToPage(0);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(objects.texts[k + 1].label()->y(), expectedTops[k]) << "the first arrangement stays";
        EXPECT_EQ(fake<FakeButton>(objects.buttons, k).control->y(), expectedTops[k]);
    }
    EXPECT_EQ(fake<FakeButton>(objects.buttons, 1).state, 1);
    EXPECT_EQ(fake<FakeField>(objects.fields, 0).edit()->text(), "Bern");
    EXPECT_EQ(fake<FakeMenu>(objects.menus, 0).list()->currentText(), "Blue");
    EXPECT_EQ(fake<FakeDrag>(objects.dragItems, 0).slot, 1);

    form->resize(form->sizeHint());
    const QImage shown = form->Client->grab().toImage();
    // The picture is written only when the variable is set, and no check depends on it.
    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        QDir().mkpath(folder);
        shown.save(QString::fromLocal8Bit(folder) + "/questionpage.png");
    }
}

TEST_F(PageChange, ACountDownFieldNeverTakesTheFocus)
{
    open({changePage(countDownBlock + fieldBlock), changePage(textBlock("Second", 20, 20))});
    form->goToPage(0);
    ASSERT_EQ(form->pageObjects.fields.size(), 2u);
    EXPECT_EQ(form->focusWidget(), fake<FakeField>(form->pageObjects.fields, 1).edit());
}

TEST_F(PageChange, ACandidatesAnswerNeverChangesTheSavedStructure)
{
    open({changePage(fieldBlock + fieldBlock), changePage(textBlock("Second", 20, 20))});
    form->ovComms->sessionActive = true;
    form->goToPage(0);
    // Written unescaped, this answer would close its own userAnswer tag and add an accepted answer
    // "x" worth 100 to the field. The second field's text has a comma and a quote, the characters
    // that delimit the entries of the stored list.
    const std::string injected = "x</userAnswer><fAnswers><fa0>x</fa0><ft0>100</ft0></fAnswers>";
    fake<FakeField>(form->pageObjects.fields, 0).edit()->setText(QString::fromLatin1(injected));
    fake<FakeField>(form->pageObjects.fields, 1).edit()->setText("a, b's");
    form->goToPage(1);

    const std::string saved = savedText(0);
    // fieldBlock has no fAnswers of its own, so finding that tag anywhere in the saved page could
    // only come from the typed answer.
    EXPECT_EQ(saved.find("<fAnswers>"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("<fa0>"), std::string::npos);
    EXPECT_EQ(unescapeTagText(getTag(blocksOf(saved, "ovField")[0], "userAnswer")), injected);

    const std::string codes = form->state.attempt.questionCodes[0];
    // The list has two entries and so exactly one bare comma. The comma inside "a, b's" must be
    // escaped, or a reader of the list would count three.
    const auto comma = codes.find(',');
    ASSERT_NE(comma, std::string::npos);
    EXPECT_EQ(codes.find(',', comma + 1), std::string::npos) << "two entries: " << codes;
    const std::string second = codes.substr(comma + 1);
    // The first and last characters are the quotes around the entry. They come off before
    // unescaping, which must give back the typed text exactly.
    EXPECT_EQ(unescapeListEntry(second.substr(1, second.size() - 2)), "a, b's");
    EXPECT_EQ(form->state.attempt.questionTexts[0], codes);

    // Returning to the page must undo the escaping exactly once, or the candidate would see the
    // escaped form in the edit.
    form->goToPage(0);
    EXPECT_EQ(fake<FakeField>(form->pageObjects.fields, 0).edit()->text().toStdString(), injected);
    EXPECT_EQ(fake<FakeField>(form->pageObjects.fields, 1).edit()->text(), "a, b's");
}

TEST_F(PageChange, AnswersAreStoredByBankQuestionNumber)
{
    open({changePage(fieldBlock), changePage(fieldBlock), changePage(fieldBlock)});
    const auto answer = [this](const char* text) {
        fake<FakeField>(form->pageObjects.fields, 0).edit()->setText(text);
    };
    // Page 0 now shows bank question 2 and page 1 bank question 0, so an answer stored by page
    // index would land in the wrong question.
    TestSessionProbe::state(form->session).questionOrder[0] = 2;
    TestSessionProbe::state(form->session).questionOrder[1] = 0;
    form->goToPage(0);
    answer("first shown");
    form->goToPage(1);
    EXPECT_NE(savedText(2).find("first shown"), std::string::npos) << "page 0 shows bank question 2";

    // The second pass presents the failed questions.
    TestSessionProbe::state(form->session).finishCount = 2;
    TestSessionProbe::state(form->session).failedCount = 1;
    TestSessionProbe::state(form->session).failedQuestions[0] = 1;
    // No page change happens here: the field still on the window is the one savePage reads, and
    // only the state decides where it goes. With finishCount 2, page 0 means failedQuestions[0],
    // which is bank question 1.
    TestSessionProbe::state(form->session).currentPage = 0;
    answer("second pass");
    form->savePage();
    EXPECT_NE(savedText(1).find("second pass"), std::string::npos);
    TestSessionProbe::state(form->session).currentPage = 1; // beyond failedCount
    answer("beyond");
    form->savePage();

    // A finishCount of 0 returns to the presented order, so the out-of-range page is tried on that
    // route too and not only on the list of failed questions.
    TestSessionProbe::state(form->session).finishCount = 0;
    TestSessionProbe::state(form->session).currentPage = 1000;
    answer("index 1000");
    form->savePage();
    // Each question is searched, because a save from an invalid page must be dropped, not
    // redirected to some other question.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(savedText(k).find("beyond"), std::string::npos);
        EXPECT_EQ(savedText(k).find("index 1000"), std::string::npos);
    }
}

TEST_F(PageChange, PreTestPagesStoreMenusAndFieldsOnly)
{
    // The field comes before the menu in this text, so finding the menu first after saving shows
    // that the two were taken out and written again in the order of the save.
    open({changePage(fieldBlock)}, "", {changePage(buttonBlock(1, 80) + dragBlock + fieldBlock + changeMenuBlock)});
    form->ovComms->sessionActive = true;
    TestSessionProbe::state(form->session).phase = RunPhase::preTest;
    form->goToPage(0);
    EXPECT_TRUE(form->pageObjects.buttons.empty()) << "pre-test pages show no buttons";
    EXPECT_TRUE(form->pageObjects.dragItems.empty()) << "nor drag items";
    fake<FakeField>(form->pageObjects.fields, 0).edit()->setText("Ann");
    form->savePreTestPage();
    const std::string saved = form->state.preTestTexts[0];
    EXPECT_LT(saved.find("<ovMenu>"), saved.find("<ovField>")) << "menus, then fields";
    EXPECT_NE(saved.find("<ovButton>"), std::string::npos) << "the button block stays as read";
    // The untouched menu comes first in both lists, followed by the quoted field, the same order
    // as in the saved page. The codes hold 0 for the menu where the texts hold a full stop.
    EXPECT_EQ(form->state.attempt.preTestCodes[0], "0,'Ann'");
    EXPECT_EQ(form->state.attempt.preTestTexts[0], ".,'Ann'");

    // There is only one pre-test page, so a save for index 100 must write nothing, and page 0 must
    // keep "Ann".
    TestSessionProbe::state(form->session).currentPage = 100;
    fake<FakeField>(form->pageObjects.fields, 0).edit()->setText("index 100");
    form->savePreTestPage();
    EXPECT_EQ(form->state.preTestTexts[0].find("index 100"), std::string::npos);
}

// Each row: the state before, the page asked for, and the page shown after.
TEST_F(PageChange, TheRefusalsOfThePageChange)
{
    open({changePage(fieldBlock), changePage(fieldBlock), changePage(fieldBlock)},
         "<TimeLimitPerQ>30</TimeLimitPerQ><allowFinishedQuestionViewing>1</allowFinishedQuestionViewing>");
    ExamState& state = TestSessionProbe::state(form->session);
    auto* slider = new QLabel(form->ControlPanel);
    slider->setObjectName("slider");
    slider->setGeometry(10, 2, 10, 20);
    // The track is 200 wide and the slider 10, which leaves 190 of travel from x 10. With three
    // questions, page 2 is the last and stands at the end, 10 + 190 = 200.
    form->panel.sliderTrackStart = 10;
    form->panel.sliderTrackEnd = 210;
    form->panel.sliderWidth = 10;

    form->goToPage(1);
    // 12 is neither the full limit nor zero, so the 30 seen after the accepted move can only come
    // from the limit being started again.
    state.questionSecondsLeft = 12;
    form->ovAnimationTimer->start();
    state.paused = true;
    form->goToPage(0);
    EXPECT_EQ(state.currentPage, 1) << "no way back under a per-question limit";
    EXPECT_FALSE(state.paused);
    EXPECT_FALSE(form->ovAnimationTimer->isActive()) << "a refused move stops the animation";
    form->goToPage(2);
    EXPECT_EQ(state.currentPage, 2);
    EXPECT_EQ(state.questionSecondsLeft, 30) << "the limit starts again";
    EXPECT_EQ(slider->x(), 10 + 190);
    // The hook answers each modal message with No and records its text; without an answer the test
    // would wait at the dialog.
    TovDlg::setModalHook([this](TovDlg& dialog) {
        modalMessages.push_back(examtest::shownText(dialog));
        dialog.ModalCall(dialog.DlgNo);
    });
    form->goToPage(3);
    EXPECT_EQ(state.currentPage, 2) << "past the last question finishing is asked for instead";
    EXPECT_EQ(modalMessages.back(), state.text(23));
    EXPECT_EQ(state.phase, RunPhase::test) << "No keeps the test";
    EXPECT_TRUE(form->ovAnimationTimer->isActive() == false);

    state.questionSecondsLeft = -1;
    // After the finish, with resultsView at 1, page 0 is the results page, for which currentPage
    // is -1, and the questions follow from page 1 on.
    state.phase = RunPhase::finished;
    state.resultsView = 1;
    auto* summary = new QLabel("Summary", form->Client);
    form->resultsSummaryView = summary;
    form->goToPage(0);
    EXPECT_EQ(state.currentPage, -1) << "page 0 is the results page";
    EXPECT_FALSE(summary->isHidden());
    EXPECT_FALSE(state.pageShown);
    form->goToPage(2);
    EXPECT_EQ(state.currentPage, 2) << "page 2 shows question 1";
    EXPECT_NE(state.currentPageText.find("ovField"), std::string::npos);
    EXPECT_TRUE(summary->isHidden());
    // The results page adds a stop, so the travel is split in three instead of two: 2 x 190 / 3 =
    // 126.67, cut to 126, which puts the slider at 136.
    EXPECT_EQ(slider->x(), 10 + static_cast<int>(2 * (190.0 / 3))) << "the slider counts one more";

    state.settingsText = setTag(state.settingsText, "allowFinishedQuestionViewing", "0");
    form->goToPage(3);
    EXPECT_EQ(state.currentPage, 2) << "no viewing allowed";

    // The default bank has a single pre-test page, so page 1 is refused. Going from 2 to 0 is
    // accepted here, although the same step back was refused during the test.
    state.phase = RunPhase::preTest;
    state.resultsView = 0;
    form->goToPage(1);
    EXPECT_EQ(state.currentPage, 2) << "beyond the last pre-test page";
    form->goToPage(0);
    EXPECT_EQ(state.currentPage, 0);
    EXPECT_NE(state.currentPageText.find("Welcome"), std::string::npos);
}

// The finish timer by the page's qFinish: each row shows a page after one that left the timer
// running at 9 s, and what the timer does then.
TEST_F(PageChange, TheFinishTimerFollowsThePage)
{
    const std::string video = "<ovVideo><id>V1</id><videoFileAbs>film.mp4</videoFileAbs></ovVideo>";
    // The interval is in milliseconds. It is checked for stopped timers too, because stopping a
    // QTimer leaves its interval as it was: 9000 there means that the page did not set a new one.
    struct Case {
        std::string settings;
        std::string blocks;
        bool active;
        int interval;
    };
    // A missing qFinish, -2 and -7 stop the timer. -1 and 0 let it run on at 9000, but a page
    // sound with -1 or a video with 0 sets it to 500. A positive value is in seconds: 3 gives
    // 3000.
    const Case cases[] = {
        {"", "", false, 9000},
        {"<qFinish>-2</qFinish>", "", false, 9000},
        {"<qFinish>-1</qFinish><questionAudioAbs>0</questionAudioAbs>", "", true, 9000},
        {"<qFinish>-1</qFinish><questionAudioAbs>rn3.mp3</questionAudioAbs>", "", true, 500},
        {"<qFinish>0</qFinish>", "", true, 9000},
        {"<qFinish>0</qFinish>", video, true, 500},
        {"<qFinish>3</qFinish>", "", true, 3000},
        {"<qFinish>-7</qFinish>", "", false, 9000},
    };
    std::vector<std::string> pages;
    for (const Case& c : cases)
        pages.push_back(changePage(fieldBlock + c.blocks, c.settings));
    open(pages);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // The timer is started afresh before each page, so a row never inherits the interval or
        // the stopped state left by the row before it.
        form->ovTimer->start(9000);
        form->goToPage(static_cast<int>(k));
        EXPECT_EQ(form->ovTimer->isActive(), cases[k].active) << cases[k].settings;
        EXPECT_EQ(form->ovTimer->interval(), cases[k].interval) << cases[k].settings;
    }
}

TEST_F(PageChange, TheActionQueueCarriesOutOneRequestPerTick)
{
    open({changePage(fieldBlock), changePage(fieldBlock), changePage(fieldBlock)});
    form->goToPage(0);
    // Action "2" moves one page on and "1" one page back. The request is a single value, not a
    // list, so two presses before a tick move one page and the next tick finds nothing to do.
    TestSessionProbe::state(form->session).pendingAction = "2";
    TestSessionProbe::state(form->session).pendingAction = "2"; // a second press replaces the first
    form->NextAction();
    EXPECT_EQ(form->state.currentPage, 1);
    form->NextAction();
    EXPECT_EQ(form->state.currentPage, 1);
    TestSessionProbe::state(form->session).pendingAction = "1";
    form->NextAction();
    EXPECT_EQ(form->state.currentPage, 0);

    // Nothing runs while a modal message is open; the request waits for a later tick.
    int pageDuringMessage = -2;
    // The hook runs while the message is open and makes a tick from inside it. If the hook never
    // ran, pageDuringMessage would still be -2, which is no page the window uses, and the check
    // would fail.
    TovDlg::setModalHook([&](TovDlg& dialog) {
        TestSessionProbe::state(form->session).pendingAction = "2";
        form->NextAction();
        pageDuringMessage = form->state.currentPage;
        dialog.ModalCall(dialog.DlgOK);
    });
    form->ovDlg->showLanguageMessage(23, TovDlg::modeOk, TovDlg::defaultYes);
    EXPECT_EQ(pageDuringMessage, 0);
    EXPECT_EQ(form->state.pendingAction, "2");
    form->NextAction();
    EXPECT_EQ(form->state.currentPage, 1);

    const std::string other = documents.path("other.ovb");
    ASSERT_TRUE(bankfile::writeBank(other, {banktest::jobText, banktest::encodedList({changePage(changeMenuBlock)}),
                                            banktest::encodedList({changePage(textBlock("Hello", 9, 9))}), {}})
                    .ok);
    // Both a bank and a page are requested. The bank is opened first, and the tick must not go on
    // to turn a page of the bank it has just opened: the window is left idle, with no page and no
    // objects.
    TestSessionProbe::state(form->session).pendingBankPath = other;
    TestSessionProbe::state(form->session).pendingAction = "2";
    form->NextAction();
    EXPECT_EQ(form->state.bankPath, other);
    EXPECT_EQ(form->state.currentPage, -1) << "the opening is all the tick does";
    EXPECT_EQ(form->state.phase, RunPhase::idle);
    EXPECT_TRUE(form->pageObjects.fields.empty());
    EXPECT_TRUE(form->state.pendingBankPath.empty());
}

TEST_F(PageChange, AServerMenuActionAsksBeforeItEndsTheTest)
{
    open({changePage(fieldBlock), changePage(fieldBlock)}, "<allowSaving>1</allowSaving>");
    form->goToPage(0);
    // During an exam the action is refused without a question. It is also not kept as the current
    // action, and the refusal is announced by an audio message.
    TestSessionProbe::state(form->session).phase = RunPhase::exam;
    TestSessionProbe::state(form->session).pendingAction = "Course12";
    form->NextAction();
    EXPECT_EQ(form->state.currentPage, 0) << "not during an exam";
    EXPECT_TRUE(form->state.currentServerAction.empty());
    EXPECT_EQ(form->lastAudioMessage(), "x105");

    TestSessionProbe::state(form->session).phase = RunPhase::test;
    // The list is cleared so that the count of one below covers only the question asked by this
    // action.
    modalMessages.clear();
    TovDlg::setModalHook([this](TovDlg& dialog) {
        modalMessages.push_back(examtest::shownText(dialog));
        dialog.ModalCall(dialog.DlgNo);
    });
    TestSessionProbe::state(form->session).pendingAction = "ServerMenu3";
    form->NextAction();
    ASSERT_EQ(modalMessages.size(), 1u);
    EXPECT_EQ(modalMessages[0], form->state.text(107));
    EXPECT_EQ(form->state.currentPage, 0) << "No keeps the test";

    // The same request is made again with Yes as the answer. Only now does the action become the
    // current one, and the test is reset with its page objects removed.
    TovDlg::setModalHook([](TovDlg& dialog) { dialog.ModalCall(dialog.DlgYes); });
    TestSessionProbe::state(form->session).pendingAction = "ServerMenu3";
    form->NextAction();
    EXPECT_EQ(form->state.currentServerAction, "ServerMenu3");
    EXPECT_EQ(form->state.currentPage, -1) << "the test is reset";
    EXPECT_TRUE(form->pageObjects.fields.empty());
}

TEST_F(PageChange, TheLastPreTestPageOffersTheStartOfTheTest)
{
    // The name has spaces, quotes and mixed case around the words. The page's picture must still
    // be recognised, or the window would offer its own button beside it.
    const std::string startPicture = "<ovPicture><id>P1</id><PictureName>  \"STARTtest\" </PictureName>"
                                     "<PictureLayer>7</PictureLayer></ovPicture>";
    open({changePage(fieldBlock)}, "", {changePage(textBlock("Welcome", 20, 20)), changePage(startPicture)});
    ExamState& state = TestSessionProbe::state(form->session);
    state.phase = RunPhase::preTest;
    form->goToPage(0);
    EXPECT_TRUE(form->StartTestButton->isHidden()) << "not the last pre-test page";
    form->goToPage(1);
    EXPECT_TRUE(form->StartTestButton->isHidden()) << "the page's own start picture";
    EXPECT_TRUE(form->StartTestButtonC1->isHidden());

    // The reference named state points into the window destroyed here and must not be used again.
    // The later lines ask the new window's session for its state each time.
    form.reset();
    open({changePage(fieldBlock)}, "", {changePage(textBlock("Welcome", 20, 20))});
    TestSessionProbe::state(form->session).phase = RunPhase::preTest;
    form->goToPage(0);
    EXPECT_FALSE(form->StartTestButton->isHidden());
    EXPECT_TRUE(form->StartTestButton->isEnabled());

    PictureFiles files;
    // A picture of this name among the bank's media replaces the standard button with
    // StartTestButtonC1. It takes the picture's size, 90 by 30, and is centred on the client area,
    // so its left edge is half the width less 45.
    const std::string gif = files.writeGif("StartTest0.gif", PictureFiles::filled(90, 30, QColor(20, 140, 60)));
    form.reset();
    open({changePage(fieldBlock)}, "", {changePage(textBlock("Welcome", 20, 20))}, {{gif, true}});
    TestSessionProbe::state(form->session).phase = RunPhase::preTest;
    form->goToPage(0);
    EXPECT_FALSE(form->StartTestButtonC1->isHidden());
    EXPECT_EQ(form->StartTestButtonC1->geometry().left(), form->Client->width() / 2 - 45);
    EXPECT_EQ(form->StartTestButtonC1->size(), QSize(90, 30));
}

TEST_F(PageChange, TickAndCrossComeFromThePageOrTheBanksDefaults)
{
    PictureFiles files;
    // The two pictures differ in size, 12 and 10, so the size alone tells whether the page's own
    // tick or the bank's default was loaded.
    const std::string own = files.writeGif("owntick.gif", PictureFiles::filled(12, 12, Qt::green));
    const std::string fallback = files.writeGif("rn0.gif", PictureFiles::filled(10, 10, Qt::darkGreen));
    open({changePage(fieldBlock, "<tickFileAbs>owntick.gif</tickFileAbs>"), changePage(fieldBlock)}, "",
         {changePage(textBlock("Welcome", 20, 20))}, {{own, true}, {fallback, true}});
    form->goToPage(0);
    EXPECT_EQ(form->tickPicture().size(), QSize(12, 12));
    EXPECT_TRUE(form->crossPicture().isNull()) << "neither the page's cross nor rn1.gif exists";
    form->goToPage(1);
    EXPECT_EQ(form->tickPicture().size(), QSize(10, 10));
    // Clearing the page must drop the pictures as well, or the tick of one page could show on the
    // next.
    form->clearPage();
    EXPECT_TRUE(form->tickPicture().isNull());
}

TEST_F(PageChange, ThePageSoundPlaysWithAutoPlayAndTheBackgroundIsPainted)
{
    // The backend is declared before the window opens, so it records the commands from the first
    // sound on. It has to outlive the window's sound player, which is why the form is reset by
    // hand at the end.
    FakeMediaBackend backend;
    PictureFiles files;
    const std::string sound = files.writeBytes("question.wav", "RIFF....WAVEfmt ");
    const std::string tile = files.writeGif("tile.gif", PictureFiles::filled(40, 30, QColor(200, 220, 240)));
    const std::string background =
        "<ovBackground><bgFilePathAbs>tile.gif</bgFilePathAbs><bgPosition>5</bgPosition></ovBackground>\r\n";
    open({changePage(background + fieldBlock, "<questionAudioAbs>question.wav</questionAudioAbs>"),
          changePage(fieldBlock, "<questionAudioAbs>0</questionAudioAbs>")},
         "", {changePage(textBlock("Welcome", 20, 20))}, {{sound, true}, {tile, true}});
    const std::string opened = "open " + form->resolveMediaName("question.wav");
    form->goToPage(0);
    EXPECT_NE(std::find(backend.commands.begin(), backend.commands.end(), opened), backend.commands.end());
    EXPECT_EQ(backend.commands.back(), "play");
    // The tile is 40 by 30, so the point (45, 35) lies 5 pixels into the second column and the
    // second row. A picture painted only once would not reach it.
    EXPECT_EQ(form->Client->grab().toImage().pixelColor(45, 35), QColor(200, 220, 240)) << "the second tile";

    backend.commands.clear();
    form->goToPage(1);
    EXPECT_EQ(std::count(backend.commands.begin(), backend.commands.end(), "play"), 0) << "\"0\" is no sound";
    // Page 0 played its sound before, so with the commands cleared the only thing that can keep it
    // silent now is the setting.
    TestSessionProbe::state(form->session).autoPlay = false;
    form->goToPage(0);
    EXPECT_EQ(std::count(backend.commands.begin(), backend.commands.end(), "play"), 0) << "AutoPlay is off";
    form.reset(); // its sound player goes before the backend
}

// Damaged saved texts build, store and build again.
TEST_F(PageChange, DamagedSavedTextsNeverBreakThePage)
{
    open({changePage(fieldBlock), changePage(fieldBlock)});
    std::string manyButtons, manyFields;
    // 300 buttons and 150 fields are more than the page's table takes, and the button numbers
    // repeat after 25, so the pairs are also no longer unique.
    for (int k = 0; k < 300; ++k)
        manyButtons += buttonBlock(k % 25, k);
    for (int k = 0; k < 150; ++k)
        manyFields += fieldBlock;
    // 99999999999 does not fit 32 bits, and 4294967297 is 2^32 + 1, which would turn into 1 if
    // merely cut to 32 bits. The third drag item has a targets value without the usual parts and
    // an answer that names no target.
    std::vector<std::string> texts = {
        changePage(manyButtons),
        changePage(manyFields),
        changePage(replaceAll(textBlock("Huge", 1, 2), "<textLeft>1<", "<textLeft>99999999999<") + "<ovDrag><DragLeft>4294967297</DragLeft><targets> 0,A,1,"
             "5,5,100,40</targets><userAnswer>99999999999</userAnswer></ovDrag>"
             + "<ovDrag><DragCaption>B</DragCaption><targets> 0,A,1,5,5,100,40</targets><userAnswer>0</userAnswer></ovDrag>"
             + "<ovDrag><DragCaption>C</DragCaption><targets>7</targets><userAnswer>7</userAnswer></ovDrag>"),
        changePage(changeMenuBlock, "<bgColour>no colour</bgColour><qFinish>99999999999</qFinish>"),
        changePage(changeMenuBlock, "<bgColour>$</bgColour><qFinish>-7</qFinish>"),
    };
    // Cutting the page every 37 characters ends the text at many different points, such as inside
    // a tag name, inside a value or between blocks.
    for (std::size_t cut = 1; cut < answerPage.size(); cut += 37)
        texts.push_back(answerPage.substr(0, cut));
    ExamState& state = TestSessionProbe::state(form->session);
    state.shuffleChoices = true;
    form->ovComms->sessionActive = true;
    // Each draw is the largest one allowed for its bound, so an index worked out one too high in
    // the shuffle would leave the list.
    testenv::FixedRandom random([](std::uint32_t bound) { return bound - 1; });
    for (const std::string& text : texts) {
        // The text goes straight into the window's store and is marked as decoded, so that the
        // window uses it in place of the question in the bank.
        state.questionTexts[0] = text;
        state.questionDecoded[0] = true;
        form->goToPage(0);
        EXPECT_LE(form->pageObjects.buttons.size(), pageslots::buttons);
        EXPECT_LE(form->pageObjects.fields.size(), pageslots::fields);
        // Leaving stores the page, and returning builds it from what was just stored. The second
        // round therefore shows that the saved form of a damaged page can itself be read and saved
        // again.
        form->goToPage(1);
        form->goToPage(0);
        form->goToPage(1);
    }
    // The loop ended on page 1, so this move builds page 0 anew. Of its 150 fields the first 100
    // fill the range and the rest are left out.
    state.questionTexts[0] = changePage(manyFields);
    form->goToPage(0);
    EXPECT_EQ(form->pageObjects.fields.size(), 100u) << "the range is full at 100";
}

} // namespace
