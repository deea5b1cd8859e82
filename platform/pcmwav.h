#pragma once
// 16-bit mono PCM sound as the bytes of a WAV file: the sample test's sound and the media tests'
// tones are made with it.

#include <cstdint>
#include <string>
#include <vector>

namespace pcmwav {

std::string mono16(const std::vector<std::int16_t>& samples, std::uint32_t rate);

} // namespace pcmwav
