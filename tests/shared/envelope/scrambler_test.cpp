// The scrambler is part of the file format: these cases check that its tables have the shape
// that makes unscrambling exact, that every type and key alternative round-trips, and that a
// body no key opens is refused instead of read as junk.
#include "scramblerconstants.h"
#include "textscrambler.h"
#include "typescrambler.h"

#include "fixedrandom.h"
#include "reportlog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

using namespace scramblerconstants;

std::string sorted(std::string_view text)
{
    std::string copy(text);
    std::sort(copy.begin(), copy.end());
    return copy;
}

// Every byte value once, then a tag text: what the scrambler must carry unchanged in meaning.
std::string sampleText()
{
    std::string text;
    for (int i = 0; i < 256; ++i)
        text += static_cast<char>(i);
    return text + "<t256><t190>10</t190>\r\n</t256> caf\xE9 ~";
}

TEST(ScramblerTables, HaveTheShapeThatMakesUnscramblingExact)
{
    ASSERT_EQ(alphabet.size(), alphabetSize);
    EXPECT_EQ(std::set<char>(alphabet.begin(), alphabet.end()).size(), alphabetSize) << "distinct characters";
    EXPECT_NE(alphabet.find(' '), std::string_view::npos);
    for (std::size_t row = 0; row < rows.size(); ++row)
        EXPECT_EQ(sorted(rows[row]), sorted(alphabet)) << "row " << row << " is a permutation of the alphabet";
    for (std::string_view key : storedKeys) {
        EXPECT_GE(key.size(), 92u);
        EXPECT_LE(key.size(), 224u);
    }
    EXPECT_EQ(versionOneMarker.size(), markerLength);
    EXPECT_EQ(versionTwoMarker.size(), markerLength);
    EXPECT_NE(versionOneMarker, versionTwoMarker);
    EXPECT_EQ(masterKey.size(), 114u);
}

TEST(TextScrambler, UnscramblingRestoresTheText)
{
    const std::string text = sampleText();
    const std::string keys[] = {"k", "a much longer key with blanks", "\x01\xFF~ keys outside the alphabet",
                                std::string(masterKey)};
    for (const std::string& key : keys) {
        const std::string scrambled = encryptText(text, key);
        EXPECT_EQ(scrambled.size(), text.size());
        EXPECT_NE(scrambled, text) << key;
        std::string opened = scrambled;
        EXPECT_TRUE(decryptTextInPlace(opened, 0, key)) << key;
        EXPECT_EQ(opened, text) << key;
    }
}

// A long text is scrambled in parts side by side, each starting on the key's first character: it
// comes out as when its pieces, each a whole number of keys long, are scrambled one by one, and
// unscrambles to itself.
TEST(TextScrambler, ALongTextScramblesAsItsPiecesDo)
{
    std::string text(std::size_t{3} << 20, '\0');
    std::mt19937 random(11);
    std::generate(text.begin(), text.end(), [&random] { return static_cast<char>(random()); });
    const std::string key = "an odd key of 29 characters!!";
    const std::size_t from = 17;
    std::string whole = text;
    ASSERT_TRUE(encryptTextInPlace(whole, from, key));
    std::string pieces = text;
    for (std::size_t at = from; at < pieces.size(); at += key.size() * 997) {
        std::string piece = pieces.substr(at, key.size() * 997);
        encryptTextInPlace(piece, 0, key);
        pieces.replace(at, piece.size(), piece);
    }
    EXPECT_TRUE(whole == pieces);
    ASSERT_TRUE(decryptTextInPlace(whole, from, key));
    EXPECT_TRUE(whole == text);
}

TEST(TextScrambler, CharactersOutsideTheAlphabetStay)
{
    const std::string outside = "~\r\n\t\x80\xE9\xFF";
    EXPECT_EQ(encryptText(outside, "any key"), outside);
}

TEST(TextScrambler, EmptyKeyLeavesTheTextAndSaysSo)
{
    testenv::ReportLog log;
    EXPECT_EQ(encryptText("abc", ""), "abc");
    EXPECT_EQ(log.messages, std::vector<std::string>{"ovE: empty key error"});

    std::string text = "abc";
    EXPECT_FALSE(decryptTextInPlace(text, 0, ""));
    EXPECT_EQ(text, "abc");
}

