// The video on the fake media layer: the new video and its chooser, the red box of a missing file,
// a file that cannot be played reported once, Flash movies left empty, the frame size that
// arrives after opening and becomes the stored size, holding and playing in the editor and the
// preview, and moving by the panel or the frame's margin.
#include "fakemediabackend.h"
#include "pageobjectstest.h"
#include "picturefiles.h"
#include "reportlog.h"
#include "steppedclock.h"
#include "tagtext.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// Runs a page host against a media layer that plays nothing: it logs the commands it receives as
// strings, and the tests send movie events back through it. A test typically builds a property
// text, loads it into the host, acts on it through settings, state changes or mouse events, and
// then reads the stored tags, widget geometry, undo steps, reports and command log. Movie events
// such as a frame size, a position or a failure are sent only after a load has opened a movie. The
// logs keep growing until a test clears them, so exact comparisons depend on where that happens.
constexpr int playBar = FakeMediaBackend::playBarHeight;

class VideoTest : public PageObjectsTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first because the next line already uses the host. The document
        // path makes "pages" the page's own folder, against which relative video paths are worked
        // out.
        PageObjectsTest::SetUp();
        host->document().filePath = files.path("pages/page.ovq");
    }

    static std::string videoText(const std::string& file, int showControls = 1)
    {
        std::string text = ovVideo::defaultProps() + "<id>Vtest</id><VideoName>film</VideoName>";
        text = setTag(text, "videoFilePathAbs", file);
        return setTag(text, "videoShowControls", std::to_string(showControls));
    }

    ovVideo* loadVideo(const std::string& text)
    {
        ovVideo* video = host->CreateVideo(text);
        host->refreshPageView();
        return video;
    }

    // "RIFF" is how an AVI file begins, so these files get past the check of the first bytes that
    // turns fake.avi away.
    std::string movie(const std::string& relative) { return files.writeBytes(relative, "RIFF\x10\0\0\0AVI LIST"); }

    // Yields null when the frame is absent or of another class.
    static ShapeWidget* frameOf(const ovVideo* video) { return qobject_cast<ShapeWidget*>(video->frame.data()); }
    static std::string tag(const ovObject* object, const char* name) { return getTag(object->props, name); }
    int openings() const
    {
        // rfind() from position 0 matches at the start of the command only, so this is a prefix
        // test: "open video /x/film.avi" counts, "stop" does not.
        return int(std::count_if(media.commands.begin(), media.commands.end(),
                                 [](const std::string& command) { return command.rfind("open video", 0) == 0; }));
    }

    // As members, these three exist before SetUp() runs and outlive TearDown().
    PictureFiles files;
    FakeMediaBackend media;
    testenv::ReportLog reports;
};

TEST_F(VideoTest, ANewVideoIsAnEmptyPanelInAClearFrameAndAsksForItsFile)
{
    ovVideo* video = host->CreateNewVideo();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(host->undoSteps().back().second, "text 13");
    EXPECT_EQ(tag(video, "VideoName"), "text 225");
    EXPECT_EQ(video->videoPanel()->geometry(), QRect(10, 10, 200, 200));
    // The frame leaves a margin of 10 on every side of the panel: 10 + 200 + 10 = 220, starting at
    // 10 - 10 = 0.
    EXPECT_EQ(frameOf(video)->geometry(), QRect(0, 0, 220, 220));
    EXPECT_EQ(frameOf(video)->brushStyle(), ShapeWidget::BrushStyle::Clear);
    EXPECT_TRUE(inspectorFake.called("LoadVideoClick"));
    EXPECT_TRUE(video->selected);
    EXPECT_EQ(video->player(), nullptr);
}

// A missing file is a red box and is reported once; so is a file that is there but cannot be
// played, however often the page is laid out, until another file is chosen.
TEST_F(VideoTest, AMissingFileIsARedBoxAndItAndAnUnplayableOneAreReportedOnce)
{
    ovVideo* missing = loadVideo(videoText("/nowhere/film.avi"));
    EXPECT_EQ(frameOf(missing)->geometry(), QRect(0, 0, 220, 220));
    EXPECT_EQ(frameOf(missing)->brushStyle(), ShapeWidget::BrushStyle::Solid);
    EXPECT_EQ(frameOf(missing)->brushColour(), QColor(Qt::red));
    EXPECT_EQ(missing->player(), nullptr);
    // Into the preview and back to the editor, which gives the missing file two more chances to be
    // reported.
    host->setState(3);
    host->setState(2);
    EXPECT_EQ(openings(), 0);
    EXPECT_EQ(reports.messages, std::vector<std::string>{"text 226"});

    // Without this the message of the first half would still be in the list and the comparison
    // below would see two.
    reports.messages.clear();
    // The new host does not have the document path given in SetUp(), so it is set again.
    newHost();
    host->document().filePath = files.path("pages/page.ovq");
    const std::string broken = movie("pages/broken.avi");
    // The refusal must be in place before the load, because loading is what opens the movie.
    media.refuse(broken, media::Status::CannotPlay);
    ovVideo* video = loadVideo(videoText(broken));
    host->refreshPageView();
    host->setState(3);
    host->setState(2);
    EXPECT_EQ(reports.messages, std::vector<std::string>{"text 226"});
    EXPECT_EQ(openings(), 1) << "not tried again";
    EXPECT_TRUE(video->openFailed);
    // A clear frame tells an unplayable file from a missing one, whose frame is solid red.
    EXPECT_EQ(frameOf(video)->brushStyle(), ShapeWidget::BrushStyle::Clear);

    // The setting has to reach this video, so it is selected and made the current object first.
    video->SetSelected(true);
    host->selection().setCurrentObject(video);
    host->changeSetting("videoFilePathAbs", movie("pages/good.avi"));
    EXPECT_EQ(host->undoSteps().back().second, "Import Video");
    EXPECT_FALSE(video->openFailed);
    EXPECT_NE(video->player(), nullptr);
    // The page is pages/page.ovq and the movie pages/good.avi, so the relative path is the bare
    // name.
    EXPECT_EQ(tag(video, "videoFilePathRel"), "good.avi");
    EXPECT_TRUE(inspectorFake.called("setControlText VideoFileName good.avi"));
}

