#include "browserharness.h"

#include "ownedprocess.h"
#include "testenvironment.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace testenv {

namespace {

constexpr int startTimeoutMs = 30000;
constexpr int waitTimeoutMs = 60000;
// Longer than the browser's own time-outs of scripts and page loads, which then answer first.
constexpr int callTimeoutMs = 90000;
constexpr int pollIntervalMs = 20;

// The key under which WebDriver names an element.
constexpr const char* elementKey = "element-6066-11e4-a52e-4f735466cecf";

std::string jsonText(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

// The origin of an address ("http://127.0.0.1:8080", "file://") whose data the browser keeps.
std::string origin(const std::string& address)
{
    return QUrl(QString::fromStdString(address)).adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString(QUrl::StripTrailingSlash)
        .toStdString();
}

// Lets the event loop run for a moment between two looks at the browser.
void pause()
{
    QEventLoop loop;
    QTimer::singleShot(pollIntervalMs, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

BrowserHarness::BrowserHarness() : network(std::make_unique<QNetworkAccessManager>())
{
    startBrowser();
}

BrowserHarness::~BrowserHarness()
{
    if (!session.empty())
        send("DELETE", "");
    endOwned(driver);
}

void BrowserHarness::startBrowser()
{
    driverPort = freeLoopbackPort();
    driver.setProcessChannelMode(QProcess::MergedChannels);
    startOwned(driver, "chromedriver", {QString("--port=%1").arg(driverPort)});
    if (std::string written; !waitForOutput(driver, "started successfully", startTimeoutMs, written)) {
        failure = "chromedriver did not start (scripts/install-deps.sh installs it): " + written;
        return;
    }
    // A large screen, so that no page finds it too small for its test. No --window-size: with it,
    // every window, a pop-up too, would take that size. Sounds play by themselves, as they do for
    // a candidate who has started the test with a click.
    const QJsonArray arguments = {"--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                                  "--disable-extensions", "--disable-default-apps", "--disable-domain-reliability",
                                  "--disable-breakpad", "--no-pings", "--no-first-run", "--no-default-browser-check",
                                  "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1",
                                  "--user-data-dir=" + work.filePath("profile"), "--screen-info={1600x1200}",
                                  "--autoplay-policy=no-user-gesture-required"};
    const QJsonObject capabilities{
        {"browserName", "chrome"},
        // chromedriver turns the pop-up blocker off by default: on, pages meet it as people do.
        {"goog:chromeOptions", QJsonObject{{"binary", "/usr/bin/chromium"},
                                           {"args", arguments},
                                           {"excludeSwitches", QJsonArray{"disable-popup-blocking"}}}},
        {"goog:loggingPrefs", QJsonObject{{"browser", "ALL"}}},
        {"unhandledPromptBehavior", "ignore"},
        {"timeouts", QJsonObject{{"script", waitTimeoutMs}, {"pageLoad", waitTimeoutMs}}}};
    const Reply reply = send("POST", "", {{"capabilities", QJsonObject{{"alwaysMatch", capabilities}}}});
    session = reply.value.toObject().value("sessionId").toString().toStdString();
    if (session.empty() && failure.empty())
        failure = "no browser session: " + reply.message;
}

bool BrowserHarness::serve(const std::string& siteFolder, int width, int height)
{
    if (!ready() || !site.serve(siteFolder, failure))
        return false;
    if (used) {
        // What an earlier test left: windows, alerts, frames, log entries, and what its pages
        // kept. A command that an open alert stops is sent again once the alert is closed.
        const auto despiteAlert = [this](const char* method, const std::string& path, const QJsonObject& body) {
            Reply reply = send(method, path, body);
            if (reply.error == "unexpected alert open") {
                send("POST", "/alert/dismiss");
                reply = send(method, path, body);
            }
            return reply;
        };
        // A new window, which has no session storage, takes the place of every earlier one.
        const std::vector<std::string> earlier = windows();
        const QString fresh = despiteAlert("POST", "/window/new", {{"type", "window"}}).value.toObject().value("handle").toString();
        for (const std::string& handle : earlier) {
            send("POST", "/window", {{"handle", QString::fromStdString(handle)}});
            despiteAlert("DELETE", "/window", {});
        }
        send("POST", "/window", {{"handle", fresh}});
        // A window the driver opens does not take the focus, which the first window of a fresh
        // browser has: without it, copy and paste with the keys do nothing.
        send("POST", "/goog/cdp/execute", {{"cmd", "Page.bringToFront"}, {"params", QJsonObject{}}});
        forgetSiteData();
        consoleErrors();
    } else {
        // A page that goes back goes back to a blank page, not to the browser's own first page.
        call("POST", "/url", {{"url", "about:blank"}});
    }
    used = true;
    lastError.clear();
    loadedOrigins.insert(origin(site.url("")));
    return setViewport(width, height) && ready();
}

void BrowserHarness::forgetSiteData()
{
    // Cookies belong to a host whatever its port: each test's server shares them with the last.
    send("POST", "/goog/cdp/execute", {{"cmd", "Network.clearBrowserCookies"}, {"params", QJsonObject{}}});
    for (const std::string& loaded : loadedOrigins)
        send("POST", "/goog/cdp/execute",
             {{"cmd", "Storage.clearDataForOrigin"},
              {"params", QJsonObject{{"origin", QString::fromStdString(loaded)}, {"storageTypes", "all"}}}});
    loadedOrigins.clear();
}

bool BrowserHarness::setViewport(int width, int height)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QJsonArray inner =
            call("POST", "/execute/sync", {{"script", "return [window.innerWidth, window.innerHeight];"}, {"args", QJsonArray{}}})
                .toArray();
        const int innerWidth = inner.at(0).toInt(), innerHeight = inner.at(1).toInt();
        if (innerWidth == width && innerHeight == height)
            return true;
        const QJsonObject outer = call("GET", "/window/rect").toObject();
        call("POST", "/window/rect",
             {{"width", outer.value("width").toInt() + width - innerWidth},
              {"height", outer.value("height").toInt() + height - innerHeight}});
    }
    lastError = "the page area cannot be made " + std::to_string(width) + " by " + std::to_string(height);
    return false;
}

BrowserHarness::Reply BrowserHarness::send(const char* method, const std::string& path, const QJsonObject& body)
{
    std::string address = "http://127.0.0.1:" + std::to_string(driverPort) + "/session";
    if (!session.empty())
        address += "/" + session;
    QNetworkRequest request(QUrl(QString::fromStdString(address + path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QByteArray bytes = method == std::string_view("POST") ? QJsonDocument(body).toJson(QJsonDocument::Compact)
                                                                 : QByteArray();
    QNetworkReply* networkReply = network->sendCustomRequest(request, method, bytes);
    QEventLoop loop;
    QObject::connect(networkReply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(callTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    Reply reply;
    if (!networkReply->isFinished()) {
        failure = std::string("no answer from the browser to ") + method + " " + path;
        reply.error = reply.message = failure;
    } else {
        reply.value = QJsonDocument::fromJson(networkReply->readAll()).object().value("value");
        const QJsonObject object = reply.value.toObject();
        if (object.contains("error")) {
            reply.error = object.value("error").toString().toStdString();
            reply.message = reply.error + ": " + object.value("message").toString().toStdString();
        }
    }
    networkReply->deleteLater();
    return reply;
}

QJsonValue BrowserHarness::call(const char* method, const std::string& path, const QJsonObject& body)
{
    const Reply reply = send(method, path, body);
    if (!reply.error.empty()) {
        lastError = reply.message;
        // The browser is gone: nothing after this can work.
        if (reply.error == "invalid session id")
            failure = reply.message;
    }
    return reply.value;
}

std::string BrowserHarness::url(const std::string& path) const
{
    return site.url(path);
}

bool BrowserHarness::load(const std::string& address)
{
    lastError.clear();
    loadedOrigins.insert(origin(address));
    call("POST", "/url", {{"url", QString::fromStdString(address)}});
    // Frames load after their parent: wait until every frame's document has loaded too.
    return lastError.empty()
        && waitFor("(function all(w) { return w.document.readyState === 'complete'"
                   " && Array.from({length: w.frames.length}, (_, i) => w.frames[i]).every(all); })(window)");
}

bool BrowserHarness::waitFor(const std::string& condition)
{
    // The page checks until the time left is up. A page that goes away meanwhile (a form sent, a
    // link followed) ends the check with an error: the page that follows is asked again.
    const QString script = "const until = Date.now() + arguments[0], done = arguments[1];"
                           "const check = () => { try { if (" + QString::fromStdString(condition) + ") return done(true); }"
                           " catch (e) {} if (Date.now() > until) return done(false); setTimeout(check, 10); }; check();";
    const QDeadlineTimer deadline(waitTimeoutMs);
    for (;;) {
        const Reply reply = send("POST", "/execute/async",
                                 {{"script", script}, {"args", QJsonArray{static_cast<qint64>(deadline.remainingTime())}}});
        if (reply.error.empty())
            return reply.value.toBool();
        if (deadline.hasExpired() || reply.error == "invalid session id" || reply.error == "unexpected alert open") {
            lastError = reply.message;
            if (reply.error == "invalid session id")
                failure = reply.message;
            return false;
        }
        pause();
    }
}

std::string BrowserHarness::evaluate(const std::string& script)
{
    return jsonText(call("POST", "/execute/sync", {{"script", QString::fromStdString(script)}, {"args", QJsonArray{}}}));
}

std::optional<std::string> BrowserHarness::elementId(const std::string& selector)
{
    const QJsonValue element =
        call("POST", "/element", {{"using", "css selector"}, {"value", QString::fromStdString(selector)}});
    if (!element.toObject().contains(elementKey))
        return std::nullopt;
    return element.toObject().value(elementKey).toString().toStdString();
}

bool BrowserHarness::enterFrame(const std::string& name)
{
    const std::string quoted = "\"" + name + "\"";
    const std::optional<std::string> frame = elementId("frame[name=" + quoted + "], iframe[name=" + quoted + "], frame[id="
                                                       + quoted + "], iframe[id=" + quoted + "]");
    if (!frame)
        return false;
    lastError.clear();
    call("POST", "/frame", {{"id", QJsonObject{{elementKey, QString::fromStdString(*frame)}}}});
    return lastError.empty();
}

bool BrowserHarness::leaveFrames()
{
    lastError.clear();
    call("POST", "/frame", {{"id", QJsonValue::Null}});
    return lastError.empty();
}

bool BrowserHarness::click(const std::string& selector)
{
    const std::optional<std::string> element = elementId(selector);
    if (!element)
        return false;
    lastError.clear();
    call("POST", "/element/" + *element + "/click");
    return lastError.empty();
}

bool BrowserHarness::mouseActions(const QJsonArray& actions)
{
    const QJsonObject mouse{{"type", "pointer"},
                            {"id", "mouse"},
                            {"parameters", QJsonObject{{"pointerType", "mouse"}}},
                            {"actions", actions}};
    lastError.clear();
    call("POST", "/actions", {{"actions", QJsonArray{mouse}}});
    return lastError.empty();
}

bool BrowserHarness::moveMouse(int x, int y)
{
    return mouseActions({QJsonObject{{"type", "pointerMove"}, {"duration", 0}, {"origin", "viewport"}, {"x", x}, {"y", y}}});
}

bool BrowserHarness::pressMouse()
{
    return mouseActions({QJsonObject{{"type", "pointerDown"}, {"button", 0}}, QJsonObject{{"type", "pointerUp"}, {"button", 0}}});
}

bool BrowserHarness::dragMouse(int x, int y)
{
    return mouseActions({QJsonObject{{"type", "pointerDown"}, {"button", 0}},
                         QJsonObject{{"type", "pointerMove"}, {"duration", 100}, {"origin", "viewport"}, {"x", x}, {"y", y}},
                         QJsonObject{{"type", "pointerUp"}, {"button", 0}}});
}

bool BrowserHarness::type(const std::string& selector, const std::string& text)
{
    const std::optional<std::string> element = elementId(selector);
    if (!element)
        return false;
    lastError.clear();
    call("POST", "/element/" + *element + "/value", {{"text", QString::fromStdString(text)}});
    return lastError.empty();
}

bool BrowserHarness::keys(const std::string& text)
{
    QJsonArray presses;
    for (const QChar key : QString::fromStdString(text)) {
        const QString value = key == '\t' ? QString(QChar(0xE004)) : QString(key); // WebDriver's Tab
        presses.append(QJsonObject{{"type", "keyDown"}, {"value", value}});
        presses.append(QJsonObject{{"type", "keyUp"}, {"value", value}});
    }
    const QJsonObject keyboard{{"type", "key"}, {"id", "keyboard"}, {"actions", presses}};
    lastError.clear();
    call("POST", "/actions", {{"actions", QJsonArray{keyboard}}});
    return lastError.empty();
}

std::vector<std::string> BrowserHarness::windows()
{
    std::vector<std::string> handles;
    for (const QJsonValue handle : call("GET", "/window/handles").toArray())
        handles.push_back(handle.toString().toStdString());
    return handles;
}

bool BrowserHarness::waitForWindows(std::size_t count)
{
    const QDeadlineTimer deadline(waitTimeoutMs);
    while (windows().size() < count) {
        if (deadline.hasExpired() || !ready())
            return false;
        pause();
    }
    return true;
}

bool BrowserHarness::switchToWindow(const std::string& handle)
{
    lastError.clear();
    call("POST", "/window", {{"handle", QString::fromStdString(handle)}});
    return lastError.empty();
}

bool BrowserHarness::closeWindow()
{
    lastError.clear();
    const QJsonArray left = call("DELETE", "/window").toArray();
    return lastError.empty() && !left.isEmpty() && switchToWindow(left.first().toString().toStdString());
}

std::optional<std::string> BrowserHarness::alertText()
{
    const QDeadlineTimer deadline(waitTimeoutMs);
    for (;;) {
        const Reply reply = send("GET", "/alert/text");
        if (reply.error.empty())
            return reply.value.toString().toStdString();
        if (reply.error != "no such alert" || deadline.hasExpired())
            return std::nullopt;
        pause();
    }
}

bool BrowserHarness::acceptAlert()
{
    const Reply reply = send("POST", "/alert/accept");
    // A page that goes elsewhere once its alert is closed is no failure of the closing.
    if (reply.error.empty() || reply.error == "aborted by navigation")
        return true;
    lastError = reply.message;
    return false;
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

std::optional<std::string> BrowserHarness::screenshot()
{
    const QByteArray png = QByteArray::fromBase64(call("GET", "/screenshot").toString().toLatin1());
    if (png.isEmpty())
        return std::nullopt;
    return png.toStdString();
}

BrowserHarness& browser(const std::string& siteFolder, int width, int height)
{
    return sharedBrowser<BrowserHarness>(siteFolder, width, height);
}

} // namespace testenv
