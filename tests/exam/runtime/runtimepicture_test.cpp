// The runtime picture on real widgets: which of its three pictures and its frame it builds from
// the files that exist, how picPosition sizes them, the over and down pictures following the
// mouse, and what a click plays, starts and follows.
#include "imagewidget.h"
#include "picturefiles.h"
#include "runtimetest.h"
#include "shapewidget.h"
#include "tagtext.h"

#include <QTest>

namespace {

class RuntimePicture : public RuntimeTest {
protected:
    void SetUp() override
    {
        // The base fixture creates host here, so this call has to come before the line that sets
        // its mediaFolder.
        RuntimeTest::SetUp();
        host->mediaFolder = files.root() + "/";
        files.writeGif("main.gif", PictureFiles::filled(64, 48, Qt::red));
        files.writeGif("over.gif", PictureFiles::filled(64, 48, Qt::blue));
        files.writeGif("down.gif", PictureFiles::filled(64, 48, Qt::green));
    }

    // Builds a page of this one picture; feedback 0 places it on the page itself and not in a
    // feedback box. buildPage clears the page before, so the returned reference ends with the next
    // call, and a test has to finish with one picture before it asks for another.
    runtime::ovPicture& pictureWith(const std::string& props)
    {
        host->buildPage(block("ovPicture", "<feedback>0</feedback>" + props));
        return *host->pictures.at(0);
    }

    // A picture of all three files at 100, 80 (64 × 48, the tags' size).
    runtime::ovPicture& rollover(const std::string& more = "")
    {
        return pictureWith("<picFilePathAbs>main.gif</picFilePathAbs><picOverFilePathAbs>over.gif</picOverFilePathAbs>"
                           "<picDownFilePathAbs>down.gif</picDownFilePathAbs><PictureLeft>100</PictureLeft>"
                           "<PictureTop>80</PictureTop><PictureWidth>64</PictureWidth><PictureHeight>48</PictureHeight>" +
                           more);
    }

