// Starting a content of the server: the attempt limit, the verifier, the cached test file, the test
// the server grants stored and opened, ids that may not name a file, and the poll while an outside
// system has to approve; against the test results server over real TCP where the server's part
// matters.
#include "commsrig.h"
#include "testresultsserver.h"
#include "tovverification.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace startcontenttest {

using resultsserver::ContentStart;
using resultsserver::Request;
using Strings = std::vector<std::string>;

constexpr int patience = 10'000;

std::string fileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A test file's bytes as far as the start looks at them: a bank's header, then the text.
std::string bankBytes(const std::string& text)
{
    return "00000000000000000100" + text;
}

std::vector<std::string> folderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What the verifier window is given while it is on screen: typed into and Enter, or cancelled.
struct VerifierTyping {
    std::string user, password, sessionPassword;
    bool cancel = false;
};

class StartContent : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(content.isValid());
        ASSERT_TRUE(server.listen());
        resultsserver::SessionScript session;
        session.accounts.push_back({"alice", "wonder land", "Alice", "u1", "0", "", ""});
        server.play(session);
        rig.session.commonContentFolder = rig.session.userContentFolder = folder();
    }
    void TearDown() override { TovVerification::setModalHook({}); }

    std::string folder() const { return QDir(content.path()).absolutePath().toStdString() + "/"; }

    void logOn(const std::string& userData = {}, const std::string& liveResults = {},
               const std::string& serviceSettings = {})
    {
        resultsserver::SessionScript session;
        session.accounts.push_back({"alice", "wonder land", "Alice", "u1", "0", userData, liveResults});
        session.serviceSettings = serviceSettings;
        server.play(session);
        rig.comms.show();
        rig.comms.cAddressF->setEditText(QString::fromStdString(server.address()));
        rig.comms.cUsername->setText(QStringLiteral("alice"));
        rig.comms.cPassword->setText(QStringLiteral("wonder land"));
        rig.comms.cConnectB->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !rig.comms.isVisible() && !rig.comms.awaitingReply; }, patience));
        rig.window.takeCalls();
    }

    // The verifier window answered with typing each time it shows.
    void typeIntoVerifier(const VerifierTyping& typing)
    {
        TovVerification::setModalHook([this, typing](TovVerification& form) {
            ++verifierShown;
            form.verUsername->setText(QString::fromStdString(typing.user));
            form.verPassword->setText(QString::fromStdString(typing.password));
            form.vervPassword->setText(QString::fromStdString(typing.sessionPassword));
            (typing.cancel ? form.verCancelB : form.verEnterB)->click();
        });
    }

    // The start requests logged beyond those there were, once the last is answered.
    std::vector<Request> startRequests() const
    {
        std::vector<Request> starts = server.requestsOf("startnofile");
        const std::vector<Request> havingFile = server.requestsOf("starthavefile");
        starts.insert(starts.end(), havingFile.begin(), havingFile.end());
        return starts;
    }
    bool startAnswered(std::size_t count)
    {
        return QTest::qWaitFor([&] { return startRequests().size() >= count && !rig.comms.awaitingReply; }, patience);
    }

    QTemporaryDir content;
    resultsserver::TestResultsServer server;
    CommsRig rig;
    int verifierShown = 0;
};

// maxattempts against the candidate's ccount: absent allows one, 0 or less any number; used up,
// the candidate is told and nothing is sent.
TEST_F(StartContent, AttemptLimit)
{
    struct Case {
        const char* limit; // the record's maxattempts element, "" for none
        const char* used;  // the ccount element, "" for none
        bool sent;
    };
    const Case cases[] = {{"", "", true},       {"", "<ccountt1>1</ccountt1>", false}, {"<maxattempts>0</maxattempts>", "<ccountt1>9</ccountt1>", true},
                          {"<maxattempts>-2</maxattempts>", "<ccountt1>40</ccountt1>", true},
                          {"<maxattempts>3</maxattempts>", "<ccountt1>2</ccountt1>", true},
                          {"<maxattempts>3</maxattempts>", "<ccountt1>3</ccountt1>", false},
                          {"<maxattempts>3</maxattempts>", "<ccountt2>7</ccountt2>", true}};
    for (const Case& each : cases) {
        CommsRig rig;
        ChunkTransport& transport = rig.connectThroughChunks();
        rig.session.commonContentFolder = rig.session.userContentFolder = folder();
        rig.session.userData = each.used;
        rig.window.records = {std::string("<id>t1</id><name>Rivers</name><type>1</type>") + each.limit};
        rig.comms.StartContent("t1");
        transport.drainAll();
        const std::string label = std::string(each.limit) + " " + each.used;
        EXPECT_EQ(transport.written.starts_with("GET startnofile HTTP/1.1"), each.sent) << label;
        EXPECT_EQ(rig.shown, each.sent ? Strings{} : Strings{"No attempts left."}) << label;
        EXPECT_EQ(rig.session.startRequest.has_value(), each.sent) << label;
    }
}

