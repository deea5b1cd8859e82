#include "testresultsserver.h"

#include "callscrambler.h"
#include "filebytes.h"
#include "servercallconstants.h"
#include "serverrequest.h"
#include "tagescape.h"
#include "tagtext.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace resultsserver {

namespace {

constexpr std::string_view statusOk = "HTTP/1.1 200 OK\r\n";

std::string identityHeaders(bool identity, bool examEnabled)
{
    std::string headers =
        identity ? "Server: " + std::string(servercallconstants::identityText) + "\r\n" : "Server: OtherServer/2.4\r\n";
    if (examEnabled)
        headers.append(servercallconstants::examEnabledLine).append("\r\n");
    return headers;
}

std::string lengthAndEnd(std::string_view type, std::size_t length)
{
    return std::string(servercallconstants::typeHeaderName) + " " + std::string(type) + "\r\nContent-Length: "
        + std::to_string(length) + "\r\n\r\n";
}

} // namespace

std::string messageBytes(const Message& message)
{
    std::string body = message.plain;
    if (!message.callData.empty())
        body += "<ovcalldata>" + packCallData(message.callData, servercallconstants::receiveSelectors) + "</ovcalldata>";
    if (message.withKind)
        body += "<ovMessage>" + message.kind + "</ovMessage>";
    return std::string(statusOk) + identityHeaders(message.identity, message.examEnabled)
        + lengthAndEnd("text/xml", body.size()) + body;
}

std::string replyBytes(const Reply& reply)
{
    if (!reply.raw.empty())
        return reply.raw;
    std::string bytes;
    for (const Message& message : reply.messages)
        bytes += messageBytes(message);
    return bytes;
}

std::string redirectBytes(const std::string& location)
{
    return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\n" + identityHeaders(true, true)
        + lengthAndEnd("text/html", 0);
}

Reply kindReply(std::string kind, std::string plain, std::string callData)
{
    Reply reply;
    reply.messages.push_back({std::move(kind), true, std::move(plain), std::move(callData), true, true});
    return reply;
}

TestResultsServer::TestResultsServer()
{
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this] { acceptConnections(); });
}

TestResultsServer::~TestResultsServer()
{
    stop();
}

bool TestResultsServer::listen(quint16 port)
{
    if (!server.listen(QHostAddress::LocalHost, port))
        return false;
    listeningPort = server.serverPort();
    return true;
}

std::string TestResultsServer::address(const std::string& path) const
{
    return "127.0.0.1:" + std::to_string(listeningPort) + path;
}

bool TestResultsServer::restart()
{
    stop();
    return server.listen(QHostAddress::LocalHost, listeningPort);
}

void TestResultsServer::stop()
{
    closeConnections();
    server.close();
}

void TestResultsServer::closeConnections()
{
    for (const auto& connection : connections) {
        // Aborting reports the disconnection at once, which forgets the socket.
        if (QTcpSocket* socket = std::exchange(connection->socket, nullptr)) {
            socket->abort();
            socket->deleteLater();
        }
    }
    connections.clear();
}

void TestResultsServer::on(const std::string& call, Handler handler)
{
    handlers[call] = std::move(handler);
}

void TestResultsServer::queue(const std::string& call, Reply reply)
{
    queued[call].push_back(std::move(reply));
}

void TestResultsServer::misbehave(const std::string& call, Behaviour behaviour)
{
    behaviours[call].push_back(std::move(behaviour));
}

