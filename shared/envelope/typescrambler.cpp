#include "typescrambler.h"

#include "randomsource.h"
#include "reporter.h"
#include "scramblerconstants.h"
#include "textscrambler.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using namespace scramblerconstants;

static_assert(scrambledHeadLength == markerLength + saltLength);

// The stored keys of types 0 to 4 pass once through the master key; those of 5 and 6 are used
// as stored.
const std::array<std::string, keyCount>& keysInUse()
{
    static const auto keys = [] {
        std::array<std::string, keyCount> inUse;
        for (std::size_t index = 0; index < keyCount; ++index) {
            const std::size_t type = index % typeCount;
            inUse[index] = type <= 4 ? encryptText(storedKeys[index], masterKey) : std::string(storedKeys[index]);
        }
        return inUse;
    }();
    return keys;
}

const std::string& keyFor(std::size_t alternative, int type)
{
    if (type < 0 || static_cast<std::size_t>(type) >= typeCount)
        throw std::out_of_range("the scrambler has no file type " + std::to_string(type));
    return keysInUse()[alternative * typeCount + static_cast<std::size_t>(type)];
}

bool isMarker(std::string_view text)
{
    return text == versionOneMarker || text == versionTwoMarker;
}

} // namespace

void buildCipherTables()
{
    keysInUse();
}

std::string makeSalt()
{
    auto& random = platform::randomSource();
    std::string salt(saltLength, '\0');
    for (char& c : salt)
        c = alphabet[random.below(saltAlphabetSize)];
    return salt;
}

std::string encryptByType(std::string_view text, int type)
{
    std::string body(scrambledHeadLength, '\0');
    body.append(text);
    encryptInPlaceByType(body, type);
    return body;
}

void encryptInPlaceByType(std::span<char> body, int type)
{
    const std::string salt = makeSalt();
    const std::string& key = keyFor(platform::randomSource().below(alternativeCount), type);
    const std::string head = std::string(versionTwoMarker).append(salt);
    std::copy(head.begin(), head.end(), body.begin());
    encryptTailTwiceInPlace(body, head.size(), key, salt);
}

Unscrambled unscrambleByType(std::string text, int type)
{
    const std::string* openingKey = nullptr;
    for (std::size_t alternative = 0; alternative < alternativeCount && !openingKey; ++alternative) {
        const std::string& key = keyFor(alternative, type);
        std::string marker = text.substr(0, markerLength);
        decryptTextInPlace(marker, 0, key);
        if (isMarker(marker))
            openingKey = &key;
    }
    if (!openingKey)
        return {Unscrambled::Status::NoKeyOpens, {}, 0};
    std::string head = text.substr(0, markerLength + saltLength);
    decryptTextInPlace(head, 0, *openingKey);
    if (head.size() < markerLength + saltLength)
        return {Unscrambled::Status::SaltCutShort, {}, head.size() - markerLength};
    decryptTailTwiceInPlace(text, markerLength + saltLength, *openingKey, std::string_view(head).substr(markerLength));
    return {Unscrambled::Status::Opened, std::move(text), 0};
}

std::string decryptByType(std::string_view text, int type, bool& error)
{
    Unscrambled result = unscrambleByType(std::string(text), type);
    if (result.status == Unscrambled::Status::SaltCutShort)
        platform::report("ovD: empty key error 3. deLength: " + std::to_string(result.saltLength));
    error = result.status != Unscrambled::Status::Opened;
    return std::move(result.text);
}