// The first record of the id is started, its package read as an integer, and the request kept
// as sent.
TEST_F(StartContent, TheFirstRecordOfTheIdIsStartedAndItsRequestKept)
{
    ChunkTransport& transport = rig.connectThroughChunks();
    rig.window.records = {"<id>t2</id><name>Alps</name><activepackage>9</activepackage>",
                          "<id>t1</id><name>Lakes</name><activepackage>007</activepackage><maxattempts>0</maxattempts>",
                          "<id>t1</id><name>Rivers</name><activepackage>8</activepackage><verify>2</verify>"};
    rig.comms.StartContent("nothing");
    EXPECT_FALSE(rig.session.startRequest.has_value());
    rig.comms.StartContent("t1");
    transport.drainAll();
    EXPECT_EQ(rig.session.activePackage, "7");
    EXPECT_EQ(rig.session.currentContentId, "t1");
    EXPECT_EQ(rig.session.startRequest, (ServerSession::Post{"startnofile", "<contentid>t1</contentid>", "GET "}));
    EXPECT_EQ(verifierShown, 0) << "the first record asks for no verifier";
    EXPECT_TRUE(transport.written.starts_with("GET startnofile HTTP/1.1"));
}

// With verify 2 a verifier consents: a user name of 4 characters or more goes with its password,
// a shorter one sends the session password in its place; the boxes are emptied every time;
// Cancel sends nothing. The service setting switches every verifier off.
TEST_F(StartContent, VerifierConsentsOrCancels)
{
    resultsserver::ContentScript script;
    script.contents.push_back({"t1", "1", {}, true, {}, {}});
    script.verifiers.push_back({"boss", "pass word"});
    script.sessionPassword = "s<3";
    server.serveContent(script);
    logOn();
    rig.window.records = {"<id>t1</id><name>Rivers</name><verify>2</verify><maxattempts>0</maxattempts>"};

    struct Case {
        VerifierTyping typing;
        const char* sent; // the verifier elements the server received
        bool granted;
    };
    const Case cases[] = {
        {{" boss ", " pass word ", "s<3"}, "<vusername>boss</vusername><vpassword>pass word</vpassword>", true},
        {{"bob", "pass word", " s<3 "}, "<vsessionpassword>s&lt;3</vsessionpassword>", true},
        {{"", "", "wrong"}, "<vsessionpassword>wrong</vsessionpassword>", false},
        {{"boss", "guess", ""}, "<vusername>boss</vusername><vpassword>guess</vpassword>", false},
    };
    const std::string credentials = "<username>alice</username><password>wonder land</password>";
    std::size_t requests = 0;
    for (const Case& each : cases) {
        typeIntoVerifier(each.typing);
        rig.shown.clear();
        rig.window.takeCalls();
        rig.comms.StartContent("t1");
        ASSERT_TRUE(startAnswered(++requests)) << each.sent;
        const std::string data = startRequests().back().data;
        EXPECT_EQ(data, std::string("<contentid>t1</contentid>") + each.sent + credentials);
        EXPECT_EQ(rig.shown, each.granted ? Strings{} : Strings{"Not verified."}) << each.sent;
        const Strings calls = rig.window.takeCalls();
        if (each.granted)
            EXPECT_EQ(calls.size(), 2u) << "openBank and Go Back, " << each.sent;
        else
            EXPECT_EQ(calls, Strings{"reenableStart"}) << "the Start button back, " << each.sent;
        for (const QLineEdit* box : {rig.comms.ovVerification->verUsername, rig.comms.ovVerification->verPassword,
                                     rig.comms.ovVerification->vervPassword})
            EXPECT_TRUE(box->text().isEmpty());
    }
    EXPECT_EQ(verifierShown, 4);

    // A request is sent, or queued for the connection, within the call that makes it.
    typeIntoVerifier({"boss", "pass word", "", true});
    rig.comms.StartContent("t1");
    EXPECT_EQ(verifierShown, 5);
    EXPECT_FALSE(rig.comms.awaitingReply) << "Cancel sends nothing";
    EXPECT_EQ(startRequests().size(), requests);
    EXPECT_FALSE(rig.session.startRequest.has_value());
    EXPECT_TRUE(rig.comms.ovVerification->verUsername->text().isEmpty());

    rig.session.serviceSettings = "<ssOverrideVerification>1</ssOverrideVerification>";
    rig.window.records.push_back("<id>t2</id><name>Lakes</name><verify>2</verify>");
    for (const char* id : {"t1", "t2"})
        rig.comms.StartContent(id);
    EXPECT_EQ(verifierShown, 5) << "no verifier for any content";
}

