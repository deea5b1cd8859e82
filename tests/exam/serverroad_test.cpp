// The exam program and the results server, each a process of its own: the candidate logs on from
// File > Connect, chooses a test from the Tests menu and starts it; the program keeps the test the
// server sends in the user's content folder and opens it. The exam program runs offscreen, driven
// by the widget driver; ORVANDEL_SCREENSHOTS names a folder to keep its pictures in.
#include "drivenexam.h"
#include "riverbank.h"
#include "tagescape.h"
#include "tagtext.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

constexpr int slowStartMs = 240'000; // a sanitized exam program, on a loaded machine

class ServerRoad : public testing::Test {
protected:
    void SetUp() override
    {
        bank = riverbank::write(documents);
        ASSERT_FALSE(bank.empty());
    }

    void TearDown() override
    {
        server.terminate();
        server.waitForFinished(30'000);
    }

    std::string folder(const std::string& name) const { return base.path().toStdString() + "/" + name; }

    // The server started on its script: the log-on of alice and the river test t1 (package 2),
    // which a verifier must consent to or which has a live attempt; its port, or 0.
    int startServer(bool verified, const std::string& liveRecord)
    {
        const std::string script = folder("script.txt");
        const std::string verify = verified ? "<verify>2</verify>" : "";
        std::ofstream(script)
            << "<session><account><username>alice</username><password>wonder land</password>"
               "<displayname>Alice</displayname><userid>u1</userid><usertype>0</usertype></account>"
               "<contentrecords><ovCRec><id>t1</id><name>Rivers</name><type>1</type><status>1</status>"
               "<activepackage>2</activepackage>" << verify << "</ovCRec></contentrecords></session>"
            << "<content><id>t1</id><package>2</package><bankfile>" << documents.path("served.ovb") << "</bankfile>"
            << (verified ? "<verify>1</verify>" : "") << "<liverecord>" << liveRecord << "</liverecord></content>"
            << "<verifier><username>proctor</username><password>oak tree</password></verifier>";
        server.start(QStringLiteral(RESULTSSERVER_PROGRAM),
                     {"--script", QString::fromStdString(script), "--log", QString::fromStdString(folder("log.txt"))});
        if (!server.waitForStarted(30'000) || !server.waitForReadyRead(30'000))
            return 0;
        const QByteArray firstLine = server.readLine().trimmed();
        return firstLine.startsWith("port ") ? firstLine.mid(5).toInt() : 0;
    }

    // The exam program started with the driver's steps after a log-on as alice; the driver's report.
    std::string runExam(int port, const std::vector<std::string>& steps)
    {
        std::vector<std::string> all = {"trigger ConnectMI", "type cAddressF 127.0.0.1:" + std::to_string(port) + "/exam/",
                                        "type cUsername alice", "type cPassword wonder land", "click cConnectB"};
        all.insert(all.end(), steps.begin(), steps.end());
        driven.start(exam, all);
        static_cast<void>(QTest::qWaitFor(
            [&] { return QFile::exists(driven.reportFile()) || exam.state() == QProcess::NotRunning; }, slowStartMs));
        exam.kill();
        exam.waitForFinished(30'000);
        return driven.report();
    }

    // The texts the report lists as shown, in its order.
    static std::vector<std::string> shownTexts(const std::string& report)
    {
        std::vector<std::string> texts;
        std::istringstream lines(report);
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line))
            texts.push_back(line.substr(line.find('\t') + 1));
        return texts;
    }

    static bool holds(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    std::string screenshot(const char* name) const
    {
        const char* kept = std::getenv("ORVANDEL_SCREENSHOTS");
        return (kept ? std::string(kept) : base.path().toStdString()) + "/" + name;
    }

    // The start requests the server logged.
    std::vector<std::string> startRequests() const
    {
        std::ifstream file(folder("log.txt"));
        std::stringstream log;
        log << file.rdbuf();
        std::string text = log.str();
        std::vector<std::string> starts;
        std::string request;
        while (cutNextTag(text, "request", request))
            if (getTag(request, "call").starts_with("start"))
                starts.push_back(request);
        return starts;
    }

    std::string storedTest() const
    {
        std::ifstream file(folder("data") + "/orvandel/Brastel/Servert1_2", std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    QTemporaryDir base;
    DrivenExam driven{base.path().toStdString()};
    banktest::Folder documents;
    std::string bank;
    QProcess server, exam;
};

// A verifier consents in the verifier window; the test the server sends is stored and opens on
// its pre-test page.
TEST_F(ServerRoad, ChosenTestIsStoredAndOpensOnItsFirstPage)
{
    const int port = startServer(true, "");
    ASSERT_NE(port, 0);
    const std::string report = runExam(port, {"trigger ServerMenut1", "click Startt1", "type verUsername proctor",
                                              "type verPassword oak tree", "shot " + screenshot("exam-process-verifier.png"),
                                              "click verEnterB", std::string("see ") + riverbank::welcome,
                                              "shot " + screenshot("exam-process-test-opened.png")});
    ASSERT_TRUE(report.starts_with("done\n")) << report;
    EXPECT_TRUE(holds(shownTexts(report), riverbank::welcome)) << report;
    EXPECT_EQ(storedTest(), bank);
    const std::vector<std::string> starts = startRequests();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(getTag(starts[0], "call"), "startnofile");
    EXPECT_EQ(unescapeTagText(getTag(starts[0], "data")),
              "<contentid>t1</contentid><vusername>proctor</vusername><vpassword>oak tree</vpassword>"
              "<username>alice</username><password>wonder land</password>");
}

// With an unfinished attempt of the test, it resumes at that attempt's question with its answer.
TEST_F(ServerRoad, LiveAttemptResumesAtItsQuestionWithItsAnswers)
{
    const int port = startServer(false, riverbank::liveAttempt);
    ASSERT_NE(port, 0);
    const std::string report = runExam(port, {"trigger ServerMenut1", "click Startt1", "see Which river is this? Elbe",
                                              "shot " + screenshot("exam-process-test-resumed.png")});
    ASSERT_TRUE(report.starts_with("done\n")) << report;
    const std::vector<std::string> shown = shownTexts(report);
    EXPECT_TRUE(holds(shown, "Danube")) << "the question's field holds its answer\n" << report;
    EXPECT_FALSE(holds(shown, riverbank::welcome)) << report;
    EXPECT_EQ(storedTest(), bank);
}

} // namespace
