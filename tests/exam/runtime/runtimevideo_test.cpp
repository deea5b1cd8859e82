// The runtime video on the fake media backend: when it starts on its own, when it counts as
// finished, and what a movie that cannot play leaves (a note in the page text, no panel); one
// smoke test plays a movie made here through Qt Multimedia.
#include "colourtext.h"
#include "panelwidget.h"
#include "picturefiles.h"
#include "qtcolour.h"
#include "qtmediabackend.h"
#include "runtimetest.h"
#include "tagtext.h"

#include <QCoreApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTest>

#include <algorithm>

namespace {

// Checks ovVideo against a fake media backend: the tests read its command list to see what the
// video asked for, and hand it positions, frame sizes and failures themselves, so no real time
// passes. The last test alone installs the Qt backend and puts the fake back afterwards. The movie
// files lie in a folder of the fixture that the host resolves names in, and videoWith builds a
// fresh page, so a video from an earlier call is gone.
class RuntimeVideo : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // The host puts a media name directly after this folder, so the final slash is needed.
        host->mediaFolder = files.root() + "/";
        // The full path is kept because the fake's "open video" command and refuse() go by it.
        movie = files.writeBytes("film.avi", "RIFF\x10\0\0\0AVI LIST");
    }

    runtime::ovVideo& videoWith(const std::string& props)
    {
        // 162 by 122 leaves 160 by 120 for the movie inside a rim of one pixel.
        host->buildPage(block("ovVideo", "<feedback>0</feedback><VideoLeft>50</VideoLeft><VideoTop>40</VideoTop>"
                                         "<VideoWidth>162</VideoWidth><VideoHeight>122</VideoHeight>" +
                                             props));
        return *host->videos.at(0);
    }

    // Counts whole "play" entries since the list was last cleared, so a test that builds several
    // pages must clear it between them.
    bool played() const { return std::count(media.commands.begin(), media.commands.end(), "play") > 0; }

    // The note the window writes for language text n.
    std::string noted(int n) const { return host->languageTexts.messageText(n); }
    // The note stands in the page text under a tag whose name is itself a language text, number
    // 85.
    std::string pageNote() const { return getTag(host->currentPageText, host->languageTexts.messageText(85)); }

    PictureFiles files;
    std::string movie;
};

TEST_F(RuntimeVideo, StartsOnItsOwnAsAutoPlayTheBoxAndItsTagsSay)
{
    // The rows follow one rule: the movie plays when auto play is on or it sits in a feedback box,
    // and also its auto start is 1 or its controls are hidden. So false, "0", "0" in a box plays,
    // while false, "1", "0" on the page does not.
    const struct {
        bool autoPlay;
        const char* autoStart;
        const char* showControls;
        bool inFeedbackBox;
        bool plays;
    } cases[] = {
        {true, "1", "1", false, true},   {true, "0", "1", false, false}, {true, "0", "0", false, true},
        {false, "1", "0", false, false}, {false, "1", "1", true, true},  {false, "0", "0", true, true},
        {false, "0", "1", true, false},
    };
    for (const auto& row : cases) {
        host->autoPlayOn = row.autoPlay;
        // Without this, a "play" from an earlier row would count for this one.
        media.commands.clear();
        const std::string tags = std::string("<videoFilePathAbs>film.avi</videoFilePathAbs><videoAutoStart>") +
                                 row.autoStart + "</videoAutoStart><videoShowControls>" + row.showControls +
                                 "</videoShowControls>";
        if (row.inFeedbackBox) {
            host->buildPage(block("ovFeedback", "<id>FB1</id><FeedbackWidth>400</FeedbackWidth>") +
                            block("ovVideo", "<feedback>FB1</feedback>" + tags));
            EXPECT_EQ(host->videos.at(0)->panel(), nullptr) << "a box's video waits for its box";
            // buildPage leaves feedback boxes unbuilt; building the box is what creates its
            // video's panel, as a child of the box's own.
            host->feedbackBoxes.at(0)->BuildControls();
            ASSERT_NE(host->videos.at(0)->panel(), nullptr);
            EXPECT_EQ(host->videos.at(0)->panel()->parentWidget(), host->feedbackBoxes.at(0)->panel());
        } else {
            videoWith(tags);
        }
        const std::vector<std::string> opening{"open video " + movie};
        // Looks for the opening anywhere in the list, so other commands around it do not matter.
        // It is expected in every row, also where the movie does not start.
        EXPECT_TRUE(std::search(media.commands.begin(), media.commands.end(), opening.begin(), opening.end()) !=
                    media.commands.end());
        EXPECT_EQ(played(), row.plays) << row.autoPlay << row.autoStart << row.showControls << row.inFeedbackBox;
    }
}

TEST_F(RuntimeVideo, FinishedOnlyOnceTheLengthIsKnownAndReached)
{
    runtime::ovVideo& video = videoWith("<videoFilePathAbs>film.avi</videoFilePathAbs>");
    EXPECT_FALSE(video.IsFinished()) << "nothing known yet";
    // Position equals length here, but a length of 0 means unknown and must not count as the end.
    media.setVideoPosition(0, 0);
    EXPECT_FALSE(video.IsFinished());
    media.setVideoPosition(998, 1000);
    EXPECT_FALSE(video.IsFinished());
    // One short of the length is enough: 999 of 1000 is finished, 998 is not.
    media.setVideoPosition(999, 1000);
    EXPECT_TRUE(video.IsFinished());

    media.commands.clear();
    video.PlayOrPause(false);
    video.PlayOrPause(true);
    EXPECT_EQ(media.commands, (std::vector<std::string>{"stop", "play"}));
}