// Applies the scrambler to the text from position from on in pieces of random sizes, zero
// included.
void applyInPieces(TailScrambler scrambler, std::string& text, std::size_t from, std::mt19937& random)
{
    for (std::size_t at = std::min(from, text.size()); at < text.size();) {
        const std::size_t size = std::min<std::size_t>(random() % 400, text.size() - at);
        scrambler.apply(std::span<char>(text).subspan(at, size));
        at += size;
    }
}

TEST(TextScrambler, TwoKeysInOnePassMatchTwoPasses)
{
    // Keys of lengths that wrap round at different places, with characters outside the
    // alphabet; texts of every byte value; heads shorter and longer than the keys; the tail in
    // pieces of any size. Unscrambling in one pass also drops the head.
    std::mt19937 random(99);
    const auto randomText = [&](std::size_t length) {
        std::string text(length, '\0');
        for (char& c : text)
            c = static_cast<char>(random());
        return text;
    };
    for (int i = 0; i < 500; ++i) {
        const std::string outerKey = randomText(1 + random() % 230);
        const std::string innerKey = randomText(1 + random() % 310);
        const std::string text = randomText(random() % 1500);
        const std::size_t from = random() % (text.size() + 3);

        std::string scrambled = text;
        encryptTextInPlace(scrambled, from, innerKey);
        encryptTextInPlace(scrambled, 0, outerKey);
        std::string inPieces = text;
        applyInPieces(TailScrambler(TailScrambler::Way::Encrypt, outerKey, innerKey, from), inPieces, from, random);
        ASSERT_EQ(inPieces.substr(std::min(from, text.size())), scrambled.substr(std::min(from, text.size()))) << i;

        std::string expected = text;
        decryptTextInPlace(expected, 0, outerKey);
        decryptTextInPlace(expected, from, innerKey);
        expected.erase(0, std::min(from, expected.size()));

        std::string oneTime = text;
        ASSERT_TRUE(decryptTailTwiceInPlace(oneTime, from, outerKey, innerKey));
        ASSERT_EQ(oneTime, expected) << i;
        std::string unscrambledInPieces = text;
        applyInPieces(TailScrambler(TailScrambler::Way::Decrypt, outerKey, innerKey, from), unscrambledInPieces, from, random);
        ASSERT_EQ(unscrambledInPieces.substr(std::min(from, text.size())), expected) << i;
    }
    std::string untouched = "abc";
    EXPECT_FALSE(decryptTailTwiceInPlace(untouched, 1, "", "key"));
    EXPECT_FALSE(decryptTailTwiceInPlace(untouched, 1, "key", ""));
    EXPECT_EQ(untouched, "abc");
}

TEST(TypeScrambler, SaltUsesTheFirst92AlphabetCharacters)
{
    const std::string salt = makeSalt();
    EXPECT_EQ(salt.size(), saltLength);
    for (char c : salt)
        EXPECT_LT(alphabet.find(c), saltAlphabetSize);

    testenv::FixedRandom highest([](std::uint32_t bound) { return bound - 1; });
    EXPECT_EQ(makeSalt(), std::string(saltLength, alphabet[91]));
}

TEST(TypeScrambler, EveryTypeAndKeyAlternativeRoundTrips)
{
    const std::string text = sampleText();
    for (int type = 0; type <= 6; ++type) {
        for (std::uint32_t alternative = 0; alternative < alternativeCount; ++alternative) {
            // The salt takes numbers below 92, the key alternative one below 5.
            std::uint32_t counter = 0;
            testenv::FixedRandom random([&](std::uint32_t bound) { return bound == 5 ? alternative : counter++; });
            const std::string scrambled = encryptByType(text, type);
            EXPECT_EQ(scrambled.size(), markerLength + saltLength + text.size());
            const Unscrambled opened = unscrambleByType(scrambled, type);
            EXPECT_EQ(opened.status, Unscrambled::Status::Opened) << type << "/" << alternative;
            EXPECT_EQ(opened.text, text) << type << "/" << alternative;
        }
    }
}

