#include "pagepasswords.h"

#include "codepage.h"
#include "randomsource.h"
#include "reporter.h"
#include "tagtext.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>

#include <algorithm>

namespace pagepasswords {
namespace {

constexpr const char* commonKey = "Software\\Orvandel\\All";
constexpr const char* valueName = "UserData1";
constexpr std::size_t saltBytes = 16;

std::string hex(const QByteArray& bytes)
{
    return bytes.toHex().toStdString();
}

QByteArray fromHex(const std::string& text)
{
    return QByteArray::fromHex(QByteArray::fromStdString(text));
}

bool isHex(const std::string& text)
{
    return !text.empty() && text.size() % 2 == 0
        && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

Remembered Remembered::read(platform::Registry& registry)
{
    Remembered remembered;
    if (!registry.openKey(commonKey, true))
        return remembered;
    const std::optional<std::string> stored = registry.readString(valueName);
    registry.closeKey();
    if (!stored || stored->empty())
        return remembered;
    std::string rest = *stored;
    const std::string salt = cutTag(rest, "salt");
    const std::string rounds = cutTag(rest, "rounds");
    const int roundCount = rounds.find_first_not_of("0123456789") == std::string::npos && !rounds.empty()
                               && rounds.size() < 9 ? std::stoi(rounds) : 0;
    if (!isHex(salt) || roundCount <= 0) {
        platform::report("The remembered page passwords could not be read; they are forgotten.");
        return remembered;
    }
    remembered.salt = fromHex(salt).toStdString();
    remembered.rounds = roundCount;
    for (std::string digest = cutTag(rest, "d"); !digest.empty() && remembered.digests.size() < capacity;
         digest = cutTag(rest, "d"))
        if (isHex(digest))
            remembered.digests.push_back(digest);
    return remembered;
}

std::string Remembered::digestOf(std::string_view password) const
{
    const QByteArray lower = QByteArray::fromStdString(codepage::lowerCase(password));
    return hex(QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, lower,
                                                  QByteArray::fromStdString(salt), rounds, 32));
}

bool Remembered::holds(std::string_view password) const
{
    if (digests.empty())
        return false;
    const std::string digest = digestOf(password);
    return std::find(digests.begin(), digests.end(), digest) != digests.end();
}

void Remembered::remember(std::string_view password)
{
    if (salt.empty()) {
        salt = platform::cryptoRandomBytes(saltBytes);
    }
    const std::string digest = digestOf(password);
    digests.erase(std::remove(digests.begin(), digests.end(), digest), digests.end());
    digests.insert(digests.begin(), digest);
    if (digests.size() > capacity)
        digests.resize(capacity);
}

bool Remembered::write(platform::Registry& registry) const
{
    if (digests.empty() || !registry.openKey(commonKey, true))
        return false;
    std::string text = "<salt>" + hex(QByteArray::fromStdString(salt)) + "</salt><rounds>"
                     + std::to_string(rounds) + "</rounds>";
    for (const std::string& digest : digests)
        text += "<d>" + digest + "</d>";
    const bool written = registry.writeString(valueName, text);
    registry.closeKey();
    return written;
}

std::vector<std::string> passwordsOf(std::string_view elements)
{
    std::vector<std::string> passwords;
    std::string rest(elements);
    for (std::string password = cutTag(rest, "p"); !password.empty() && passwords.size() < capacity;
         password = cutTag(rest, "p"))
        passwords.push_back(password);
    return passwords;
}

} // namespace pagepasswords