void TestResultsServer::play(SessionScript script)
{
    on("listcontent", [this, script](const Request& request) {
        const auto account = std::find_if(script.accounts.begin(), script.accounts.end(), [&request](const Account& known) {
            return known.userName == request.userName && known.password == request.password;
        });
        const bool hadLogOn = std::find(loggedOnSessions.begin(), loggedOnSessions.end(), request.sessionPath)
            != loggedOnSessions.end();
        if (account == script.accounts.end())
            return hadLogOn ? kindReply("usernamerejectedonrelogon")
                            : kindReply("usernamerejected", {}, "<ovContentRecordList>" + script.contentRecords + "</ovContentRecordList>");
        if (!hadLogOn)
            loggedOnSessions.push_back(request.sessionPath);
        return kindReply("contentlist", {},
                         "<ovUserType>" + account->userType + "</ovUserType><ovUserDisplayName>" + account->displayName
                             + "</ovUserDisplayName><ovUserID>" + account->userId + "</ovUserID><ovUserData>"
                             + account->userData + "</ovUserData><ovLiveResults>" + account->liveResults
                             + servedLiveResults + "</ovLiveResults><ovServiceSettings>" + script.serviceSettings
                             + "</ovServiceSettings><ovContentRecordList>" + script.contentRecords
                             + "</ovContentRecordList>");
    });
    on("pinger", [](const Request&) { return kindReply("pingreceived"); });
    on("logoff", [approve = script.approveLogOff](const Request&) {
        Reply reply = kindReply("logoffapproved");
        reply.silent = !approve;
        return reply;
    });
}

void TestResultsServer::serveContent(ContentScript script)
{
    approvalSteps.clear();
    servedLiveResults.clear();
    for (const ContentStart& content : script.contents)
        if (!content.liveRecord.empty())
            servedLiveResults += "<record" + content.id + ">" + content.liveRecord + "</record" + content.id + ">";
    const auto start = [this, script](const Request& request) {
        const std::string id = getTag(request.data, "contentid");
        const auto content = std::find_if(script.contents.begin(), script.contents.end(),
                                          [&id](const ContentStart& known) { return known.id == id; });
        if (content == script.contents.end())
            return kindReply("nobankfound");
        if (content->verify) {
            const std::string user = unescapeTagText(getTag(request.data, "vusername"));
            const std::string password = unescapeTagText(getTag(request.data, "vpassword"));
            const std::string sessionPassword = unescapeTagText(getTag(request.data, "vsessionpassword"));
            const bool byAccount = std::find(script.verifiers.begin(), script.verifiers.end(), std::pair(user, password))
                != script.verifiers.end();
            const bool bySession = !script.sessionPassword.empty() && sessionPassword == script.sessionPassword;
            if (!byAccount && !bySession)
                return kindReply("verificationfailed");
        }
        const std::size_t step = approvalSteps[id]++;
        const std::string action = step < content->approval.size() ? content->approval[step] : "grant";
        const std::string system = "<externalsysname>" + escapeTagText(script.externalSystem) + "</externalsysname>";
        if (action == "wait")
            return kindReply("waitingforexternalapproval", {},
                             system + "<numberOfApprovalCalls>" + std::to_string(step + 1) + "</numberOfApprovalCalls>");
        if (action == "deny")
            return kindReply("externalapprovaldenied", {}, system);
        if (action == "fail")
            return kindReply("externalsystemfailedtorespond", {}, system);
        std::string granted = "<contentid>" + content->id + "</contentid><activepackage>" + content->package + "</activepackage>";
        if (!content->bank.empty())
            granted += "<ovtranbank>" + content->bank + "</ovtranbank>";
        return kindReply("permissiongranted", {}, granted);
    };
    on("starthavefile", start);
    on("startnofile", start);
}

void TestResultsServer::keepResults(ResultPolicy policy)
{
    const auto store = [this](const Request& request) {
        const std::string record = "<ovdata>" + getTag(request.data, "ovdata") + "</ovdata>";
        const std::string ruid = getTag(record, "ruid");
        results[ruid] = record;
        ++resultStores[ruid];
        return record;
    };
    on("saveresult", [store, policy](const Request& request) {
        const std::string record = store(request);
        const bool finished = getTag(record, "status") == "finished";
        const bool named = policy.acknowledge && (finished || policy.acknowledgeIncomplete);
        return kindReply("resultreceived", {}, named ? "<ruid>" + getTag(record, "ruid") + "</ruid>" : std::string());
    });
    on("saveoldresult", [store, policy](const Request& request) {
        const std::string record = store(request);
        return kindReply("oldresultreceived", {},
                         "<contentid>" + getTag(record, "contentid") + "</contentid>"
                             + (policy.acknowledge ? "<ruid>" + getTag(record, "ruid") + "</ruid>" : std::string())
                             + policy.oldResultElements);
    });
    on("resultmediafile", [this](const Request& request) {
        photographs[getTag(request.data, "ruid")].push_back(getTag(request.data, "ovexamfile"));
        return kindReply("filereceived");
    });
}

