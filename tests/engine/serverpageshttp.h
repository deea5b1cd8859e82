#pragma once
// Speaking to the server pages over HTTP: php's own server with several workers and every warning
// shown in the page, and visitors (curl) with cookies of their own.

#include "serverpagesfixture.h"

#include "loopbacksite.h"
#include "ownedprocess.h"

#include <QProcess>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace serverpagestest {

struct Response {
    int status = 0;
    std::string body; // headers and page
};

class PhpServer {
public:
    // Another program may take the free port before the server does: then it tries another.
    PhpServer(const std::string& folder, const std::string& sessions)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PHP_CLI_SERVER_WORKERS", "4");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        std::string said;
        for (int attempt = 0; attempt < 5 && !started; ++attempt) {
            testenv::endOwned(process);
            port = testenv::freeLoopbackPort();
            // The workers are the server's children: its process group ends with it.
            testenv::startOwned(process, "php",
                                {"-n", "-d", "display_errors=1", "-d", "error_reporting=-1", "-d",
                                 QString::fromStdString("session.save_path=" + sessions), "-S",
                                 QString("127.0.0.1:%1").arg(port), "-t", QString::fromStdString(folder)});
            started = testenv::waitForOutput(process, "started", 10000, said);
        }
    }
    ~PhpServer() { testenv::endOwned(process); }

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

inline bool holdsPhpMessage(const std::string& body)
{
    return std::regex_search(body, std::regex("(Warning|Notice|Deprecated|Fatal error|Parse error|Uncaught)"));
}

// A result as the control page posts it to ovsave.php: tname, status, score, maxscore, percent,
// qmarks, categories and the fields of the form CommsObject.
struct ResultPost {
    std::string tname = "Rivers";
    std::string status = "finished";
    std::string score = "8", maxscore = "10", percent = "80";
    std::string qmarks = R"([{"page":0,"mark":3,"max":3},{"page":1,"mark":5,"max":7}])";
    std::string categories = R"([{"name":"Rivers","score":8,"max":10}])";
    std::string useranswers = R"({"order":[0,1],"answers":{"0":["Danube"],"1":[1,0]}})";
    std::string uanswersummary = "Danube\tYes | ";
    std::string classification;

    std::vector<std::string> fields() const
    {
        return {"tname=" + tname, "status=" + status, "score=" + score, "maxscore=" + maxscore, "percent=" + percent,
                "qmarks=" + qmarks, "categories=" + categories, "classification=" + classification, "ufile=results", "useranswers=" + useranswers,
                "userdetails=[]", "udetailssummary=", "uanswersummary=" + uanswersummary};
    }
};

} // namespace serverpagestest
