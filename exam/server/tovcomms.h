#pragma once
// The exam program's client of a results and content server ("ovComms"): the small modal window
// in which the candidate types the server's address, user name and password, and the keeper of
// the server session for the whole run. It speaks the server's protocol over one connection
// (requests framed by hand, replies collected chunk by chunk, split into messages, checked and
// dispatched by kind), logs on, keeps the session alive with pings, warns when the server stops
// answering, logs off after inactivity or when asked, and holds what the exam window asks of it:
// whether a session is active, the answer lists of the pages it sends, its idle time-out and the
// start of a content record. It posts the candidate's results and photographs and keeps each in
// the candidate's pending-results cache until the server acknowledges it, sends what is pending
// at the next log-on, and rebuilds a resumed attempt's answers from the server's live record.

#include "pendingentries.h"
#include "replycollector.h"
#include "replydispatcher.h"
#include "resultmediasender.h"
#include "servertransport.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class ServerClientWindow;
class TovDlg;
class TovTransmit;
class TovVerification;

class TovComms : public QDialog, public ResultMediaSender {
    Q_OBJECT
public:
    // window: the exam window the session works on; dialog shows its messages; strip shows the
    // progress of connecting and of long replies. The connection is a TCP socket until
    // setTransport puts another in its place.
    TovComms(QWidget* mainForm, ServerClientWindow& window, TovDlg& dialog, TovTransmit& strip);
    ~TovComms() override;

    // The connection window's controls, named as the language files know them.
    QLabel* chttpLabel;
    QLabel* cUsernameLabel;
    QLabel* cPasswordLabel;
    // The address typed, over the list of recent addresses (the last used first).
    QComboBox* cAddressF;
    QLineEdit* cUsername;
    QLineEdit* cPassword;
    QPushButton* cConnectB;
    QPushButton* cCancelB;

    // --- Events of the window ---
    // Connect: a new connection to the typed address, or, while connected, a log-on again with
    // the typed user name and password.
    void ConnectionCall();
    // Cancel: ends a connection that is open; without one the window closes.
    void CancelButton();
    // Enter in any of the three boxes acts as Connect.
    void cAddressFKeyDown(int key);
    void FormShow();
    // Every way of closing the window but with OK ends an open connection first.
    void FormCloseQuery();
    void done(int result) override;
    // The recent addresses kept for the next run.
    void FormDestroy();

    // --- The call and its reply ---
    std::string hostName;
    int hostPort = 80;
    // Put between the method and the call name of every request: set by a redirect and by any
    // reply's newsession element.
    std::string sessionPath;
    // The pending call: its method ("GET " or "POST ", with the blank), name ("" when nothing is
    // pending) and tag-text data. A send empties them.
    std::string callMethod = "GET ";
    std::string callName;
    std::string callData;
    // Added to every call's data when the user name is long enough.
    std::string userName;
    std::string password;
    // The connection reported itself connected and writable.
    bool connected = false;
    // A request went out and its reply has not been processed.
    bool awaitingReply = false;
    // The no-answer warning was shown since the last processed reply.
    bool warningShown = false;
    // The last start request, kept to send again; replies that refuse it drop it.
    std::string pendingStartRequest;
    ReplyCollector collector;
    // Each reply kind's handler.
    ReplyDispatcher replies;

    // The session's timers; each handler is a plain method that tests call as a tick.
    QTimer* ReceiveMessageTimeoutG; // 30 s after a reply's last chunk: ConnectionReadTimeOut
    QTimer* CallTimer;              // 100 ms: CallTimerCall steps the strip while connecting
    QTimer* WarningTimerG;          // 30 s after an error in a session: WarningCall
    QTimer* DisconnectTimer;        // 80 ms: DisconnectTimerCall steps the strip while logging off
    QTimer* PingTimer;              // 120 s while logged on: Pinger
    // Gives up connecting after 300 steps: the strip hidden, a message, the session kept.
    void CallTimerCall();
    // Warns once that the server is not answering.
    void WarningCall();
    // Ends the log-off after 200 steps when the server has not confirmed it.
    void DisconnectTimerCall();
    // Keeps the session alive; skipped while a reply is awaited. A call that waits for its
    // connection goes in its place (the connection is tried again).
    void Pinger();
    // Logs off after inactivity (TimeOutTimer).
    void TimeOut();