SessionScript readSessionScript(std::string text)
{
    SessionScript script;
    std::string session = getTag(text, "session");
    std::string account;
    while (cutNextTag(session, "account", account))
        script.accounts.push_back({unescapeTagText(getTag(account, "username")), unescapeTagText(getTag(account, "password")),
                                   getTag(account, "displayname"),
                                   getTag(account, "userid"), getTag(account, "usertype"), getTag(account, "userdata"),
                                   getTag(account, "liveresults")});
    script.contentRecords = getTag(session, "contentrecords");
    script.serviceSettings = getTag(session, "servicesettings");
    script.approveLogOff = getTag(session, "logoff") != "silent";
    return script;
}

ContentScript readContentScript(std::string text)
{
    ContentScript script;
    std::string element;
    while (cutNextTag(text, "content", element)) {
        std::string liveRecord;
        cutNextTag(element, "liverecord", liveRecord);
        ContentStart content;
        content.id = getTag(element, "id");
        content.package = getTag(element, "package");
        content.bank = filebytes::read(getTag(element, "bankfile")).value_or("");
        content.verify = getTag(element, "verify") == "1";
        content.liveRecord = std::move(liveRecord);
        script.contents.push_back(std::move(content));
    }
    while (cutNextTag(text, "verifier", element))
        script.verifiers.emplace_back(unescapeTagText(getTag(element, "username")), unescapeTagText(getTag(element, "password")));
    return script;
}

bool TestResultsServer::releaseChunk()
{
    for (const auto& connection : connections) {
        const auto held = std::find_if(connection->outgoing.begin(), connection->outgoing.end(),
                                       [](const Piece& piece) { return piece.held; });
        if (held != connection->outgoing.end()) {
            held->held = false;
            pump(*connection);
            return true;
        }
    }
    return false;
}

std::vector<Request> TestResultsServer::requestsOf(const std::string& call) const
{
    std::vector<Request> found;
    std::copy_if(log.begin(), log.end(), std::back_inserter(found),
                 [&call](const Request& request) { return !request.sessionPath.empty() && request.call == call; });
    return found;
}

void TestResultsServer::acceptConnections()
{
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        connection->number = ++accepted;
        Connection* kept = connection.get();
        connections.push_back(std::move(connection));
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, kept] { readRequests(*kept); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] { dropConnection(socket); });
    }
}

void TestResultsServer::dropConnection(QTcpSocket* socket)
{
    for (const auto& connection : connections) {
        if (connection->socket == socket) {
            connection->socket = nullptr;
            connection->outgoing.clear();
            socket->deleteLater();
        }
    }
}

void TestResultsServer::readRequests(Connection& connection)
{
    const QByteArray bytes = connection.socket->readAll();
    connection.received.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (std::size_t end = connection.received.find(serverrequest::endMarker); end != std::string::npos;
         end = connection.received.find(serverrequest::endMarker)) {
        end += serverrequest::endMarker.size();
        std::string raw = connection.received.substr(0, end);
        connection.received.erase(0, end);
        answer(connection, std::move(raw));
        if (!connection.socket)
            return;
    }
}

