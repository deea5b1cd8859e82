#include "textscrambler.h"

#include "reporter.h"
#include "scramblerconstants.h"
#include "sidebyside.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace {

using ByteMap = std::array<unsigned char, 256>;

// The substitution rows as byte maps (identity outside the alphabet), and the row each key
// character selects.
struct Substitutions {
    std::array<ByteMap, scramblerconstants::rowCount> scramble{};
    std::array<ByteMap, scramblerconstants::rowCount> unscramble{};
    std::array<std::size_t, 256> rowOfKeyCharacter{}; // 0 outside the alphabet
};

unsigned char byteOf(char c)
{
    return static_cast<unsigned char>(c);
}

Substitutions makeSubstitutions()
{
    using namespace scramblerconstants;
    Substitutions tables;
    for (std::size_t position = 0; position < alphabet.size(); ++position)
        tables.rowOfKeyCharacter[byteOf(alphabet[position])] = position + 1;
    for (std::size_t row = 0; row < rowCount; ++row) {
        for (std::size_t byte = 0; byte < 256; ++byte) {
            tables.scramble[row][byte] = static_cast<unsigned char>(byte);
            tables.unscramble[row][byte] = static_cast<unsigned char>(byte);
        }
        for (std::size_t position = 0; position < alphabet.size(); ++position) {
            tables.scramble[row][byteOf(alphabet[position])] = byteOf(rows[row][position]);
            tables.unscramble[row][byteOf(rows[row][position])] = byteOf(alphabet[position]);
        }
    }
    return tables;
}

const Substitutions& substitutions()
{
    static const Substitutions tables = makeSubstitutions();
    return tables;
}

using Maps = std::array<ByteMap, scramblerconstants::rowCount>;

// The map of the row each character of the key selects.
std::vector<const ByteMap*> mapsOfKey(std::string_view key, const Maps& maps)
{
    const auto& rowOf = substitutions().rowOfKeyCharacter;
    std::vector<const ByteMap*> keyMaps(key.size());
    for (std::size_t i = 0; i < key.size(); ++i)
        keyMaps[i] = &maps[rowOf[byteOf(key[i])]];
    return keyMaps;
}

// Each of count bytes from read, through lookUp(byte, its position from read), to write. Eight
// bytes are read and written as one word: a word is read whole before its bytes are written, and
// write never stands after read.
template <typename LookUp>
void substituteBytes(const unsigned char* read, unsigned char* write, std::size_t count, LookUp lookUp)
{
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        std::uint64_t in;
        std::memcpy(&in, read + i, sizeof in);
        std::uint64_t out = 0;
        for (std::size_t k = 0; k < 8; ++k)
            out |= static_cast<std::uint64_t>(lookUp(static_cast<unsigned char>(in >> (8 * k)), i + k)) << (8 * k);
        std::memcpy(write + i, &out, sizeof out);
    }
    for (; i < count; ++i)
        write[i] = lookUp(read[i], i);
}

// The maps of the rows the key's characters select, laid end to end: the map of the character at
// position i from i * 256 on, so that a byte's substitute is one look-up.
std::vector<unsigned char> flatMapsOfKey(std::string_view key, const Maps& maps)
{
    std::vector<unsigned char> flat(key.size() * 256);
    const std::vector<const ByteMap*> keyMaps = mapsOfKey(key, maps);
    for (std::size_t i = 0; i < keyMaps.size(); ++i)
        std::copy(keyMaps[i]->begin(), keyMaps[i]->end(), flat.begin() + static_cast<std::ptrdiff_t>(i * 256));
    return flat;
}

