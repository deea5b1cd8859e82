/*
 * Keeps typed page passwords as digests under one salt and answers whether they open a stored page
 * value. read loads the list through parse, opens and holds check against it, and remember,
 * pageValue and rememberOpening add to it. Those three also log their additions in typedThisRun
 * and pagesThisRun, which writeMerged replays onto the list stored by then. Digests can be
 * compared only under the same salt and round count, so a page made under another pair is kept
 * apart in otherPages.
 */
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
    // The digits must be lower case and paired: "0a" passes, "0A" and "abc" do not.
    // QByteArray::fromHex skips characters that are not hex digits instead of failing, so text is
    // checked before it is decoded, and digests are later compared as text with the lower-case
    // output of toHex.
    return !text.empty() && text.size() % 2 == 0
        && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Puts entry in front of entries (once; the oldest beyond the capacity dropped).
void putInFront(std::vector<std::string>& entries, const std::string& entry)
{
    // Erasing first makes a repeat move instead of standing twice: c put in front of a, b, c gives
    // c, a, b.
    entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
    entries.insert(entries.begin(), entry);
    if (entries.size() > capacity)
        entries.resize(capacity);
}

// Puts entry at the end of entries (once; the oldest beyond the capacity dropped).
void keepLast(std::vector<std::string>& entries, const std::string& entry)
{
    entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
    entries.push_back(entry);
    if (entries.size() > capacity)
        entries.erase(entries.begin());
}

bool contains(const std::vector<std::string>& entries, const std::string& entry)
{
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

} // namespace

Remembered Remembered::read(platform::Registry& registry)
{
    if (!registry.openKey(commonKey, true))
        return Remembered();
    const std::optional<std::string> stored = registry.readString(valueName);
    registry.closeKey();
    if (!stored || stored->empty())
        return Remembered();
    std::optional<Remembered> remembered = parse(*stored);
    if (!remembered) {
        platform::report("The remembered page passwords could not be read; they are forgotten.");
        return Remembered();
    }
    return *remembered;
}

std::optional<Remembered> Remembered::parse(const std::string& stored)
{
    std::string rest = stored;
    const std::string salt = cutTag(rest, "salt");
    const std::string rounds = cutTag(rest, "rounds");
    // At most eight digits reach std::stoi, so it can neither throw nor overflow; anything else
    // becomes 0, which the range check below refuses.
    const int roundCount = rounds.find_first_not_of("0123456789") == std::string::npos && !rounds.empty()
                               && rounds.size() < 9 ? std::stoi(rounds) : 0;
    if (!isHex(salt) || roundCount < fewestRounds || roundCount > mostRounds)
        return std::nullopt;
    Remembered remembered(roundCount);
    remembered.salt = fromHex(salt).toStdString();
    // cutTag takes the element out of rest, which moves the loop on. A missing or empty element
    // ends it, while one that is not hex is skipped and the next is read.
    for (std::string digest = cutTag(rest, "d"); !digest.empty() && remembered.digests.size() < capacity;
         digest = cutTag(rest, "d"))
        if (isHex(digest))
            remembered.digests.push_back(digest);
    // Pages are normalised through storedForm, so that opens can compare them as text with the
    // storedForm of the page it is asked about.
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
    // With no digests the answer is known at once, and the slow derivation, for which the salt may
    // not even exist yet, is skipped.
    return !digests.empty() && contains(digests, digestOf(password));
}

void Remembered::remember(std::string_view password)
{
    // The salt has to exist before digestOf runs, or the digest would be made under an empty one.
    // rememberOpening relies on this too: it calls remember before it compares a page's salt with
    // this one.
    makeSaltOnFirstUse();
    putInFront(digests, digestOf(password));
    keepLast(typedThisRun, std::string(password));
}

std::string Remembered::pageValue(std::string_view password)
{
    makeSaltOnFirstUse();
    std::string value = storedForm(password, salt, rounds);
    keepLast(pagesThisRun, value);
    return value;
}

bool Remembered::opens(std::string_view stored) const
{
    if (!isDigestForm(stored))
        return holds(stored);
    const std::optional<Digest> digest = readDigest(stored);
    if (!digest)
        return false;
    // Under this list's own salt and rounds the page's digest is looked up directly, with no
    // derivation; otherwise only a page value remembered whole can match.
    if (digest->salt == salt && digest->rounds == rounds)
        return contains(digests, hex(QByteArray::fromStdString(digest->digest)));
    return contains(otherPages, storedForm(*digest));
}

void Remembered::rememberOpening(std::string_view stored, std::string_view typed)
{
    remember(typed);
    const std::optional<Digest> digest = readDigest(stored);
    if (digest && (digest->salt != salt || digest->rounds != rounds)) {
        putInFront(otherPages, storedForm(*digest));
        keepLast(pagesThisRun, storedForm(*digest));
    }
}

std::string Remembered::storedText() const
{
    std::string text = "<salt>" + hex(QByteArray::fromStdString(salt)) + "</salt><rounds>"
                     + std::to_string(rounds) + "</rounds>";
    for (const std::string& digest : digests)
        text += "<d>" + digest + "</d>";
    for (const std::string& page : otherPages)
        text += "<o>" + page + "</o>";
    return text;
}

bool Remembered::writeMerged(platform::Registry& registry) const
{
    if (typedThisRun.empty() || !registry.openKey(commonKey, true))
        return false;
    // The slow digests are made before the step, under this run's salt, which the stored list
    // shares unless another program made the first list meanwhile.
    std::vector<std::string> ownDigests;
    for (const std::string& password : typedThisRun)
        ownDigests.push_back(digestOf(password));
    const bool written = registry.changeString(valueName, [&](const std::optional<std::string>& stored) {
        std::optional<Remembered> merged = stored ? parse(*stored) : std::nullopt;
        // A list started here takes this run's rounds and salt, so sameSalt holds and ownDigests
        // fit. A usable stored list keeps its own pair, and if that differs each password is
        // derived again under it.
        if (!merged || merged->salt.empty())
            merged = Remembered(rounds);
        if (merged->salt.empty())
            merged->salt = salt;
        const bool sameSalt = merged->salt == salt && merged->rounds == rounds;
        // The log runs oldest first, so the password typed last ends in front: a then b onto c
        // gives b, a, c.
        for (std::size_t i = 0; i < typedThisRun.size(); ++i)
            putInFront(merged->digests, sameSalt ? ownDigests[i] : merged->digestOf(typedThisRun[i]));
        // A page value under the merged salt and rounds needs no entry of its own, since opens
        // looks such a page up in digests.
        for (const std::string& page : pagesThisRun) {
            const std::optional<Digest> digest = readDigest(page);
            if (digest && (digest->salt != merged->salt || digest->rounds != merged->rounds))
                putInFront(merged->otherPages, page);
        }
        return std::optional<std::string>(merged->storedText());
    });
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

bool typedPasswordOpens(std::string_view stored, std::string_view elements)
{
    // A page with 60000 rounds is tried, one with 60001 is not. A value that is no readable digest
    // has no round count and goes on to the comparison.
    if (const std::optional<Digest> digest = readDigest(stored); digest && digest->rounds > defaultRounds)
        return false;
    const std::vector<std::string> typed = passwordsOf(elements);
    return std::any_of(typed.begin(), typed.end(), [stored](const std::string& password) { return opens(stored, password); });
}

} // namespace pagepasswords
