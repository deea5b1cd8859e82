/*
 * Plays samples pulled from a QIODevice and reports when that source runs out. makeSampleOutput
 * picks the real sink or, without a default device, a timer that reads the source at the same
 * pace. Both only borrow the source, so it must outlive the playing, and both drop it in stop
 * before they call ended. A stop from outside does not call ended.
 */
#include "sampleoutput.h"

#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

namespace media {
namespace {

class SpeakerOutput final : public SampleOutput {
public:
    SpeakerOutput(const QAudioDevice& device, const QAudioFormat& format, std::function<void()> ended)
        : sink(device, format), ended(std::move(ended))
    {
        QObject::connect(&sink, &QAudioSink::stateChanged, &sink, [this](QAudio::State state) {
            // The sink also goes idle when the source merely has no data yet, so idle counts as
            // the end only with the source at its end.
            if (state == QAudio::IdleState && source && source->atEnd())
                finish();
        });
    }

    void start(QIODevice& from) override
    {
        source = &from;
        sink.start(source);
        // A device that cannot be opened plays nothing; the sound is over at once.
        if (sink.state() == QAudio::StoppedState)
            finish();
    }

    void stop() override
    {
        source = nullptr;
        sink.stop();
    }

private:
    void finish()
    {
        stop();
        ended();
    }

    QAudioSink sink;
    std::function<void()> ended;
    QIODevice* source = nullptr;
};

class SilentOutput final : public SampleOutput {
public:
    SilentOutput(const QAudioFormat& format, std::function<void()> ended) : format(format), ended(std::move(ended))
    {
        clock.setInterval(tickMs);
        QObject::connect(&clock, &QTimer::timeout, &clock, [this] { take(); });
    }

    void start(QIODevice& from) override
    {
        source = &from;
        taken = 0;
        started.start();
        clock.start();
    }

    void stop() override
    {
        clock.stop();
        source = nullptr;
    }

private:
    static constexpr int tickMs = 20;

    void take()
    {
        // The bytes due since the start, less those already read, so late ticks and short reads
        // are made up. At 44100 Hz, 16-bit stereo, 50 ms is 8820 bytes; with 3528 taken, 5292 are
        // due.
        const qint64 due = format.bytesForDuration(started.nsecsElapsed() / 1000) - taken;
        taken += source->read(due).size();
        if (source->atEnd()) {
            stop();
            ended();
        }
    }

    QAudioFormat format;
    std::function<void()> ended;
    QIODevice* source = nullptr;
    QTimer clock;
    QElapsedTimer started;
    qint64 taken = 0;
};

} // namespace

std::unique_ptr<SampleOutput> makeSampleOutput(const QAudioFormat& format, std::function<void()> ended)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return std::make_unique<SilentOutput>(format, std::move(ended));
    return std::make_unique<SpeakerOutput>(device, format, std::move(ended));
}

} // namespace media
