#include "textscrambler.h"

#include "reporter.h"
#include "scramblerconstants.h"

#include <algorithm>
#include <array>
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

// Each character from position from on through the map of the row that the key character at
// its position (the key starting at from and repeating) selects.
bool substitute(std::string& text, std::size_t from, std::string_view key, const Maps& maps)
{
    if (key.empty())
        return false;
    const auto& rowOf = substitutions().rowOfKeyCharacter;
    std::vector<const ByteMap*> keyMaps;
    keyMaps.reserve(key.size());
    for (char k : key)
        keyMaps.push_back(&maps[rowOf[byteOf(k)]]);
    for (std::size_t start = from; start < text.size(); start += keyMaps.size()) {
        const std::size_t end = std::min(text.size(), start + keyMaps.size());
        for (std::size_t i = start; i < end; ++i)
            text[i] = static_cast<char>((*keyMaps[i - start])[byteOf(text[i])]);
    }
    return true;
}

} // namespace

std::string encryptText(std::string_view text, std::string_view key)
{
    std::string out(text);
    if (!encryptTextInPlace(out, 0, key))
        platform::report("ovE: empty key error");
    return out;
}

std::string decryptText(std::string_view text, std::string_view key, bool& error)
{
    std::string out(text);
    if (!decryptTextInPlace(out, 0, key))
        error = true;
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
