#pragma once
// A results server for tests: a real TCP listener on 127.0.0.1 that reads each request to its
// end marker, decodes its call data with the protocol's shared keys and logs it, answers a
// request outside a session with "HTTP/1.1 302 Found" and a new session's "Location: ", and
// answers each call as scripted, with the identity headers, the type header and Content-Length
// on every reply. It misbehaves on request: replies cut into delayed or held chunks, several
// messages in one reply, missing identity headers, late or no answers, a connection closed before
// or after a request is stored or within a reply, a restart on the same port. A session script
// plays a whole session: log-on by account, content lists, pings and log-off.

#include "recordanswers.h"

#include <QTcpServer>

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QTcpSocket;

namespace resultsserver {

struct Request {
    std::string method;      // "GET" or "POST"
    std::string path;        // as the request line gives it
    std::string sessionPath; // the session the path lies under; "" outside a session
    std::string call;        // the path after the session's path
    std::string data;        // the call data as sent, credentials included
    std::string userName;    // the credentials, unescaped; "" when none were sent
    std::string password;
    std::string raw;         // the request's bytes
    int connection = 0;      // the connection it came on, counted from 1
};

// One message of a reply.
struct Message {
    std::string kind;        // the ovMessage element's value
    bool withKind = true;    // false: no ovMessage element at all
    std::string plain;       // elements in plain text
    std::string callData;    // elements scrambled into ovcalldata; none when empty
    bool identity = true;    // the "Server: " header with the identity text
    bool examEnabled = true; // the exam-enabled line
};

struct Reply {
    std::vector<Message> messages; // back to back in one reply
    std::string raw;               // when not empty, sent as it stands instead
    bool silent = false;           // no answer at all
};

// A candidate whom a session script knows.
struct Account {
    std::string userName; // the log-on, as typed
    std::string password;
    std::string displayName; // what the log-on reply's elements hold, as they stand
    std::string userId;
    std::string userType = "0";
    std::string userData;
    std::string liveResults;
};

// A whole session: listcontent logs an account on (contentlist with its elements, in the call
// data) or refuses it (usernamerejected with the content list; usernamerejectedonrelogon once the
// session had a log-on), pinger is answered pingreceived, and logoff logoffapproved or nothing.
struct SessionScript {
    std::vector<Account> accounts;
    std::string contentRecords;  // the ovCRec elements of every content list
    std::string serviceSettings; // ovServiceSettings of an accepted log-on
    bool approveLogOff = true;
};

// A script's text, as the resultsserver program reads it: "<session>" holding "<account>"
// elements (username and password escaped, displayname, userid, usertype, userdata, liveresults),
// "<contentrecords>", "<servicesettings>" and "<logoff>silent</logoff>" to leave log-offs
// unanswered.
SessionScript readSessionScript(std::string text);

// A content that a start request (starthavefile or startnofile, by its contentid) starts.
struct ContentStart {
    std::string id;
    std::string package = "1";
    std::string bank;    // the test file's bytes, sent in ovtranbank; none when empty
    bool verify = false; // a verifier's consent must come with the request
    // How the requests of this content are answered in turn before the grant: "wait" (waiting
    // for an outside approval), "grant", "deny" (approval denied) or "fail" (the outside system
    // did not answer); once the steps are used up, each request is granted.
    std::vector<std::string> approval;
    // The candidate's unfinished attempt of it, given in the live results of every log-on
    // (inside "<record" + id + ">"); none when empty.
    std::string liveRecord;
};

// The verifiers that may consent to a start: by user name and password, or by the session
// password (none when empty).
struct ContentScript {
    std::vector<ContentStart> contents;
    std::vector<std::pair<std::string, std::string>> verifiers;
    std::string sessionPassword;
    std::string externalSystem = "Registry Office";
};

// A script's served contents, as the resultsserver program reads them: "<content>" elements (id,
// package, bankfile naming the file whose bytes are sent, verify "1" when a verifier must consent,
// liverecord) and "<verifier>" elements (username and password, escaped). A bank file that
// cannot be read sends no bank.
ContentScript readContentScript(std::string text);

// How a server that keeps results acknowledges them. saveresult and saveoldresult store the
// record by its ruid (a later one of the same ruid replaces it), resultmediafile stores the
// photograph's bytes under its ruid and is answered filereceived.
struct ResultPolicy {
    // resultreceived names the ruid of a finished record; of an incomplete one too with this.
    bool acknowledgeIncomplete = false;
    // false: resultreceived and oldresultreceived never name a ruid.
    bool acknowledge = true;
    // Elements added to every oldresultreceived (its contentid and ruid come from the record).
    std::string oldResultElements;
};

// The bytes of a message: status line, headers with Content-Length, body ending in ovMessage.
std::string messageBytes(const Message& message);
std::string replyBytes(const Reply& reply);
std::string redirectBytes(const std::string& location);
// A reply of one message of that kind.
Reply kindReply(std::string kind, std::string plain = {}, std::string callData = {});

// How the next request of a call is answered.
struct Behaviour {
    enum class Close {
        Never,
        BeforeStoring, // the request is read and logged; nothing is stored, the connection closes
        AfterStoring,  // the reply is made (its handler runs), not sent; the connection closes
        WithinReply,   // closeAfterBytes of the reply are sent, then the connection closes
    };
    Close close = Close::Never;
    std::size_t closeAfterBytes = 0;
    bool answer = true;              // false: the request gets no answer
    int delayMs = 0;                 // before the reply
    std::vector<std::size_t> chunks; // the reply cut after these sizes; the last piece takes the rest
    int chunkDelayMs = 0;            // between pieces
    bool holdChunks = false;         // each piece after the first waits for releaseChunk()
};

class TestResultsServer {
public:
    using Handler = std::function<Reply(const Request&)>;

