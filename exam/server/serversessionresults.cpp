// The server session's results: the record of an attempt built, cached and posted, photographs
// posted, the acknowledgements that empty the cache, and the cache read, reconciled and sent
// again at log-on. An acknowledged result leaves the cache file through the journal beside it,
// and the file itself is rewritten once a round, so that resending thousands of results costs
// time in proportion to their number.
#include "serversession.h"

#include "contentfilename.h"
#include "datestamp.h"
#include "ovfile.h"
#include "resultcachefiles.h"
#include "resultrecord.h"
#include "tagescape.h"
#include "tagtext.h"
#include "uniquename.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <unordered_set>

namespace {

// At most so many cached results are reconciled at a log-on; the rest stay as they are.
constexpr std::size_t reconciledAtLogOn = 100;
// At most so many photographs go before each old result.
constexpr std::size_t mediaPerResult = 200;
constexpr std::string_view finishedStatus = "<status>finished</status>";

// A percentage text as a whole number once its points are gone; 0 when that is no number.
std::int64_t percentNumber(std::string text)
{
    std::erase(text, '.');
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

std::size_t countOf(std::string_view text, std::string_view marker)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, at + marker.size()))
        ++count;
    return count;
}

// The result id of a cached record when its element stands there once, whole, and may name a
// file; "" when it cannot be read so (an earlier version cached none; a damaged one).
std::string cachedResultId(std::string_view record)
{
    if (countOf(record, "<ruid>") != 1 || countOf(record, "</ruid>") != 1)
        return {};
    std::string id = getTag(record, "ruid");
    return contentfilename::isSafePart(id) ? id : std::string();
}

// The entry named after its record's result id, so that the acknowledgement naming that id takes
// it. A record whose id cannot be read loses every piece of its id element and gets one id of its
// own, unlike any other entry's, first in the record, where every later reading finds it whole.
// Empty when another entry holds the same result already.
std::optional<PendingEntries::Entry> withResultId(PendingEntries::Entry entry, std::unordered_set<std::string>& names)
{
    std::string id = cachedResultId(entry.value);
    if (id.empty()) {
        do
            id = uniqueName("ruid");
        while (names.contains("ovresult" + id));
        for (const std::string_view marker : {"<ruid>", "</ruid>"})
            for (std::size_t at = entry.value.find(marker); at != std::string::npos; at = entry.value.find(marker, at))
                entry.value.erase(at, marker.size());
        constexpr std::string_view recordStart = "<ovdata>";
        entry.value.insert(entry.value.starts_with(recordStart) ? recordStart.size() : 0, "<ruid>" + id + "</ruid>");
    }
    entry.name = "ovresult" + id;
    if (!names.insert(entry.name).second)
        return std::nullopt;
    return entry;
}

} // namespace

ServerSession::Step ServerSession::keepResult(const std::string& status, const TakenAttempt& attempt, bool announceReceipt)
{
    liveRecord.clear();
    // Every record of an attempt carries its id, so that a later one replaces the earlier.
    if (resultId.empty())
        resultId = uniqueName("ruid");
    std::string record = resultrecord::build(attempt, {currentContentId, activePackage, resultId, status, dateStamp()});
    if (status == "finished") {
        finishedUnconfirmed = true;
        finishedResultId = resultId;
        receiptAnnounced = announceReceipt;
        // The attempt is over here: a new start of the content never resumes it under its id.
        liveResults = removeTag(liveResults, "record" + currentContentId);
    }
    return postResult(std::move(record));
}

ServerSession::Step ServerSession::postResult(std::string record)
{
    Step step;
    takeCacheFor(step, userId);
    pendingResults.putFirst(pendingResults.nameOf(resultId), record);
    saveResultsCache(step);
    ++resultPostsInFlight;
    step.posts.push_back({"saveresult", std::move(record)});
    return step;
}

ServerSession::Step ServerSession::keepMedia(const std::string& media, bool keepPending)
{
    Step step;
    if (keepPending) {
        takeCacheFor(step, userId);
        pendingMedia.append(pendingMedia.nameOf(resultId), media);
        saveMediaCache(step);
    }
    postMedia(step, resultId, currentContentId, media);
    return step;
}

void ServerSession::postMedia(Step& step, const std::string& ruid, const std::string& contentId, const std::string& media)
{
    step.posts.push_back({"resultmediafile", "<contentid>" + contentId + "</contentid><ruid>" + ruid + "</ruid><ovexamfiletype>"
                                                 + getTag(media, "ext") + "</ovexamfiletype><ovexamfile>" + getTag(media, "fdata")
                                                 + "</ovexamfile>"});
    mediaInFlight.push_back(ruid);
}

