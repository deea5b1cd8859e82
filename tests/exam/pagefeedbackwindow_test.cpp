// The exam window marking the page shown on the program's own page objects: the Mark button
// shows the feedback box the page's rules choose, leaving the page keeps that box's texts for
// the question report, a server session gets every page's score, and the select buttons' limit
// decides the page's maximum. A slip here shows the candidate the wrong feedback, or loses the
// score a server receives.
#include "examfixture.h"
#include "examrunprobe.h"

#include "ovfeedback.h"
#include "ovfield.h"
#include "ovtext.h"
#include "panelwidget.h"
#include "picturefiles.h"
#include "recordingserverwindow.h"
#include "textlabel.h"
#include "tovcomms.h"

#include <QLineEdit>

#include <array>
#include <tuple>

namespace pagefeedbackwindowtest {

std::string feedbackBox(const std::string& id, const std::string& name, int top, const std::string& colour,
                        const std::string& own = "")
{
    return "<ovFeedback><id>" + id + "</id><FeedbackName>" + name + "</FeedbackName><FeedbackLeft>40</FeedbackLeft>"
           "<FeedbackTop>" + std::to_string(top) + "</FeedbackTop><FeedbackWidth>260</FeedbackWidth><FeedbackHeight>50"
           "</FeedbackHeight><FeedbackColor>" + colour + "</FeedbackColor>" + own + "</ovFeedback>\r\n";
}

std::string boxText(const std::string& id, const std::string& box, const std::string& lines)
{
    return "<ovText><id>" + id + "</id><feedback>" + box + "</feedback><textLeft>10</textLeft><textTop>12</textTop>"
           "<textWidth>240</textWidth><textHeight>24</textHeight><ovString>" + lines + "</ovString></ovText>\r\n";
}

std::string rule(const std::string& act, const std::string& fb, const std::string& ob, const std::string& crit,
                 const std::string& txt = "")
{
    return "<ovrule><act>" + act + "</act><fb>" + fb + "</fb><ob>" + ob + "</ob><crit>" + crit + "</crit><txt>" + txt +
           "</txt></ovrule>";
}

std::string questionPage(const std::string& settings, const std::string& objects)
{
    return "<ovQuestion><ResultsText>-empty45646-</ResultsText>" + settings + "\r\n" + objects + "</ovQuestion>";
}

// "Capital of Switzerland?": Bern earns 1.00, with a box for the right answer and a default one.
const std::string capitalField = "<ovField><id>F1</id><FieldLeft>40</FieldLeft><FieldTop>40</FieldTop><FieldWidth>200"
                                 "</FieldWidth><FieldEditType>0</FieldEditType><fAnswers><ft0>1</ft0> <fa0>Bern</fa0> "
                                 "</fAnswers></ovField>\r\n";
const std::string capitalPage = questionPage(
    "<fbRules>" + rule("0", "FB1", "F1", "0") + rule("2", "Try again", "0", "0") + "</fbRules>",
    capitalField + feedbackBox("FB1", "Well done", 100, "clLime") + feedbackBox("FB2", "Try again", 170, "clYellow") +
        boxText("T1", "FB1", "<ovLine>Well done!</ovLine>") + boxText("T2", "FB2", "<ovLine>Not quite:</ovLine>") +
        boxText("T3", "FB2", "<ovLine>it is Bern.</ovLine>"));

// Records every result the window posts, with the scores it held at that moment.
class RecordingComms : public TovComms {
public:
    using TovComms::TovComms;
    void SaveResult(const std::string& status, const TakenAttempt& attempt) override
    {
        posts.push_back(status);
        scores.emplace_back(attempt.questionTotals.begin(), attempt.questionTotals.end());
    }
    std::vector<std::string> posts;
    std::vector<std::vector<std::int32_t>> scores;
};

class PageFeedbackWindow : public examtest::ExamFixture {
protected:
    void TearDown() override
    {
        form.reset();
        ExamFixture::TearDown();
    }

