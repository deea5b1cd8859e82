#include "browsersounds.h"

#include "codepage.h"
#include "filestream.h"
#include "paths.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace browsersounds {

namespace {

// The sound kinds a page may bring into an output (publishablemedia.cpp) that neither browser
// plays; both play MP3, WAV (PCM), Ogg Vorbis and AAC.
constexpr std::array<std::string_view, 7> unplayableKinds{".mp2", ".aif", ".aiff", ".au", ".wma", ".mid", ".midi"};

// How much of a file its content is judged from, an ID3 tag before it aside.
constexpr std::size_t headLength = 512;
// WAV format tags that both browsers play: integer PCM, and the extensible form holding it.
constexpr std::uint16_t pcmFormat = 1;
constexpr std::uint16_t extensibleFormat = 0xFFFE;

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int k = count - 1; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
    return value;
}

// A RIFF WAVE file plays when its "fmt " chunk names PCM; nothing when the head holds no such chunk.
std::optional<bool> wavePlays(std::string_view head)
{
    for (std::size_t at = 12; at + 8 <= head.size();) {
        const std::uint32_t size = littleEndian(head, at + 4, 4);
        if (head.substr(at, 4) == "fmt ") {
            if (at + 10 > head.size())
                return std::nullopt;
            const auto format = static_cast<std::uint16_t>(littleEndian(head, at + 8, 2));
            if (format == extensibleFormat && at + 34 <= head.size())
                return littleEndian(head, at + 32, 2) == pcmFormat;
            return format == pcmFormat;
        }
        at += 8 + static_cast<std::size_t>(size) + (size & 1);
    }
    return std::nullopt;
}

// An MPEG audio stream plays as layer III (MP3) or AAC (ADTS), not as layer I or II; nothing when
// the bytes start no frame.
std::optional<bool> mpegPlays(std::string_view frame)
{
    if (frame.size() < 2 || static_cast<unsigned char>(frame[0]) != 0xFF
        || (static_cast<unsigned char>(frame[1]) & 0xE0) != 0xE0)
        return std::nullopt;
    const int layer = (static_cast<unsigned char>(frame[1]) >> 1) & 3;
    const bool adts = (static_cast<unsigned char>(frame[1]) & 0xF6) == 0xF0;
    return layer == 1 || adts;
}

// The length of an ID3v2 tag that the bytes start with, its footer included; 0 for none.
std::size_t id3Length(std::string_view head)
{
    if (head.size() < 10 || !head.starts_with("ID3"))
        return 0;
    std::size_t size = 0;
    for (std::size_t k = 6; k < 10; ++k)
        size = size << 7 | (static_cast<unsigned char>(head[k]) & 0x7F);
    const bool footer = (static_cast<unsigned char>(head[5]) & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

// Whether a browser plays the sound by what the file holds; nothing when its first bytes do not
// say.
std::optional<bool> playsByContent(std::string_view path)
{
    const std::optional<filebytes::InputFile> file = filebytes::InputFile::open(path);
    const std::optional<std::string> head = file ? file->readAt(0, headLength) : std::nullopt;
    if (!head)
        return std::nullopt;
    if (head->starts_with("RIFF") && head->substr(8, 4) == "WAVE")
        return wavePlays(*head);
    if (head->starts_with("FORM") && (head->substr(8, 4) == "AIFF" || head->substr(8, 4) == "AIFC"))
        return false;
    if (head->starts_with(".snd") || head->starts_with("MThd"))
        return false;
    if (head->starts_with("OggS"))
        return true;
    if (const std::size_t tag = id3Length(*head); tag > 0) {
        const std::optional<std::string> frame = file->readAt(static_cast<std::int64_t>(tag), 2);
        return frame ? mpegPlays(*frame) : std::nullopt;
    }
    return mpegPlays(*head);
}

} // namespace

bool isUnplayable(std::string_view path)
{
    if (const std::optional<bool> plays = playsByContent(path))
        return !*plays;
    return std::ranges::find(unplayableKinds, codepage::lowerCase(paths::extension(path))) != unplayableKinds.end();
}

} // namespace browsersounds
