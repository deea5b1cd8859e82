#include "base64.h"

#include "sidebyside.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <cstdint>

namespace base64 {
namespace {

constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t padding = 64;
constexpr std::uint8_t invalid = 255;

constexpr std::array<std::uint8_t, 256> makeValues()
{
    std::array<std::uint8_t, 256> values{};
    values.fill(invalid);
    for (std::size_t i = 0; i < digits.size(); ++i)
        values[static_cast<unsigned char>(digits[i])] = static_cast<std::uint8_t>(i);
    values['='] = padding;
    return values;
}

constexpr std::array<std::uint8_t, 256> values = makeValues();

// The fast decoding stores the bytes of a group as one little-endian word.
static_assert(std::endian::native == std::endian::little);

// What each character gives to the three bytes of its group, by its place in the group: the
// bytes as a little-endian word, so that a group's word is the OR of its four characters'.
// Bit 31 marks "=" and characters outside the alphabet.
constexpr std::uint32_t notADigit = 0x80000000u;

constexpr std::array<std::array<std::uint32_t, 256>, 4> makeContributions()
{
    std::array<std::array<std::uint32_t, 256>, 4> contributions{};
    for (std::size_t c = 0; c < 256; ++c) {
        const std::uint32_t v = values[c];
        if (v >= padding) {
            for (auto& place : contributions)
                place[c] = notADigit;
            continue;
        }
        contributions[0][c] = v << 2;
        contributions[1][c] = v >> 4 | (v & 15) << 12;
        contributions[2][c] = (v >> 2) << 8 | (v & 3) << 22;
        contributions[3][c] = v << 16;
    }
    return contributions;
}

constexpr auto contributions = makeContributions();

std::uint32_t groupWord(const unsigned char* group)
{
    return contributions[0][group[0]] | contributions[1][group[1]] | contributions[2][group[2]]
        | contributions[3][group[3]];
}

std::uint8_t byteAt(std::string_view bytes, std::size_t i)
{
    return static_cast<std::uint8_t>(bytes[i]);
}

// The two digits of every 12-bit value, the first in the low byte: half a group in one look-up.
constexpr std::array<std::uint16_t, 4096> makeDigitPairs()
{
    std::array<std::uint16_t, 4096> pairs{};
    for (std::size_t value = 0; value < pairs.size(); ++value) {
        const auto first = static_cast<unsigned char>(digits[value >> 6]);
        const auto second = static_cast<unsigned char>(digits[value & 63]);
        pairs[value] = static_cast<std::uint16_t>(first | second << 8);
    }
    return pairs;
}

constexpr auto digitPairs = makeDigitPairs();

// bytes holds whole groups of three.
void encodeGroups(std::string_view bytes, std::string& out)
{
    const std::size_t at = out.size();
    out.resize(at + bytes.size() / 3 * 4);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char* dest = out.data() + at;
    for (std::size_t i = 0; i + 3 <= bytes.size(); i += 3, dest += 4) {
        const std::uint32_t group = std::uint32_t(in[i]) << 16 | std::uint32_t(in[i + 1]) << 8 | in[i + 2];
        const std::uint32_t characters = digitPairs[group >> 12] | std::uint32_t(digitPairs[group & 0xFFF]) << 16;
        std::memcpy(dest, &characters, sizeof characters);
    }
}

// tail holds one or two bytes.
void encodeTail(std::string_view tail, std::string& out)
{
    const std::uint32_t group = byteAt(tail, 0) << 16 | (tail.size() > 1 ? byteAt(tail, 1) << 8 : 0);
    out += digits[group >> 18];
    out += digits[group >> 12 & 63];
    out += tail.size() > 1 ? digits[group >> 6 & 63] : '=';
    out += '=';
}

std::uint8_t valueOf(char c)
{
    return values[static_cast<unsigned char>(c)];
}

// Decodes whole groups of four characters to dest; "=" may stand only in the last one or two
// places of a group, which must be the last group of the whole text (padded tells that it was).
// The number of bytes, or nothing when broken. dest may be the text itself: every byte is written
// after the characters it stands on were read.
std::optional<std::size_t> decodeGroupsTo(std::string_view text, char* dest, bool& padded)
{
    std::size_t at = 0;
    std::size_t i = 0;
    // Four groups of four digits at a time, nearly all of the text, with one test and two stores
    // of eight bytes (the last two of each overwritten next): a group follows them, so the
    // stores stay within the three bytes per group that dest holds. The checks for "=" and
    // broken text begin at the first other group.
    if (!padded) {
        const auto* in = reinterpret_cast<const unsigned char*>(text.data());
        for (; i + 20 <= text.size(); i += 16, at += 12) {
            const std::uint32_t first = groupWord(in + i), second = groupWord(in + i + 4);
            const std::uint32_t third = groupWord(in + i + 8), fourth = groupWord(in + i + 12);
            if ((first | second | third | fourth) & notADigit)
                break;
            const std::uint64_t firstBytes = first | static_cast<std::uint64_t>(second) << 24;
            const std::uint64_t secondBytes = third | static_cast<std::uint64_t>(fourth) << 24;
            std::memcpy(dest + at, &firstBytes, sizeof firstBytes);
            std::memcpy(dest + at + 6, &secondBytes, sizeof secondBytes);
        }
    }
    for (; i + 4 <= text.size(); i += 4) {
        if (padded)
            return std::nullopt;
        const std::uint8_t a = valueOf(text[i]), b = valueOf(text[i + 1]);
        const std::uint8_t c = valueOf(text[i + 2]), d = valueOf(text[i + 3]);
        if (a >= padding || b >= padding || c > padding || d > padding || (c == padding && d != padding))
            return std::nullopt;
        dest[at++] = static_cast<char>(a << 2 | b >> 4);
        if (c == padding) {
            padded = true;
            continue;
        }
        dest[at++] = static_cast<char>((b & 15) << 4 | c >> 2);
        if (d == padding) {
            padded = true;
            continue;
        }
        dest[at++] = static_cast<char>((c & 3) << 6 | d);
    }
    return at;
}

// decodeGroupsTo onto the end of out.
bool decodeGroups(std::string_view text, std::string& out, bool& padded)
{
    const std::size_t at = out.size();
    out.resize(at + text.size() / 4 * 3);
    const auto decoded = decodeGroupsTo(text, out.data() + at, padded);
    if (!decoded)
        return false;
    out.resize(at + *decoded);
    return true;
}

} // namespace

Encoder::Encoder(Sink sink) : sink(std::move(sink)) {}

void Encoder::add(std::string_view bytes)
{
    out.clear();
    if (!pending.empty()) {
        const std::size_t take = std::min(3 - pending.size(), bytes.size());
        pending.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        if (pending.size() < 3)
            return;
        encodeGroups(pending, out);
        pending.clear();
    }
    const std::size_t whole = bytes.size() - bytes.size() % 3;
    encodeGroups(bytes.substr(0, whole), out);
    pending.assign(bytes.substr(whole));
    if (!out.empty())
        sink(out);
}

void Encoder::finish()
{
    if (pending.empty())
        return;
    out.clear();
    encodeTail(pending, out);
    pending.clear();
    sink(out);
}

Decoder::Decoder(Sink sink) : sink(std::move(sink)) {}

bool Decoder::add(std::string_view text)
{
    if (padded && !text.empty())
        broken = true;
    if (broken)
        return false;
    out.clear();
    if (!pending.empty()) {
        const std::size_t take = std::min(4 - pending.size(), text.size());
        pending.append(text.substr(0, take));
        text.remove_prefix(take);
        if (pending.size() < 4)
            return true;
        broken = !decodeGroups(pending, out, padded);
        pending.clear();
    }
    const std::size_t whole = text.size() - text.size() % 4;
    if (!broken)
        broken = !decodeGroups(text.substr(0, whole), out, padded) || (padded && whole < text.size());
    if (broken)
        return false;
    pending.assign(text.substr(whole));
    if (!out.empty())
        sink(out);
    return true;
}

bool Decoder::finish()
{
    return !broken && pending.empty();
}

void encodeOnto(std::string_view bytes, std::string& text)
{
    text.reserve(text.size() + (bytes.size() + 2) / 3 * 4);
    const std::size_t whole = bytes.size() - bytes.size() % 3;
    encodeGroups(bytes.substr(0, whole), text);
    if (whole < bytes.size())
        encodeTail(bytes.substr(whole), text);
}

std::string encode(std::string_view bytes)
{
    std::string text;
    encodeOnto(bytes, text);
    return text;
}

std::optional<std::string> decode(std::string_view text)
{
    std::string bytes;
    if (!decodeOnto(text, bytes))
        return std::nullopt;
    return bytes;
}

// A long text goes in parts side by side, each decoded in its own room (the room a part's
// characters took holds its bytes), and the parts' bytes are then moved together. Only the last
// part may end in padding.
std::optional<std::size_t> decodeInPlace(std::span<char> text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    struct Part {
        std::size_t begin = 0;
        std::optional<std::size_t> bytes;
        bool padded = false;
    };
    std::array<Part, sidebyside::mostParts> parts;
    const std::size_t count = sidebyside::inParts(text.size(), 4, [&text, &parts](std::size_t part, std::size_t begin, std::size_t end) {
        Part& decoded = parts[part];
        decoded.begin = begin;
        decoded.bytes = decodeGroupsTo(std::string_view(text.data() + begin, end - begin), text.data() + begin, decoded.padded);
    });
    std::size_t at = 0;
    for (std::size_t part = 0; part < count; ++part) {
        if (!parts[part].bytes || (parts[part].padded && part + 1 < count))
            return std::nullopt;
        // The first part's bytes already stand where they go: a long reply's quarter not copied.
        if (at != parts[part].begin)
            std::memmove(text.data() + at, text.data() + parts[part].begin, *parts[part].bytes);
        at += *parts[part].bytes;
    }
    return at;
}

bool decodeOnto(std::string_view text, std::string& bytes)
{
    const std::size_t before = bytes.size();
    bool padded = false;
    if (text.size() % 4 == 0 && decodeGroups(text, bytes, padded))
        return true;
    bytes.resize(before);
    return false;
}

} // namespace base64
