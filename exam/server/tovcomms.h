#pragma once
// The exam program's client of a results and content server ("ovComms"): the small modal window
// in which the candidate types the server's address, user name and password, and the connection
// of the server session for the whole run. It speaks the server's protocol over one connection
// (requests framed by hand, replies collected chunk by chunk, split into messages, checked and
// dispatched by kind), logs on, keeps the session alive with pings, warns when the server stops
// answering, logs off after inactivity or when asked, and holds what the exam window asks of it:
// whether a session is active, its idle time-out and the start of a content record. It carries
// out the steps of the run's ServerSession, which it does not own, and sends and shows what they
// return: the candidate's results and photographs posted and kept in the pending-results cache
// until the server acknowledges them, and what is pending sent at the next log-on.

#include "pendingentries.h"
#include "replycollector.h"
#include "replydispatcher.h"
#include "resultmediasender.h"
#include "serversession.h"
#include "servertransport.h"
#include "takenattempt.h"

#include <QDialog>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // session: the run's server session, whose steps this window carries out; window: the exam
    // window the session works on; dialog shows its messages; strip shows the progress of
    // connecting and of long replies. The connection is a TCP socket until setTransport puts
    // another in its place.
    TovComms(QWidget* mainForm, ServerSession& session, ServerClientWindow& window, TovDlg& dialog, TovTransmit& strip);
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
    ReplyCollector collector;
    // Each reply kind's handler.
    ReplyDispatcher replies;

    // The session's timers; each handler is a plain method that tests call as a tick, and asks
    // the session what the tick does.
    QTimer* ReceiveMessageTimeoutG; // 30 s after a reply's last chunk: ConnectionReadTimeOut
    QTimer* CallTimer;              // 100 ms: CallTimerCall steps the strip while connecting
    QTimer* WarningTimerG;          // 30 s after an error in a session: WarningCall
    QTimer* DisconnectTimer;        // 80 ms: DisconnectTimerCall steps the strip while logging off
    QTimer* PingTimer;              // 120 s while logged on: Pinger
    // Gives up connecting after 300 steps: the strip hidden and a message; then, unless a log-on
    // came meanwhile, the connection ends and Connect tries again.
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
    // A completed reply, split into messages, each handled in turn; the largest is read in the
    // reply's own room.
    void ProcessReceived(std::string reply);
    // One message taken over, decoded, checked and dispatched by its kind.
    void HandleMessage(std::string message);

    void setTransport(std::unique_ptr<ServerTransport> transport);

    // A server session is active: set when the connection first connects, cleared only by
    // ResetConnection. Files handed over by another start wait, and a bank opened meanwhile came
    // from the server.
    bool sessionActive = false;
    // 0 no log-off; 1 one asked for by the candidate or the inactivity time-out; 2 one before the
    // program closes.
    int logOffMode = 0;

    // The session's idle time-out (TimeOut); restarted (stopped and started) by the exam window's
    // page changes and server actions while it runs. Its interval is 0 while the server wants
    // none, and it is then never started.
    QTimer* TimeOutTimer;
    void restartTimeOut();

    // --- Starting a content ---
    // Asks the server to start the first content record of that id: refused when its attempts
    // are used up, after the verifier's consent when the record asks for one, telling whether its
    // test file is already here. The session keeps the request for re-sending.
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

    // --- Results and the pending-results cache ---
    // Builds the record of the attempt with that status ("incomplete" or "finished"), keeps it in
    // the cache and posts it; only while a test runs or has just finished.
    virtual void SaveResult(const std::string& status, const TakenAttempt& attempt);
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
    // The connection failed to open: in a logged-on session the warning follows, unless a start
    // awaits it; else (and whenever the host is not found) the session ends. Whoever waits is told
    // at once.
    void connectFailed(bool lookup);
    // The replies that acknowledge results and photographs.
    void addResultReplies();
    // What a step of the session asks: a cache failure told, its clocks stopped and started, its
    // posts sent in order, then the window's part and the text told.
    void perform(ServerSession::Step step);
    QTimer* timerOf(ServerSession::Clock clock) const;
    void resultReceived(const std::string& text);
    void oldResultReceived(const std::string& text);
    void fileReceived();
    // The replies to a log-on: accepted with the content list, refused, refused again.
    void addSessionReplies();
    void logOnAccepted(const std::string& text);
    void logOnRefused(const std::string& text);
    void writePending();
    // The requests not yet written go nowhere: their connection is gone.
    void forgetRequests();
    // A request is not yet written whole, or waits to start.
    bool requestsUnsent() const;
    void showStripProgress(const ReplyCollector::Strip& strip);
    // One outcome of what was read carried out; whether it was a reply whose messages were taken.
    bool takeReply(ReplyCollector::Outcome outcome);
    // The messages of a reply handled in turn, as ProcessReceived hands them over.
    void processMessages(std::vector<std::string> messages);
    // A peer that is not the results server answered: nothing it sent is acted on and its
    // connection goes; while the window is idle the session ends too, and the candidate is told.
    void leaveForeignPeer();
    // The connection closed under a reply that is not taken: before a log-on the session ends and
    // the window is ready to connect again; a logged-on session connects again at its next call.
    void dropConnection();
    // The connection is gone, whoever closed it: what waited to be written goes nowhere, no reply
    // is awaited on it and nothing more comes of what came on it, and what was posted on it stays
    // cached.
    void connectionClosed();
    // The connection is gone with the reply awaited, which will not come whole (partCame: some of
    // it came; closed: the server closed it, else the reply stopped coming): a log-on or a start
    // waiting for it ends, and the candidate is told what happened.
    void replyLost(bool partCame, bool closed);
    // Part of a reply is in and not yet complete, or the connection owes the rest of one: the reply
    // timer alone decides what becomes of it, and the waits of a log-on and a start go on
    // meanwhile.
    bool partOfAReplyIn() const;
    // One message read: checked, then dispatched by its kind.
    void handleMessage(servermessage::Message read);
    // A message that failed an identity check: language text n and the end of the session while
    // the window is idle; ignored while a test runs.
    void refuseUnidentified(int n);
    // A redirect followed with the log-on, a few times at most since the last other reply.
    void followRedirect(const std::string& location);
    static constexpr int redirectLimit = 20;
    int redirectsFollowed = 0;
    // The credentials typed were taken since Connect: every redirect sends them again.
    bool credentialsTaken = false;
    // The user name and password typed, trimmed, for the next calls.
    void takeTypedCredentials();
    // The kinds this part of the client carries out, and the messages without a handled kind.
    void addProtocolReplies();
    void refuseStart(int n);
    // A start asked for is over: the kept request dropped, its timers stopped, its note closed,
    // and, unless a test came of it, its Start button enabled again.
    void endStart(bool granted);
    // The replies to a start request: granted (the test stored and opened), refused, or waiting
    // for an outside approval.
    void addStartReplies();
    void permissionGranted(servermessage::Message& message);
    void waitForApproval(const std::string& text);
    // The verifier's elements of the start request ("" without a verifier); nothing when the
    // verifier window was cancelled.
    std::optional<std::string> verifierElements(const std::string& record);
    // A content id or package that may not name a file: the start ends there.
    void refuseUnsafeStart();
    // The received test written to the content folder; false when no folder took it.
    bool storeReceivedTest(const std::string& name, std::string_view bytes);
    std::string receivedTestPath(const std::string& name) const;
    // Language text n and the kind (a start asked for ends there).
    void tellKind(int n, const std::string& kind);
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

    // The candidate logged on, the content started and its attempt, and the pending caches: the
    // run's, changed only through its steps here.
    ServerSession& serverSession;
    ServerClientWindow& window;
    TovDlg& dialog;
    TovTransmit& strip;
    std::unique_ptr<ServerTransport> transport;
    // The request being written, taken by the connection up to writtenUpTo, and the requests that
    // wait to start, in order.
    std::string writing;
    std::size_t writtenUpTo = 0;
    std::deque<std::string> queuedRequests;
};
