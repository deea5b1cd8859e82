// The server session's log-on, its end, and the start of an attempt.
#include "serversession.h"

#include "blanktext.h"
#include "contentfilename.h"
#include "tagescape.h"
#include "tagtext.h"
#include "uniquename.h"

bool ServerSession::namesUser(const std::string& reply)
{
    return !blanktext::onlyBlanks(getTag(reply, "ovUserID"));
}

bool ServerSession::answersLogOn(std::string_view kind)
{
    return kind == "contentlist" || kind == "usernamerejected" || kind == "usernamerejectedonrelogon" || kind == "notrecognized";
}

ServerSession::Step ServerSession::logOn(const std::string& reply)
{
    logOnUnderWay = false;
    userType = getTagInt(reply, "ovUserType", -1);
    userDisplayName = unescapeTagText(getTag(reply, "ovUserDisplayName"));
    userId = getTag(reply, "ovUserID");
    userData = getTag(reply, "ovUserData");
    liveResults = getTag(reply, "ovLiveResults");
    serviceSettings = getTag(reply, "ovServiceSettings");
    Step step = loadPendingResults();
    step.startClocks.push_back(Clock::ping);
    return step;
}

ServerSession::Step ServerSession::end()
{
    userType = -1;
    userDisplayName.clear();
    userId.clear();
    userData.clear();
    liveResults.clear();
    serviceSettings.clear();
    logOnUnderWay = false;
    postedThisLogOn.clear();
    warningShown = false;
    startRequest.reset();
    mediaInFlight.clear();
    resultPostsInFlight = 0;
    finishedUnconfirmed = false;
    finishedResultId.clear();
    receiptAnnounced = false;
    Step step;
    if (resultsUnsaved)
        saveResultsCache(step);
    if (!resultsUnsaved)
        pendingResults.clear();
    if (mediaUnsaved)
        saveMediaCache(step);
    if (!mediaUnsaved)
        pendingMedia.clear();
    return step;
}

bool ServerSession::connectionDropped()
{
    mediaInFlight.clear();
    resultPostsInFlight = 0;
    return finishedUnconfirmed;
}

void ServerSession::beginAttempt(const std::string& contentId, const std::string& package)
{
    activePackage = package;
    liveRecord = getTag(liveResults, "record" + contentId);
    // A result id goes into records and cache entries as it stands: one that could change their
    // elements starts the attempt afresh under an id of our own.
    resultId = getTag(liveRecord, "ruid");
    if (!contentfilename::isSafePart(resultId))
        resultId = uniqueName("ruid");
}
