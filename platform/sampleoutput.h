#pragma once
// Where decoded samples go: the default sound output device, or, on a machine without one, a
// silent clock that takes the samples at the pace a device would, so a sound lasts as long
// everywhere and a page waiting for it finishes in the same time.

#include <QAudioFormat>

#include <functional>
#include <memory>

class QIODevice;

namespace media {

class SampleOutput {
public:
    virtual ~SampleOutput() = default;
    // Takes samples from source, from its position on, until stopped or until the source is at
    // its end; then calls the ended function once.
    virtual void start(QIODevice& source) = 0;
    virtual void stop() = 0;
};

// The output for samples of format; ended is called when a started output has taken the last.
std::unique_ptr<SampleOutput> makeSampleOutput(const QAudioFormat& format, std::function<void()> ended);

} // namespace media
