/*
 * Builds the whole sound in one string: a 44-byte header whose size fields follow from the sample
 * count, then the samples, with numbers written low byte first through one helper.
 */
#include "pcmwav.h"

namespace pcmwav {
namespace {

void appendLittleEndian(std::string& bytes, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::string mono16(const std::vector<std::int16_t>& samples, std::uint32_t rate)
{
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string wav = "RIFF";
    // The 36 bytes between this field and the samples are 4 for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header.
    appendLittleEndian(wav, 36 + dataSize, 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4);
    appendLittleEndian(wav, 1, 2); // PCM
    appendLittleEndian(wav, 1, 2); // mono
    appendLittleEndian(wav, rate, 4);
    appendLittleEndian(wav, rate * 2, 4);
    appendLittleEndian(wav, 2, 2);
    appendLittleEndian(wav, 16, 2);
    wav += "data";
    appendLittleEndian(wav, dataSize, 4);
    wav.reserve(wav.size() + dataSize);
    for (const std::int16_t sample : samples)
        appendLittleEndian(wav, static_cast<std::uint16_t>(sample), 2);
    return wav;
}

} // namespace pcmwav
