// The server pages as a server runs them (php's own server with several workers, every warning
// shown in the page), spoken to over HTTP: administrator pages refuse anyone without the
// administrator's session and changes without its token, data files give nothing away, bad
// requests get a clear refusal without any PHP warning, and changes sent at once all stay.
#include "serverpageshttp.h"

#include "codepage.h"
#include "userrecords.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <regex>

namespace {

using serverpagestest::holdsPhpMessage;
using serverpagestest::PhpServer;
using serverpagestest::Response;
using serverpagestest::Visitor;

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

    // A result of ann's, in an attempt of its own.
    void storeResults(const std::string& status)
    {
        const Visitor candidate = visitor("store");
        candidate.request("Quizres/ovstart.php", {"username=ann", "password=tulip"});
        serverpagestest::ResultPost result;
        result.status = status;
        EXPECT_EQ(candidate.request("Quizres/ovsave.php", result.fields()).status, 200) << status;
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

// The administrator's pages and what a visitor without the administrator's session gets of them,
// asked for plainly (GET) or sent a form (POST): a candidate's session, a wrong password and the
// empty one make no administrator, and no page shows a result or a user.
const char* const administrationPages[] = {"ovresults.php", "ovlisthtml.php", "ovlistcsv.php", "ovlistmarks.php",
                                           "ovanalysemarks.php", "ovlistquestions.php", "ovlog.php", "ovedit.php",
                                           "oveditadd.php", "oveditamend.php"};

TEST_F(ServerPagesOverHttp, EveryAdministrationPageRefusesAVisitorWithoutTheAdministratorsSession)
{
    storeResults("finished");
    const Visitor candidate = visitor("candidate");
    candidate.request("Quizres/ovstart.php", {"username=ann", "password=tulip"});
    const Visitor wrong = visitor("wrong"), empty = visitor("empty"), nobody = visitor("nobody");
    for (const auto& [guesser, password] : {std::pair{&wrong, "password=adminkey!"}, {&empty, "password="}}) {
        const Response response = guesser->request("Quizres/ovadmin.php", {password});
        EXPECT_EQ(response.status, 200) << password;
        EXPECT_NE(response.body.find(job.messageText(1021)), std::string::npos) << password;
    }
    for (const Visitor* stranger : {&candidate, &wrong, &empty, &nobody}) {
        for (const char* page : administrationPages)
            for (const std::vector<std::string>& form : {std::vector<std::string>{}, {"count=0", "un=eve", "pw=x"}}) {
                const Response response = stranger->request(std::string("Quizres/") + page, form);
                const std::string what = std::string(page) + (form.empty() ? " GET" : " POST");
                EXPECT_EQ(response.status, 403) << what;
                for (const char* secret : {"ann", "Lee", "Danube", "$2y$"})
                    EXPECT_EQ(response.body.find(secret), std::string::npos) << secret << " in " << what;
            }
    }
    // The right password opens them.
    const Visitor admin = administrator();
    EXPECT_NE(admin.request("Quizres/ovlisthtml.php").body.find("ann"), std::string::npos);
    EXPECT_EQ(admin.request("Quizres/ovedit.php", {"count=0"}).status, 403) << "a form without the session's token";
    EXPECT_EQ(admin.request("Quizres/ovedit.php", {"token=" + admin.token()}).status, 200);
}

// Without a password for the results pages the administration is closed, whatever is typed, and
// says how to open it; candidates still log on and their results are kept.
TEST_F(ServerPagesOverHttp, WithoutAResultsPasswordTheAdministrationIsClosed)
{
    userListSource = "internal";
    exportServerTest("<usersLogOn>1</usersLogOn> <phpResults>1</phpResults> <usrList>"
                     + userrecords::write({{"ann", "Tulip", "Ann", "Lee"}}) + "</usrList>");
    storeResults("finished");
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out(exporter.resultsFolderName)))
        kept += entry.path().filename().string().starts_with("u");
    EXPECT_EQ(kept, 1) << "ann's result";
    const std::string closed = replaceAll(job.messageText(1196), "\"", "&quot;");
    ASSERT_FALSE(closed.empty());
    for (const std::vector<std::string>& form : {std::vector<std::string>{}, {"password="}, {"password=AdminKey"}}) {
        const Response response = visitor("admin").request("Quizres/ovadmin.php", form);
        EXPECT_EQ(response.status, 403) << form.size();
        EXPECT_NE(response.body.find(closed), std::string::npos) << response.body;
        EXPECT_EQ(response.body.find("type=\"password\""), std::string::npos) << "no log-on form";
    }
    EXPECT_EQ(visitor("admin").request("Quizres/ovlisthtml.php").status, 403);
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
        {"", "incomplete", 1018},
        {"", "finished", 1015},
        {"<usersCanRestart>1</usersCanRestart>", "incomplete", 0},
        {"<usersCanRestart>1</usersCanRestart>", "finished", 1015},
        {"<usersCanRetakeTests>1</usersCanRetakeTests>", "finished", 0},
    };
    for (const auto& test : cases) {
        exportTest(test.settings);
        if (*test.results)
            storeResults(test.results);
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
    const std::string megabyte = sessions.filePath("megabyte").toStdString(), notUtf8 = sessions.filePath("notutf8").toStdString();
    filebytes::write(megabyte, std::string(1024 * 1024, 'a'));
    filebytes::write(notUtf8, "Caf\xe9");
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
        {"ovstart.php", {"username@" + notUtf8, "password=tulip"}},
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

// The pages keep and compare texts in UTF-8, whatever the test's code page (here windows-1252): a
// listed user's names and password of the code page log on typed in UTF-8, in either letter case;
// a user the administrator adds with names and a password in scripts the code page lacks logs on
// too; the list and the test's frame page hold the names as typed.
TEST_F(ServerPagesOverHttp, NamesAndPasswordsInAnyScriptLogOn)
{
    userListSource = "internal";
    // Zoë Ærø, whose password is ÆRØ, in windows-1252 as the test list holds them.
    exportServerTest("<usersLogOn>1</usersLogOn> <ResultsPassword>AdminKey</ResultsPassword> <phpResults>1</phpResults> <usrList>"
                     + userrecords::write({{"zo\xeb", "\xc6R\xd8", "Zo\xeb", "\xc6r\xf8"}}) + "</usrList>");
    const std::string listed = filebytes::read(out(userListName())).value_or("");
    EXPECT_NE(listed.find("zo\xc3\xab\t"), std::string::npos) << listed;
    for (const char* password : {"\xc3\x86R\xc3\x98", "\xc3\xa6r\xc3\xb8"}) {
        const Response zoe = visitor("zoe").request("Quizres/ovstart.php", {"username=zo\xc3\xab", std::string("password=") + password});
        EXPECT_NE(zoe.body.find("<frameset"), std::string::npos) << zoe.body;
        EXPECT_NE(zoe.body.find("charset=utf-8"), std::string::npos) << zoe.body;
        EXPECT_NE(zoe.body.find("data-first=\"Zo\xc3\xab\" data-family=\"\xc3\x86r\xc3\xb8\""), std::string::npos) << zoe.body;
    }

    // ε, with the password Ωμ, named Д 山.
    const Visitor admin = administrator();
    EXPECT_EQ(admin.request("Quizres/oveditadd.php", {"token=" + admin.token(), "un=\xce\xb5", "pw=\xce\xa9\xce\xbc",
                                                       "fn=\xd0\x94", "sn=\xe5\xb1\xb1"})
                  .status,
              303);
    EXPECT_NE(admin.request("Quizres/ovedit.php").body.find("value=\"\xd0\x94\""), std::string::npos);
    const Response added = visitor("epsilon").request("Quizres/ovstart.php", {"username=\xce\xb5", "password=\xce\xa9\xce\xbc"});
    EXPECT_NE(added.body.find("data-first=\"\xd0\x94\" data-family=\"\xe5\xb1\xb1\""), std::string::npos) << added.body;
    EXPECT_EQ(visitor("guess").request("Quizres/ovstart.php", {"username=\xce\xb5", "password=\xce\xa9"}).body.find("<frameset"),
              std::string::npos);
    // Its password in the other case (ωΜ) too: letters the code page lacks are blind to case alike.
    EXPECT_NE(visitor("other case").request("Quizres/ovstart.php", {"username=\xce\xb5", "password=\xcf\x89\xce\x9c"}).body.find("<frameset"),
              std::string::npos);
}

// The bank's password in each code page, made of every letter of it that has two cases: the
// pages take it typed in either case, as the exam program does (it compares the lower cases of
// its code page).
TEST_F(ServerPagesOverHttp, PasswordsAreBlindToCaseAsInTheExamProgramInEveryCodePage)
{
    for (const int codePage : {1250, 1251, 1252, 1253, 1254, 1257}) {
        SCOPED_TRACE(codePage);
        codepage::setCurrent(codePage);
        std::string letters;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const std::string character(1, static_cast<char>(byte));
            const std::string utf8 = codepage::toUtf8(character);
            if (codepage::fromUtf8(utf8) == character && QString::fromStdString(utf8).front().isUpper()
                && codepage::lowerCase(character) != character)
                letters += character;
        }
        ASSERT_GT(letters.size(), 20u);
        // bcrypt takes 72 bytes of a password: 20 letters at a time.
        for (std::size_t at = 0; at < letters.size(); at += 20) {
            const std::string password = letters.substr(at, 20);
            exportServerTest("<BankPassword>" + password + "</BankPassword>");
            for (const std::string& typed : {codepage::toUtf8(password), codepage::toUtf8(codepage::lowerCase(password))}) {
                const Response started = visitor("candidate").request("Quizres/ovstart.php", {"password=" + typed});
                EXPECT_NE(started.body.find("<frameset"), std::string::npos) << typed;
            }
        }
    }
    codepage::setCurrent(1252);
}