// A test file already here is named to the server; the test it sends all the same replaces it. A
// new package is a new file, so the older one is not used.
TEST_F(StartContent, CachedTestFileAndNewPackage)
{
    resultsserver::ContentScript script;
    script.contents.push_back({"t1", "4", bankBytes("fresh bank bytes\x01\xff"), false, {}, {}});
    server.serveContent(script);
    logOn();
    std::ofstream(folder() + "Servert1_4") << "old bank";
    rig.window.records = {"<id>t1</id><name>Rivers</name><activepackage>4</activepackage><maxattempts>0</maxattempts>"};

    rig.comms.StartContent("t1");
    ASSERT_TRUE(startAnswered(1));
    EXPECT_EQ(server.requestsOf("starthavefile").size(), 1u);
    EXPECT_EQ(fileText(folder() + "Servert1_4"), bankBytes("fresh bank bytes\x01\xff"));
    EXPECT_EQ(rig.window.takeCalls(), (Strings{"openBank " + folder() + "Servert1_4", "enableGoBack false"}));

    rig.window.records = {"<id>t1</id><name>Rivers</name><activepackage>5</activepackage><maxattempts>0</maxattempts>"};
    script.contents[0].package = "5";
    server.serveContent(script);
    rig.comms.StartContent("t1");
    ASSERT_TRUE(startAnswered(2));
    EXPECT_EQ(server.requestsOf("startnofile").size(), 1u);
    EXPECT_EQ(folderEntries(folder()), (Strings{"Servert1_4", "Servert1_5"}));
    EXPECT_EQ(rig.window.takeCalls(), (Strings{"openBank " + folder() + "Servert1_5", "enableGoBack false"}));
    EXPECT_TRUE(rig.shown.empty());
}

// The grant, each answering a start under way, resumes the server's live attempt of that content
// under its result id, or begins a new one; without a test in the grant the cached file opens; a
// test no folder takes is told.
TEST_F(StartContent, GrantTakesTheLiveAttemptAndOpensTheStoredTest)
{
    const std::string live = "<recordt1><ruid>ruidLIVE1</ruid><questionPos>2</questionPos></recordt1>";
    ChunkTransport& transport = rig.connectThroughChunks();
    rig.session.liveResults = live;
    const auto grant = [this, &transport](const std::string& data) {
        rig.session.startRequest = ServerSession::Post{"startnofile", {}, "GET "};
        transport.deliver(resultsserver::messageBytes({"permissiongranted", true, {}, data, true, true}));
    };
    grant("<contentid>t1</contentid><activepackage>3</activepackage><ovtranbank>" + bankBytes("one") + "</ovtranbank>");
    EXPECT_EQ(rig.session.liveRecord, "<ruid>ruidLIVE1</ruid><questionPos>2</questionPos>");
    EXPECT_EQ(rig.session.resultId, "ruidLIVE1");
    EXPECT_EQ(rig.session.activePackage, "3");
    EXPECT_EQ(fileText(folder() + "Servert1_3"), bankBytes("one"));

    grant("<contentid>t2</contentid><activepackage>3</activepackage>");
    EXPECT_TRUE(rig.session.liveRecord.empty());
    EXPECT_TRUE(rig.session.resultId.starts_with("ruid"));
    EXPECT_NE(rig.session.resultId, "ruidLIVE1");
    EXPECT_EQ(rig.window.takeCalls(), (Strings{"openBank " + folder() + "Servert1_3", "enableGoBack false",
                                               "openBank " + folder() + "Servert2_3", "enableGoBack false"}));
    EXPECT_TRUE(rig.shown.empty());

    rig.session.commonContentFolder = rig.session.userContentFolder = folder() + "missing/";
    grant("<contentid>t1</contentid><activepackage>3</activepackage><ovtranbank>" + bankBytes("two") + "</ovtranbank>");
    EXPECT_EQ(rig.shown, Strings{"The test cannot be stored."});
    EXPECT_EQ(rig.window.takeCalls(), (Strings{"openBank " + folder() + "missing/Servert1_3", "enableGoBack false"}))
        << "the bank reader tells that the file is missing";
}

