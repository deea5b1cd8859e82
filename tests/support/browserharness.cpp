#include "browserharness.h"

#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTimer>

namespace testenv {

namespace {

constexpr int startTimeoutMs = 30000;
constexpr int callTimeoutMs = 60000;

int freeLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

std::string jsonText(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

} // namespace

BrowserHarness::BrowserHarness(const std::string& siteFolder, int width, int height)
    : network(std::make_unique<QNetworkAccessManager>())
{
    serverPort = freeLoopbackPort();
    driverPort = freeLoopbackPort();
    if (!startProcess(server, "php",
                      {"-S", QString("127.0.0.1:%1").arg(serverPort), "-t", QString::fromStdString(siteFolder)},
                      "started"))
        return;
    if (!startProcess(driver, "chromedriver", {QString("--port=%1").arg(driverPort)}, "started successfully"))
        return;
    const QJsonArray arguments = {"--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                                  "--disable-extensions", "--no-first-run", "--no-default-browser-check",
                                  "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1",
                                  "--user-data-dir=" + profile.path(), QString("--window-size=%1,%2").arg(width).arg(height)};
    const QJsonObject capabilities{
        {"browserName", "chrome"},
        {"goog:chromeOptions", QJsonObject{{"binary", "/usr/bin/chromium"}, {"args", arguments}}},
        {"goog:loggingPrefs", QJsonObject{{"browser", "ALL"}}}};
    const QJsonValue reply = call("POST", "", {{"capabilities", QJsonObject{{"alwaysMatch", capabilities}}}});
    session = reply.toObject().value("sessionId").toString().toStdString();
    if (session.empty() && failure.empty())
        failure = "no browser session: " + jsonText(reply);
}

BrowserHarness::~BrowserHarness()
{
    if (!session.empty())
        call("DELETE", "");
    for (QProcess* process : {&driver, &server})
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(startTimeoutMs);
        }
}

bool BrowserHarness::startProcess(QProcess& process, const QString& program, const QStringList& arguments,
                                  const char* startedText)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    QByteArray output;
    while (!output.contains(startedText)) {
        if (!process.waitForReadyRead(startTimeoutMs)) {
            failure = program.toStdString() + " did not start: " + output.toStdString();
            return false;
        }
        output += process.readAll();
    }
    return true;
}

std::string BrowserHarness::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(serverPort) + "/" + path;
}

QJsonValue BrowserHarness::call(const char* method, const std::string& path, const QJsonObject& body)
{
    std::string address = "http://127.0.0.1:" + std::to_string(driverPort) + "/session";
    if (!session.empty())
        address += "/" + session;
    QNetworkRequest request(QUrl(QString::fromStdString(address + path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QByteArray bytes = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
    QNetworkReply* reply = network->sendCustomRequest(request, method, bytes);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(callTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    if (!reply->isFinished())
        failure = std::string("no answer from the browser to ") + method + " " + path;
    const QJsonValue value = QJsonDocument::fromJson(reply->readAll()).object().value("value");
    reply->deleteLater();
    if (value.isObject() && value.toObject().contains("error"))
        failure = value.toObject().value("message").toString().toStdString();
    return value;
}

bool BrowserHarness::load(const std::string& address)
{
    call("POST", "/url", {{"url", QString::fromStdString(address)}});
    // Frames load after their parent: wait until every frame's document has loaded too.
    return waitFor("(function all(w) { return w.document.readyState === 'complete'"
                   " && Array.from({length: w.frames.length}, (_, i) => w.frames[i]).every(all); })(window)");
}

bool BrowserHarness::waitFor(const std::string& condition)
{
    const QString script = "const done = arguments[0];"
                           "const check = () => { try { if (" + QString::fromStdString(condition) + ") return done(true); }"
                           " catch (e) {} setTimeout(check, 10); }; check();";
    return call("POST", "/execute/async", {{"script", script}, {"args", QJsonArray{}}}).toBool() && ready();
}

std::string BrowserHarness::evaluate(const std::string& script)
{
    return jsonText(call("POST", "/execute/sync", {{"script", QString::fromStdString(script)}, {"args", QJsonArray{}}}));
}

std::vector<std::string> BrowserHarness::consoleErrors()
{
    std::vector<std::string> errors;
    for (const QJsonValue entry : call("POST", "/se/log", {{"type", "browser"}}).toArray()) {
        const QString message = entry.toObject().value("message").toString();
        // The browser asks for a site icon by itself; its absence is no fault of a page.
        if (entry.toObject().value("level").toString() == "SEVERE" && !message.contains("/favicon.ico "))
            errors.push_back(message.toStdString());
    }
    return errors;
}

bool BrowserHarness::saveScreenshot(const std::string& pngPath)
{
    const QByteArray png = QByteArray::fromBase64(call("GET", "/screenshot").toString().toLatin1());
    QFile file(QString::fromStdString(pngPath));
    return !png.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size();
}

} // namespace testenv