// A list of users from a file, its lines ended in each way that files come with, its names and
// passwords with blanks at either end and a password in the last field of its line: every user
// logs on with the name and password typed with or without those blanks, in either letter case.
TEST_F(ServerPagesOverHttp, EveryListedUserLogsOnWhateverEndsTheLines)
{
    const std::vector<std::string> lines{" ann \t Tulip \tAnn\tLee", "bob\tDaisy", "carl\t Rose\tCarl\tCole"};
    const struct {
        const char* name;
        const char *end, *lastEnd;
    } ends[] = {{"LF", "\n", "\n"}, {"CR LF", "\r\n", "\r\n"}, {"CR", "\r", "\r"}, {"CR CR LF", "\r\r\n", "\r\r\n"},
                {"CR LF, the last line a lone CR", "\r\n", "\r"}};
    const struct {
        const char *name, *password;
    } logOns[] = {{"ann", "tulip"}, {" ann ", " TULIP "}, {"bob", "daisy"}, {"carl", "ROSE"}, {" carl", "rose "}};
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        std::string list;
        for (std::size_t line = 0; line < lines.size(); ++line)
            list += lines[line] + (line + 1 < lines.size() ? end.end : end.lastEnd);
        const std::string path = sessions.filePath("users.txt").toStdString();
        ASSERT_TRUE(filebytes::write(path, list).ok);
        userListSource = path;
        exportServerTest("<usersLogOn>1</usersLogOn>");
        for (const auto& user : logOns) {
            const Response started =
                visitor("user").request("Quizres/ovstart.php", {std::string("username=") + user.name, std::string("password=") + user.password});
            EXPECT_NE(started.body.find("<frameset"), std::string::npos) << "[" << user.name << "] [" << user.password << "]\n" << started.body;
        }
        EXPECT_EQ(visitor("guess").request("Quizres/ovstart.php", {"username=bob", "password=daisy2"}).body.find("<frameset"),
                  std::string::npos);
        // No line end stays in a name.
        EXPECT_NE(visitor("ann").request("Quizres/ovstart.php", {"username=ann", "password=tulip"}).body.find(
                      "data-user=\"ann\" data-first=\"Ann\" data-family=\"Lee\">"),
                  std::string::npos);
    }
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
