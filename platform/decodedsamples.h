#pragma once
// The samples of one sound as the decoder delivers them: a readable device over a buffer that
// grows while the sound is decoded, so playing can start at the first samples and seek back to
// any position already decoded.

#include <QByteArray>
#include <QIODevice>

namespace media {

class DecodedSamples final : public QIODevice {
public:
    DecodedSamples();

    void append(const QByteArray& bytes);
    // Every sample has arrived: once read to here the device is at its end.
    void complete();
    bool isComplete() const { return whole; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return samples.size(); }
    qint64 bytesAvailable() const override { return size() - pos(); }
    bool atEnd() const override { return whole && pos() >= size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray samples;
    bool whole = false;
};

} // namespace media
