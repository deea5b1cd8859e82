#pragma once
// The results server session without a window: what the server told of the logged-on candidate,
// the content started and the id of its attempt, and the candidate's results and photographs
// kept in memory and in the pending-results cache files until the server acknowledges them, the
// start request, and what the session's clocks decide at each tick. Its steps take the attempt,
// the server's replies and what the window knows, and return what to post, which clocks to run
// and what to tell; the connection window (TovComms) owns the timers, sends and shows it. The
// exam run owns the session beside its test run; the exam window only reads it.

#include "pendingentries.h"
#include "serverrequest.h"
#include "takenattempt.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class ServerSession {
public:
    // A call to the server: its name, tag-text data and method ("POST " or "GET ", with the blank).
    struct Post {
        std::string name;
        std::string data;
        std::string method{serverrequest::postMethod};
        bool operator==(const Post&) const = default;
    };
    // The session's clocks, each a timer of the window: the ping, the no-answer warning, the wait
    // for a start's answer, the poll while an outside system approves a start, and the strip's
    // steps while connecting and while logging off.
    enum class Clock { ping, warning, startReply, approval, connecting, loggingOff };
    // What a step asks of the window: the clocks stopped, then those started (from their full
    // interval), the posts in order, and what the candidate is told.
    struct Step {
        std::vector<Clock> stopClocks;
        std::vector<Clock> startClocks;
        std::vector<Post> posts;
        // The call that waits for its connection tried again.
        bool retryCall = false;
        // The start asked for is over: its note closed.
        bool startOver = false;
        // The start asked for is over without a test: Start takes clicks again.
        bool enableStart = false;
        // The candidate logged off after inactivity (the test given up first).
        bool logOff = false;
        // The session ends at once: a log-off the server never confirmed.
        bool endSession = false;
        // A language text the candidate reads (0 for none), after all the rest.
        int note = 0;
        // A cache file that could not be written: its error, told once until a save works again
        // ("" for none).
        std::string cacheFailure;
        // The finished record was acknowledged after the candidate read that it is being sent.
        bool receivedAfterAll = false;
        // An earlier result sent and now acknowledged and taken off the cache: the content id of
        // its record, whose name the candidate reads.
        std::optional<std::string> earlierResultOf;
    };

    // What the server told of the logged-on candidate: the user type (0, 1 or 2; -1 before a
    // log-on), the name shown in the main window's caption (plain text), the id that names the
    // pending-results files ("" for none), the user data (tag "ccount" + content id: the results
    // of that content), the unfinished results (one element "record" + content id each) and the
    // service settings (ssTimeOut, ssOverrideVerification, ssUseDisplayTags).
    int userType = -1;
    std::string userDisplayName;
    std::string userId;
    std::string userData;
    std::string liveResults;
    std::string serviceSettings;

    // Tests received from the server (for all users and for this user: one folder here) and the
    // pending results and media; each ends with "/", empty when it could not be made.
    std::string commonContentFolder;
    std::string userContentFolder;
    std::string resultsFolder;

    // The started content: its id, its package and the attempt's result id (ruid).
    std::string currentContentId;
    std::string activePackage;
    std::string resultId;
    // The live result of a resumed attempt (questionPos, qo5, qo6, the answer lists, stime);
    // empty when there is none.
    std::string liveRecord;

    // The records not yet acknowledged ("ovresult" + result id, newest attempt first) and the
    // photographs not yet acknowledged ("media" + result id), as the cache files hold them.
    PendingEntries pendingResults{"ovresult", " "};
    PendingEntries pendingMedia{"media", ""};

    // --- Log-on and its end ---
    // Whether an accepting reply names a candidate: its user id holds more than blanks
    // (blanktext). A reply that names none logs nobody on.
    static bool namesUser(const std::string& reply);
    // The candidate the server's accepting reply names taken, the cache read, reconciled with the
    // live results and saved, and the first pending result sent.
    Step logOn(const std::string& reply);
    // A log-on under way: from Connect, or a redirect followed, until a reply with a kind comes.
    bool logOnUnderWay = false;
    // The kinds that answer a log-on: its own replies and the server's "not recognised". Another
    // kind the client knows, coming while a log-on is under way, is told, not carried out.
    static bool answersLogOn(std::string_view kind);
    // The session ended: what the server told is gone; the caches live on in their files, and
    // what could not be written stays in memory for the next log-on.
    Step end();
    // The connection closed under the session: what was posted on it gets no answer there and
    // stays cached. True while the finished record's acknowledgement is awaited.
    bool connectionDropped();

    // --- The attempt ---
    // The start of contentId granted with that package: a live record of it resumes its attempt
    // under its own result id, when that id may stand in records and file names as it is.
    void beginAttempt(const std::string& contentId, const std::string& package);
    // The attempt's record with that status ("incomplete" or "finished") built, kept first in the
    // cache and posted. announceReceipt: the candidate reads that a finished record is being sent,
    // and is told when it arrives.
    Step keepResult(const std::string& status, const TakenAttempt& attempt, bool announceReceipt = false);
    // A photograph posted, kept in the media cache first with keepPending.
    Step keepMedia(const std::string& media, bool keepPending);

    // --- Acknowledgements ---
    Step resultReceived(const std::string& reply);
    // An old result acknowledged; the next pending result follows with sendPendingResults. Only
    // a result posted since the log-on leaves the cache, and only then does the candidate read of
    // it (earlierResultOf).
    Step oldResultReceived(const std::string& reply);
    Step fileReceived();

    // --- The clocks: each tick takes the session's state and what the window knows ---
    // The no-answer warning was told since the last reply processed: it is told once.
    bool warningShown = false;
    // Every 120 s while logged on: a ping keeps the session, but not while a reply is awaited; a
    // call waiting for its connection goes in its place.
    Step pingTick(bool replyAwaited, bool callWaiting) const;
    // Something went unanswered (an error, a post whose reply is awaited): the warning clock
    // starts, unless it runs already or the warning was told.
    Step warnLater(bool warningRunning) const;
    // A reply came: the strip's connecting steps and the warning's wait are over, and the
    // warning may be told again.
    Step replyArrived();
    // Its messages handled: while the finished record's own acknowledgement is still awaited,
    // the warning waits again from this reply.
    Step replyHandled(bool warningRunning) const;
    // 30 s after the trouble: the warning told once, that the server is not answering (while a
    // test runs: that the answers are kept), or that the finished results stay here.
    Step warningTick(bool testRunning);
    // The idle time-out: the candidate logged off, and told why.
    Step idleTick() const;
    // What the candidate reads of a reply awaited that will not come whole: whether part of it
    // came, and whether the connection closed under it or the wait for it ran out.
    static int unansweredNote(bool partCame, bool closed);
    // The strip's steps while connecting: after the last the candidate is told there was no
    // answer in time (the session is kept). The steps are not counted while part of the reply is
    // in (replyComing): the reply timer decides what becomes of it.
    static constexpr int stepsWhileConnecting = 300;
    Step beginConnecting();
    Step connectingTick(bool replyComing);
    // The strip's steps while logging off: after the last the session ends without the server's
    // word.
    static constexpr int stepsWhileLoggingOff = 200;
    Step beginLoggingOff();
    Step loggingOffTick();

    // --- Starting a content ---
    // What the verifier typed in its window, trimmed.
    struct VerifierEntry {
        std::string user;
        std::string password;
        std::string sessionPassword;
    };
    // The start request last sent, kept to send again while an outside system approves; gone
    // once the start is over.
    std::optional<Post> startRequest;
    // A start of content id asked for with its content record: the record's package taken.
    // Refused (Start enabled again, text 111) when the candidate's attempts at it are used up.
    Step askStart(const std::string& id, const std::string& record);
    // The record asks for a verifier's consent, and the service settings do not switch it off.
    bool needsVerifier(const std::string& record) const;
    // The verifier's elements of a start request: the user name and password, or the session
    // password in their place when the user name is too short to be one.
    static std::string verifierElements(const VerifierEntry& typed);
    // The start request of content id (verifier: its elements, "" for none) kept and posted,
    // telling whether its test is here already; its answer awaited for 30 s.
    Step requestStart(const std::string& id, bool testHere, const std::string& verifier);
    // The start's answer did not come in time: the start is over, and the candidate is told. While
    // part of it is in (replyComing), the wait starts again: the reply timer decides what becomes
    // of it.
    Step startReplyTick(bool replyComing);
    // An outside system has not yet approved: the kept request goes again after 3 s.
    Step awaitApproval();
    Step approvalTick();
    // A start asked for is over (granted or not): the kept request dropped, its clocks stopped,
    // and, when it was under way and no test came of it, Start enabled again.
    Step endStart(bool granted, bool clocksRunning);

    // --- The pending-results cache ---
    // The candidate's cache read, reconciled with the live results and saved; then the first
    // pending result posted.
    Step loadPendingResults();
    // The next pending result posted as an old result, its photographs first.
    Step sendPendingResults();