// --- The cache files ---

// What memory holds of another candidate is in their files already, unless it could not be
// written: then it gets one more try before it makes room.
void ServerSession::takeCacheFor(Step& step, const std::string& user)
{
    if (cacheUser == user)
        return;
    if (resultsUnsaved)
        saveResultsCache(step);
    if (mediaUnsaved)
        saveMediaCache(step);
    pendingResults.clear();
    pendingMedia.clear();
    resultsUnsaved = false;
    mediaUnsaved = false;
    cacheUser = user;
}

void ServerSession::saveResultsCache(Step& step)
{
    const resultcache::Files files = resultcache::filesOf(resultsFolder, cacheUser);
    const std::string text =
        pendingResults.empty() ? std::string() : "<userID>" + escapeTagText(cacheUser) + "</userID> " + pendingResults.text();
    const std::string error = resultsFolder.empty() ? "no results folder" : resultcache::saveOrDelete(files.results, text);
    resultsUnsaved = !error.empty();
    if (resultsUnsaved) {
        reportCacheFailure(step, error);
        return;
    }
    resultcache::AckJournal(files.journal).clear();
    cacheFailureShown = false;
}

void ServerSession::saveMediaCache(Step& step)
{
    const std::string error = resultsFolder.empty()
        ? "no results folder"
        : resultcache::saveOrDelete(resultcache::filesOf(resultsFolder, cacheUser).media, pendingMedia.text());
    mediaUnsaved = !error.empty();
    if (mediaUnsaved)
        reportCacheFailure(step, error);
    else
        cacheFailureShown = false;
}

void ServerSession::reportCacheFailure(Step& step, const std::string& error)
{
    if (!std::exchange(cacheFailureShown, true))
        step.cacheFailure = error;
}

void ServerSession::acknowledgeResult(Step& step, const std::string& name)
{
    if (!pendingResults.remove(name))
        return;
    if (pendingResults.empty() || resultsUnsaved) {
        saveResultsCache(step);
        return;
    }
    if (!resultcache::AckJournal(resultcache::filesOf(resultsFolder, cacheUser).journal).append(name))
        resultsUnsaved = true;
}

// --- Acknowledgements ---

ServerSession::Step ServerSession::resultReceived(const std::string& reply)
{
    Step step;
    if (userId.empty())
        return step;
    // Replies come in the order of the posts: while a later record of the attempt is on its way,
    // the entry holds that one, and stays.
    const bool laterOnItsWay = resultPostsInFlight > 0 && --resultPostsInFlight > 0;
    // A reply without the result id leaves the entry, and the attempt keeps its id, so that its
    // later records replace it.
    const std::string ruid = getTag(reply, "ruid");
    if (ruid.empty() || (ruid == resultId && laterOnItsWay))
        return step;
    const std::string name = pendingResults.nameOf(ruid);
    const PendingEntries::Entry* entry = pendingResults.find(name);
    const std::string record = entry ? entry->value : std::string();
    acknowledgeResult(step, name);
    // Only the finished record ends the attempt: an incomplete one acknowledged leaves its id to
    // the records that follow.
    if (record.find(finishedStatus) == std::string::npos)
        return step;
    const std::string count = "ccount" + getTag(record, "contentid");
    userData = setTag(userData, count, std::to_string(static_cast<std::int64_t>(getTagInt(userData, count, 0)) + 1));
    if (ruid == finishedResultId)
        attemptAcknowledged(step, record);
    return step;
}

void ServerSession::attemptAcknowledged(Step& step, const std::string& record)
{
    // A new attempt begun meanwhile keeps its own id.
    if (resultId == finishedResultId)
        resultId.clear();
    finishedResultId.clear();
    liveResults = removeTag(liveResults, "record" + getTag(record, "contentid"));
    liveRecord.clear();
    finishedUnconfirmed = false;
    step.receivedAfterAll = std::exchange(receiptAnnounced, false);
}

ServerSession::Step ServerSession::oldResultReceived(const std::string& reply)
{
    Step step;
    if (userId.empty())
        return step;
    const std::string contentId = getTag(reply, "contentid");
    // Only a result sent since the log-on is taken as received: one the server names without
    // having been sent it stays, to go out in its turn. The cache lets go of the result before
    // the candidate reads of it: a program ended while the note is on screen must not send it
    // again.
    const std::string name = pendingResults.nameOf(getTag(reply, "ruid"));
    const PendingEntries::Entry* sent = postedThisLogOn.contains(name) ? pendingResults.find(name) : nullptr;
    if (sent) {
        step.earlierResultOf = getTag(sent->value, "contentid");
        acknowledgeResult(step, name);
    }
    if (std::string data = getTag(reply, "ovUserData"); !data.empty())
        userData = std::move(data);
    if (reply.find("<finished>1</finished>") != std::string::npos)
        liveResults = removeTag(liveResults, "record" + contentId);
    return step;
}

