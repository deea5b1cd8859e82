// The test results server as a program, for tests that run the exam program itself:
//   resultsserver [--script FILE] [--log FILE]
// It listens on 127.0.0.1 at a free port and prints "port N" on its first line. The script holds
// a session to play (see readSessionScript) and contents to serve (see readContentScript), if
// any, and the answer to each call:
// "<reply><call>NAME</call><kind>KIND</kind><plain>ELEMENTS</plain><data>ELEMENTS</data></reply>"
// repeated (plain and data optional), which answers its call in place of the session; other
// calls are answered "notrecognized". "<close>NAME</close>" closes the connection on the first
// request of that call without answering it. Each request is appended to the log as
// "<request><method>...</method><path>...</path><call>...</call><data>...</data><username>...
// </username><password>...</password></request>" and a line end, each value escaped.
#include "tagescape.h"
#include "tagtext.h"
#include "testresultsserver.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

std::string fileText(const QString& path)
{
    std::ifstream file(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

QString option(const QStringList& arguments, const QString& name)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

std::string logLine(const resultsserver::Request& request)
{
    std::string line = "<request>";
    for (const auto& [name, value] : {std::pair<const char*, const std::string&>{"method", request.method},
                                      {"path", request.path},
                                      {"call", request.call},
                                      {"data", request.data},
                                      {"username", request.userName},
                                      {"password", request.password}})
        line += "<" + std::string(name) + ">" + escapeTagText(value) + "</" + name + ">";
    return line + "</request>\n";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    resultsserver::TestResultsServer server;
    std::string script = fileText(option(arguments, QStringLiteral("--script")));
    if (script.find("<session>") != std::string::npos)
        server.play(resultsserver::readSessionScript(script));
    if (script.find("<content>") != std::string::npos)
        server.serveContent(resultsserver::readContentScript(script));
    std::string reply;
    while (cutNextTag(script, "reply", reply)) {
        server.on(getTag(reply, "call"),
                  [answer = resultsserver::kindReply(getTag(reply, "kind"), getTag(reply, "plain"), getTag(reply, "data"))](
                      const resultsserver::Request&) { return answer; });
    }
    std::string closedOn;
    while (cutNextTag(script, "close", closedOn)) {
        resultsserver::Behaviour closing;
        closing.close = resultsserver::Behaviour::Close::BeforeStoring;
        server.misbehave(closedOn, closing);
    }
    const QString logPath = option(arguments, QStringLiteral("--log"));
    server.onRequest = [logPath](const resultsserver::Request& request) {
        if (logPath.isEmpty())
            return;
        std::ofstream log(logPath.toStdString(), std::ios::binary | std::ios::app);
        log << logLine(request);
    };
    if (!server.listen()) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }
    std::printf("port %u\n", static_cast<unsigned>(server.port()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
