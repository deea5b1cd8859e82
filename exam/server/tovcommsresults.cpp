// The server client's results: the record of an attempt built, cached and posted, photographs
// posted, the acknowledgements that empty the cache, and the cache read, reconciled and sent
// again at log-on. An acknowledged result leaves the cache file through the journal beside it,
// and the file itself is rewritten once a round, so that resending thousands of results costs
// time in proportion to their number.
#include "tovcomms.h"

#include "commstexts.h"
#include "contentfilename.h"
#include "datestamp.h"
#include "mainwindowservices.h"
#include "ovfile.h"
#include "resultcachefiles.h"
#include "resultrecord.h"
#include "serverclientwindow.h"
#include "serverrequest.h"
#include "tagescape.h"
#include "tagtext.h"
#include "tovdlg.h"
#include "uniquename.h"

#include <QTimer>

#include <algorithm>
#include <charconv>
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

// An entry whose record lost its result id (as an earlier version cached them) gets one of its
// own, unlike any other entry's, so that its acknowledgement can name it.
PendingEntries::Entry withResultId(PendingEntries::Entry entry, std::unordered_set<std::string>& names)
{
    if (!getTag(entry.value, "ruid").empty())
        return entry;
    std::string made = uniqueName("ruid");
    while (!names.insert("ovresult" + made).second)
        made = uniqueName("ruid");
    constexpr std::string_view emptyId = "<ruid></ruid>";
    const std::string id = "<ruid>" + made + "</ruid>";
    if (const std::size_t at = entry.value.find(emptyId); at != std::string::npos)
        entry.value.replace(at, emptyId.size(), id);
    else
        entry.value.insert(std::min(entry.value.rfind("</ovdata>"), entry.value.size()), id);
    entry.name = "ovresult" + getTag(entry.value, "ruid");
    return entry;
}

} // namespace

bool TovComms::loggedOn() const
{
    return sessionActive;
}

bool TovComms::isPlainResultId(std::string_view id)
{
    return contentfilename::isSafePart(id);
}

void TovComms::SaveResult(const std::string& status)
{
    const RunPhase phase = window.phase();
    if (phase < RunPhase::test || phase >= RunPhase::resultsShown)
        return;
    liveRecord.clear();
    // Every record of an attempt carries its id, so that a later one replaces the earlier.
    if (resultId.empty())
        resultId = uniqueName("ruid");
    std::string record = buildResultRecord(status);
    if (status != "finished") {
        postResult(std::move(record));
        return;
    }
    window.resultsKept();
    // With the server in trouble the candidate hears that the results are on their way, and
    // then whether they arrived or stay here: never that they arrived before a reply says so.
    const bool inTrouble = WarningTimerG->isActive() || warningShown;
    finishedUnconfirmed = true;
    receiptAnnounced = inTrouble;
    WarningTimerG->stop();
    warningShown = false;
    postResult(std::move(record));
    if (inTrouble)
        dialog.showLanguageMessage(commstexts::resultsBeingSent, TovDlg::modeNotice, TovDlg::defaultYes);
    // A reply that does not come is told as surely as a connection that fails.
    startWarning();
}

void TovComms::postResult(std::string record)
{
    takeCacheFor(userId);
    pendingResults.putFirst(pendingResults.nameOf(resultId), record);
    saveResultsCache();
    ++resultPostsInFlight;
    callMethod = serverrequest::postMethod;
    callName = "saveresult";
    callData = std::move(record);
    SendCall();
}

