// The sounds the engine names as not playable in web browsers are those Chromium and Firefox
// refuse: each kind of sound a page may carry, made for real, is loaded into an audio element of
// both browsers, and the browser's verdict (it can play the sound through, or refuses it with a
// media error) must be the engine's. Before, an MP2 or AIFF question sound went into a web test
// without a word, and the candidate heard nothing.
#include "browsersounds.h"

#include "browserharness.h"
#include "filebytes.h"
#include "firefoxharness.h"
#include "pcmwav.h"
#include "tonesounds.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t toneRate = 11025;
// Half a second of tone, as samples and as GStreamer's buffers.
constexpr std::size_t toneLength = toneRate / 2;
constexpr int encodedToneBuffers = 22;

std::string bigEndianBytes(std::uint32_t value, int bytes)
{
    std::string text;
    for (int k = bytes - 1; k >= 0; --k)
        text += static_cast<char>((value >> (8 * k)) & 0xFF);
    return text;
}

std::string toneBigEndian()
{
    std::string data;
    for (const std::int16_t sample : testenv::toneSamples(toneRate, toneLength))
        data += bigEndianBytes(static_cast<std::uint16_t>(sample), 2);
    return data;
}

// The tone as an AIFF file: 16-bit mono PCM at 11025 Hz (the rate as an 80-bit float).
std::string aiffTone()
{
    const std::string data = toneBigEndian();
    const auto frames = static_cast<std::uint32_t>(data.size() / 2);
    const std::string common = "COMM" + bigEndianBytes(18, 4) + bigEndianBytes(1, 2) + bigEndianBytes(frames, 4)
        + bigEndianBytes(16, 2) + std::string("\x40\x0C\xAC\x44\0\0\0\0\0\0", 10);
    const std::string sound =
        "SSND" + bigEndianBytes(static_cast<std::uint32_t>(data.size() + 8), 4) + std::string(8, '\0') + data;
    return "FORM" + bigEndianBytes(static_cast<std::uint32_t>(4 + common.size() + sound.size()), 4) + "AIFF" + common
        + sound;
}

// The tone as a Sun audio file: 16-bit linear PCM, mono.
std::string sunAudioTone()
{
    const std::string data = toneBigEndian();
    return ".snd" + bigEndianBytes(24, 4) + bigEndianBytes(static_cast<std::uint32_t>(data.size()), 4)
        + bigEndianBytes(3, 4) + bigEndianBytes(toneRate, 4) + bigEndianBytes(1, 4) + data;
}

std::string littleEndianBytes(std::uint32_t value, int bytes)
{
    std::string text;
    for (int k = 0; k < bytes; ++k)
        text += static_cast<char>((value >> (8 * k)) & 0xFF);
    return text;
}

