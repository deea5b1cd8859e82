#pragma once
// Generated web output in a real browser: the folder is served on a free loopback port by
// `php -S` (which also runs generated PHP pages), and Debian's chromium runs headless under
// chromedriver, spoken to over its WebDriver protocol, with the switches that keep it off the
// network and a fresh profile. Nothing reaches beyond loopback.

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

class QNetworkAccessManager;

namespace testenv {

class BrowserHarness {
public:
    // Serves siteFolder and starts the browser with a window of that size; error() says what failed.
    explicit BrowserHarness(const std::string& siteFolder, int width = 800, int height = 600);
    ~BrowserHarness();
    BrowserHarness(const BrowserHarness&) = delete;
    BrowserHarness& operator=(const BrowserHarness&) = delete;

    bool ready() const { return error().empty(); }
    const std::string& error() const { return failure; }

    // The address of a file of the served folder ("q0.htm").
    std::string url(const std::string& path) const;
    // Loads the address and waits until the page and its frames have loaded.
    bool load(const std::string& address);
    // Waits until the script expression, evaluated in the top page, is true; false after a minute.
    bool waitFor(const std::string& condition);
    // Runs the body of a script function in the top page; its return value as JSON text.
    std::string evaluate(const std::string& script);
    // The console errors and uncaught exceptions since the last call.
    std::vector<std::string> consoleErrors();
    // Saves a PNG screenshot of the window.
    bool saveScreenshot(const std::string& pngPath);

private:
    // One WebDriver call: method, path below the session, JSON body; the reply's "value".
    QJsonValue call(const char* method, const std::string& path, const QJsonObject& body = {});
    bool startProcess(QProcess& process, const QString& program, const QStringList& arguments, const char* startedText);

    std::string failure;
    QTemporaryDir profile;
    QProcess server, driver;
    int serverPort = 0, driverPort = 0;
    std::string session;
    std::unique_ptr<QNetworkAccessManager> network;
};

} // namespace testenv
