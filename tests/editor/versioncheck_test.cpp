// The version check against a local TLS server that answers as the test scripts it: the exact
// request, the reply cases (what is remembered, what is asked, what opens), replies split over
// several writes, and the silent failures (error pages, bad versions, refused connections,
// untrusted certificates). No test reaches the network. The fixtures are a test authority
// (ca.pem), a certificate it signed for 127.0.0.1 (server.pem/.key) and a self-signed one for the
// same address that nobody trusts (stranger.pem/.key), made for these tests alone.
#include "editorfixture.h"

#include "componenttext.h"
#include "editorsettings.h"
#include "languagefile.h"
#include "recordinglauncher.h"
#include "registry.h"
#include "suitekeys.h"
#include "testenvironment.h"
#include "tovdlg.h"
#include "tzcolorbtn.h"
#include "tmainform.h"
#include "versioncheck.h"
#include "versionreply.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Reads a certificate or key from the tests folder. The check is an EXPECT because an ASSERT can't
// be used in a function that returns a value; a missing file fails the test and gives empty bytes.
QByteArray fixture(const char* name)
{
    QFile file(QString::fromStdString(testenv::testsFolder()) + "/editor/fixtures/versioncheck/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// A TLS server on 127.0.0.1 that takes one request and answers with the scripted parts: the first
// at once, each further one when the test calls sendNext; the connection closes after the last.
class ScriptedServer : public QObject {
public:
    ScriptedServer(const char* certificate, const char* key)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(fixture(certificate)));
        // The key's algorithm has to be named and must match the file: a key read under the wrong
        // algorithm comes out null and no handshake would succeed.
        configuration.setPrivateKey(QSslKey(fixture(key), QSsl::Ec));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.setSslConfiguration(configuration);
        // Port 0 lets the system pick a free port, so servers can live side by side, as two do in
        // some tests. port() gives the number picked.
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        connect(&server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            client = qobject_cast<QSslSocket*>(server.nextPendingConnection());
            connect(client, &QSslSocket::readyRead, this, &ScriptedServer::readRequest);
            // Request bytes may have come in before readyRead was connected, and no signal would
            // follow for them. With nothing to read the call does no harm.
            readRequest();
        });
    }

    quint16 port() const { return server.serverPort(); }
    QUrl address() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(port())); }

    // Called by the server for the first part and by the client's readyRead signal for the others.
    // That signal can also come after the last part, or before there is a client, and then the
    // call does nothing.
    void sendNext()
    {
        if (!client || parts.empty())
            return;
        client->write(parts.front());
        client->flush();
        parts.pop_front();
        // The disconnect lets written bytes go out before it closes. A script with one empty part
        // therefore closes the connection without a reply.
        if (parts.empty())
            client->disconnectFromHost();
    }

    std::deque<QByteArray> parts;
    QByteArray request;

private:
    void readRequest()
    {
        // The request can arrive in pieces, so it is gathered until the blank line that ends a GET
        // without a body. The flag keeps later bytes from sending a further part out of turn.
        request += client->readAll();
        if (request.endsWith("\r\n\r\n") && !answered) {
            answered = true;
            sendNext();
        }
    }

    QSslServer server;
    QSslSocket* client = nullptr;
    bool answered = false;
};

// There is no Content-Length, so the closing of the connection marks the end of the body.
QByteArray okReply(const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n" + body;
}

