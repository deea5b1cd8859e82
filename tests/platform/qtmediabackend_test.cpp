// The real media backend on Qt Multimedia. A machine without a sound output device (CI) plays
// through a silent output that keeps the sound's own time.
#include "qtmediabackend.h"

#include "filebytes.h"
#include "pcmwav.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// The PulseAudio client library keeps a few allocations until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libpulse.so\n";
}

namespace {

// A short 16-bit mono PCM WAV file holding a 440 Hz tone.
std::string toneWav(int milliseconds)
{
    const std::uint32_t rate = 8000;
    std::vector<std::int16_t> samples(rate * milliseconds / 1000);
    for (std::uint32_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * i / rate));
    return pcmwav::mono16(samples, rate);
}

TEST(QtMediaBackend, AMissingFileFailsAtOnce)
{
    QTemporaryDir folder;
    media::QtMediaBackend backend;
    const media::Opened opened = backend.open(folder.filePath("missing.wav").toStdString());
    EXPECT_EQ(opened.status, media::Status::FileNotFound);
    EXPECT_EQ(opened.device, nullptr);
    EXPECT_EQ(backend.open(folder.path().toStdString()).status, media::Status::FileNotFound)
        << "a folder is not a media file";
}

TEST(QtMediaBackend, AFileThatCannotBePlayedReadsAsStopped)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("broken.wav").toStdString();
    ASSERT_TRUE(filebytes::write(path, "RIFF but nothing a decoder could use").ok);

    media::QtMediaBackend backend;
    media::Opened opened = backend.open(path);
    ASSERT_EQ(opened.status, media::Status::Ok) << "decoding is found out later";
    media::Device& device = *opened.device;
    device.play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return device.mode() == media::Mode::Stopped; }, 10000));
    EXPECT_EQ(device.play(), media::Status::CannotPlay);
    EXPECT_EQ(device.mode(), media::Mode::Stopped);
}

TEST(QtMediaBackend, PlaysAWavFileToItsEnd)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("tone.wav").toStdString();
    ASSERT_TRUE(filebytes::write(path, toneWav(300)).ok);

    media::QtMediaBackend backend;
    media::Opened opened = backend.open(path);
    ASSERT_EQ(opened.status, media::Status::Ok);
    media::Device& device = *opened.device;
    EXPECT_EQ(device.mode(), media::Mode::Stopped);

    ASSERT_EQ(device.seek(0), media::Status::Ok);
    ASSERT_EQ(device.play(), media::Status::Ok);
    EXPECT_EQ(device.mode(), media::Mode::Playing);
    // Waiting is bounded; the tone lasts 0.3 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return device.mode() == media::Mode::Stopped; }, 10000))
        << "the end of the media reads as stopped";

    ASSERT_EQ(device.play(), media::Status::Ok) << "a finished sound plays again";
    EXPECT_EQ(device.mode(), media::Mode::Playing);
    EXPECT_EQ(device.stop(), media::Status::Ok);
    EXPECT_EQ(device.mode(), media::Mode::Stopped);
}

} // namespace