// A content id or package that is more than a plain name ends the start: told, nothing sent,
// nothing written, nothing opened.
TEST_F(StartContent, IdsThatMayNotNameAFileAreRefused)
{
    for (const char* id : {"../../x", "a b", "t/1", "x\\y"}) {
        CommsRig rig;
        ChunkTransport& transport = rig.connectThroughChunks();
        rig.window.records = {std::string("<id>") + id + "</id><name>Odd</name>"};
        rig.comms.StartContent(id);
        transport.drainAll();
        EXPECT_EQ(rig.shown, Strings{"An unusable test name."}) << id;
        EXPECT_TRUE(transport.written.empty()) << id;
    }
    const std::string tooLong(65, 'a');
    for (const std::string& grant :
         {std::string("<contentid>../../x</contentid><activepackage>1</activepackage>"), std::string("<contentid>a b</contentid>"),
          std::string("<contentid>t1</contentid><activepackage>1/2</activepackage>"),
          std::string("<contentid>t1</contentid><activepackage>..</activepackage>"), "<contentid>" + tooLong + "</contentid>",
          std::string("<activepackage>1</activepackage>")}) {
        CommsRig rig;
        ChunkTransport& transport = rig.connectThroughChunks();
        rig.session.commonContentFolder = rig.session.userContentFolder = folder();
        rig.session.activePackage = "1";
        rig.session.startRequest = ServerSession::Post{"startnofile", "<contentid>t1</contentid>", "GET "};
        transport.deliver(resultsserver::messageBytes(
            {"permissiongranted", true, {}, grant + "<ovtranbank>planted</ovtranbank>", true, true}));
        rig.comms.ApprovalCall();
        transport.drainAll();
        EXPECT_EQ(rig.shown, Strings{"An unusable test name."}) << grant;
        EXPECT_EQ(rig.window.takeCalls(), Strings{"reenableStart"}) << grant;
        EXPECT_TRUE(transport.written.empty()) << "the dropped request is not sent again: " << grant;
    }
    EXPECT_TRUE(folderEntries(folder()).empty());
}

