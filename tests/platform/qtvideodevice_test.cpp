// Movies on the real media backend: a missing file fails at once; a damaged one is announced as
// failed; a small MJPEG movie made for the test announces its frame size after opening, which is what
// the video object waits for. Decoding needs GStreamer's AVI and JPEG plugins; without them the
// movie test is skipped with its reason.
#include "qtmediabackend.h"

#include "filebytes.h"
#include "picturefiles.h"
#include "qtplayercommands.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The player of a movie on the Qt backend. It is the device's own; a class derived from the one
// that holds it may name it, and so reach it in any such device.
struct PlayerOf : media::QtPlayerCommands<media::VideoDevice> {
    static const QMediaPlayer& in(const media::VideoDevice& device)
    {
        using Commands = media::QtPlayerCommands<media::VideoDevice>;
        return dynamic_cast<const Commands&>(device).*(&PlayerOf::player);
    }
};

TEST(QtVideoDevice, AMissingMovieFailsAtOnce)
{
    QTemporaryDir folder;
    QWidget parent;
    media::QtMediaBackend backend;
    const media::OpenedVideo opened = backend.openVideo(folder.filePath("missing.avi").toStdString(), &parent);
    EXPECT_EQ(opened.status, media::Status::FileNotFound);
    EXPECT_EQ(opened.device, nullptr);
}

TEST(QtVideoDevice, ADamagedMovieIsAnnouncedAsFailed)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("broken.avi").toStdString();
    ASSERT_TRUE(filebytes::write(path, "RIFF\x10\0\0\0AVI but nothing a decoder could use").ok);
    QWidget parent;
    media::QtMediaBackend backend;
    media::OpenedVideo opened = backend.openVideo(path, &parent);
    ASSERT_EQ(opened.status, media::Status::Ok) << "decoding is found out later";
    media::VideoDevice& device = *opened.device;
    EXPECT_EQ(device.output()->parentWidget(), &parent);
    int failures = 0;
    device.onFailure([&failures] { ++failures; });
    device.play();
    // The player tells of a movie it cannot play both by its error and by its media status, each
    // as it is set, and the device hears both: once the player shows both, each has been told.
    const QMediaPlayer& player = PlayerOf::in(device);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return player.error() != QMediaPlayer::NoError && player.mediaStatus() == QMediaPlayer::InvalidMedia; },
        10000));
    EXPECT_EQ(failures, 1) << "announced once";
    EXPECT_EQ(device.mode(), media::Mode::Stopped);
    opened.device.reset();
    EXPECT_TRUE(parent.children().isEmpty()) << "closing the movie takes its output away";
}

TEST(QtVideoDevice, TheFrameSizeArrivesAfterOpening)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("film.avi").toStdString();
    ASSERT_TRUE(filebytes::write(path, PictureFiles::mjpegMovie(64, 48, 5)).ok);
    QWidget parent;
    media::QtMediaBackend backend;
    media::OpenedVideo opened = backend.openVideo(path, &parent);
    ASSERT_EQ(opened.status, media::Status::Ok);
    media::VideoDevice& device = *opened.device;
    bool known = false;
    bool failed = false;
    device.onFrameSize([&known] { known = true; });
    device.onFailure([&failed] { failed = true; });
    device.seek(0);
    device.stop();
    const bool answered = QTest::qWaitFor([&] { return known || failed; }, 10000);
    if (failed)
        GTEST_SKIP() << "this machine's media backend cannot decode an MJPEG movie";
    ASSERT_TRUE(answered && known) << "the size arrives while the movie is held at its start";
    EXPECT_EQ(device.frameWidth(), 64);
    EXPECT_EQ(device.frameHeight(), 48);
    EXPECT_GT(device.playBarHeight(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return device.length() > 0; }, 10000));
    EXPECT_EQ(device.length(), 500);
}

} // namespace