std::string TovComms::buildResultRecord(const std::string& status)
{
    const ServerClientWindow::TestProgress progress = window.testProgress();
    resultrecord::Attempt attempt;
    attempt.contentId = currentContentId;
    attempt.questionListElement = questionListElement;
    attempt.startTimeElement = startTimeElement;
    attempt.maximumText = testMaximumText;
    attempt.endTime = dateStamp();
    attempt.status = status;
    attempt.preTestCodes = preTestAnswerCodes;
    attempt.preTestTexts = preTestAnswerTexts;
    attempt.lastPreTestPage = std::min(progress.lastPreTestPage, static_cast<int>(preTestLists) - 1);
    attempt.questionCodes = questionAnswerCodes;
    attempt.questionTexts = questionAnswerTexts;
    attempt.questionEntryCount = std::clamp(questionEntryCount, 0, static_cast<int>(questionLists));
    attempt.presented = progress.presented;
    attempt.questionTotals = questionScores;
    attempt.questionMaxima = questionMaxima;
    attempt.questionCategories = progress.questionCategories;
    attempt.displayRules = displayRuleResults;
    attempt.testMaximum = testMaximum;
    attempt.testMinimum = testMinimum;
    attempt.minimumAsBaseline = getTagInt(window.settingsText(), "UseMinimumAsPercentageBaseline", 0) == 1;
    attempt.percentText = percentText;
    attempt.currentPage = progress.currentPage;
    attempt.activePackage = activePackage;
    attempt.questionSecondsAtStart = std::max(questionTimeGiven, 0);
    attempt.questionSecondsLeft = progress.questionSecondsLeft;
    attempt.testSecondsAtStart = std::max(testTimeGiven, 0);
    attempt.testSecondsLeft = progress.testSecondsLeft;
    const auto categories = static_cast<std::size_t>(std::clamp(categoryCount, 0, static_cast<int>(categoryLimit)));
    for (std::size_t c = 0; c < categories; ++c)
        attempt.categories.push_back({categoryNames[c], categoryScores[c].highest, categoryScores[c].base});
    attempt.resultId = resultId;
    std::vector<std::int64_t> earned;
    std::string record = resultrecord::build(attempt, &earned);
    for (std::size_t c = 0; c < earned.size(); ++c)
        categoryScores[c].earned = earned[c];
    return record;
}

void TovComms::SendResultMedia(const std::string& media, bool keepPending)
{
    if (keepPending) {
        takeCacheFor(userId);
        pendingMedia.append(pendingMedia.nameOf(resultId), media);
        saveMediaCache();
    }
    postMedia(resultId, currentContentId, media);
}

void TovComms::postMedia(const std::string& ruid, const std::string& contentId, const std::string& media)
{
    callMethod = serverrequest::postMethod;
    callName = "resultmediafile";
    callData = "<contentid>" + contentId + "</contentid><ruid>" + ruid + "</ruid><ovexamfiletype>" + getTag(media, "ext")
        + "</ovexamfiletype><ovexamfile>" + getTag(media, "fdata") + "</ovexamfile>";
    mediaInFlight.push_back(ruid);
    SendCall();
}

// --- The cache files ---

// What memory holds of another candidate is in their files already, unless it could not be
// written: then it gets one more try before it makes room.
void TovComms::takeCacheFor(const std::string& user)
{
    if (cacheUser == user)
        return;
    if (resultsUnsaved)
        saveResultsCache();
    if (mediaUnsaved)
        saveMediaCache();
    pendingResults.clear();
    pendingMedia.clear();
    resultsUnsaved = false;
    mediaUnsaved = false;
    cacheUser = user;
}

void TovComms::saveResultsCache()
{
    const resultcache::Files files = resultcache::filesOf(resultsFolder, cacheUser);
    const std::string text =
        pendingResults.empty() ? std::string() : "<userID>" + escapeTagText(cacheUser) + "</userID> " + pendingResults.text();
    const std::string error = resultsFolder.empty() ? "no results folder" : resultcache::saveOrDelete(files.results, text);
    resultsUnsaved = !error.empty();
    if (resultsUnsaved) {
        reportCacheFailure(error);
        return;
    }
    resultcache::AckJournal(files.journal).clear();
    cacheFailureShown = false;
}

void TovComms::saveMediaCache()
{
    const std::string error = resultsFolder.empty()
        ? "no results folder"
        : resultcache::saveOrDelete(resultcache::filesOf(resultsFolder, cacheUser).media, pendingMedia.text());
    mediaUnsaved = !error.empty();
    if (mediaUnsaved)
        reportCacheFailure(error);
    else
        cacheFailureShown = false;
}

void TovComms::reportCacheFailure(const std::string& error)
{
    if (std::exchange(cacheFailureShown, true))
        return;
    dialog.showMessageBox(mainWindow().messageText(commstexts::cacheNotWritten) + "\r\n\r\n" + error, TovDlg::modeOk,
                          TovDlg::defaultYes);
}

void TovComms::acknowledgeResult(const std::string& name)
{
    if (!pendingResults.remove(name))
        return;
    if (pendingResults.empty() || resultsUnsaved) {
        saveResultsCache();
        return;
    }
    if (!resultcache::AckJournal(resultcache::filesOf(resultsFolder, cacheUser).journal).append(name))
        resultsUnsaved = true;
}

// --- Acknowledgements ---