    void show(const std::vector<std::string>& questions, const std::string& settings = "",
              std::vector<bankfile::Medium> media = {})
    {
        form = openPages(questions, settings, {questionPage("", "")}, std::move(media));
        form->resize(640, 480);
        form->show();
        form->goToPage(0);
    }

    runtime::ovFeedback& box(std::size_t i) { return dynamic_cast<runtime::ovFeedback&>(form->pageObjects.feedbackBoxes[i]); }
    QLineEdit* answerBox() { return dynamic_cast<runtime::ovField&>(form->pageObjects.fields[0]).edit(); }
    bool shown(std::size_t i) { return box(i).panel() && box(i).panel()->isVisible(); }

    void screenshot(const char* name)
    {
        if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
            QDir().mkpath(folder);
            form->grab().save(QString::fromLocal8Bit(folder) + "/" + name);
        }
    }

    RecordingServerWindow serverWindow; // outlives the form
    std::unique_ptr<TMainForm> form;
};

TEST_F(PageFeedbackWindow, MarkShowsTheBoxTheRulesChooseWithItsTexts)
{
    show({capitalPage, questionPage("", "")});
    answerBox()->setText("Bern");
    form->MarkQuestion();
    ASSERT_TRUE(shown(0)) << "the right answer meets FB1's rule";
    EXPECT_FALSE(shown(1)) << "no default box once a rule showed one";
    const auto& text = dynamic_cast<runtime::ovText&>(form->pageObjects.texts[0]);
    ASSERT_TRUE(text.label());
    EXPECT_EQ(text.label()->parentWidget(), box(0).panel()) << "the box holds its text";
    EXPECT_TRUE(text.label()->isVisible());
    EXPECT_EQ(form->state.pageFeedbackTexts[0], "") << "the Mark button records nothing";
    screenshot("pagefeedback-mark.png");

    answerBox()->setText("Paris");
    form->MarkQuestion();
    EXPECT_FALSE(shown(0)) << "every box is hidden before the rules run again";
    EXPECT_TRUE(shown(1)) << "the default rule names its box by FeedbackName";
}

// Leaving the page keeps the texts of the box its rules choose; the question report shows them.
TEST_F(PageFeedbackWindow, LeavingThePageKeepsTheChosenTextsForTheReport)
{
    show({capitalPage, questionPage("", "")}, "<VerboseResults>0</VerboseResults>");
    answerBox()->setText("Paris");
    form->goToPage(1);
    EXPECT_EQ(form->state.pageFeedbackTexts[0], "Not quite:\r\nit is Bern.\r\n");

    form->goToPage(0);
    answerBox()->setText("Bern");
    form->goToPage(1);
    EXPECT_EQ(form->state.pageFeedbackTexts[0], "Well done!\r\n") << "rewritten each time the page is left";

    form->markTest(false);
    std::string report;
    for (const std::string& line : form->state.correctLines)
        report += line;
    EXPECT_NE(report.find("Well done!"), std::string::npos) << report;
}

TEST_F(PageFeedbackWindow, AnOlderPageShowsBoxesByTheirCriteriaOnMarkOnly)
{
    const std::string olderPage =
        questionPage("<fbRules>" + rule("1", "FB2", "0", "0") + "</fbRules>",
                     capitalField + feedbackBox("FB1", "Right", 100, "clLime", "<FeedbackCriteria>0</FeedbackCriteria>") +
                         feedbackBox("FB2", "Otherwise", 170, "clYellow", "<FeedbackCriteria>4</FeedbackCriteria>") +
                         boxText("T1", "FB1", "Right"));
    show({olderPage, questionPage("", "")});
    form->MarkQuestion();
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1)) << "the default box of the second pass";
    answerBox()->setText("Bern");
    form->MarkQuestion();
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1)) << "the page's rules are not read";
    form->goToPage(1);
    EXPECT_EQ(form->state.pageFeedbackTexts[0], "") << "an older page records no feedback";
}