    // Takes host, port and first path from a typed address and opens the connection; the first
    // path goes out as a GET once it is connected.
    void connectToAddress(const std::string& typedAddress);
    // Sends the pending call; while not connected it opens the connection, and the call goes out
    // once that is connected. Nothing when no call is pending.
    void SendCall();
    // The strip counting 300 steps of CallTimer while connecting.
    void StartCallProgress();
    // Ends the session: the connection closed, the session's state cleared, the window's menus
    // and buttons as without a session.
    void ResetConnection();

    // --- Events of the connection and the reply timer (tests call them as ticks) ---
    void ConnectionGWrite();
    void ConnectionGRead(std::string_view chunk);
    void ConnectionGDisconnect();
    // An error of the connection, handled by its kind; a connection the server closes is
    // ConnectionGDisconnect, not an error.
    void ConnectionGError(ServerTransport::ErrorKind kind);
    void ConnectionReadTimeOut();
    // A completed reply, split into messages, each handled in turn.
    void ProcessReceived(const std::string& reply);
    // One message decoded, checked and dispatched by its kind.
    void HandleMessage(std::string_view message);

    void setTransport(std::unique_ptr<ServerTransport> transport);

    // A server session is active: set when the connection first connects, cleared only by
    // ResetConnection. Files handed over by another start wait, and a bank opened meanwhile came
    // from the server.
    bool sessionActive = false;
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
    // 0 no log-off; 1 one asked for by the candidate or the inactivity time-out; 2 one before the
    // program closes.
    int logOffMode = 0;

    // Tests received from the server (for all users and for this user: one folder here) and the
    // pending results and media; each ends with "/", empty when it could not be made.
    std::string commonContentFolder;
    std::string userContentFolder;
    std::string resultsFolder;

    // Answer codes and texts of each page (comma-separated), sent as qalist, qanswers, palist
    // and panswers: questions by bank question number, pre-test pages by page number.
    static constexpr std::size_t questionLists = 1000;
    static constexpr std::size_t preTestLists = 100;
    std::array<std::string, questionLists> questionAnswerCodes, questionAnswerTexts;
    std::array<std::string, preTestLists> preTestAnswerCodes, preTestAnswerTexts;

    // Written by marking, by bank question number: the mark each question earned and its highest
    // mark, in hundredths.
    std::array<std::int32_t, questionLists> questionScores{}, questionMaxima{};
    // The texts of the display rules chosen for the results, each "<r>" + text + "</r>", sent as
    // drules.
    std::string displayRuleResults;

    // Written by the test's totals: its lowest and highest mark in hundredths, the highest as a
    // two-decimal text (sent as max) and the percentage as one without "%" (sent as percent).
    std::int32_t testMinimum = 0;
    std::int32_t testMaximum = 0;
    std::string testMaximumText;
    std::string percentText;
    // The categories with their names by slot, and of each slot with marked answers its highest
    // possible total and its percentage base (the highest less the baseline); the earned total is
    // worked out when the result is sent.
    struct CategoryScore {
        std::int32_t highest = 0;
        std::int64_t base = 0;
        std::int64_t earned = 0;
    };
    static constexpr std::size_t categoryLimit = 30;
    int categoryCount = 0;
    std::array<std::string, categoryLimit> categoryNames;
    std::array<CategoryScore, categoryLimit> categoryScores{};

    // The session's idle time-out (TimeOut); restarted (stopped and started) by the exam window's
    // page changes and server actions while it runs. Its interval is 0 while the server wants
    // none, and it is then never started.
    QTimer* TimeOutTimer;
    void restartTimeOut();

    // --- Starting a content ---
    // Asks the server to start the first content record of that id: refused when its attempts
    // are used up, after the verifier's consent when the record asks for one, telling whether its
    // test file is already here. The request is kept in pendingStartRequest for re-sending.
    void StartContent(const std::string& id);
    // The verifier window, a form of the exam program's own.
    TovVerification* ovVerification;
    // 3 s after the server said an outside system has not yet approved the start: ApprovalCall.
    QTimer* approvalTimer;
    // Sends the kept start request again; nothing once it was dropped.
    void ApprovalCall();
    // 30 s after a start request went out without an answer: StartTimeOut.
    QTimer* startReplyTimer;
    // The start got no answer in time: the candidate is told, and Start takes clicks again.
    void StartTimeOut();