TEST_F(RuntimeVideo, TheMovieFillsThePanelAtItsOwnSize)
{
    runtime::ovVideo& video = videoWith("<videoFilePathAbs>film.avi</videoFilePathAbs>");
    ASSERT_NE(video.panel(), nullptr);
    EXPECT_EQ(video.panel()->geometry(), QRect(50, 40, 162, 122));
    QWidget* output = media.videoOutput();
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->parentWidget(), video.panel());
    // Until a frame size is known the output fills the panel inside its rim: 162 - 2 = 160, 122 -
    // 2 = 120.
    EXPECT_EQ(output->geometry(), QRect(1, 1, 160, 120));
    // A frame smaller than the panel is not stretched: the output shrinks to 120 by 90, with the
    // play bar's height added.
    media.deliverFrameSize(120, 90);
    EXPECT_EQ(output->geometry(), QRect(1, 1, 120, 90 + FakeMediaBackend::playBarHeight));
    EXPECT_TRUE(output->isVisible());
}

TEST_F(RuntimeVideo, AMissingFileLeavesAnEmptyPanelOfTheBackgroundColour)
{
    const runtime::ovVideo& video = videoWith("<videoFilePathAbs>gone.avi</videoFilePathAbs>");
    ASSERT_NE(video.panel(), nullptr);
    EXPECT_TRUE(video.panel()->isVisible());
    EXPECT_EQ(video.panel()->colour(), toQColor(colourOf("clBackground", "clBackground")));
    EXPECT_EQ(video.panel()->border(), PanelWidget::Border::None);
    // The backend is never asked for a missing file, and no problem is noted; only the panel
    // remains.
    EXPECT_EQ(video.player(), nullptr);
    EXPECT_TRUE(media.commands.empty());
    EXPECT_TRUE(host->pageProblems.empty());
    EXPECT_FALSE(video.IsFinished());
}

TEST_F(RuntimeVideo, AFlashMovieIsNotedAndNeverFinishes)
{
    // The file exists, so this is not the missing-file case: the movie is noted with text 86, and
    // its panel stays.
    files.writeBytes("intro.swf", "FWS\x0a");
    const runtime::ovVideo& video = videoWith("<videoFilePathAbs>intro.swf</videoFilePathAbs>");
    EXPECT_EQ(host->pageProblems, std::vector<int>{86});
    EXPECT_EQ(pageNote(), noted(86));
    EXPECT_TRUE(host->dialogTexts.empty()) << "no dialog";
    EXPECT_TRUE(media.commands.empty());
    ASSERT_NE(video.panel(), nullptr);
    EXPECT_FALSE(video.IsFinished());
}

TEST_F(RuntimeVideo, AMovieThatCannotPlayIsNotedOnceAndLeavesNoPanel)
{
    // Must precede the build, since the movie is opened while its controls are built.
    media.refuse(movie, media::Status::CannotPlay);
    const runtime::ovVideo& refused = videoWith("<videoFilePathAbs>film.avi</videoFilePathAbs>");
    EXPECT_EQ(refused.panel(), nullptr);
    EXPECT_EQ(host->pageProblems, std::vector<int>{87});
    EXPECT_EQ(pageNote(), noted(87));
    EXPECT_FALSE(refused.IsFinished());

    // A second file is needed because the fake still refuses the first one.
    const std::string later = files.writeBytes("later.avi", "RIFF\x10\0\0\0AVI LIST");
    host->pageProblems.clear();
    runtime::ovVideo& failing = videoWith("<videoFilePathAbs>later.avi</videoFilePathAbs>");
    ASSERT_NE(failing.panel(), nullptr);
    media.failVideo();
    // A repeated failure before the video is closed must not add a second note.
    media.failVideo();
    EXPECT_EQ(host->pageProblems, std::vector<int>{87});
    // The video closes from the event loop, not inside the failure call, so its panel and player
    // go only once events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(failing.panel(), nullptr) << "closed once the media layer's call returned";
    EXPECT_EQ(failing.player(), nullptr);
    EXPECT_FALSE(failing.IsFinished());
    EXPECT_EQ(host->pageProblems, std::vector<int>{87});
    EXPECT_EQ(media.commands.back(), "close");
}

// The real media layer in place of the fake: a generated one-second movie plays to its end.
TEST_F(RuntimeVideo, AGeneratedMoviePlaysThroughQtMultimedia)
{
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "no sound output device on this machine, so a movie cannot play in time";
    media::QtMediaBackend qt;
    media::setBackend(&qt);
    files.writeBytes("second.avi", PictureFiles::mjpegMovie(32, 24, 10));
    runtime::ovVideo& video = videoWith("<videoFilePathAbs>second.avi</videoFilePathAbs>");
    // The wait also ends when the player disappears, so a backend that fails does not use up the
    // 15 seconds.
    const bool ended = QTest::qWaitFor([&] { return video.IsFinished() || !video.player(); }, 15000);
    // Restored before the skip below, which returns from the test and would leave the global
    // backend pointing at a destroyed local.
    media::setBackend(&media);
    if (!video.player() || host->pageProblems == std::vector<int>{87})
        GTEST_SKIP() << "this machine's media backend cannot play an MJPEG movie";
    // Failure was sorted out above, so false here means the movie started but did not reach its
    // end in time.
    EXPECT_TRUE(ended) << "the movie reaches its end";
}

} // namespace
