// The runtime feedback box on real widgets: when its criterion shows it in the page's two-pass
// marking, how it looks, and what it holds, plays and frees.
#include "feedbackcriterion.h"
#include "imagewidget.h"
#include "panelwidget.h"
#include "picturefiles.h"
#include "runtimetest.h"
#include "tagtext.h"
#include "textlabel.h"

#include <QDir>
#include <QTest>

#include <cstdlib>

namespace {

// Pages are built from tag text on the test host, and their boxes are then shown by one of two
// routes. The criterion tests use mark, which offers chosen scores to ShowIfMatched on each box,
// so no answer objects are needed. The style and content tests call BuildControls directly and so
// bypass the criterion. Either way a box counts as shown while panel() is not null, and
// DestroyControls brings it back to null. Scores are passed in hundredths, while the tags hold
// plain marks.
class RuntimeFeedback : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // Set before a test builds its page, because the pages name their pictures and sounds by
        // bare file name, such as star.gif, and the test files are written under this root.
        host->mediaFolder = files.root() + "/";
    }

    // The criterion is text rather than a number so that a test can also store an unreadable one,
    // such as x. Further tags go in more.
    static std::string box(const std::string& id, const std::string& criterion, const std::string& more = "")
    {
        return block("ovFeedback", "<id>" + id + "</id><FeedbackCriteria>" + criterion + "</FeedbackCriteria>" + more);
    }

    // The page's marking by the boxes' criteria: every box hidden, a pass with defaultPass false,
    // and, when none showed, a second with defaultPass true. The ids of the boxes shown.
    std::vector<std::string> mark(std::int32_t total, bool showAll, std::int32_t min = 0, std::int32_t max = 1000)
    {
        // Panels left from an earlier call would otherwise count as shown: one page is marked
        // several times in the reversed range test, where the box shown at 500 must be gone at
        // 501.
        for (const auto& feedback : host->feedbackBoxes)
            feedback->DestroyControls();
        std::vector<std::string> shown;
        for (bool defaultPass : {false, true}) {
            for (const auto& feedback : host->feedbackBoxes) {
                // Built anew for each box, because the fifth value tells it whether an earlier box
                // has already been shown. With two boxes of criterion 0 at a total of 1000 and
                // showAll false, FB1 gets false and shows, then FB2 gets true and stays hidden.
                const marking::FeedbackPass pass{total, min, max, defaultPass, !shown.empty(), showAll};
                if (feedback->ShowIfMatched(pass))
                    shown.push_back(getTag(feedback->properties(), "id"));
            }
            // Tested only after the whole pass, so later boxes still get their turn beside a
            // match; a default box gets its chance only if no box showed.
            if (!shown.empty())
                break;
        }
        // Compares the returned ids with the real panels, which catches a box that reports a match
        // without building its panel, or builds one without reporting it. The ids on a page must
        // differ for this to work.
        for (const auto& feedback : host->feedbackBoxes) {
            const bool holdsPanel = feedback->panel() != nullptr;
            const bool listed = std::count(shown.begin(), shown.end(), getTag(feedback->properties(), "id")) > 0;
            EXPECT_EQ(holdsPanel, listed) << "a box is shown exactly when it says so";
        }
        return shown;
    }

    using Ids = std::vector<std::string>;
    // GoogleTest makes a new fixture object for each test, so no test sees the files of another.
    PictureFiles files;
};

TEST_F(RuntimeFeedback, CriteriaShowBoxesInTheTwoPassMarking)
{
    // Totals are judged against the defaults of mark, 0 to 1000, so 1000 is the full score and 0
    // the least. The expected ids stand in page order, the order in which mark offers the boxes.
    const struct {
        const char* what;
        std::string page;
        std::int32_t total;
        bool showAll;
        Ids shown;
    } cases[] = {
        {"full score, first match only", box("FB1", "0") + box("FB2", "0"), 1000, false, {"FB1"}},
        {"full score, every match", box("FB1", "0") + box("FB2", "0"), 1000, true, {"FB1", "FB2"}},
        {"least score", box("FB1", "1") + box("FB2", "0"), 0, false, {"FB1"}},
        {"exact score", box("FB1", "2", "<FeedbackScoreMatch>3.5</FeedbackScoreMatch>"), 350, false, {"FB1"}},
        {"not the exact score", box("FB1", "2", "<FeedbackScoreMatch>3.5</FeedbackScoreMatch>"), 351, false, {}},
        {"default when nothing matched", box("FB1", "0") + box("FB2", "4"), 500, false, {"FB2"}},
        {"no default beside a match", box("FB1", "0") + box("FB2", "4"), 1000, false, {"FB1"}},
        {"always, so never the default", box("FB1", "4") + box("FB2", "5"), 500, false, {"FB2"}},
        {"always, beside a match", box("FB1", "0") + box("FB2", "5"), 1000, false, {"FB1", "FB2"}},
        {"an unknown criterion never, an unreadable one as none", box("FB1", "6") + box("FB2", "x"), 1000, true, {"FB2"}},
    };
    for (const auto& row : cases) {
        host->buildPage(row.page);
        EXPECT_EQ(mark(row.total, row.showAll), row.shown) << row.what;
    }
}