TEST(TypeScrambler, ABodyOfAnotherTypeOrNoneIsRefused)
{
    testenv::ReportLog log;
    const std::string forPages = encryptByType("<t0>1</t0>", 0);
    const std::string notScrambled = "<version>1</version>";
    for (const auto& [what, text, type] : {std::tuple{"another type", forPages, 1},
                                           std::tuple{"plain text", notScrambled, 0},
                                           std::tuple{"empty", std::string(), 0}}) {
        const Unscrambled refused = unscrambleByType(text, type);
        EXPECT_EQ(refused.status, Unscrambled::Status::NoKeyOpens) << what;
        EXPECT_EQ(refused.text, "") << what;
    }
    EXPECT_TRUE(log.messages.empty());
}

TEST(TypeScrambler, ABodyCutInsideTheSaltIsRefused)
{
    testenv::ReportLog log;
    // Scrambling works position by position, so a cut scrambled body is a cut body.
    const std::string whole = encryptByType("text", 2);
    for (std::size_t kept : {markerLength, markerLength + 83}) {
        const auto result = unscrambleByType(whole.substr(0, kept), 2);
        EXPECT_EQ(result.status, Unscrambled::Status::SaltCutShort);
        EXPECT_EQ(result.saltLength, kept - markerLength);
        EXPECT_EQ(result.text, "");
    }
    EXPECT_TRUE(log.messages.empty());
}

TEST(TypeScrambler, ABodyCutAnywhereOpensAsFarAsItGoes)
{
    // Cut inside the marker: no key opens; inside the salt: the salt found; after it: the text
    // so far, the body being unscrambled position by position.
    const std::string text = sampleText() + sampleText();
    const std::string whole = encryptByType(text, 3);
    for (std::size_t kept = 0; kept <= whole.size(); ++kept) {
        const Unscrambled result = unscrambleByType(whole.substr(0, kept), 3);
        if (kept < markerLength) {
            EXPECT_EQ(result.status, Unscrambled::Status::NoKeyOpens) << kept;
        } else if (kept < markerLength + saltLength) {
            EXPECT_EQ(result.status, Unscrambled::Status::SaltCutShort) << kept;
            EXPECT_EQ(result.saltLength, kept - markerLength) << kept;
        } else {
            EXPECT_EQ(result.status, Unscrambled::Status::Opened) << kept;
            EXPECT_EQ(result.text, text.substr(0, kept - markerLength - saltLength)) << kept;
        }
        if (result.status != Unscrambled::Status::Opened) {
            EXPECT_EQ(result.text, "") << kept;
        }
    }
}

TEST(TypeScrambler, PieceByPieceOpensAsTheWholeBodyDoes)
{
    // Bodies cut anywhere and given in pieces of random sizes (a head that comes in many pieces
    // too); bodies of another type.
    std::mt19937 random(7);
    const std::string text = sampleText() + sampleText();
    const std::string whole = encryptByType(text, 1);
    for (const auto& [body, type] : {std::pair{whole, 1}, std::pair{whole, 2}, std::pair{encryptByType("", 1), 1}}) {
        for (std::size_t kept = 0; kept <= body.size(); kept += 1 + random() % 5) {
            const Unscrambled expected = unscrambleByType(body.substr(0, kept), type);
            BodyUnscrambler unscrambler(type);
            std::string opened;
            for (std::size_t at = 0; at < kept;) {
                const std::size_t size = std::min<std::size_t>(random() % 90, kept - at);
                std::string piece = body.substr(at, size);
                unscrambler.add(piece);
                opened += piece;
                at += size;
            }
            const Unscrambled result = unscrambler.finish();
            ASSERT_EQ(result.status, expected.status) << kept;
            ASSERT_EQ(result.saltLength, expected.saltLength) << kept;
            if (result.status == Unscrambled::Status::Opened) {
                ASSERT_EQ(opened, expected.text) << kept;
            }
        }
    }
}

TEST(TypeScrambler, AnEmptyTextScramblesToAnOpenableBody)
{
    const Unscrambled opened = unscrambleByType(encryptByType("", 5), 5);
    EXPECT_EQ(opened.status, Unscrambled::Status::Opened);
    EXPECT_EQ(opened.text, "");
}

TEST(TypeScrambler, RefusesFileTypesItHasNoKeysFor)
{
    EXPECT_THROW(encryptByType("x", 7), std::out_of_range);
    EXPECT_THROW(encryptByType("x", -1), std::out_of_range);
}

} // namespace
