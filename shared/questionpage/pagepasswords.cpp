#include "pagepasswords.h"

#include "randomsource.h"
#include "reporter.h"
#include "tagtext.h"

#include <QByteArray>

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

// Puts entry in front of entries (once; the oldest beyond the capacity dropped).
void putInFront(std::vector<std::string>& entries, const std::string& entry)
{
    entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
    entries.insert(entries.begin(), entry);
    if (entries.size() > capacity)
        entries.resize(capacity);
}

bool contains(const std::vector<std::string>& entries, const std::string& entry)
{
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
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
    if (!isHex(salt) || roundCount < fewestRounds || roundCount > mostRounds) {
        platform::report("The remembered page passwords could not be read; they are forgotten.");
        return remembered;
    }
    remembered.salt = fromHex(salt).toStdString();
    remembered.rounds = roundCount;
    for (std::string digest = cutTag(rest, "d"); !digest.empty() && remembered.digests.size() < capacity;
         digest = cutTag(rest, "d"))
        if (isHex(digest))
            remembered.digests.push_back(digest);
    for (std::string page = cutTag(rest, "o"); !page.empty() && remembered.otherPages.size() < capacity;
         page = cutTag(rest, "o"))
        if (const std::optional<Digest> digest = readDigest(page))
            remembered.otherPages.push_back(storedForm(*digest));
    return remembered;
}

std::string Remembered::digestOf(std::string_view password) const
{
    return hex(QByteArray::fromStdString(derive(password, salt, rounds)));
}

void Remembered::makeSaltOnFirstUse()
{
    if (salt.empty())
        salt = platform::cryptoRandomBytes(saltBytes);
}

bool Remembered::holds(std::string_view password) const
{
    return !digests.empty() && contains(digests, digestOf(password));
}

void Remembered::remember(std::string_view password)
{
    makeSaltOnFirstUse();
    putInFront(digests, digestOf(password));
}

std::string Remembered::pageValue(std::string_view password)
{
    makeSaltOnFirstUse();
    return storedForm(password, salt, rounds);
}

bool Remembered::opens(std::string_view stored) const
{
    if (!isDigestForm(stored))
        return holds(stored);
    const std::optional<Digest> digest = readDigest(stored);
    if (!digest)
        return false;
    if (digest->salt == salt && digest->rounds == rounds)
        return contains(digests, hex(QByteArray::fromStdString(digest->digest)));
    return contains(otherPages, storedForm(*digest));
}

void Remembered::rememberOpening(std::string_view stored, std::string_view typed)
{
    remember(typed);
    const std::optional<Digest> digest = readDigest(stored);
    if (digest && (digest->salt != salt || digest->rounds != rounds))
        putInFront(otherPages, storedForm(*digest));
}

bool Remembered::write(platform::Registry& registry) const
{
    if (digests.empty() || !registry.openKey(commonKey, true))
        return false;
    std::string text = "<salt>" + hex(QByteArray::fromStdString(salt)) + "</salt><rounds>"
                     + std::to_string(rounds) + "</rounds>";
    for (const std::string& digest : digests)
        text += "<d>" + digest + "</d>";
    for (const std::string& page : otherPages)
        text += "<o>" + page + "</o>";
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
