/*
 * Decodes a file in the background from construction on and plays the collected samples. The first
 * valid buffer fixes the format and creates the output; until then play, stop and seek only record
 * what is wanted, and takeDecoded() carries it out.
 */
#include "qtsounddevice.h"

#include <QAudioBuffer>
#include <QUrl>

namespace media {

QtSoundDevice::QtSoundDevice(const QString& file)
{
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &context, [this] { takeDecoded(); });
    QObject::connect(&decoder, &QAudioDecoder::finished, &context, [this] {
        samples.complete();
        // No output by the end means that no valid buffer ever came.
        if (!output)
            fail(); // nothing to play
    });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &context, [this] { fail(); });
    decoder.setSource(QUrl::fromLocalFile(file));
    decoder.start();
}

QtSoundDevice::~QtSoundDevice()
{
    // The output goes first, as it was given samples and a callback into this device. The signals
    // are cut next: a late finished signal would find no output and call fail().
    output.reset();
    QObject::disconnect(&decoder, nullptr, &context, nullptr);
    decoder.stop();
}

Mode QtSoundDevice::mode() const
{
    return playing && !failed ? Mode::Playing : Mode::Stopped;
}

Status QtSoundDevice::play()
{
    if (failed)
        return Status::CannotPlay;
    // A sound that has run to its end starts again from the beginning.
    if (samples.atEnd())
        seek(0);
    playing = true;
    if (output)
        output->start(samples);
    return Status::Ok;
}

Status QtSoundDevice::stop()
{
    playing = false;
    if (output)
        output->stop();
    return Status::Ok;
}

Status QtSoundDevice::seek(std::uint32_t position)
{
    positionMs = position;
    if (output) {
        // The read position is moved only while the output is stopped.
        output->stop();
        applyPosition();
        if (playing)
            output->start(samples);
    }
    return Status::Ok;
}

void QtSoundDevice::takeDecoded()
{
    while (decoder.bufferAvailable()) {
        const QAudioBuffer buffer = decoder.read();
        if (!buffer.isValid())
            continue;
        samples.append(QByteArray(buffer.constData<char>(), buffer.byteCount()));
        if (output)
            continue;
        format = buffer.format();
        output = makeSampleOutput(format, [this] { playing = false; });
        applyPosition();
        if (playing)
            output->start(samples);
    }
}

void QtSoundDevice::applyPosition()
{
    // Milliseconds to microseconds, widened first because 5,000,000 ms already exceeds 32 bits as
    // microseconds. At 44100 Hz, 16-bit stereo, 1500 ms is byte 264600.
    const qint64 byte = format.bytesForDuration(qint64(positionMs) * 1000);
    // The read position stays within the bytes decoded so far.
    samples.seek(std::min(byte, samples.size()));
}

void QtSoundDevice::fail()
{
    // Never cleared, so play() refuses from here on.
    failed = true;
    stop();
}

} // namespace media
