// The test results server as a program, as process-level tests of the exam program use it: it
// tells its port, answers from its script and logs each request.
#include "commsrig.h"
#include "tagescape.h"
#include "tagtext.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::string readFile(const QString& path)
{
    std::ifstream file(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ResultsServerProgram, AnswersFromItsScriptAndLogsEachRequest)
{
    QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("script.txt"));
    const QString log = folder.filePath(QStringLiteral("log.txt"));
    std::ofstream(script.toStdString()) << "<reply><call>listcontent</call><kind>nobankfound</kind></reply>";
    QProcess server;
    server.start(QStringLiteral(RESULTSSERVER_PROGRAM), {"--script", script, "--log", log});
    ASSERT_TRUE(server.waitForStarted(10'000));
    ASSERT_TRUE(server.waitForReadyRead(10'000));
    const QByteArray firstLine = server.readLine().trimmed();
    ASSERT_TRUE(firstLine.startsWith("port ")) << firstLine.toStdString();

    CommsRig rig;
    rig.comms.cUsername->setText(QStringLiteral("alice"));
    rig.comms.cPassword->setText(QStringLiteral("a<b"));
    rig.comms.connectToAddress("127.0.0.1:" + firstLine.mid(5).toStdString() + "/exam/");
    QElapsedTimer clock;
    clock.start();
    while (rig.shown.empty() && clock.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    server.terminate();
    server.waitForFinished(10'000);

    EXPECT_EQ(rig.shown, std::vector<std::string>{"No such test."});
    std::string text = readFile(log);
    std::string first, second, none;
    ASSERT_TRUE(cutNextTag(text, "request", first));
    ASSERT_TRUE(cutNextTag(text, "request", second));
    EXPECT_FALSE(cutNextTag(text, "request", none));
    EXPECT_EQ(getTag(first, "path"), "/exam/");
    EXPECT_EQ(getTag(second, "path"), "/exam/s1/listcontent");
    EXPECT_EQ(getTag(second, "call"), "listcontent");
    EXPECT_EQ(getTag(second, "username"), "alice");
    EXPECT_EQ(unescapeTagText(getTag(second, "password")), "a<b");
}

} // namespace
