#pragma once
// A tone for the tests that play sounds (C5, 523.25 Hz): as 16-bit mono samples to write as PCM,
// and encoded by GStreamer's elements, so that each kind of sound is made for real.

#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace testenv {

inline std::vector<std::int16_t> toneSamples(std::uint32_t rate, std::size_t count)
{
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(9000 * std::sin(2 * std::numbers::pi * 523.25 * static_cast<double>(i) / rate));
    return samples;
}

// buffers of GStreamer's test tone (1024 samples each at 44100 Hz) through elements (an encoder,
// with a muxer after "!" where the format needs one) into file; false when it could not be made.
inline bool encodeTone(const QStringList& elements, int buffers, const std::string& file)
{
    QProcess encoder;
    encoder.start("gst-launch-1.0", QStringList{"-q", "audiotestsrc", QString("num-buffers=%1").arg(buffers), "!",
                                                "audioconvert", "!"}
                                        + elements
                                        + QStringList{"!", "filesink", QString::fromStdString("location=" + file)});
    return encoder.waitForFinished(60'000) && encoder.exitCode() == 0 && QFile(QString::fromStdString(file)).size() > 0;
}

} // namespace testenv