// An outside system approves: each waiting reply shows a notice and polls again after 3 seconds
// with the same request, until the grant opens the test; a refusal or a failed verification drops
// the request, and a later poll sends nothing.
TEST_F(StartContent, OutsideApprovalPollsUntilGrantedOrRefused)
{
    resultsserver::ContentScript script;
    script.contents.push_back({"t1", "2", bankBytes("approved bank"), false, {"wait", "wait"}, {}});
    script.contents.push_back({"t2", "1", "never sent", false, {"wait", "deny"}, {}});
    script.contents.push_back({"t3", "1", "never sent", false, {"fail"}, {}});
    script.contents.push_back({"t4", "1", "never sent", true, {}, {}});
    script.externalSystem = "Exam <Board>";
    server.serveContent(script);
    logOn();
    typeIntoVerifier({"nobody", "none", ""});
    rig.window.records = {"<id>t1</id><name>A</name><maxattempts>0</maxattempts>", "<id>t2</id><name>B</name><maxattempts>0</maxattempts>",
                          "<id>t3</id><name>C</name><maxattempts>0</maxattempts>",
                          "<id>t4</id><name>D</name><maxattempts>0</maxattempts><verify>2</verify>"};

    rig.comms.StartContent("t1");
    for (int call = 1; call <= 2; ++call) {
        ASSERT_TRUE(startAnswered(static_cast<std::size_t>(call)));
        EXPECT_TRUE(rig.dialog.isVisible()) << "a modeless notice";
        EXPECT_EQ(rig.dialog.ovMessage->text().toStdString(),
                  "Waiting for Exam <Board>\r\n\r\nCalls so far: " + std::to_string(call));
        EXPECT_TRUE(rig.comms.approvalTimer->isActive());
        EXPECT_EQ(rig.comms.approvalTimer->interval(), 3000);
        EXPECT_TRUE(rig.comms.approvalTimer->isSingleShot());
        rig.comms.ApprovalCall();
    }
    ASSERT_TRUE(startAnswered(3));
    const std::vector<Request> starts = startRequests();
    ASSERT_EQ(starts.size(), 3u);
    for (const Request& start : starts) {
        EXPECT_EQ(start.call, "startnofile");
        EXPECT_EQ(start.data, "<contentid>t1</contentid><username>alice</username><password>wonder land</password>");
    }
    EXPECT_EQ(rig.window.takeCalls(), (Strings{"openBank " + folder() + "Servert1_2", "enableGoBack false"}));
    EXPECT_FALSE(rig.session.startRequest.has_value());

    struct Refusal {
        const char* id;
        int polls; // waiting replies before the refusal
        const char* told;
    };
    std::size_t sent = starts.size();
    for (const Refusal& each : {Refusal{"t2", 1, "Refused by Exam <Board>"}, Refusal{"t3", 0, "No answer from Exam <Board>"},
                                Refusal{"t4", 0, "Not verified."}}) {
        rig.shown.clear();
        rig.comms.StartContent(each.id);
        for (int poll = 0; poll < each.polls; ++poll) {
            ASSERT_TRUE(startAnswered(++sent));
            rig.comms.ApprovalCall();
        }
        ASSERT_TRUE(startAnswered(++sent));
        EXPECT_EQ(rig.shown, Strings{each.told}) << each.id;
        EXPECT_FALSE(rig.session.startRequest.has_value()) << each.id;
        rig.comms.ApprovalCall();
        EXPECT_FALSE(rig.comms.awaitingReply) << "a poll after the refusal sends nothing: " << each.id;
        EXPECT_EQ(startRequests().size(), sent) << each.id;
        EXPECT_EQ(rig.window.takeCalls(), Strings{"reenableStart"}) << each.id;
    }
}

// The verifier window: its size and place, the masked boxes, the focus on showing and the Enter
// key's way through the boxes.
TEST(TovVerificationForm, FocusEnterAndMasking)
{
    TestMainWindow host;
    QWidget mainForm;
    mainForm.setGeometry(200, 150, 800, 600);
    mainForm.show();
    TovVerification form(&mainForm);
    EXPECT_EQ(form.objectName(), "ovVerification");
    EXPECT_EQ(form.size(), QSize(451, 192));
    for (const QLineEdit* box : {form.verPassword, form.vervPassword})
        EXPECT_EQ(box->echoMode(), QLineEdit::Password) << box->objectName().toStdString();
    EXPECT_EQ(form.verUsername->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(form.verORLabel->font().bold());

    struct Case {
        const char* script; // the keys typed: a letter types it, '\n' is Enter
        int result;
        const char* focusedAtEnd;
    };
    for (const Case& each : {Case{"boss\n", QDialog::Rejected, "verPassword"}, Case{"boss\npw\n", QDialog::Accepted, ""},
                             Case{"", QDialog::Accepted, ""}}) {
        QWidget* focused = nullptr;
        QPoint centre;
        TovVerification::setModalHook([&](TovVerification& shown) {
            centre = shown.frameGeometry().center();
            EXPECT_EQ(shown.focusWidget(), shown.verUsername);
            for (const char* key = each.script; *key; ++key) {
                QWidget* target = shown.focusWidget();
                if (*key == '\n')
                    QTest::keyClick(target, Qt::Key_Return);
                else
                    QTest::keyClicks(target, QString(QChar(*key)));
            }
            if (*each.script == '\0') {
                shown.vervPassword->setFocus();
                QTest::keyClick(shown.vervPassword, Qt::Key_Enter);
            }
            focused = shown.isVisible() ? shown.focusWidget() : nullptr;
        });
        EXPECT_EQ(form.ShowModal(), each.result) << each.script;
        EXPECT_LE((centre - mainForm.frameGeometry().center()).manhattanLength(), 2) << "centred on the main window";
        EXPECT_EQ(focused ? focused->objectName().toStdString() : std::string(), each.focusedAtEnd) << each.script;
    }
    EXPECT_EQ(form.verUsername->text(), "bossboss");
    EXPECT_EQ(form.verPassword->text(), "pw");
    TovVerification::setModalHook({});
}

} // namespace startcontenttest
