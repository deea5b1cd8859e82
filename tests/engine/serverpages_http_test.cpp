// The server pages as a server runs them (php's own server with several workers, every warning
// shown in the page), spoken to over HTTP: administrator pages refuse anyone without the
// administrator's session and changes without its token, data files give nothing away, bad
// requests get a clear refusal without any PHP warning, and changes sent at once all stay.
#include "serverpagesfixture.h"

#include "userrecords.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>
#include <regex>

namespace {

using serverpagestest::php;

struct Response {
    int status = 0;
    std::string body; // headers and page
};

class PhpServer {
public:
    PhpServer(const std::string& folder, const std::string& sessions)
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
        probe.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PHP_CLI_SERVER_WORKERS", "4");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start("php", {"-n", "-d", "display_errors=1", "-d", "error_reporting=-1", "-d",
                              QString::fromStdString("session.save_path=" + sessions), "-S",
                              QString("127.0.0.1:%1").arg(port), "-t", QString::fromStdString(folder)});
        QByteArray said;
        while (!said.contains("started") && process.waitForReadyRead(10000))
            said += process.readAll();
        started = said.contains("started");
    }
    ~PhpServer()
    {
        process.kill();
        process.waitForFinished();
    }

    bool started = false;
    int port = 0;

private:
    QProcess process;
};

// A visitor with cookies of its own.
class Visitor {
public:
    Visitor(const PhpServer& server, const std::string& jar)
        : base("http://127.0.0.1:" + std::to_string(server.port) + "/"), jar(jar)
    {
    }

    // curl's arguments for each field: "name=value" or "name@file" as --data-urlencode takes them.
    // Requests sent at once only read the cookies, so none of them writes the jar while another reads it.
    QProcess* start(const std::string& path, const std::vector<std::string>& fields = {}, bool keepCookies = true) const
    {
        QStringList arguments{"-s", "-i", "-b", QString::fromStdString(jar)};
        if (keepCookies)
            arguments << "-c" << QString::fromStdString(jar);
        for (const std::string& field : fields)
            arguments << "--data-urlencode" << QString::fromStdString(field);
        arguments << QString::fromStdString(base + path);
        auto* process = new QProcess;
        process->start("curl", arguments);
        return process;
    }

    static Response finish(QProcess* process)
    {
        const std::unique_ptr<QProcess> owned(process);
        process->waitForFinished(60000);
        Response response;
        response.body = process->readAllStandardOutput().toStdString();
        std::smatch status;
        if (std::regex_search(response.body, status, std::regex("^HTTP/1\\.[01] ([0-9]{3})")))
            response.status = std::stoi(status[1].str());
        return response;
    }

    Response request(const std::string& path, const std::vector<std::string>& fields = {}) const
    {
        return finish(start(path, fields));
    }

    // The administrator's token of the session, from the users page.
    std::string token() const
    {
        std::smatch match;
        const std::string page = request("Quizres/ovedit.php").body;
        return std::regex_search(page, match, std::regex("name=\"token\" value=\"([0-9a-f]+)\"")) ? match[1].str() : "";
    }

private:
    std::string base, jar;
};

bool holdsPhpMessage(const std::string& body)
{
    return std::regex_search(body, std::regex("(Warning|Notice|Deprecated|Fatal error|Parse error|Uncaught)"));
}

class ServerPagesOverHttp : public serverpagestest::ServerPagesFixture {
protected:
    void SetUp() override
    {
        exportTest("");
        server = std::make_unique<PhpServer>(folder(), sessions.path().toStdString());
        ASSERT_TRUE(server->started);
    }

    void exportTest(const std::string& settings)
    {
        userListSource = "internal";
        exportServerTest(settings + "<usersLogOn>1</usersLogOn> <ResultsPassword>AdminKey</ResultsPassword>"
                         " <phpResults>1</phpResults> <classifyResults>Class</classifyResults> <grppswrds>Red\tRose</grppswrds> <usrList>"
                         + userrecords::write({{"ann", "Tulip", "Ann", "Lee"}}) + "</usrList>");
    }

    // Results of the user as the results pages keep them: rows, "finished" once the test is done.
    void storeResults(const std::string& user, const std::string& rows)
    {
        const QByteArray key = QCryptographicHash::hash(QByteArray::fromStdString(user), QCryptographicHash::Sha256).toHex();
        filebytes::write(out(exporter.resultsFolderName + "/u" + key.toStdString() + ".php"), "<?php exit; ?>\r\n" + rows);
    }

    Visitor visitor(const std::string& name) const
    {
        return Visitor(*server, sessions.filePath(QString::fromStdString(name + ".jar")).toStdString());
    }

    Visitor administrator() const
    {
        const Visitor admin = visitor("admin");
        EXPECT_EQ(admin.request("Quizres/ovadmin.php", {"password=AdminKey"}).status, 303);
        return admin;
    }

