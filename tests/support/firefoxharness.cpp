/*
 * Drives Firefox through a node child process: a command goes out as one line of JSON on the
 * bridge's input, and its answer comes back as one line on the output. Commands on a page's frame
 * pass through callInFrame, which adds the frame path, and then through call, which numbers them
 * and matches the answers. Two errors are kept apart: failure is lasting and makes later commands
 * return at once, while lastError belongs to a single command. serve must succeed before url gives
 * a usable address; it also resets the browser and the frame path.
 */
#include "firefoxharness.h"

#include "ownedprocess.h"
#include "testenvironment.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>

namespace testenv {
namespace {

constexpr int startTimeoutMs = 60000;
// Longer than the bridge's own waits of a minute, which then answer first.
constexpr int callTimeoutMs = 90000;
constexpr const char* puppeteerModule = "/puppeteer-core-24.43.1/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js";

std::string toolsFolder()
{
    const char* tools = std::getenv("ORVANDEL_TOOLS");
    // An empty variable counts as unset. The path needs no slash at its end, as puppeteerModule
    // begins with one.
    return tools && *tools ? tools : "/opt/orvandel-tools";
}

// The bridge's next line of output, within the time.
std::optional<QJsonObject> readLine(QProcess& process, int timeoutMs)
{
    // The time applies to each wait for more output, not to the whole line. The wait also fails
    // when the process has ended.
    while (!process.canReadLine())
        if (!process.waitForReadyRead(timeoutMs))
            return std::nullopt;
    return QJsonDocument::fromJson(process.readLine()).object();
}

} // namespace

FirefoxHarness::FirefoxHarness()
{
    // The bridge's messages of its own go to the test's error output.
    bridge.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startOwned(bridge, "node",
               {QString::fromStdString(testsFolder() + "support/firefoxbridge.mjs"),
                QString::fromStdString(toolsFolder() + puppeteerModule), "/usr/bin/firefox-esr"});
    const std::optional<QJsonObject> started = readLine(bridge, startTimeoutMs);
    // Nothing is thrown when the start fails: ready() turns false through this text, so a caller
    // must ask it first.
    if (!started || !started->value("ready").toBool())
        failure = "Firefox did not start (scripts/install-deps.sh installs it and puppeteer-core): "
            + (started ? started->value("error").toString().toStdString() : std::string("no word from the bridge"));
}

FirefoxHarness::~FirefoxHarness()
{
    // The end of its input ends the bridge and its browser; the group goes after a moment.
    bridge.closeWriteChannel();
    bridge.waitForFinished(startTimeoutMs);
    endOwned(bridge);
}

FirefoxHarness::Reply FirefoxHarness::call(QJsonObject command)
{
    if (!ready())
        return {};
    command["id"] = ++lastId;
    // Compact JSON holds no raw line break, even for text with one in it, so the added one marks
    // the end of the command.
    bridge.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + "\n");
    for (;;) {
        const std::optional<QJsonObject> answer = readLine(bridge, callTimeoutMs);
        if (!answer) {
            // Set in failure and not in lastError: after a missing answer, ready() stays false and
            // no further command is sent.
            failure = "no answer from Firefox to " + command.value("cmd").toString().toStdString();
            return {};
        }
        // Ids start at 1, so a line that is no JSON object, which reads as id 0, never matches and
        // is skipped.
        if (answer->value("id").toInt() != lastId)
            continue; // the answer to a command whose wait timed out
        if (!answer->value("ok").toBool()) {
            lastError = answer->value("error").toString().toStdString();
            return {};
        }
        return {true, answer->value("value")};
    }
}

FirefoxHarness::Reply FirefoxHarness::callInFrame(const char* name, QJsonObject command)
{
    QJsonArray path;
    for (const std::string& frame : frames)
        path.append(QString::fromStdString(frame));
    command["cmd"] = name;
    command["frames"] = path;
    return call(command);
}