// A settings store of the test's own, the message boxes answered by the test, reports collected.
class VersionCheckTest : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("ORVANDEL_CONFIG_DIR", config.path().toLocal8Bit().constData(), 1);
        platform::setReporter([this](std::string_view message) { reports.emplace_back(message); });
    }

    // The reporter captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { platform::setReporter({}); }

    // Pairs the server's address with the test authority as the one certificate given to the
    // check. Whether the connection is accepted then depends on who signed the server's
    // certificate.
    VersionCheck::Server trusting(const ScriptedServer& server) const
    {
        return {server.address(), {QSslCertificate(fixture("ca.pem"))}};
    }

    // Runs a check of the editor at version 3.0.25.0 that last announced lastAnnounced, to its end.
    void check(const VersionCheck::Server& server, const std::string& lastAnnounced, ScriptedServer* splitReply = nullptr)
    {
        VersionCheck versionCheck("3.0.25.0", lastAnnounced, registry, nullptr);
        // The spy is made before the start, so a check that finishes inside start() is still
        // counted. The wait below catches only later signals, which is why the count is looked at
        // first.
        QSignalSpy finished(&versionCheck, &VersionCheck::finished);
        versionCheck.start(server);
        if (splitReply) {
            // The next part goes out only once the editor has read the first.
            auto* socket = versionCheck.findChild<QSslSocket*>();
            ASSERT_NE(socket, nullptr);
            // With parts P1, P2 and P3 the server sends P1 by itself, reading P1 releases P2, and
            // reading P2 releases P3. Sent all at once, they could arrive as a single read and the
            // split would go untested.
            QObject::connect(socket, &QSslSocket::readyRead, splitReply, &ScriptedServer::sendNext);
        }
        ASSERT_TRUE(finished.count() > 0 || finished.wait(20000));
    }

    // Gives nothing when the editor's key does not exist, so a test can tell "nothing was written"
    // from "an empty version was written".
    std::optional<std::string> remembered()
    {
        if (!registry.openKey(suitekeys::editor, false))
            return std::nullopt;
        std::optional<std::string> value = registry.readString("lastVersionChecked");
        registry.closeKey();
        return value;
    }

    // The folder must be declared before the registry, whose path is built from it. Members are
    // destroyed in reverse order, so the registry goes before its folder is removed.
    QTemporaryDir config;
    platform::Registry registry{std::filesystem::path(config.path().toStdString()) / "registry.db"};
    AnsweredMessageBoxes boxes;
    testenv::RecordingLauncher launcher;
    std::vector<std::string> reports;
};

TEST_F(VersionCheckTest, SendsTheRequestLinesExactly)
{
    ScriptedServer server("server.pem", "server.key");
    server.parts = {okReply("<editor>3.0.25.0</editor>")};
    check(trusting(server), "");
    // The text is compared byte for byte, including the space after the last comma of the Accept
    // line. The port is part of Host because it is not the standard one.
    EXPECT_EQ(server.request.toStdString(),
              "GET /version.php HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port())
                  + "\r\nUser-Agent: Orvandel-Editor-3\r\nAccept: text/xml, text/plain, \r\nConnection: close\r\n\r\n");
}

// One scripted reply and what must follow from it. The answer matters only where a question is
// asked; opened holds page names without the address, since the port differs for each server.
struct ReplyCase {
    const char* what;
    std::string lastAnnounced;
    std::vector<QByteArray> parts;
    int answer;
    std::optional<std::string> remembered;
    bool asked;
    std::vector<std::string> opened;
};

