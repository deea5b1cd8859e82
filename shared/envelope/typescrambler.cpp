#include "typescrambler.h"

#include "randomsource.h"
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

// The key of the type whose unscrambling of the body's first characters gives a marker, or none.
const std::string* openingKey(std::string_view body, int type)
{
    for (std::size_t alternative = 0; alternative < alternativeCount; ++alternative) {
        const std::string& key = keyFor(alternative, type);
        std::string marker(body.substr(0, markerLength));
        decryptTextInPlace(marker, 0, key);
        if (isMarker(marker))
            return &key;
    }
    return nullptr;
}

} // namespace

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
    BodyScrambler scrambler(type);
    std::copy(scrambler.head().begin(), scrambler.head().end(), body.begin());
    scrambler.scramble(body.subspan(scrambledHeadLength));
}

BodyScrambler::BodyScrambler(int type) : BodyScrambler(newSaltAndKey(type)) {}

// The head, marker and salt, goes through the key alone; the text after it through the salt and
// then the key.
BodyScrambler::BodyScrambler(const SaltAndKey& chosen)
    : scrambledHead(encryptText(std::string(versionTwoMarker).append(chosen.salt), *chosen.key)),
      tail(TailScrambler::Way::Encrypt, *chosen.key, chosen.salt, scrambledHeadLength)
{
}

// The salt is drawn before the key, as files have always been made.
BodyScrambler::SaltAndKey BodyScrambler::newSaltAndKey(int type)
{
    std::string salt = makeSalt();
    return {std::move(salt), &keyFor(platform::randomSource().below(alternativeCount), type)};
}

Unscrambled unscrambleByType(std::string text, int type)
{
    const std::string* key = openingKey(text, type);
    if (!key)
        return {Unscrambled::Status::NoKeyOpens, {}, 0};
    std::string head = text.substr(0, markerLength + saltLength);
    decryptTextInPlace(head, 0, *key);
    if (head.size() < markerLength + saltLength)
        return {Unscrambled::Status::SaltCutShort, {}, head.size() - markerLength};
    decryptTailTwiceInPlace(text, markerLength + saltLength, *key, std::string_view(head).substr(markerLength));
    return {Unscrambled::Status::Opened, std::move(text), 0};
}

bool BodyUnscrambler::add(std::string& piece)
{
    if (!tail && !refused) {
        const std::size_t taken = std::min(piece.size(), scrambledHeadLength - head.size());
        head.append(piece, 0, taken);
        piece.erase(0, taken);
        if (head.size() < scrambledHeadLength)
            return true;
        const std::string* key = openingKey(head, type);
        refused = !key;
        if (key) {
            decryptTextInPlace(head, 0, *key);
            tail.emplace(TailScrambler::Way::Decrypt, *key, std::string_view(head).substr(markerLength),
                         scrambledHeadLength);
        }
    }
    if (refused) {
        piece.clear();
        return false;
    }
    tail->apply(piece);
    return true;
}

Unscrambled BodyUnscrambler::finish() const
{
    if (tail)
        return {Unscrambled::Status::Opened, {}, 0};
    if (refused || !openingKey(head, type))
        return {Unscrambled::Status::NoKeyOpens, {}, 0};
    return {Unscrambled::Status::SaltCutShort, {}, head.size() - markerLength};
}