bool FirefoxHarness::serve(const std::string& siteFolder, int width, int height)
{
    // A site that does not start writes its reason into failure, which ends the use of this
    // harness too.
    if (!ready() || !site.serve(siteFolder, failure))
        return false;
    frames.clear();
    lastError.clear();
    return call({{"cmd", "reset"}}).ok && setViewport(width, height);
}

bool FirefoxHarness::setViewport(int width, int height)
{
    return call({{"cmd", "viewport"}, {"width", width}, {"height", height}}).ok;
}

std::string FirefoxHarness::url(const std::string& path) const
{
    return site.url(path);
}

bool FirefoxHarness::load(const std::string& address)
{
    lastError.clear();
    frames.clear();
    const Reply reply = call({{"cmd", "load"}, {"url", QString::fromStdString(address)}});
    // False either because the command failed or because its answer holds false; in the second
    // case error() has no text from it.
    return reply.ok && reply.value.toBool();
}

bool FirefoxHarness::waitFor(const std::string& condition)
{
    const Reply reply = callInFrame("wait", {{"condition", QString::fromStdString(condition)}});
    return reply.ok && reply.value.toBool();
}

std::string FirefoxHarness::evaluate(const std::string& script)
{
    // Only a JSON string gives text here: an answer holding the number 3 comes out empty, just as
    // a failed command does.
    return callInFrame("evaluate", {{"script", QString::fromStdString(script)}}).value.toString().toStdString();
}

bool FirefoxHarness::enterFrame(const std::string& name)
{
    // Added before asking, since the command must carry the new frame: inside "a", entering "b"
    // sends the path a, b. A refusal takes it off again, so later commands stay in "a".
    frames.push_back(name);
    if (callInFrame("frame", {}).ok)
        return true;
    frames.pop_back();
    return false;
}

bool FirefoxHarness::leaveFrames()
{
    // No command is needed, as the next one simply carries an empty path.
    frames.clear();
    return true;
}

bool FirefoxHarness::click(const std::string& selector)
{
    lastError.clear();
    return callInFrame("click", {{"selector", QString::fromStdString(selector)}}).ok;
}

bool FirefoxHarness::type(const std::string& selector, const std::string& text)
{
    lastError.clear();
    return callInFrame("type", {{"selector", QString::fromStdString(selector)}, {"text", QString::fromStdString(text)}}).ok;
}

bool FirefoxHarness::keys(const std::string& text)
{
    lastError.clear();
    return call({{"cmd", "keys"}, {"text", QString::fromStdString(text)}}).ok;
}

bool FirefoxHarness::moveMouse(int x, int y)
{
    lastError.clear();
    return call({{"cmd", "move"}, {"x", x}, {"y", y}}).ok;
}

bool FirefoxHarness::pressMouse()
{
    lastError.clear();
    return call({{"cmd", "press"}}).ok;
}

std::optional<std::string> FirefoxHarness::alertText()
{
    const Reply reply = call({{"cmd", "alert"}});
    // Keeps a failed command apart from an alert whose text is empty.
    if (!reply.ok)
        return std::nullopt;
    return reply.value.toString().toStdString();
}

bool FirefoxHarness::acceptAlert()
{
    return call({{"cmd", "accept"}}).ok;
}

std::vector<std::string> FirefoxHarness::consoleErrors()
{
    std::vector<std::string> errors;
    // The loop keeps the array alive after the reply is gone. A failed command has no array, so it
    // gives an empty list.
    for (const QJsonValue error : call({{"cmd", "errors"}}).value.toArray())
        errors.push_back(error.toString().toStdString());
    return errors;
}

std::optional<std::string> FirefoxHarness::screenshot()
{
    // A failed command has no value, which decodes to no bytes, so the one check below covers it
    // as well.
    const QByteArray png = QByteArray::fromBase64(call({{"cmd", "screenshot"}}).value.toString().toLatin1());
    if (png.isEmpty())
        return std::nullopt;
    return png.toStdString();
}

FirefoxHarness& firefox(const std::string& siteFolder, int width, int height)
{
    return sharedBrowser<FirefoxHarness>(siteFolder, width, height);
}

} // namespace testenv