void TovComms::addResultReplies()
{
    replies.add("resultreceived", [this](const servermessage::Message& message) { resultReceived(message.text); });
    replies.add("oldresultreceived", [this](const servermessage::Message& message) { oldResultReceived(message.text); });
    replies.add("filereceived", [this](const servermessage::Message&) { fileReceived(); });
}

void TovComms::resultReceived(const std::string& text)
{
    if (userId.empty())
        return;
    // Replies come in the order of the posts: while a later record of the attempt is on its way,
    // the entry holds that one, and stays.
    const bool laterOnItsWay = resultPostsInFlight > 0 && --resultPostsInFlight > 0;
    // A reply without the result id leaves the entry, and the attempt keeps its id, so that its
    // later records replace it.
    const std::string ruid = getTag(text, "ruid");
    if (ruid.empty() || (ruid == resultId && laterOnItsWay))
        return;
    const std::string name = pendingResults.nameOf(ruid);
    const PendingEntries::Entry* entry = pendingResults.find(name);
    const std::string record = entry ? entry->value : std::string();
    acknowledgeResult(name);
    // Only the finished record ends the attempt: an incomplete one acknowledged leaves its id to
    // the records that follow.
    if (record.find(finishedStatus) == std::string::npos)
        return;
    const std::string count = "ccount" + getTag(record, "contentid");
    userData = setTag(userData, count, std::to_string(static_cast<std::int64_t>(getTagInt(userData, count, 0)) + 1));
    if (ruid != resultId)
        return;
    attemptAcknowledged(record);
}

void TovComms::attemptAcknowledged(const std::string& record)
{
    resultId.clear();
    liveResults = removeTag(liveResults, "record" + getTag(record, "contentid"));
    liveRecord.clear();
    finishedUnconfirmed = false;
    if (std::exchange(receiptAnnounced, false)) {
        WarningTimerG->stop();
        dialog.showLanguageMessage(commstexts::resultsReceivedAfterAll, TovDlg::modeOk, TovDlg::defaultYes);
    }
}

void TovComms::oldResultReceived(const std::string& text)
{
    if (userId.empty())
        return;
    const std::string ruid = getTag(text, "ruid");
    const std::string contentId = getTag(text, "contentid");
    // The cache lets go of the result before the candidate reads of it: a program ended while the
    // note is on screen must not send it again.
    if (!ruid.empty())
        acknowledgeResult(pendingResults.nameOf(ruid));
    else
        ++unmatchedAcks;
    const std::vector<std::string>& records = window.contentRecords();
    if (const auto record = std::find_if(records.begin(), records.end(),
                                         [&contentId](const std::string& r) { return getTag(r, "id") == contentId; });
        record != records.end())
        dialog.showMessageBox(mainWindow().messageText(commstexts::earlierResultsReceived) + " " + getTag(*record, "name"),
                              TovDlg::modeOk, TovDlg::defaultYes);
    if (std::string data = getTag(text, "ovUserData"); !data.empty())
        userData = std::move(data);
    if (text.find("<finished>1</finished>") != std::string::npos)
        liveResults = removeTag(liveResults, "record" + contentId);
    SendPendingResults();
}

void TovComms::fileReceived()
{
    if (userId.empty() || mediaInFlight.empty())
        return;
    const std::string ruid = std::move(mediaInFlight.front());
    mediaInFlight.pop_front();
    if (pendingMedia.remove(pendingMedia.nameOf(ruid)))
        saveMediaCache();
}

// --- Log-on ---

void TovComms::LoadPendingResults()
{
    if (userId.empty())
        return;
    takeCacheFor(userId);
    unmatchedAcks = 0;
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
        if (!acknowledged.contains(entry.name) && known.insert(entry.name).second)
            entries.push_back(withResultId(std::move(entry), known));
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
    saveResultsCache();
    SendPendingResults();
}

bool TovComms::keepAgainstLiveResult(const std::string& record)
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

void TovComms::SendPendingResults()
{
    if (userId.empty() || pendingResults.empty())
        return;
    auto next = pendingResults.begin();
    for (int skipped = 0; skipped < unmatchedAcks && next != pendingResults.end(); ++skipped)
        ++next;
    if (next == pendingResults.end()) {
        // The round is over: the file catches up with what was acknowledged.
        saveResultsCache();
        return;
    }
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
        postMedia(ruid, contentId, media->value);
    }
    callMethod = serverrequest::postMethod;
    callName = "saveoldresult";
    callData = record;
    SendCall();
}