ServerSession::Step ServerSession::fileReceived()
{
    Step step;
    if (userId.empty() || mediaInFlight.empty())
        return step;
    const std::string ruid = std::move(mediaInFlight.front());
    mediaInFlight.pop_front();
    if (pendingMedia.remove(pendingMedia.nameOf(ruid)))
        saveMediaCache(step);
    return step;
}

// --- Log-on ---

ServerSession::Step ServerSession::loadPendingResults()
{
    Step step;
    if (userId.empty())
        return step;
    takeCacheFor(step, userId);
    postedThisLogOn.clear();
    const resultcache::Files files = resultcache::filesOf(resultsFolder, userId);
    const std::string text = resultsFolder.empty() ? std::string() : ovOpen(files.results);
    std::vector<PendingEntries::Entry> cached;
    if (unescapeTagText(getTag(text, "userID")) == userId)
        cached = pendingResults.read(text);
    else if (!text.empty())
        resultcache::setAside(files.results); // another's or damaged: kept, never deleted unread
    // Entries kept in memory only (their file could not be written) come first: they are newer.
    std::unordered_set<std::string> known;
    for (const PendingEntries::Entry& entry : pendingResults)
        known.insert(entry.name);
    const std::unordered_set<std::string> acknowledged = resultcache::AckJournal(files.journal).names();
    std::vector<PendingEntries::Entry> entries(pendingResults.begin(), pendingResults.end());
    for (PendingEntries::Entry& entry : cached) {
        if (acknowledged.contains(entry.name))
            continue;
        if (std::optional<PendingEntries::Entry> named = withResultId(std::move(entry), known))
            entries.push_back(std::move(*named));
    }
    if (pendingMedia.empty() && !resultsFolder.empty()) {
        for (PendingEntries::Entry& entry : pendingMedia.read(ovOpen(files.media)))
            pendingMedia.append(std::move(entry.name), std::move(entry.value));
    }

    pendingResults.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PendingEntries::Entry& entry = entries[i];
        if (i < reconciledAtLogOn && !keepAgainstLiveResult(entry.value))
            continue;
        pendingResults.append(std::move(entry.name), std::move(entry.value));
    }
    saveResultsCache(step);
    postNextPending(step);
    return step;
}

bool ServerSession::keepAgainstLiveResult(const std::string& record)
{
    const std::string live = "record" + getTag(record, "contentid");
    const std::string liveResult = getTag(liveResults, live);
    if (liveResult.empty())
        return true;
    const bool finished = record.find(finishedStatus) != std::string::npos;
    if (!finished && percentNumber(getTag(liveResult, "percent")) >= percentNumber(getTag(record, "percent")))
        return false;
    liveResults = finished ? removeTag(liveResults, live) : setTag(liveResults, live, record);
    return true;
}

ServerSession::Step ServerSession::sendPendingResults()
{
    Step step;
    postNextPending(step);
    return step;
}

void ServerSession::postNextPending(Step& step)
{
    if (userId.empty() || pendingResults.empty())
        return;
    const auto next = std::find_if(pendingResults.begin(), pendingResults.end(),
                                   [this](const PendingEntries::Entry& entry) { return !postedThisLogOn.contains(entry.name); });
    if (next == pendingResults.end()) {
        // The round is over: the file catches up with what was acknowledged.
        saveResultsCache(step);
        return;
    }
    postedThisLogOn.insert(next->name);
    // The attempt's own result id stays as it is: a test may run while old results are sent.
    const std::string& record = next->value;
    const std::string ruid = getTag(record, "ruid");
    const std::string contentId = getTag(record, "contentid");
    const std::string mediaName = pendingMedia.nameOf(ruid);
    const auto posted = static_cast<std::size_t>(std::count(mediaInFlight.begin(), mediaInFlight.end(), ruid));
    for (std::size_t k = 0; k < mediaPerResult; ++k) {
        const PendingEntries::Entry* media = pendingMedia.find(mediaName, posted + k);
        if (!media)
            break;
        postMedia(step, ruid, contentId, media->value);
    }
    step.posts.push_back({"saveoldresult", record});
}