    QTemporaryDir sessions;
    std::unique_ptr<PhpServer> server;
};

TEST_F(ServerPagesOverHttp, AdministratorPagesNeedTheSessionAndChangesTheToken)
{
    const Visitor stranger = visitor("stranger");
    // A candidate's session is no administrator's.
    stranger.request("Quizres/ovstart.php", {"username=ann", "password=tulip"});
    for (const char* page : {"ovlog.php", "ovedit.php"}) {
        const Response response = stranger.request(std::string("Quizres/") + page);
        EXPECT_EQ(response.status, 403) << page;
        EXPECT_NE(response.body.find(job.messageText(1194)), std::string::npos) << page;
        EXPECT_EQ(response.body.find("ann"), std::string::npos) << page;
    }
    EXPECT_EQ(stranger.request("Quizres/oveditadd.php", {"token=0", "un=eve", "pw=x", "fn=", "sn="}).status, 403);
    EXPECT_EQ(visitor("guesser").request("Quizres/ovadmin.php", {"password=adminkeY!"}).status, 200);

    const Visitor admin = administrator();
    const std::string token = admin.token();
    ASSERT_EQ(token.size(), 32u);
    const std::vector<std::string> user{"un=eve", "pw=Apple", "fn=Eve", "sn=Ray"};
    const auto with = [&user](const std::string& field) {
        std::vector<std::string> fields = user;
        fields.push_back(field);
        return fields;
    };
    EXPECT_EQ(admin.request("Quizres/oveditadd.php", user).status, 403) << "no token";
    EXPECT_EQ(admin.request("Quizres/oveditadd.php", with("token=" + std::string(32, 'a'))).status, 403) << "wrong token";
    EXPECT_EQ(admin.request("Quizres/oveditamend.php", {"count=0"}).status, 403) << "no token";
    EXPECT_EQ(admin.request("Quizres/oveditadd.php", with("token=" + token)).status, 303);
    const Response taken = admin.request("Quizres/oveditadd.php", with("token=" + token));
    EXPECT_EQ(taken.status, 409);
    EXPECT_NE(taken.body.find(job.messageText(1092)), std::string::npos);
    // The group's own password lets in too, for that group.
    EXPECT_EQ(visitor("red").request("Quizres/ovadmin.php", {"group=Red", "password=rose"}).status, 303);
    EXPECT_EQ(visitor("blue").request("Quizres/ovadmin.php", {"group=Blue", "password=rose"}).status, 200);

    const Visitor eve = visitor("eve");
    const Response started = eve.request("Quizres/ovstart.php", {"username=eve", "password=apple"});
    EXPECT_NE(started.body.find("<frameset"), std::string::npos) << started.body;

    // Renaming ann and removing eve at once keeps a user added meanwhile.
    ASSERT_EQ(admin.request("Quizres/oveditadd.php", {"token=" + token, "un=fay", "pw=", "fn=", "sn="}).status, 303);
    EXPECT_EQ(admin.request("Quizres/oveditamend.php", {"token=" + token, "count=2", "on0=ann", "un0=anna", "pw0=", "fn0=Ann",
                                                        "sn0=Lee", "on1=eve", "un1=", "pw1=", "fn1=", "sn1="})
                  .status,
              303);
    const std::string users = admin.request("Quizres/ovedit.php").body;
    for (const char* name : {"value=\"anna\"", "value=\"fay\""})
        EXPECT_NE(users.find(name), std::string::npos) << name;
    EXPECT_EQ(users.find("value=\"eve\""), std::string::npos);
    EXPECT_FALSE(holdsPhpMessage(users));
}

// A candidate with results may start again as the test allows: begun results when the candidate
// may carry on, finished ones when tests may be retaken.
TEST_F(ServerPagesOverHttp, StoredResultsDecideWhetherACandidateMayStart)
{
    const struct {
        const char* settings;
        const char* results;
        int refusal; // 0: the test starts
    } cases[] = {
        {"", "", 0},
        {"", "started\t1\r\n", 1018},
        {"", "started\t1\r\nfinished\t1\r\n", 1015},
        {"<usersCanRestart>1</usersCanRestart>", "started\t1\r\n", 0},
        {"<usersCanRestart>1</usersCanRestart>", "finished\t1\r\n", 1015},
        {"<usersCanRetakeTests>1</usersCanRetakeTests>", "finished\t1\r\n", 0},
    };
    for (const auto& test : cases) {
        exportTest(test.settings);
        if (*test.results)
            storeResults("ann", test.results);
        const std::string page = visitor("ann").request("Quizres/ovstart.php", {"username=ann", "password=tulip"}).body;
        const std::string what = std::string(test.settings) + " " + test.results;
        if (test.refusal == 0) {
            EXPECT_NE(page.find("<frameset"), std::string::npos) << what;
            continue;
        }
        std::string message = job.messageText(test.refusal);
        if (test.refusal == 1018)
            message += ".";
        EXPECT_NE(page.find(">" + message + "<"), std::string::npos) << what << "\n" << page;
    }
}