TEST_F(RuntimeFeedback, AReversedRangeHoldsBothEnds)
{
    // The minimum of 5 and maximum of 2 must act as the range 200 to 500 in hundredths. The totals
    // 199 and 501 lie one step outside each end, 200 and 500 exactly on them.
    host->buildPage(box("FB1", "3", "<FeedbackScoreMin>5</FeedbackScoreMin><FeedbackScoreMax>2</FeedbackScoreMax>"));
    for (const std::int32_t total : {199, 200, 350, 500, 501})
        EXPECT_EQ(mark(total, false), (total >= 200 && total <= 500 ? Ids{"FB1"} : Ids{})) << total;
}

TEST_F(RuntimeFeedback, TheStyleFramesThePanel)
{
    // The last row holds a style outside 0 to 3, which gives no border. That differs from a
    // missing style tag, checked below, which gives the raised one.
    const struct {
        const char* style;
        PanelWidget::Border border;
    } cases[] = {{"0", PanelWidget::Border::Raised},
                 {"1", PanelWidget::Border::Lowered},
                 {"2", PanelWidget::Border::Single},
                 {"3", PanelWidget::Border::None},
                 {"9", PanelWidget::Border::None}};
    for (const auto& row : cases) {
        host->buildPage(box("FB1", "5", std::string("<FeedbackStyle>") + row.style + "</FeedbackStyle>"));
        host->feedbackBoxes.at(0)->BuildControls();
        EXPECT_EQ(host->feedbackBoxes.at(0)->panel()->border(), row.border) << row.style;
    }
    // With no place, size, colour or style tags the box must still build, using its fallback
    // values.
    host->buildPage(box("FB1", "5"));
    host->feedbackBoxes.at(0)->BuildControls();
    const PanelWidget& panel = *host->feedbackBoxes.at(0)->panel();
    EXPECT_EQ(panel.geometry(), QRect(0, 0, 20, 20));
    EXPECT_EQ(panel.colour(), QColor(Qt::yellow));
    EXPECT_EQ(panel.border(), PanelWidget::Border::Raised);
}

TEST_F(RuntimeFeedback, AShownBoxHoldsItsObjectsAndPlaysItsSound)
{
    // The returned value is kept because the open command expected below must name this very file,
    // though the page gives only ding.wav.
    const std::string sound = files.writeBytes("ding.wav", "RIFF....WAVEfmt ");
    files.writeGif("star.gif", PictureFiles::filled(40, 30, Qt::magenta));
    host->buildPage(box("FB7", "5",
                        "<FeedbackLeft>100</FeedbackLeft><FeedbackTop>80</FeedbackTop><FeedbackWidth>300</FeedbackWidth>"
                        "<FeedbackHeight>200</FeedbackHeight><FeedbackColor>clLime</FeedbackColor>"
                        "<FeedbackAudioAbs>ding.wav</FeedbackAudioAbs>") +
                    block("ovText", "<feedback>FB7</feedback><textLeft>10</textLeft><textTop>20</textTop>"
                                    "<textWidth>200</textWidth><textHeight>30</textHeight><ovString>Well done</ovString>") +
                    block("ovPicture", "<feedback>FB7</feedback><picFilePathAbs>star.gif</picFilePathAbs>"
                                       "<PictureLeft>30</PictureLeft><PictureTop>60</PictureTop><picPosition>1</picPosition>"));
    runtime::ovFeedback& feedback = *host->feedbackBoxes.at(0);
    // The feedback tag of the text and the picture names FB7, so building the page creates the
    // objects but not their widgets.
    EXPECT_EQ(host->texts.at(0)->label(), nullptr) << "the box's objects wait for it";
    EXPECT_EQ(host->pictures.at(0)->picture(), nullptr);

    feedback.BuildControls();
    PanelWidget* panel = feedback.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(100, 80, 300, 200));
    EXPECT_EQ(panel->colour(), QColor(Qt::green));
    ASSERT_NE(host->texts.at(0)->label(), nullptr);
    EXPECT_EQ(host->texts.at(0)->label()->parentWidget(), panel);
    // Child positions count from the panel's corner, so the text's 10, 20 is not shifted by the
    // box's own 100, 80.
    EXPECT_EQ(host->texts.at(0)->label()->pos(), QPoint(10, 20));
    ImageWidget* picture = host->pictures.at(0)->picture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->parentWidget(), panel);
    // The page gives no size for this picture; the 40 by 30 comes from the image file.
    EXPECT_EQ(picture->geometry(), QRect(30, 60, 40, 30));
    EXPECT_NE(std::find(media.commands.begin(), media.commands.end(), "open " + sound), media.commands.end());

    feedback.DestroyControls();
    EXPECT_EQ(feedback.panel(), nullptr);
    // The text and picture objects outlive the box's widgets, so their accessors must return null
    // rather than a pointer to a destroyed widget.
    EXPECT_EQ(host->texts.at(0)->label(), nullptr);
    EXPECT_EQ(host->pictures.at(0)->picture(), nullptr);
}