// With feedback off the page is still marked, and a server session gets each stored page's
// score and an "incomplete" result while the test runs.
TEST_F(PageFeedbackWindow, FeedbackOffStillPostsEveryStoredPageInASession)
{
    const std::string alwaysShown = "<fbRules>" + rule("1", "FB1", "0", "0") + "</fbRules>";
    const std::string page = questionPage(alwaysShown, capitalField + feedbackBox("FB1", "Note", 100, "clLime"));
    show({page, page, page}, "<ShowFeedback>0</ShowFeedback>");
    TestSessionProbe::state(form->session).questionOrder[0] = 2;
    TestSessionProbe::state(form->session).questionOrder[2] = 0;
    auto* comms =
        new RecordingComms(form.get(), ExamRunProbe::server(form->run), serverWindow, *form->ovDlg, *form->ovTransmit);
    form->ovComms = comms;
    comms->sessionActive = true;

    answerBox()->setText("Bern");
    form->MarkQuestion();
    EXPECT_FALSE(shown(0)) << "no feedback while it is off";
    form->goToPage(1);
    form->goToPage(2);
    const std::vector<std::string> posted = {"incomplete", "incomplete", "incomplete"};
    ASSERT_EQ(comms->posts, posted) << "the Mark button and each page left";
    EXPECT_EQ(comms->scores[0][2], 100) << "page 0 shows bank question 2";
    EXPECT_EQ(comms->scores[1][2], 100);
    EXPECT_EQ(comms->scores[2][1], 0) << "page 1 left unanswered";

    // The finished test's pages, looked at again, are marked but post nothing.
    TestSessionProbe::state(form->session).attempt.questionTotals[2] = 55;
    TestSessionProbe::state(form->session).phase = RunPhase::finished;
    form->goToPage(0);
    form->MarkQuestion();
    EXPECT_EQ(comms->posts.size(), 3u);
    EXPECT_EQ(form->state.attempt.questionTotals[2], 55) << "the test's marking keeps the score it sent";
}

// Twelve select buttons of 1.00 each, all stored as chosen: the page keeps as many chosen as its
// limit allows. Under 11 the page's maximum counts every button (12.00), so the full-marks box
// cannot show; under 10 the maximum is 10.00, which the ten chosen earn.
TEST_F(PageFeedbackWindow, TheSelectionLimitDecidesThePageMaximum)
{
    PictureFiles pictures;
    std::vector<bankfile::Medium> media;
    for (int k = 1; k <= 3; ++k)
        media.push_back({pictures.writeGif("s" + std::to_string(k) + ".gif", PictureFiles::filled(16, 16, Qt::gray)), true});
    std::string buttons;
    for (int k = 0; k < 12; ++k)
        buttons += "<ovButton><id>B" + std::to_string(k) + "</id><buttonType>0</buttonType><buttonLeft>" +
                   std::to_string(20 + 20 * k) + "</buttonLeft><buttonTop>40</buttonTop><s1>s1.gif</s1><s2>s2.gif</s2>"
                   "<s3>s3.gif</s3><buttonMarkIfSelected>1</buttonMarkIfSelected><buttonMarkIfNotSelected>0"
                   "</buttonMarkIfNotSelected><userAnswer>1</userAnswer></ovButton>\r\n";
    const std::string boxes = feedbackBox("FULL", "", 100, "clLime") + feedbackBox("ELEVEN", "", 170, "clYellow");
    const std::string rules = "<fbRules>" + rule("0", "FULL", "0", "0") + rule("0", "ELEVEN", "0", "2", "11") + "</fbRules>";
    for (const auto& [limit, full, eleven] : {std::tuple{11, false, true}, {10, true, false}}) {
        show({questionPage("<numSelections>" + std::to_string(limit) + "</numSelections>" + rules, buttons + boxes)}, "",
             media);
        form->MarkQuestion();
        EXPECT_EQ(shown(0), full) << "numSelections " << limit;
        EXPECT_EQ(shown(1), eleven) << "numSelections " << limit;
    }
}

} // namespace pagefeedbackwindowtest