TEST_F(VersionCheckTest, RemembersAsksAndOpensByTheReply)
{
    const std::string updatePage = "downloadupdater.html";
    const ReplyCase cases[] = {
        {"equal to the last announced: nothing", "3.1", {okReply("<editor>3.1</editor>")}, MessageBoxes::resultYes,
         std::nullopt, false, {}},
        {"the editor's own version, new: remembered, not asked", "3.0", {okReply("<editor>3.0.25.0</editor>")},
         MessageBoxes::resultYes, "3.0.25.0", false, {}},
        {"newer, answered No: remembered, nothing opens", "", {okReply("<v><editor>3.1.0.2</editor></v>")},
         MessageBoxes::resultNo, "3.1.0.2", true, {}},
        {"newer, answered Yes: the update page opens", "3.0", {okReply("<editor>3.1</editor>")},
         MessageBoxes::resultYes, "3.1", true, {updatePage}},
        {"headers and body in separate writes read as one reply", "",
         {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", "<versions>", "<editor>3.2</editor></versions>"},
         MessageBoxes::resultNo, "3.2", true, {}},
        {"status 404: nothing", "", {"HTTP/1.1 404 Not Found\r\n\r\n<editor>3.9</editor>"}, MessageBoxes::resultYes,
         std::nullopt, false, {}},
        {"no editor element: nothing, not even an empty version", "3.0", {okReply("<html>maintenance</html>")},
         MessageBoxes::resultYes, std::nullopt, false, {}},
        {"a version holding markup: nothing", "", {okReply("<editor>3.0<script>x</script></editor>")},
         MessageBoxes::resultYes, std::nullopt, false, {}},
        {"an empty reply: nothing", "3.0", {""}, MessageBoxes::resultYes, std::nullopt, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without the editor's key, or the version remembered by the case before
        // would count for this one. The second half accepts a key that was not there to delete.
        ASSERT_TRUE(registry.deleteKey(suitekeys::editor) || !registry.keyExists(suitekeys::editor));
        boxes.shown.clear();
        launcher.opened.clear();
        boxes.answer = c.answer;
        ScriptedServer server("server.pem", "server.key");
        server.parts.assign(c.parts.begin(), c.parts.end());
        // Only a reply of several parts needs the hook that sends the rest; a single part goes out
        // as soon as the request is complete.
        check(trusting(server), c.lastAnnounced, c.parts.size() > 1 ? &server : nullptr);
        EXPECT_EQ(remembered(), c.remembered);
        EXPECT_EQ(!boxes.shown.empty(), c.asked);
        std::vector<std::string> expectedOpened;
        for (const std::string& page : c.opened)
            expectedOpened.push_back(server.address().toString().toStdString() + page);
        EXPECT_EQ(launcher.opened, expectedOpened);
        EXPECT_TRUE(reports.empty());
    }
}

TEST_F(VersionCheckTest, AskedOnceThenSilentAtTheNextStart)
{
    boxes.answer = MessageBoxes::resultNo;
    ScriptedServer first("server.pem", "server.key");
    first.parts = {okReply("<editor>3.1</editor>")};
    check(trusting(first), "");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.front(), "You have version 3.0.25.0\r\nThe latest version is: 3.1\r\n"
                                   "Do you want to visit the Orvandel update web page?");

    // The next start reads what this one remembered.
    const editorsettings::EditorValues values = editorsettings::readEditorValues(registry, [](const std::string&, int) {});
    // The value goes through the reader of the editor's settings, so the test also shows that the
    // check writes where that reader looks.
    ASSERT_EQ(values.lastVersionChecked, "3.1");
    ScriptedServer second("server.pem", "server.key");
    second.parts = {okReply("<editor>3.1</editor>")};
    // The reply equals the version last announced, so no question is asked and the count of boxes
    // stays at the one from the first check.
    check(trusting(second), values.lastVersionChecked);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(VersionCheckTest, FailedConnectionsAreSilent)
{
    ScriptedServer stranger("stranger.pem", "stranger.key");
    stranger.parts = {okReply("<editor>9.9</editor>")};
    quint16 closedPort = 0;
    {
        // The server listens only inside this block. Its port is free again afterwards, so a
        // connection to it is refused.
        ScriptedServer gone("server.pem", "server.key");
        closedPort = gone.port();
    }
    const VersionCheck::Server servers[] = {
        trusting(stranger), // a certificate no trusted authority signed
        {QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(closedPort)), {QSslCertificate(fixture("ca.pem"))}},
    };
    for (const VersionCheck::Server& server : servers) {
        // The helper waits for the finished signal, so each failure must also end the check and
        // not leave it hanging.
        check(server, "3.0");
        EXPECT_EQ(remembered(), std::nullopt);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(launcher.opened.empty());
        EXPECT_TRUE(reports.empty());
    }
    // The certificate is judged before anything is written: had the request gone out first, this
    // server would have recorded it.
    EXPECT_TRUE(stranger.request.isEmpty()) << "nothing is sent to a server that is not trusted";
}

// The question in the suite's own message dialog: the text on three lines, Yes and No with Yes
// the default (set ORVANDEL_SCREENSHOTS to a folder to look at it).
TEST_F(VersionCheckTest, AsksInTheMessageDialog)
{
    TovDlg dialog;
    // The captions the editor's language gives the dialog's buttons.
    std::ifstream languageFile(testenv::programFolder() + "/Languages/English (UK).txt", std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being read as the
    // declaration of a function.
    const std::string language((std::istreambuf_iterator<char>(languageFile)), std::istreambuf_iterator<char>());
    for (const languagefile::ComponentLine& line :
         languagefile::readEditorSection(languagefile::section(language, "editor")).components)
        if (QObject* component = componenttext::findComponent(&dialog, line.component))
            componenttext::setComponentProperty(component, line.property, line.text);
    DialogMessageBoxes dialogBoxes(dialog);
    // Takes the place of the fixture's scripted boxes, so the question reaches the real dialog.
    // The scripted ones are put back below, before the dialog and its wrapper are destroyed.
    setMessageBoxes(&dialogBoxes);
    bool shown = false;
    TovDlg::setModalHook([&shown](TovDlg& open) {
        shown = true;
        EXPECT_EQ(open.ovMessage->text(), QStringLiteral("You have version 3.0.25.0\r\nThe latest version is: 3.1\r\n"
                                                         "Do you want to visit the Orvandel update web page?"));
        EXPECT_TRUE(open.DlgYes->isVisible());
        EXPECT_TRUE(open.DlgNo->isVisible());
        EXPECT_FALSE(open.DlgCancel->isVisible());
        EXPECT_FALSE(open.DlgOK->isVisible());
        if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS"))
            open.grab().save(QString::fromLocal8Bit(folder) + "/version-question.png");
        // The question is answered from inside the hook. No is clicked, so the launcher must have
        // opened nothing at the end.
        open.DlgNo->click();
    });
    ScriptedServer server("server.pem", "server.key");
    server.parts = {okReply("<editor>3.1</editor>")};
    check(trusting(server), "");
    // The hook refers to a local variable, so it must be gone before the test returns.
    TovDlg::setModalHook({});
    setMessageBoxes(&boxes);
    // The checks inside the hook count only if it ran; without this line a question that is not
    // asked would pass unnoticed.
    EXPECT_TRUE(shown);
    EXPECT_TRUE(launcher.opened.empty());
}

// Replies cut short or changed byte by byte announce at most a plain version, and never crash.
TEST(VersionReply, TruncatedAndMutatedRepliesAnnounceNothingElse)
{
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n<v><editor>3.0.26.0</editor></v>";
    // A cut inside the number is the case to watch: "<editor>3.0.2" looks like a version but must
    // not be announced. Only a reply long enough to hold the whole version may give 3.0.26.0.
    for (std::size_t length = 0; length <= reply.size(); ++length) {
        const auto latest = versionreply::latestVersion(reply.substr(0, length));
        EXPECT_TRUE(!latest || *latest == "3.0.26.0") << length;
    }
    // Only the form of the result is checked, because a changed digit can give another valid
    // version: a 9 in the first place makes it 9.0.26.0.
    for (std::size_t at = 0; at < reply.size(); ++at)
        for (char c : {'\0', '<', '>', '.', 'x', '\n', '9'}) {
            std::string mutated = reply;
            mutated[at] = c;
            const auto latest = versionreply::latestVersion(mutated);
            EXPECT_TRUE(!latest || versionreply::isVersionText(*latest)) << mutated;
        }
}

TEST(VersionReply, AcceptsOnlyPlainVersions)
{
    // A version is one to four numbers with single dots between them and nothing around them. Nine
    // digits in a number pass and ten fail; five numbers fail as well.
    for (const char* good : {"3", "3.0", "3.0.25.0", "123456789.0"})
        EXPECT_TRUE(versionreply::isVersionText(good)) << good;
    for (const char* bad : {"", "3.", ".3", "3..0", "3.0.0.0.0", "1234567890", "3.0 ", "v3", "3.0<b>", "3,0"})
        EXPECT_FALSE(versionreply::isVersionText(bad)) << bad;
}

// The start sequence runs the check only when the preference is on and the project has an address.
class VersionCheckAtStart : public EditorFixture {
protected:
    void TearDown() override
    {
        // The server is set for the whole program, so it is cleared here; the test without an
        // address relies on finding none.
        VersionCheck::setServerForTests(std::nullopt);
        EditorFixture::TearDown();
    }

    // The settings are written and the key closed before the form is made, so the form finds them
    // when it starts.
    void start(bool preference)
    {
        platform::Registry settings;
        ASSERT_TRUE(settings.openKey(suitekeys::editor, true));
        settings.writeInteger("PrefCheckForVersions", preference ? 1 : 0);
        settings.writeInteger("previousLaunches", 2);
        settings.closeKey();
        form = std::make_unique<TMainForm>();
        form->show();
    }

    std::unique_ptr<TMainForm> form;
};

TEST_F(VersionCheckAtStart, BuiltWithoutAnAddressNoCheckIsMade)
{
    ASSERT_FALSE(VersionCheck::server()) << "the test build has no project address";
    start(true);
    // A check that runs is a child of the form, so finding no such child shows that none was made.
    EXPECT_EQ(form->findChild<VersionCheck*>(), nullptr);
}

TEST_F(VersionCheckAtStart, StartsWhenThePreferenceIsOn)
{
    for (bool preference : {false, true}) {
        ScriptedServer server("server.pem", "server.key");
        server.parts = {okReply("<editor>3.0.25.0</editor>")};
        VersionCheck::setServerForTests(VersionCheck::Server{server.address(), {QSslCertificate(fixture("ca.pem"))}});
        start(preference);
        auto* versionCheck = form->findChild<VersionCheck*>();
        EXPECT_EQ(versionCheck != nullptr, preference);
        if (versionCheck) {
            // The server lives in this same thread and can answer only while events are handled,
            // which the wait does.
            QSignalSpy finished(versionCheck, &VersionCheck::finished);
            ASSERT_TRUE(finished.wait(20000));
            EXPECT_TRUE(server.request.startsWith("GET /version.php HTTP/1.1\r\n"));
        }
        // The form and its check go before the server and the next round's form, so the next
        // search finds only a check of its own.
        form.reset();
    }
}

} // namespace