TEST_F(VideoTest, AMovieThatFailsWhilePlayingIsReportedOnceAndClosed)
{
    ovVideo* video = loadVideo(videoText(movie("pages/film.avi")));
    ASSERT_NE(video->player(), nullptr);
    // Both failures come before the event loop runs again, so the second must stay silent even if
    // work from the first is still waiting.
    media.failVideo();
    media.failVideo();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.messages, std::vector<std::string>{"text 226"});
    EXPECT_EQ(video->player(), nullptr);
    // Another layout must not reopen the movie that failed; the count stays at the one opening of
    // the load.
    host->refreshPageView();
    EXPECT_EQ(openings(), 1);
}

// Flash cannot play here: the panel stays empty and nobody is told.
TEST_F(VideoTest, AFlashMovieLeavesThePanelEmptyWithoutAMessage)
{
    const std::string flash = files.writeBytes("pages/intro.swf", "FWS\x09");
    ovVideo* video = loadVideo(setTag(videoText(flash), "videoFilePathRel", "intro.swf"));
    host->setState(3);
    EXPECT_EQ(video->player(), nullptr);
    EXPECT_EQ(openings(), 0);
    EXPECT_TRUE(reports.messages.empty());
    ASSERT_NE(video->videoPanel(), nullptr);
    EXPECT_TRUE(video->videoPanel()->children().isEmpty());
}

TEST_F(VideoTest, AFileWhoseFirstBytesDoNotFitItsExtensionIsNotOpened)
{
    // The file is turned away before the media layer hears of it, and without a message, unlike
    // one that the media layer refuses.
    ovVideo* video = loadVideo(videoText(files.writeBytes("pages/fake.avi", "<html>not a movie")));
    EXPECT_EQ(video->player(), nullptr);
    EXPECT_EQ(openings(), 0);
    EXPECT_TRUE(reports.messages.empty());
}

// The frame size is known only after opening: then it becomes the stored size, plus 2 and the
// play bar when that is shown, without an undo step; without the bar the panel cuts it off.
TEST_F(VideoTest, TheFrameSizeThatArrivesLaterBecomesTheStoredSize)
{
    ovVideo* video = loadVideo(videoText(movie("pages/film.avi")));
    EXPECT_EQ(tag(video, "VideoWidth"), "200") << "unknown until the movie says";
    media.deliverFrameSize(320, 240);
    EXPECT_EQ(tag(video, "VideoWidth"), "322");
    EXPECT_EQ(tag(video, "VideoHeight"), std::to_string(242 + playBar));
    EXPECT_EQ(video->videoPanel()->size(), QSize(322, 242 + playBar));
    // The margin of 10 on each side adds 20 to the panel: 322 + 20 = 342 and 242 + 20 = 262, plus
    // the bar.
    EXPECT_EQ(frameOf(video)->geometry(), QRect(0, 0, 342, 262 + playBar));
    // The 2 added to the frame size is a border of one pixel on each side, hence the offset of 1.
    EXPECT_EQ(media.videoOutput()->geometry(), QRect(1, 1, 320, 240 + playBar));
    EXPECT_TRUE(host->undoSteps().empty());

    video->SetSelected(true);
    host->selection().setCurrentObject(video);
    host->changeSetting("videoShowControls", "0");
    EXPECT_EQ(host->undoSteps().back().second, "Show Video Controls Change");
    // The size is delivered again after the change, and the stored height is now worked out
    // without the bar: 240 + 2 = 242.
    media.deliverFrameSize(320, 240);
    EXPECT_EQ(tag(video, "VideoHeight"), "242");
    EXPECT_EQ(video->videoPanel()->size(), QSize(322, 242));
    EXPECT_EQ(media.videoOutput()->geometry(), QRect(1, 1, 320, 240 + playBar)) << "the bar is cut off";
    EXPECT_TRUE(video->selected);
}