    // The started content: its id, its package and the attempt's result id (ruid).
    std::string currentContentId;
    std::string activePackage;
    std::string resultId;

    // The live result of a resumed attempt (questionPos, qo5, qo6, the answer lists, stime);
    // empty when there is none.
    std::string liveRecord;
    // The test's and the question's time limits in seconds when the test started (-1 or 0: none),
    // from which the results record works out the time used.
    int testTimeGiven = 0;
    int questionTimeGiven = 0;
    // Of the answer lists: how many question entries the records carry, and the ready elements
    // of the questions presented and of the attempt's start.
    int questionEntryCount = 0;
    std::string questionListElement;
    std::string startTimeElement;
    // The pre-test answer lists from the live record or the test settings, and with a live record
    // the pre-test pages rebuilt with its answers: true when there was one (the pre-test pages are
    // then passed over).
    bool RestorePageAnswers();
    // The question answer lists, start time and question list from the live record or the test
    // settings, with a live record the presented pages rebuilt with its answers, and the test
    // marked again without its summary.
    void RestoreQuestionAnswers();

    // --- Results and the pending-results cache ---
    // The records not yet acknowledged ("ovresult" + result id, newest attempt first) and the
    // photographs not yet acknowledged ("media" + result id), as the cache files hold them.
    PendingEntries pendingResults{"ovresult", " "};
    PendingEntries pendingMedia{"media", ""};
    // Acknowledgements of old results that named no result id: as many entries are passed over
    // when the next is sent.
    int unmatchedAcks = 0;
    // Builds the attempt's record with that status ("incomplete" or "finished"), keeps it in the
    // cache and posts it; only while a test runs or has just finished.
    virtual void SaveResult(const std::string& status);
    // ResultMediaSender: logged on to a server, and a photograph posted (kept in the media cache
    // first with keepPending).
    bool loggedOn() const override;
    void SendResultMedia(const std::string& media, bool keepPending) override;
    // The candidate's cache read at log-on, reconciled with the server's live results and saved;
    // then the first pending result sent.
    void LoadPendingResults();
    // The next pending result posted as an old result, its photographs first.
    void SendPendingResults();