// MPEG audio frames in a WAV file, as a WAVE_FORMAT_MPEG (0x50) "fmt " chunk describes them.
std::string mpegInWav(const std::string& frames, std::uint32_t rate)
{
    const std::string format = littleEndianBytes(0x50, 2) + littleEndianBytes(1, 2) + littleEndianBytes(rate, 4)
        + littleEndianBytes(8000, 4) + littleEndianBytes(1, 2) + littleEndianBytes(0, 2) + littleEndianBytes(22, 2)
        + littleEndianBytes(2, 2) + littleEndianBytes(64000, 4) + littleEndianBytes(8, 2) + std::string(14, '\0');
    const std::string chunks = "fmt " + littleEndianBytes(static_cast<std::uint32_t>(format.size()), 4) + format + "data"
        + littleEndianBytes(static_cast<std::uint32_t>(frames.size()), 4) + frames + (frames.size() % 2 ? "\0" : "");
    return "RIFF" + littleEndianBytes(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// What the browser does with each sound of the folder: "plays" or "refuses".
std::string soundVerdicts(testenv::WebBrowser& browser, const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "'" : ",'") + name + "'";
    EXPECT_TRUE(browser.load(browser.url("blank.htm"))) << browser.error();
    browser.evaluate("window.heard = {}; for (const name of [" + list + "]) { const sound = new Audio(); "
                     "sound.oncanplaythrough = () => { window.heard[name] = window.heard[name] || 'plays'; }; "
                     "sound.onerror = () => { window.heard[name] = window.heard[name] || 'refuses'; }; "
                     "sound.preload = 'auto'; sound.src = name; sound.load(); } return true;");
    EXPECT_TRUE(browser.waitFor("Object.keys(window.heard).length === " + std::to_string(names.size()))) << browser.error();
    return browser.evaluate("return Object.keys(window.heard).sort().map(n => n + ' ' + window.heard[n]).join(', ');");
}

// The verdict on sounds whose names do not say what they hold, without a browser: by their first
// bytes, else by their kind.
TEST(BrowserSoundContents, ASoundIsJudgedByWhatItHolds)
{
    const std::string layerTwo = std::string("\xFF\xFD\x90\x04", 4) + std::string(400, 'U');
    const std::string layerThree = std::string("\xFF\xFB\x90\x64", 4) + std::string(400, 'U');
    const std::string id3 = std::string("ID3\x04\0\0\0\0\0\x0A", 10) + std::string(10, '\0');
    const struct {
        const char* name;
        std::string bytes;
        bool unplayable;
    } rows[] = {
        {"pcm.wav", pcmwav::mono16(testenv::toneSamples(toneRate, 64), toneRate), false},
        {"layer2.wav", mpegInWav(layerTwo, toneRate), true},
        {"layer2.mp3", layerTwo, true},
        {"tagged-layer2.mp3", id3 + layerTwo, true},
        {"layer3.mp2", layerThree, false},
        {"tagged-layer3.mp2", id3 + layerThree, false},
        {"aac.mp2", std::string("\xFF\xF1\x50\x80", 4) + std::string(400, 'U'), false},
        {"aiff.wav", aiffTone(), true},
        {"sun.mp3", sunAudioTone(), true},
        {"vorbis.mp2", "OggS" + std::string(400, '\0'), false},
        {"unknown.mid", std::string(400, 'U'), true},
        {"unknown.mp3", std::string(400, 'U'), false},
    };
    QTemporaryDir dir;
    for (const auto& row : rows) {
        const std::string file = dir.path().toStdString() + "/" + row.name;
        ASSERT_TRUE(filebytes::write(file, row.bytes).ok);
        EXPECT_EQ(browsersounds::isUnplayable(file), row.unplayable) << row.name;
    }
}

enum class SoundBrowser { Chromium, Firefox };

class BrowserSounds : public testing::TestWithParam<SoundBrowser> {};

TEST_P(BrowserSounds, TheSoundsNamedAsUnplayableAreThoseTheBrowserRefuses)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    ASSERT_TRUE(filebytes::write(folder + "blank.htm", "<!DOCTYPE html><html><body></body></html>").ok);
    ASSERT_TRUE(filebytes::write(folder + "tone.wav", pcmwav::mono16(testenv::toneSamples(toneRate, toneLength), toneRate)).ok);
    ASSERT_TRUE(filebytes::write(folder + "tone.aif", aiffTone()).ok);
    ASSERT_TRUE(filebytes::write(folder + "tone.aiff", aiffTone()).ok);
    ASSERT_TRUE(filebytes::write(folder + "tone.au", sunAudioTone()).ok);
    if (!testenv::encodeTone({"lamemp3enc"}, encodedToneBuffers, folder + "tone.mp3")
        || !testenv::encodeTone({"twolamemp2enc"}, encodedToneBuffers, folder + "tone.mp2")
        || !testenv::encodeTone({"vorbisenc", "!", "oggmux"}, encodedToneBuffers, folder + "tone.ogg"))
        GTEST_SKIP() << "GStreamer's encoders (gst-launch-1.0, lamemp3enc, twolamemp2enc, vorbisenc) could not "
                        "make the sounds";
    // Sounds whose names do not say what they hold.
    const std::string layerTwo = filebytes::read(folder + "tone.mp2").value_or("");
    ASSERT_TRUE(filebytes::write(folder + "layer2.wav", mpegInWav(layerTwo, toneRate)).ok);
    ASSERT_TRUE(filebytes::write(folder + "layer2.mp3", layerTwo).ok);
    ASSERT_TRUE(filebytes::write(folder + "layer3.mp2", filebytes::read(folder + "tone.mp3").value_or("")).ok);
    const std::vector<std::string> names = {"layer2.mp3", "layer2.wav", "layer3.mp2", "tone.aif", "tone.aiff",
                                            "tone.au",    "tone.mp2",   "tone.mp3",   "tone.ogg", "tone.wav"};
    std::string expected;
    for (const std::string& name : names)
        expected += (expected.empty() ? "" : ", ") + name + (browsersounds::isUnplayable(folder + name) ? " refuses" : " plays");

    testenv::WebBrowser& browser = GetParam() == SoundBrowser::Chromium
        ? static_cast<testenv::WebBrowser&>(testenv::browser(folder, 320, 200))
        : testenv::firefox(folder, 320, 200);
    ASSERT_TRUE(browser.ready()) << browser.error();
    EXPECT_EQ(soundVerdicts(browser, names), "\"" + expected + "\"");
}

INSTANTIATE_TEST_SUITE_P(Browsers, BrowserSounds, testing::Values(SoundBrowser::Chromium, SoundBrowser::Firefox),
                         [](const testing::TestParamInfo<SoundBrowser>& info) {
                             return std::string(info.param == SoundBrowser::Chromium ? "Chromium" : "Firefox");
                         });

} // namespace
