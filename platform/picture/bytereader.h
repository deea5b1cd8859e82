#pragma once
// Bounds-checked reading of a byte buffer for the decoders: reading past the end gives zeros and
// marks the reader as overrun, so a truncated picture is noticed once, at the end of a step.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace picture {

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes, std::size_t position = 0)
        : bytes_(bytes), position_(position <= bytes.size() ? position : bytes.size()),
          overrun_(position > bytes.size())
    {
    }

    bool overrun() const { return overrun_; }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return bytes_.size() - position_; }

    std::uint8_t u8()
    {
        if (remaining() < 1) {
            overrun_ = true;
            return 0;
        }
        return static_cast<std::uint8_t>(bytes_[position_++]);
    }

    std::uint16_t u16le()
    {
        const std::uint16_t low = u8();
        return static_cast<std::uint16_t>(low | (u8() << 8));
    }

    std::uint32_t u32le()
    {
        const std::uint32_t low = u16le();
        return low | (std::uint32_t(u16le()) << 16);
    }

    std::uint32_t u32be()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | u8();
        return value;
    }

    // The next count bytes, or an empty view (and overrun) when fewer remain.
    std::string_view take(std::size_t count)
    {
        if (remaining() < count) {
            overrun_ = true;
            position_ = bytes_.size();
            return {};
        }
        const std::string_view part = bytes_.substr(position_, count);
        position_ += count;
        return part;
    }

    void skip(std::size_t count) { take(count); }

private:
    std::string_view bytes_;
    std::size_t position_;
    bool overrun_;
};

} // namespace picture