TEST_F(ServerPagesOverHttp, DataFilesGiveNothingAway)
{
    visitor("ann").request("Quizres/ovstart.php", {"username=ann", "password=tulip"});
    ASSERT_TRUE(std::filesystem::exists(out(exporter.randomUserlistName + ".log.php")));
    for (const std::string& name : {userListName(), groupFileName(), exporter.randomUserlistName + ".log.php",
                                    exporter.resultsFolderName + "/", exporter.resultsFolderName + "/index.php"}) {
        const Response response = visitor("plain").request("Quizres/" + name);
        const std::string page = response.body.substr(std::min(response.body.find("\r\n\r\n"), response.body.size()));
        for (const char* secret : {"ann", "Red", "$2y$", "username"})
            EXPECT_EQ(page.find(secret), std::string::npos) << secret << " from " << name << "\n" << response.body;
    }
}

// Missing fields, arrays for texts, values of a megabyte and control characters: a refusal that
// says so, and never a PHP message.
TEST_F(ServerPagesOverHttp, BadRequestsAreRefusedCleanly)
{
    const std::string megabyte = sessions.filePath("megabyte").toStdString();
    filebytes::write(megabyte, std::string(1024 * 1024, 'a'));
    const Visitor admin = administrator();
    const std::string token = "token=" + admin.token();
    const struct {
        const char* page;
        std::vector<std::string> fields;
    } requests[] = {
        {"ovstart.php", {"username=ann"}},
        {"ovstart.php", {"username[]=ann", "password=tulip"}},
        {"ovstart.php", {"username=ann", "password[x][]=tulip"}},
        {"ovstart.php", {"username@" + megabyte, "password=tulip"}},
        {"ovstart.php", {"username=an\x01n", "password=tulip"}},
        {"ovadmin.php", {"group=Red"}},
        {"ovadmin.php", {"password[]=AdminKey"}},
        {"oveditadd.php", {token, "un=gus", "fn=", "sn="}},
        {"oveditadd.php", {token, "un=gus\r\nbad", "pw=", "fn=", "sn="}},
        {"oveditadd.php", {token, "un[]=gus", "pw=", "fn=", "sn="}},
        {"oveditadd.php", {token, "un=gus", "pw@" + megabyte, "fn=", "sn="}},
        {"oveditadd.php", {token, "un= ", "pw=", "fn=", "sn="}},
        {"oveditamend.php", {token, "count=1"}},
        {"oveditamend.php", {token, "count=-1"}},
        {"oveditamend.php", {token, "count[]=1"}},
        {"oveditamend.php", {token, "count=1", "on0=ann", "un0=a\tb", "pw0=", "fn0=", "sn0="}},
    };
    for (const auto& request : requests) {
        const Response response = admin.request(std::string("Quizres/") + request.page, request.fields);
        const std::string what = std::string(request.page) + " " + request.fields.back().substr(0, 30);
        EXPECT_EQ(response.status, 400) << what;
        EXPECT_NE(response.body.find(job.messageText(1193)), std::string::npos) << what;
        EXPECT_FALSE(holdsPhpMessage(response.body)) << what << "\n" << response.body;
    }
    EXPECT_NE(admin.request("Quizres/ovedit.php").body.find("value=\"ann\""), std::string::npos) << "nothing changed";
}

TEST_F(ServerPagesOverHttp, ChangesSentAtOnceAllStay)
{
    const Visitor admin = administrator();
    const std::string token = "token=" + admin.token();
    std::vector<std::pair<QProcess*, int>> requests; // with the status each should get
    for (int user = 0; user < 16; ++user)
        requests.emplace_back(
            admin.start("Quizres/oveditadd.php", {token, "un=user" + std::to_string(user), "pw=", "fn=", "sn="}, false), 303);
    for (int candidate = 0; candidate < 8; ++candidate)
        requests.emplace_back(
            visitor("ann" + std::to_string(candidate)).start("Quizres/ovstart.php", {"username=ann", "password=tulip"}), 200);
    for (const auto& [request, status] : requests)
        EXPECT_EQ(Visitor::finish(request).status, status);
    const std::string users = admin.request("Quizres/ovedit.php").body;
    for (int user = 0; user < 16; ++user)
        EXPECT_NE(users.find("value=\"user" + std::to_string(user) + "\""), std::string::npos) << user;
    const std::string log = admin.request("Quizres/ovlog.php").body;
    std::size_t logOns = 0;
    for (std::size_t at = log.find("<td>ann</td>"); at != std::string::npos; at = log.find("<td>ann</td>", at + 1))
        ++logOns;
    EXPECT_EQ(logOns, 8u);
}

} // namespace