    // Starts a log-off of that mode (logOffMode) unless one is under way: the window back to
    // idle without the server's menus, then "logoff" sent and the strip stepping. It ends when
    // the server confirms it or after 200 steps, as every end of a session, with ResetConnection,
    // whose loggedOff tells the exam window the mode (2: close the program).
    virtual void LogOff(int mode);
    // The log-on window shown modally, centred over the main window, with empty user name and
    // password.
    void showLogOn();
    // Called with the window once it is on screen modally, so tests log on or cancel without
    // waiting; a hook that leaves it open has it closed. An empty function removes the hook.
    static void setModalHook(std::function<void(TovComms&)> hook);

signals:
    // A log-off of that mode has ended.
    void loggedOff(int mode);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeControls();
    void placeControls();
    void readRecentAddresses();
    // The address moved to the top of the list, or put there.
    void putAddressOnTop(const std::string& address);
    void startIdleTimer();
    void startWarning();
    // The connection failed to open: in a session the warning follows, else (and whenever the
    // host is not found) the session ends.
    void connectFailed(bool lookup);
    // The replies that acknowledge results and photographs.
    void addResultReplies();
    // A record of the running attempt kept in the cache and posted.
    void postResult(std::string record);
    // The acknowledged record of the running attempt: a finished one ends the attempt.
    void attemptAcknowledged(const std::string& record);
    // A result id the server gave that may stand in a record and a cache file as it is.
    static bool isPlainResultId(std::string_view id);
    void resultReceived(const std::string& text);
    void oldResultReceived(const std::string& text);
    void fileReceived();
    std::string buildResultRecord(const std::string& status);
    // A cache file written from memory, or deleted when its cache is empty (the results' journal
    // emptied with it); a failure is shown once until a save works again.
    void saveResultsCache();
    // The caches in memory made the given candidate's.
    void takeCacheFor(const std::string& user);
    void saveMediaCache();
    // An entry of the results cache acknowledged: gone from memory and written to the journal.
    void acknowledgeResult(const std::string& name);
    void reportCacheFailure(const std::string& error);
    void postMedia(const std::string& ruid, const std::string& contentId, const std::string& media);
    // Whether a cached record stays at log-on, against the server's live result of its content:
    // a finished one always (the live result goes), another when its percentage is higher (it
    // becomes the live result).
    bool keepAgainstLiveResult(const std::string& record);
    // The replies to a log-on: accepted with the content list, refused, refused again.
    void addSessionReplies();
    void logOnAccepted(const std::string& text);
    void logOnRefused(const std::string& text);
    void writePending();
    void showStripProgress(const ReplyCollector::Strip& strip);
    // A message that failed an identity check: language text n and the end of the session while
    // the window is idle; ignored while a test runs.
    void refuseUnidentified(int n);
    void followRedirect(const std::string& location);
    // The user name and password typed, trimmed, for the next calls.
    void takeTypedCredentials();
    // The kinds this part of the client carries out, and the messages without a handled kind.
    void addProtocolReplies();
    void refuseStart(int n);
    // A start asked for is over: the kept request dropped, its timers stopped, its note closed,
    // and, unless a test came of it, its Start button enabled again.
    void endStart(bool granted);
    // The start request kept in pendingStartRequest sent, its answer awaited.
    void sendStartRequest();
    // The replies to a start request: granted (the test stored and opened), refused, or waiting
    // for an outside approval.
    void addStartReplies();
    void permissionGranted(const std::string& text);
    void waitForApproval(const std::string& text);
    // The verifier's elements of the start request ("" without a verifier); nothing when the
    // verifier window was cancelled.
    std::optional<std::string> verifierElements(const std::string& record);
    // A content id or package that may not name a file: the start ends there.
    void refuseUnsafeStart();
    // The received test written to the content folder; false when no folder took it.
    bool storeReceivedTest(const std::string& name, const std::string& bytes);
    std::string receivedTestPath(const std::string& name) const;
    void unknownKind(const std::string& kind);
    // A test the server granted that is no question bank: refused, and its file removed.
    bool refuseDamagedTest(const std::string& path);

    // Messages of the session that belong to a state of it, closed when that state ends: the
    // no-answer message of a connection under way, and the note of a start awaiting approval.
    enum class NoteScope { connecting, start };
    int showNote(NoteScope scope, const std::string& text, int mode);
    void closeNotes(NoteScope scope);
    // The windows of a logged-on session closed as it ends: the verifier and its notes.
    void closeSessionWindows();
    std::uint64_t connectingNote = 0;
    std::uint64_t startNote = 0;
    // Counts the sessions ended, so that a window closed by an ending session stops what it began.
    std::uint64_t sessionsEnded = 0;

    ServerClientWindow& window;
    TovDlg& dialog;
    TovTransmit& strip;
    std::unique_ptr<ServerTransport> transport;
    // Request bytes the connection has not taken yet, from unsentFrom on.
    std::string unsent;
    std::size_t unsentFrom = 0;
    // The result ids of the photographs posted and not yet acknowledged, in the order sent:
    // filereceived names none, and the server answers in that order.
    std::deque<std::string> mediaInFlight;
    // Records of the running attempt posted and not yet acknowledged: only the acknowledgement
    // of the last one may take the attempt's entry from the cache.
    int resultPostsInFlight = 0;
    // A finished record posted and not yet acknowledged, and whether the candidate was told it is
    // being sent (then told when it arrives).
    bool finishedUnconfirmed = false;
    bool receiptAnnounced = false;
    // Whose results and photographs the caches in memory hold, and whether their files could
    // not be written (memory then holds more than the files); a failure is shown once until a
    // save works again.
    std::string cacheUser;
    bool resultsUnsaved = false;
    bool mediaUnsaved = false;
    bool cacheFailureShown = false;
    // Steps of the strip taken while connecting and while logging off.
    int callSteps = 0;
    int logOffSteps = 0;
};
