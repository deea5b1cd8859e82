/*
 * Makes, writes, parses and checks the password record of a page. Each password goes through
 * comparable before it is hashed or compared, so setting and typing it follow the same rules. A
 * stored value is first sorted by its prefix: a digest is parsed and checked in full before any
 * key is derived from it, and anything else is compared as a plain password.
 */
#include "pagepassworddigest.h"

#include "codepage.h"
#include "textoperations.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>

#include <algorithm>
#include <charconv>

namespace pagepasswords {
namespace {

constexpr std::string_view formName = "pbkdf2-sha256:";
constexpr std::size_t digestBytes = 32;
constexpr std::size_t mostSaltBytes = 64;

// The bytes of an even run of hex digits; none for anything else.
std::optional<std::string> bytesOfHex(std::string_view hex)
{
    // The check has to come first because QByteArray::fromHex skips characters that are not hex
    // digits instead of failing.
    if (hex.empty() || hex.size() % 2 != 0
        || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return std::nullopt;
    return QByteArray::fromHex(QByteArray(hex.data(), static_cast<qsizetype>(hex.size()))).toStdString();
}

std::string hexOf(std::string_view bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex().toStdString();
}

// The next ":"-separated field of rest, taken off it.
std::string_view cutField(std::string_view& rest)
{
    // Without a colon the whole rest is the field and rest becomes empty; "10000:ab:cd" gives
    // "10000" and leaves "ab:cd".
    const std::size_t colon = rest.find(':');
    const std::string_view field = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    return field;
}

std::optional<int> roundsOf(std::string_view text)
{
    int rounds = 0;
    // Seven digits are enough for mostRounds and cannot overflow an int, so the result of
    // from_chars needs no check; allowing digits only also rules out a sign.
    if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::from_chars(text.data(), text.data() + text.size(), rounds);
    if (rounds < fewestRounds || rounds > mostRounds)
        return std::nullopt;
    return rounds;
}

} // namespace

std::string comparable(std::string_view password)
{
    return codepage::lowerCase(trimText(password));
}

// The rounds are used as given; opens passes only rounds that readDigest has already held to the
// limits.
std::string derive(std::string_view password, std::string_view salt, int rounds)
{
    const std::string text = comparable(password);
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, QByteArray::fromStdString(text),
                                              QByteArray(salt.data(), static_cast<qsizetype>(salt.size())),
                                              rounds, digestBytes)
        .toStdString();
}

bool isDigestForm(std::string_view stored)
{
    return stored.starts_with(formName);
}

std::optional<Digest> readDigest(std::string_view stored)
{
    // One colon belongs to the form name and two separate the fields, so a missing or an extra
    // field is refused here.
    if (!isDigestForm(stored) || std::count(stored.begin(), stored.end(), ':') != 3)
        return std::nullopt;
    std::string_view rest = stored.substr(formName.size());
    // Each cut takes its field off rest, so these three lines must keep the order of the stored
    // form.
    const std::optional<int> rounds = roundsOf(cutField(rest));
    const std::optional<std::string> salt = bytesOfHex(cutField(rest));
    const std::optional<std::string> digest = bytesOfHex(cutField(rest));
    // An empty salt has already failed in bytesOfHex, so a sound salt has 1 to 64 bytes.
    if (!rounds || !salt || salt->size() > mostSaltBytes || !digest || digest->size() != digestBytes)
        return std::nullopt;
    return Digest{*rounds, *salt, *digest};
}

bool isMalformedDigest(std::string_view stored)
{
    return isDigestForm(stored) && !readDigest(stored);
}

std::string storedForm(const Digest& digest)
{
    return std::string(formName) + std::to_string(digest.rounds) + ":" + hexOf(digest.salt) + ":" + hexOf(digest.digest);
}

std::string storedForm(std::string_view password, std::string_view salt, int rounds)
{
    return storedForm(Digest{rounds, std::string(salt), derive(password, salt, rounds)});
}

bool opens(std::string_view stored, std::string_view typed)
{
    // A plain password that is empty once trimmed opens for nothing typed, not even for an empty
    // entry.
    if (!isDigestForm(stored))
        return !comparable(stored).empty() && comparable(stored) == comparable(typed);
    const std::optional<Digest> digest = readDigest(stored);
    // A malformed digest gives false before the costly derivation starts; otherwise typed is
    // hashed with the record's own salt and rounds.
    return digest && derive(typed, digest->salt, digest->rounds) == digest->digest;
}

} // namespace pagepasswords