// Each character from position from on through the map of the row that the key character at
// its position (the key starting at from and repeating) selects. A long text goes in parts side by
// side, each a whole number of keys long.
bool substitute(std::string& text, std::size_t from, std::string_view key, const Maps& maps)
{
    if (key.empty())
        return false;
    // A short text, such as a head tried with each key, needs the maps of the key's first
    // characters only.
    const std::size_t length = text.size() - std::min(from, text.size());
    const std::size_t used = std::min(key.size(), length);
    const std::vector<unsigned char> flat = flatMapsOfKey(key.substr(0, used), maps);
    const unsigned char* const lookUp = flat.data();
    auto* bytes = reinterpret_cast<unsigned char*>(text.data()) + std::min(from, text.size());
    sidebyside::inParts(length, used, [bytes, lookUp, used](std::size_t, std::size_t start, std::size_t end) {
        for (; start < end; start += used)
            substituteBytes(bytes + start, bytes + start, std::min(end - start, used),
                            [lookUp](unsigned char byte, std::size_t at) { return lookUp[at * 256 + byte]; });
    });
    return true;
}

// Each of count bytes from read through the first map and then the second map of its position,
// to write; write may stand before read in the same text.
void substituteRun(const unsigned char* read, unsigned char* write, std::size_t count, const ByteMap* const* first,
                   const ByteMap* const* second)
{
    substituteBytes(read, write, count,
                    [&](unsigned char byte, std::size_t at) { return (*second[at])[(*first[at])[byte]]; });
}

// The characters from start on through the maps of a first key and then of a second key, each
// key's character at firstAt and secondAt taking the character at start, to the same places less
// shift. Runs over which neither key wraps round keep each position's two maps read in step.
void substituteTwice(std::span<char> text, std::size_t start, std::size_t shift, const std::vector<const ByteMap*>& first,
                     std::size_t firstAt, const std::vector<const ByteMap*>& second, std::size_t secondAt)
{
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    for (std::size_t at = start; at < text.size();) {
        const std::size_t run = std::min({text.size() - at, first.size() - firstAt, second.size() - secondAt});
        substituteRun(bytes + at, bytes + at - shift, run, first.data() + firstAt, second.data() + secondAt);
        at += run;
        firstAt = (firstAt + run) % first.size();
        secondAt = (secondAt + run) % second.size();
    }
}

} // namespace

std::string encryptText(std::string_view text, std::string_view key)
{
    std::string out(text);
    if (!encryptTextInPlace(out, 0, key))
        platform::report("ovE: empty key error");
    return out;
}

bool encryptTextInPlace(std::string& text, std::size_t from, std::string_view key)
{
    return substitute(text, from, key, substitutions().scramble);
}

bool decryptTextInPlace(std::string& text, std::size_t from, std::string_view key)
{
    return substitute(text, from, key, substitutions().unscramble);
}

TailScrambler::TailScrambler(Way way, std::string_view outerKey, std::string_view innerKey, std::size_t from)
{
    const Maps& maps = way == Way::Encrypt ? substitutions().scramble : substitutions().unscramble;
    std::vector<const ByteMap*> outer = mapsOfKey(outerKey, maps);
    std::vector<const ByteMap*> inner = mapsOfKey(innerKey, maps);
    // Scrambling takes the inner key first; unscrambling undoes the outer key first.
    const std::size_t outerAt = from % outer.size();
    if (way == Way::Encrypt) {
        first = std::move(inner);
        second = std::move(outer);
        secondAt = outerAt;
    } else {
        first = std::move(outer);
        second = std::move(inner);
        firstAt = outerAt;
    }
}

void TailScrambler::apply(std::span<char> piece)
{
    substituteTwice(piece, 0, 0, first, firstAt, second, secondAt);
    firstAt = (firstAt + piece.size()) % first.size();
    secondAt = (secondAt + piece.size()) % second.size();
}

bool decryptTailTwiceInPlace(std::string& text, std::size_t from, std::string_view outerKey,
                             std::string_view innerKey)
{
    if (outerKey.empty() || innerKey.empty())
        return false;
    const std::vector<const ByteMap*> outer = mapsOfKey(outerKey, substitutions().unscramble);
    const std::vector<const ByteMap*> inner = mapsOfKey(innerKey, substitutions().unscramble);
    const std::size_t start = std::min(from, text.size());
    const std::size_t size = text.size();
    substituteTwice(text, start, start, outer, start % outer.size(), inner, 0);
    text.resize(size - start);
    return true;
}