// A framed picture with its over picture under the mouse, beside a shown box holding a text and a
// picture.
TEST_F(RuntimeFeedback, APageOfPicturesAndAShownBoxLooksRight)
{
    files.writeGif("main.gif", PictureFiles::filled(64, 48, Qt::red));
    files.writeGif("over.gif", PictureFiles::filled(64, 48, Qt::blue, true));
    files.writeGif("star.gif", PictureFiles::filled(40, 30, Qt::magenta));
    host->buildPage(
        block("ovPicture", "<feedback>0</feedback><picFilePathAbs>main.gif</picFilePathAbs>"
                           "<picOverFilePathAbs>over.gif</picOverFilePathAbs><PictureLeft>60</PictureLeft>"
                           "<PictureTop>50</PictureTop><picPosition>1</picPosition><picturebg>6</picturebg>"
                           "<picturebgColour>clNavy</picturebgColour>") +
        box("FB1", "5",
            "<FeedbackLeft>250</FeedbackLeft><FeedbackTop>150</FeedbackTop><FeedbackWidth>320</FeedbackWidth>"
            "<FeedbackHeight>160</FeedbackHeight><FeedbackColor>clCream</FeedbackColor><FeedbackStyle>0</FeedbackStyle>") +
        block("ovText", "<feedback>FB1</feedback><textLeft>20</textLeft><textTop>20</textTop><textWidth>200</textWidth>"
                        "<textHeight>30</textHeight><ovString>Well done!</ovString>") +
        block("ovPicture", "<feedback>FB1</feedback><picFilePathAbs>star.gif</picFilePathAbs><PictureLeft>20</PictureLeft>"
                           "<PictureTop>80</PictureTop><picPosition>1</picPosition>"));
    // The mouse has to be over the picture before the page is painted, or the blue over picture
    // would not show. This picture has a feedback value of 0 and already has its widget before any
    // box is shown.
    QTest::mouseMove(host->pictures.at(0)->picture(), QPoint(10, 10));
    EXPECT_EQ(mark(0, false), Ids{"FB1"});

    const QImage painted = host->paintedPage();
    EXPECT_EQ(painted.pixelColor(56, 46), QColor(0, 0, 128)) << "the frame";
    // The picture starts at x 60 and is 64 wide, so 110 falls in its right half and the 70 checked
    // next in its left half, where the over picture is clear.
    EXPECT_EQ(painted.pixelColor(110, 70), QColor(Qt::blue)) << "the over picture's opaque half";
    EXPECT_EQ(painted.pixelColor(70, 70), QColor(Qt::red)) << "the picture through its clear half";
    EXPECT_EQ(painted.pixelColor(250 + 30, 150 + 90), QColor(Qt::magenta)) << "the box's picture, inside the box";
    // Twenty pixels in from the box's right and bottom edges, clear of its border and of the
    // picture it holds.
    EXPECT_EQ(painted.pixelColor(250 + 300, 150 + 140), QColor(255, 251, 240)) << "the box's colour";
    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        // QImage::save does not create missing folders, so the folder is made first.
        QDir().mkpath(folder);
        painted.save(QString::fromLocal8Bit(folder) + "/picturesandfeedback.png");
    }
}

} // namespace
