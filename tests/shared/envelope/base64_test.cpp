// Base64 carries every enveloped file: these cases pin the standard form, reject what is not
// whole padded base64 (so a damaged file is noticed), and check that chunked streaming gives
// exactly the one-call result wherever the chunks break.
#include "base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace {

TEST(Base64, EncodesTheStandardVectors)
{
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text), bytes) << text;
    }
}

TEST(Base64, EveryByteValueRoundTrips)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    bytes += bytes;
    EXPECT_EQ(base64::decode(base64::encode(bytes)), bytes);
    std::string stored = "ov2";
    base64::encodeOnto(bytes, stored);
    EXPECT_EQ(stored, "ov2" + base64::encode(bytes));
    EXPECT_EQ(base64::decode(std::string_view(stored).substr(3)), bytes);
}

TEST(Base64, RejectsWhatIsNotWholePaddedBase64)
{
    const std::pair<const char*, std::string> broken[] = {
        {"group cut short", "Zm9vY"},
        {"missing padding", "Zg"},
        {"padding too short", "Zg="},
        {"text after the padding", "Zg==Zg=="},
        {"padding in the first places", "=Zg="},
        {"three padding characters", "Z==="},
        {"padding before a digit", "Zg=v"},
        {"line break", "Zm9v\nYmFy"},
        {"blank", "Zm9v YmFy"},
        {"character outside the alphabet", "Zm9$"},
        {"8-bit character", "Zm9\xE9"},
    };
    for (const auto& [what, text] : broken) {
        EXPECT_FALSE(base64::decode(text)) << what;
        std::string onto = "kept";
        EXPECT_FALSE(base64::decodeOnto(text, onto)) << what;
        EXPECT_EQ(onto, "kept") << what << ": nothing of a broken text is left behind";
    }
    std::string onto = "kept:";
    EXPECT_TRUE(base64::decodeOnto("Zm9vYg==", onto));
    EXPECT_EQ(onto, "kept:foob");
}

// Decodes as the standard says, group by group, for comparing with the fast decoding.
std::optional<std::string> decodedGroupByGroup(std::string_view text)
{
    const std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t padding = text.substr(i, 4).ends_with("==") ? 2 : text[i + 3] == '=' ? 1 : 0;
        if (padding > 0 && !last)
            return std::nullopt;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::size_t value = k < 4 - padding ? alphabet.find(text[i + k]) : 0;
            if (value == std::string_view::npos)
                return std::nullopt;
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        for (std::size_t k = 0; k < 3 - padding; ++k)
            bytes += static_cast<char>(group >> (16 - 8 * k) & 0xFF);
    }
    return bytes;
}

TEST(Base64, DecodesBrokenAndWholeTextsOfAnyLengthAsTheStandardSays)
{
    // Whole texts with one character changed: a break or padding anywhere, far into the text
    // too, where groups are decoded several at a time; into a copy and in the text's own place,
    // where each group's bytes land over characters read before.
    std::mt19937 random(11);
    const std::string_view changes = "=*\n A/+\xE9";
    for (int i = 0; i < 4000; ++i) {
        std::string bytes(random() % 70, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        std::string text = base64::encode(bytes);
        if (!text.empty() && random() % 4 != 0)
            text[random() % text.size()] = changes[random() % changes.size()];
        const auto expected = decodedGroupByGroup(text);
        ASSERT_EQ(base64::decode(text), expected) << text;
        std::string inPlace = text;
        const std::optional<std::size_t> count = base64::decodeInPlace(inPlace);
        ASSERT_EQ(count.has_value(), expected.has_value()) << text;
        if (count) {
            ASSERT_EQ(inPlace.substr(0, *count), *expected) << "in place: " << text;
        }
    }
}

// A long text is decoded in its own place in parts side by side, whose bytes are then moved
// together: it gives what decoding it whole gives, padding at its end included, and a break, or
// padding, anywhere else fails it, in the first part or in a later one.
TEST(Base64, ALongTextDecodesInPlaceInPartsAsWhole)
{
    // Just over a megabyte of text, from which it goes in parts.
    std::string bytes((std::size_t{3} << 18) + 301, '\0');
    std::mt19937 random(5);
    for (char& c : bytes)
        c = static_cast<char>(random());
    const std::string text = base64::encode(bytes);
    ASSERT_TRUE(text.ends_with("=="));
    std::string inPlace = text;
    const std::optional<std::size_t> count = base64::decodeInPlace(inPlace);
    ASSERT_EQ(count, bytes.size());
    EXPECT_TRUE(inPlace.substr(0, *count) == bytes);
    // Besides places inside parts, the last character of a first part, however many parts the
    // machine's cores make.
    std::vector<std::size_t> places{10, text.size() / 2 + 1, text.size() - 5};
    for (const std::size_t parts : {2, 3, 4})
        places.push_back((text.size() / parts + 3) / 4 * 4 - 1);
    for (const std::size_t at : places) {
        for (const char changed : {'*', '='}) {
            SCOPED_TRACE(std::to_string(at) + changed);
            std::string broken = text;
            broken[at] = changed;
            EXPECT_FALSE(base64::decodeInPlace(broken).has_value());
        }
    }
}

// Splits text into chunks of random sizes, zero included.
std::vector<std::string_view> randomChunks(std::string_view text, std::mt19937& random)
{
    std::vector<std::string_view> chunks;
    while (!text.empty()) {
        const std::size_t size = std::min<std::size_t>(text.size(), random() % 9);
        chunks.push_back(text.substr(0, size));
        text.remove_prefix(size);
    }
    return chunks;
}

TEST(Base64, StreamingInChunksGivesTheOneCallResult)
{
    std::mt19937 random(7);
    for (std::size_t length : {0, 1, 2, 3, 4, 5, 100, 1001, 4096}) {
        std::string bytes(length, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random());
        const std::string text = base64::encode(bytes);

        std::string encoded;
        base64::Encoder encoder([&](std::string_view chunk) { encoded.append(chunk); });
        for (std::string_view chunk : randomChunks(bytes, random))
            encoder.add(chunk);
        encoder.finish();
        EXPECT_EQ(encoded, text) << length;

        std::string decoded;
        base64::Decoder decoder([&](std::string_view chunk) { decoded.append(chunk); });
        for (std::string_view chunk : randomChunks(text, random))
            ASSERT_TRUE(decoder.add(chunk)) << length;
        EXPECT_TRUE(decoder.finish()) << length;
        EXPECT_EQ(decoded, bytes) << length;
    }
}

TEST(Base64, StreamingDecoderNoticesBreaksAcrossChunks)
{
    base64::Decoder afterPadding([](std::string_view) {});
    EXPECT_TRUE(afterPadding.add("Zg="));
    EXPECT_TRUE(afterPadding.add("="));
    EXPECT_FALSE(afterPadding.add("Zg=="));
    EXPECT_FALSE(afterPadding.finish());

    base64::Decoder cutShort([](std::string_view) {});
    EXPECT_TRUE(cutShort.add("Zm9vY"));
    EXPECT_FALSE(cutShort.finish());

    base64::Decoder badCharacter([](std::string_view) {});
    EXPECT_TRUE(badCharacter.add("Zm"));
    EXPECT_FALSE(badCharacter.add("9*"));
    EXPECT_FALSE(badCharacter.add("Zm9v")) << "a broken decoder stays broken";
}

} // namespace