    TestResultsServer();
    ~TestResultsServer();

    // Listens on 127.0.0.1 at a free port (or at port).
    bool listen(quint16 port = 0);
    quint16 port() const { return listeningPort; }
    // "127.0.0.1:" port and path, as a candidate types it.
    std::string address(const std::string& path = "/exam/") const;
    // Every connection closed and the listener started again on the same port.
    bool restart();
    void closeConnections();
    // Gone: every connection closed and nothing listening until restart().
    void stop();

    // The handler answers every request of the call; queued replies go first, one per request.
    // A call with neither is answered "notrecognized".
    void on(const std::string& call, Handler handler);
    void queue(const std::string& call, Reply reply);
    void misbehave(const std::string& call, Behaviour behaviour);
    // Answers listcontent, pinger and logoff as the script says; the live records of the served
    // contents join every accepted log-on's live results.
    void play(SessionScript script);
    // Answers start requests as the script says; a content it does not hold is "nobankfound".
    void serveContent(ContentScript script);
    // Keeps the results and photographs posted to it, acknowledged as the policy says.
    void keepResults(ResultPolicy policy = {});
    // What it keeps: the last record of each ruid, how often a record of each ruid was stored, and
    // the photographs of each ruid in the order stored.
    std::map<std::string, std::string> results;
    std::map<std::string, int> resultStores;
    std::map<std::string, std::vector<std::string>> photographs;
    // The first held piece of a reply goes out; false when none waits.
    bool releaseChunk();
    // Called with each request as it is logged.
    std::function<void(const Request&)> onRequest;

    const std::vector<Request>& requests() const { return log; }
    // The requests of a call, in order.
    std::vector<Request> requestsOf(const std::string& call) const;
    int connectionsAccepted() const { return accepted; }

private:
    struct Piece {
        std::string bytes;
        int delayMs = 0;
        bool held = false;
        bool closeAfter = false;
    };
    struct Connection {
        QTcpSocket* socket = nullptr;
        int number = 0;
        std::string received;
        std::deque<Piece> outgoing;
        bool sending = false;
    };

    void acceptConnections();
    void readRequests(Connection& connection);
    void answer(Connection& connection, std::string raw);
    Request parse(std::string raw, int connection);
    Reply replyTo(const Request& request);
    void schedule(Connection& connection, std::string bytes, const Behaviour& behaviour);
    void pump(Connection& connection);
    void dropConnection(QTcpSocket* socket);

    QTcpServer server;
    quint16 listeningPort = 0;
    int accepted = 0;
    int sessions = 0;
    std::vector<std::string> sessionPaths;
    std::map<std::string, Handler> handlers;
    std::vector<std::string> loggedOnSessions;
    std::map<std::string, std::deque<Reply>> queued;
    std::map<std::string, std::deque<Behaviour>> behaviours;
    std::map<std::string, std::size_t> approvalSteps;
    std::string servedLiveResults;
    std::vector<std::unique_ptr<Connection>> connections;
    std::vector<Request> log;
};

} // namespace resultsserver