private:
    Step postResult(std::string record);
    void postNextPending(Step& step);
    void postMedia(Step& step, const std::string& ruid, const std::string& contentId, const std::string& media);
    // The acknowledged finished record of the last attempt: the attempt is over.
    void attemptAcknowledged(Step& step, const std::string& record);
    // The caches in memory made the given candidate's.
    void takeCacheFor(Step& step, const std::string& user);
    // A cache file written from memory, or deleted when its cache is empty (the results' journal
    // emptied with it); a failure is told once until a save works again.
    void saveResultsCache(Step& step);
    void saveMediaCache(Step& step);
    void reportCacheFailure(Step& step, const std::string& error);
    // An entry of the results cache acknowledged: gone from memory and written to the journal.
    void acknowledgeResult(Step& step, const std::string& name);
    // Whether a cached record stays at log-on, against the server's live result of its content:
    // a finished one always (the live result goes), another when its percentage is higher (it
    // becomes the live result).
    bool keepAgainstLiveResult(const std::string& record);

    // The result ids of the photographs posted and not yet acknowledged, in the order sent:
    // filereceived names none, and the server answers in that order.
    std::deque<std::string> mediaInFlight;
    // The pending results posted as old results since the log-on: each goes once a log-on, so
    // that acknowledgements naming no entry (or no id) move on to the next and never loop.
    std::unordered_set<std::string> postedThisLogOn;
    // The strip's steps taken while connecting and while logging off.
    int connectingSteps = 0;
    int loggingOffSteps = 0;
    // Records of the running attempt posted and not yet acknowledged: only the acknowledgement
    // of the last one may take the attempt's entry from the cache.
    int resultPostsInFlight = 0;
    // A finished record posted and not yet acknowledged, and whether the candidate was told it is
    // being sent (then told when it arrives).
    bool finishedUnconfirmed = false;
    bool receiptAnnounced = false;
    // The result id of that finished record; a later attempt has an id of its own.
    std::string finishedResultId;
    // Whose results and photographs the caches in memory hold, and whether their files could
    // not be written (memory then holds more than the files).
    std::string cacheUser;
    bool resultsUnsaved = false;
    bool mediaUnsaved = false;
    bool cacheFailureShown = false;
};
