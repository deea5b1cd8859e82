// Movies on the real media backend: a missing file fails at once; a damaged one is announced as
// failed; a small MJPEG movie made here announces its frame size after opening, which is what
// the video object waits for. Decoding needs GStreamer's AVI and JPEG plugins; without them the
// movie test is skipped with its reason.
#include "qtmediabackend.h"

#include "filebytes.h"
#include "picture.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void appendWord(std::string& bytes, std::uint32_t value, int size = 4)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string chunk(const std::string& id, const std::string& data)
{
    std::string bytes = id;
    appendWord(bytes, static_cast<std::uint32_t>(data.size()));
    bytes += data;
    if (data.size() % 2 == 1)
        bytes += '\0';
    return bytes;
}

std::string list(const std::string& type, const std::string& data)
{
    return chunk("LIST", type + data);
}

// An AVI file of frames JPEG pictures of width × height at 10 frames a second.
std::string mjpegMovie(int width, int height, int frames)
{
    std::vector<std::string> jpegs;
    for (int i = 0; i < frames; ++i) {
        picture::Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4, 255)};
        for (std::size_t p = 0; p < image.rgba.size(); p += 4)
            image.rgba[p] = static_cast<std::uint8_t>(40 * i);
        jpegs.push_back(picture::encodeJpeg(image, 80).bytes);
    }
    std::string avih;
    for (std::uint32_t value : {100000u, 0u, 0u, 0x10u, std::uint32_t(frames), 0u, 1u, 0u, std::uint32_t(width),
                                std::uint32_t(height), 0u, 0u, 0u, 0u})
        appendWord(avih, value);
    std::string strh = "vidsMJPG";
    for (std::uint32_t value : {0u, 0u, 0u, 1u, 10u, 0u, std::uint32_t(frames), 0u, 0xFFFFFFFFu, 0u})
        appendWord(strh, value);
    for (int value : {0, 0, width, height})
        appendWord(strh, static_cast<std::uint32_t>(value), 2);
    std::string strf;
    appendWord(strf, 40);
    appendWord(strf, static_cast<std::uint32_t>(width));
    appendWord(strf, static_cast<std::uint32_t>(height));
    appendWord(strf, 1, 2);
    appendWord(strf, 24, 2);
    strf += "MJPG";
    for (std::uint32_t value : {std::uint32_t(width * height * 3), 0u, 0u, 0u, 0u})
        appendWord(strf, value);

    std::string movi;
    std::string index;
    for (const std::string& jpeg : jpegs) {
        index += "00dc";
        appendWord(index, 0x10);
        appendWord(index, static_cast<std::uint32_t>(4 + movi.size()));
        appendWord(index, static_cast<std::uint32_t>(jpeg.size()));
        movi += chunk("00dc", jpeg);
    }
    const std::string header = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    return chunk("RIFF", "AVI " + header + list("movi", movi) + chunk("idx1", index));
}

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return failures > 0; }, 10000));
    QTest::qWait(50);
    EXPECT_EQ(failures, 1) << "announced once";
    EXPECT_EQ(device.mode(), media::Mode::Stopped);
    opened.device.reset();
    EXPECT_TRUE(parent.children().isEmpty()) << "closing the movie takes its output away";
}

TEST(QtVideoDevice, TheFrameSizeArrivesAfterOpening)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("film.avi").toStdString();
    ASSERT_TRUE(filebytes::write(path, mjpegMovie(64, 48, 5)).ok);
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
