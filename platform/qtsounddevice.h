#pragma once
// A sound on Qt Multimedia, decoded by a QAudioDecoder and played from the decoded samples by a
// sample output. The window's thread only starts the decoder and moves a read position: it never
// drives a media player's pipeline, whose output Qt attaches from GStreamer's streaming thread
// while a command from this thread holds the output's state lock and waits for that thread (a
// deadlock). Playing starts at the first decoded samples.

#include "decodedsamples.h"
#include "mediabackend.h"
#include "sampleoutput.h"

#include <QAudioDecoder>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace media {

class QtSoundDevice final : public Device {
public:
    explicit QtSoundDevice(const QString& file);
    ~QtSoundDevice() override;

    Mode mode() const override;
    Status play() override;
    Status stop() override;
    Status seek(std::uint32_t position) override;

private:
    void takeDecoded();
    void fail();
    // Moves the read position to the position asked for, once the sample format is known.
    void applyPosition();

    QAudioDecoder decoder;
    DecodedSamples samples;
    std::unique_ptr<SampleOutput> output; // made with the first samples, which tell their format
    QAudioFormat format;
    std::uint32_t positionMs = 0;
    bool playing = false;
    bool failed = false;
    QObject context; // the decoder's signals reach this device only while it exists
};

} // namespace media