    PictureFiles files;
};

TEST_F(RuntimePicture, OnlyTheOverFileBuildsAHiddenOverPictureThatAnimationLeavesAlone)
{
    // No gone.gif was written, so the main picture is missing although its tag is there, while the
    // over picture is built without it.
    runtime::ovPicture& picture = pictureWith("<picFilePathAbs>gone.gif</picFilePathAbs>"
                                              "<picOverFilePathAbs>over.gif</picOverFilePathAbs><PictureLeft>5</PictureLeft>");
    EXPECT_EQ(picture.picture(), nullptr);
    EXPECT_EQ(picture.downPicture(), nullptr) << "no down file named";
    ASSERT_NE(picture.overPicture(), nullptr);
    EXPECT_TRUE(picture.overPicture()->isHidden());

    // Without a main picture the move to 300, 300 does not reach the over picture: it stays hidden
    // at 5, 0, the 0 coming from the missing PictureTop.
    picture.SetContentPosition(true, 300, 300, true);
    EXPECT_TRUE(picture.overPicture()->isHidden());
    EXPECT_EQ(picture.overPicture()->pos(), QPoint(5, 0));
}

TEST_F(RuntimePicture, OwnSizeIsWrittenBackAndTheFrameWrapsIt)
{
    // picPosition 1 takes the size from the file, so the 20 × 20 of the tags has to give way to 64
    // × 48, in the properties as well as on the widget.
    runtime::ovPicture& picture = pictureWith(
        "<picFilePathAbs>main.gif</picFilePathAbs><picPosition>1</picPosition><PictureLeft>10</PictureLeft>"
        "<PictureTop>20</PictureTop><PictureWidth>20</PictureWidth><PictureHeight>20</PictureHeight>"
        "<picturebg>2</picturebg><picturebgColour>clNavy</picturebgColour>");
    EXPECT_EQ(getTag(picture.properties(), "PictureWidth"), "64");
    EXPECT_EQ(getTag(picture.properties(), "PictureHeight"), "48");
    ASSERT_NE(picture.picture(), nullptr);
    EXPECT_EQ(picture.picture()->geometry(), QRect(10, 20, 64, 48));
    ASSERT_NE(picture.frame(), nullptr);
    // picturebg 2 is the frame's width on each side: 10 - 2 = 8 and 20 - 2 = 18 for the corner, 64
    // + 4 = 68 and 48 + 4 = 52 for the size.
    EXPECT_EQ(picture.frame()->geometry(), QRect(8, 18, 68, 52));
    EXPECT_EQ(picture.frame()->brushColour(), QColor(0, 0, 128));
    EXPECT_EQ(picture.frame()->penColour(), QColor(0, 0, 128));

    const QImage page = host->paintedPage();
    // Point 9, 19 lies in the two pixels between the frame's corner at 8, 18 and the picture's at
    // 10, 20. The red at 40, 40 proves that the picture lies above the frame, which covers that
    // point too.
    EXPECT_EQ(page.pixelColor(9, 19), QColor(0, 0, 128)) << "the frame round the picture";
    EXPECT_EQ(page.pixelColor(40, 40), QColor(Qt::red));
}

TEST_F(RuntimePicture, PicPositionSizesThePicture)
{
    // The tags' 30 × 25 is smaller than the file's 64 × 48 both ways, so the size tells whether
    // tags or file decided. Among these rows just 1 takes the file's size; 7 centres, and the
    // unreadable x gives the same as 0.
    const struct {
        const char* position;
        ImageWidget::Fit fit;
        QSize size;
    } cases[] = {
        {"0", ImageWidget::Fit::TopLeft, {30, 25}},  {"1", ImageWidget::Fit::TopLeft, {64, 48}},
        {"2", ImageWidget::Fit::Stretched, {30, 25}}, {"7", ImageWidget::Fit::Centred, {30, 25}},
        {"x", ImageWidget::Fit::TopLeft, {30, 25}},
    };
    for (const auto& row : cases) {
        const runtime::ovPicture& picture =
            pictureWith(std::string("<picFilePathAbs>main.gif</picFilePathAbs><PictureWidth>30</PictureWidth>"
                                    "<PictureHeight>25</PictureHeight><picPosition>") +
                        row.position + "</picPosition>");
        ASSERT_NE(picture.picture(), nullptr) << row.position;
        EXPECT_EQ(picture.picture()->fit(), row.fit) << row.position;
        EXPECT_EQ(picture.picture()->size(), row.size) << row.position;
    }
}

TEST_F(RuntimePicture, TransparencyAndHiddenStartFollowTheTags)
{
    files.writeGif("upper.GIF", PictureFiles::filled(8, 8, Qt::red));
    EXPECT_TRUE(pictureWith("<picFilePathAbs>main.gif</picFilePathAbs>").picture()->transparent());
    EXPECT_FALSE(pictureWith("<picFilePathAbs>upper.GIF</picFilePathAbs>").picture()->transparent())
        << "only a name ending exactly in .gif";

    // With an ovA0 block the picture and its frame start hidden, until the SetContentPosition
    // below shows them.
    runtime::ovPicture& animated = rollover("<picturebg>3</picturebg><ovA0><act>20</act><csec>10</csec></ovA0>");
    EXPECT_TRUE(animated.picture()->isHidden());
    EXPECT_TRUE(animated.frame()->isHidden());
    animated.SetContentPosition(true, 200, 150, true);
    for (QWidget* control : std::initializer_list<QWidget*>{animated.frame(), animated.picture(), animated.overPicture(),
                                                             animated.downPicture()})
        EXPECT_TRUE(control->isVisible()) << "an animation shows all four";
    // The frame keeps its distance: 200 - 3 = 197 and 150 - 3 = 147 with picturebg 3. The position
    // read back below is the picture's, without the frame.
    EXPECT_EQ(animated.frame()->pos(), QPoint(197, 147));
    EXPECT_EQ(animated.downPicture()->pos(), QPoint(200, 150));
    std::int32_t left = 0;
    std::int32_t top = 0;
    animated.GetContentPosition(left, top);
    EXPECT_EQ(QPoint(left, top), QPoint(200, 150));
}

TEST_F(RuntimePicture, OverAndDownPicturesFollowTheMouse)
{
    runtime::ovPicture& picture = rollover();
    ImageWidget* over = picture.overPicture();
    ImageWidget* down = picture.downPicture();
    ASSERT_TRUE(over && down);
    EXPECT_TRUE(over->isHidden() && down->isHidden());

    QTest::mouseMove(picture.picture(), QPoint(10, 10));
    EXPECT_TRUE(over->isVisible());
    // Press and release both go to the over picture, which the move has brought up. Qt keeps
    // sending the mouse to the widget that took the press, so the down picture appearing does not
    // take the release away.
    QTest::mousePress(over, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(down->isVisible());
    QTest::mouseRelease(over, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(down->isHidden());
    EXPECT_TRUE(over->isVisible()) << "the mouse is still over the picture";
    picture.HideRollover();
    EXPECT_TRUE(over->isHidden());
}

TEST_F(RuntimePicture, OnlyAStartTestPictureOnAPreTestPageStartsTheTest)
{
    // Case, outer blanks and quotes in the name do not count, but a blank inside does: Start Test
    // is no match. The name alone is not enough either, as the phase must be preTest.
    const struct {
        const char* name;
        RunPhase state;
        bool starts;
    } cases[] = {
        {"Start Test", RunPhase::preTest, false},
        {"StartTest", RunPhase::preTest, true},
        {"  \"starttest\" ", RunPhase::preTest, true},
        {"StartTest", RunPhase::test, false},
        {"StartTest", RunPhase::exam, false},
    };
    for (const auto& row : cases) {
        host->state = row.state;
        // The host lives through all rows, so its count has to start at 0 again for each.
        host->startTestRequests = 0;
        runtime::ovPicture& picture = rollover(std::string("<PictureName>") + row.name + "</PictureName>");
        QTest::mouseClick(picture.picture(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(host->startTestRequests, row.starts ? 1 : 0) << row.name << " in state " << static_cast<int>(row.state);
        EXPECT_EQ(picture.picture()->isHidden(), row.starts) << row.name << " in state " << static_cast<int>(row.state);
    }
}

TEST_F(RuntimePicture, AClickPlaysTheSoundAndFollowsTheLink)
{
    const std::string sound = files.writeBytes("click.wav", "RIFF....WAVEfmt ");
    files.writeBytes("renamed.wav", "not a sound at all");
    host->validLinks = {"http://example.org/"};
    runtime::ovPicture& linked =
        rollover("<picAudioAbs>click.wav</picAudioAbs><PictureLink>http://example.org/</PictureLink>");
    EXPECT_EQ(linked.picture()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(linked.picture(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(host->openedLinks, std::vector<std::string>{"http://example.org/"});
    EXPECT_NE(std::find(media.commands.begin(), media.commands.end(), "open " + sound), media.commands.end());

    media.commands.clear();
    // This link is not among validLinks, which costs it the hand cursor, but a click still passes
    // it to openLink.
    runtime::ovPicture& plain = rollover("<picAudioAbs>renamed.wav</picAudioAbs><PictureLink>-empty45646-</PictureLink>");
    EXPECT_NE(plain.picture()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(plain.picture(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(media.commands.empty()) << "a file whose bytes do not fit its name is not played";
    EXPECT_EQ(host->openedLinks.back(), "-empty45646-") << "the window decides what a link is";
}

} // namespace