TEST_F(VideoTest, TheEditorHoldsTheMovieAtItsStartAndThePreviewPlaysItAsItsSettingsSay)
{
    struct Row {
        int autoStart;
        int showControls;
        bool plays;
    };
    // Only a movie with its controls shown and no automatic start is held in the preview; with the
    // controls hidden it plays even when automatic start is 0.
    for (const Row& row : {Row{0, 1, false}, Row{1, 1, true}, Row{0, 0, true}}) {
        newHost();
        host->document().filePath = files.path("pages/page.ovq");
        media.commands.clear();
        loadVideo(setTag(videoText(movie("pages/film.avi"), row.showControls), "videoAutoStart", std::to_string(row.autoStart)));
        // The first command is the opening, which carries the file's path, so the comparison
        // starts at the second.
        EXPECT_EQ(std::vector<std::string>(media.commands.begin() + 1, media.commands.end()),
                  (std::vector<std::string>{"seek 0", "stop"}));
        // From here the log holds only what the switch to the preview causes: a seek, perhaps a
        // play, but no second opening.
        media.commands.clear();
        host->setState(3);
        std::vector<std::string> expected{"seek 0"};
        if (row.plays)
            expected.push_back("play");
        EXPECT_EQ(media.commands, expected) << row.autoStart << row.showControls;
    }
}

TEST_F(VideoTest, TheMovieIsFinishedAtTheEndOfAKnownLength)
{
    ovVideo* video = loadVideo(videoText(movie("pages/film.avi")));
    EXPECT_FALSE(video->IsFinished()) << "a length not known yet is not an end";
    media.setVideoPosition(4000, 5000);
    EXPECT_FALSE(video->IsFinished());
    // One short of the length already counts as the end, while 1000 short does not; the exact
    // tolerance between them is not pinned down.
    media.setVideoPosition(4999, 5000);
    EXPECT_TRUE(video->IsFinished());
}

// A press on the panel or the frame's margin moves the video by exactly the mouse's travel.
TEST_F(VideoTest, TheVideoMovesByItsPanelAndNeverResizes)
{
    SteppedClock clock;
    ovVideo* video = loadVideo(videoText("0"));
    PanelWidget* panel = video->videoPanel();
    // The press is 5 pixels from the panel's corner and travels by (30, 20). The panel goes from
    // (10, 10) to (40, 30) and keeps its 200 by 200, so a corner is no resize handle.
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, QPoint(195, 195));
    QTest::mouseMove(panel, QPoint(225, 215));
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, QPoint(225, 215));
    EXPECT_EQ(panel->geometry(), QRect(40, 30, 200, 200));
    EXPECT_EQ(frameOf(video)->geometry(), QRect(30, 20, 220, 220));
    EXPECT_EQ(tag(video, "VideoLeft"), "40");
    EXPECT_EQ(tag(video, "VideoWidth"), "200");
    EXPECT_EQ(host->undoSteps().back().second, "text 227");

    // Enough time must pass, or the next press could count as the second of a pair and open the
    // chooser instead of starting a drag.
    clock.elapsed += 1000;
    ShapeWidget* frame = frameOf(video);
    // The panel covers 10 to 209 of the frame, so 215 lies in the margin. The travel of (-10, 10)
    // takes the panel from (40, 30) to (30, 40).
    QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(215, 215));
    QTest::mouseMove(frame, QPoint(205, 225));
    QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, QPoint(205, 225));
    EXPECT_EQ(panel->geometry(), QRect(30, 40, 200, 200)) << "the margin's corner moves too";

    host->keys().arrowMoveBroadcast("arrowDown");
    host->changeSetting("arrowDown", "");
    // One arrow step is one pixel: 40 becomes 41.
    EXPECT_EQ(tag(video, "VideoTop"), "41");
}

TEST_F(VideoTest, ASecondPressSoonAfterTheFirstOpensTheVideoChooser)
{
    SteppedClock clock;
    ovVideo* video = loadVideo(videoText("0"));
    QTest::mousePress(video->videoPanel(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseRelease(video->videoPanel(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_FALSE(inspectorFake.called("LoadVideoClick"));
    // The clock moves only when the test moves it, so the gap between the presses is exactly 200,
    // however slowly the test runs.
    clock.elapsed += 200;
    QTest::mousePress(video->videoPanel(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_TRUE(inspectorFake.called("LoadVideoClick"));
    EXPECT_EQ(video->dragMode, 0) << "no second drag";
}

// Undo of a file change plays the earlier file, not the one still open.
TEST_F(VideoTest, UndoingAFileChangeOpensTheEarlierFile)
{
    const std::string first = movie("pages/first.avi");
    ovVideo* video = loadVideo(videoText(first));
    video->SetSelected(true);
    host->selection().setCurrentObject(video);
    const std::string second = movie("pages/second.avi");
    host->changeSetting("videoFilePathAbs", second);
    host->undo();
    EXPECT_EQ(tag(video, "videoFilePathAbs"), first);
    // Once for the load and once for the undo. The whole command is compared, so the opening of
    // the second file is not counted.
    EXPECT_EQ(std::count(media.commands.begin(), media.commands.end(), "open video " + first), 2);
    EXPECT_EQ(media.commands.back(), "stop") << "held at its start";
}

} // namespace