Request TestResultsServer::parse(std::string raw, int connection)
{
    Request request;
    const std::string_view line = std::string_view(raw).substr(0, raw.find("\r\n"));
    const std::size_t blank = line.find(' ');
    request.method = std::string(line.substr(0, blank));
    if (blank != std::string_view::npos) {
        const std::string_view target = line.substr(blank + 1);
        request.path = std::string(target.substr(0, target.rfind(" HTTP/1.1")));
    }
    for (const std::string& session : sessionPaths) {
        if (request.path.starts_with(session)) {
            request.sessionPath = session;
            request.call = request.path.substr(session.size());
        }
    }
    request.data = unpackCallData(getTag(raw, "ovcalldata"), servercallconstants::sendSelectors).value_or("");
    request.userName = unescapeTagText(getTag(request.data, "username"));
    request.password = unescapeTagText(getTag(request.data, "password"));
    request.raw = std::move(raw);
    request.connection = connection;
    return request;
}

void TestResultsServer::answer(Connection& connection, std::string raw)
{
    const Request request = parse(std::move(raw), connection.number);
    Behaviour behaviour;
    if (auto& waiting = behaviours[request.call]; !waiting.empty()) {
        behaviour = std::move(waiting.front());
        waiting.pop_front();
    }
    log.push_back(request);
    if (onRequest)
        onRequest(request);
    std::string bytes;
    if (request.sessionPath.empty()) {
        const std::string base = request.path.ends_with('/') ? request.path : request.path + "/";
        sessionPaths.push_back(base + "s" + std::to_string(++sessions) + "/");
        bytes = redirectBytes(sessionPaths.back());
    } else {
        if (behaviour.close == Behaviour::Close::BeforeStoring) {
            connection.outgoing.push_back({{}, 0, false, true});
            pump(connection);
            return;
        }
        const Reply reply = replyTo(request);
        if (behaviour.close == Behaviour::Close::AfterStoring) {
            connection.outgoing.push_back({{}, 0, false, true});
            pump(connection);
            return;
        }
        if (reply.silent)
            return;
        bytes = replyBytes(reply);
    }
    if (behaviour.answer)
        schedule(connection, std::move(bytes), behaviour);
}

Reply TestResultsServer::replyTo(const Request& request)
{
    if (auto& waiting = queued[request.call]; !waiting.empty()) {
        Reply reply = std::move(waiting.front());
        waiting.pop_front();
        return reply;
    }
    if (const auto handler = handlers.find(request.call); handler != handlers.end())
        return handler->second(request);
    return kindReply("notrecognized");
}

void TestResultsServer::schedule(Connection& connection, std::string bytes, const Behaviour& behaviour)
{
    const bool closing = behaviour.close == Behaviour::Close::WithinReply;
    if (closing)
        bytes.resize(std::min(bytes.size(), behaviour.closeAfterBytes));
    std::size_t from = 0;
    for (std::size_t i = 0; i <= behaviour.chunks.size() && from < bytes.size(); ++i) {
        const std::size_t size = i < behaviour.chunks.size() ? behaviour.chunks[i] : bytes.size() - from;
        const bool first = i == 0;
        connection.outgoing.push_back(
            {bytes.substr(from, size), first ? behaviour.delayMs : behaviour.chunkDelayMs, !first && behaviour.holdChunks, false});
        from += size;
    }
    if (closing)
        connection.outgoing.push_back({{}, 0, false, true});
    pump(connection);
}

void TestResultsServer::pump(Connection& connection)
{
    if (connection.sending || connection.outgoing.empty() || connection.outgoing.front().held || !connection.socket)
        return;
    connection.sending = true;
    const QPointer<QTcpSocket> socket = connection.socket;
    QTimer::singleShot(connection.outgoing.front().delayMs, socket, [this, socket] {
        const auto found = std::find_if(connections.begin(), connections.end(),
                                        [&socket](const auto& connection) { return connection->socket == socket; });
        if (!socket || found == connections.end())
            return;
        Connection& connection = **found;
        const Piece piece = std::move(connection.outgoing.front());
        connection.outgoing.pop_front();
        connection.sending = false;
        if (!piece.bytes.empty())
            socket->write(piece.bytes.data(), static_cast<qint64>(piece.bytes.size()));
        if (piece.closeAfter) {
            socket->disconnectFromHost();
            return;
        }
        pump(connection);
    });
}

} // namespace resultsserver
