#include "decodedsamples.h"

#include <algorithm>
#include <cstring>

namespace media {

DecodedSamples::DecodedSamples()
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void DecodedSamples::append(const QByteArray& bytes)
{
    samples += bytes;
    emit readyRead();
}

void DecodedSamples::complete()
{
    whole = true;
    // A reader waiting for more learns that there is no more.
    emit readyRead();
}

qint64 DecodedSamples::readData(char* data, qint64 maxSize)
{
    const qint64 count = std::clamp<qint64>(size() - pos(), 0, maxSize);
    if (count > 0) // a reader may ask for nothing with no buffer at all
        std::memcpy(data, samples.constData() + pos(), static_cast<std::size_t>(count));
    return count;
}

} // namespace media
