#pragma once
// Generated web output in a real browser. A folder is served on a free loopback port by `php -S`
// (loopbacksite.h), and Debian's chromium runs headless under chromedriver, spoken to over its
// WebDriver protocol, with a fresh profile, its pop-up blocker on and the switches that keep it
// off the network. Nothing reaches beyond loopback. Pages from disk load by their file:// address.
// firefoxharness.h runs Firefox with the commands of webbrowser.h.
//
// One browser serves all tests of a test process (a share of its program's cases), so a test
// that needs several folders or windows should still use the one browser:
//
//     testenv::BrowserHarness& browser = testenv::browser(folder, 1024, 768);
//     ASSERT_TRUE(browser.ready()) << browser.error();
//     ASSERT_TRUE(browser.load(browser.url("quiz.htm"))) << browser.error();
//     ASSERT_TRUE(browser.click("#ovStart"));
//     ASSERT_TRUE(browser.waitForWindows(2));
//     browser.switchToWindow(browser.windows().back());
//     ASSERT_TRUE(browser.waitFor("location.pathname.endsWith('/frame.htm')"));
//     ASSERT_TRUE(browser.enterFrame("question"));   // frames nest: enter again to go deeper
//     std::string title = browser.evaluate("return document.title;");   // JSON text: "\"...\""
//     browser.type("input[name=answer]", "Danube");
//     browser.leaveFrames();
//     EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
//     browser.saveScreenshot(path);   // look at it
//
// An alert that a page shows stops the browser until the test reads it with alertText() and
// closes it with acceptAlert(); load() then returns false without counting as a failure.

#include "loopbacksite.h"
#include "webbrowser.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QNetworkAccessManager;

namespace testenv {

class BrowserHarness final : public WebBrowser {
public:
    BrowserHarness();
    ~BrowserHarness() override;
    BrowserHarness(const BrowserHarness&) = delete;
    BrowserHarness& operator=(const BrowserHarness&) = delete;

    // Whether the browser and the server run; what went wrong: why they do not, else the last
    // command's error ("no such element: ...", "unexpected alert open: ...").
    bool ready() const override { return failure.empty(); }
    const std::string& error() const override { return failure.empty() ? lastError : failure; }

    // Serves siteFolder in place of the folder served before, and puts the browser back to a
    // blank page in one new window that has the focus, whose page area is width by height pixels,
    // on its top frame, with no alert open, no console errors, and no cookies or storage that
    // earlier pages kept.
    bool serve(const std::string& siteFolder, int width, int height) override;
    // Sets the current window's page area (what a screenshot shows) to width by height pixels.
    bool setViewport(int width, int height) override;

    // The address of a file of the served folder ("q0.htm", "NAMEres/index.html").
    std::string url(const std::string& path) const override;
    // Loads the address and waits until the page and all its frames have loaded.
    bool load(const std::string& address) override;
    // Waits until the script expression, evaluated in the current frame, is true; false after a minute.
    bool waitFor(const std::string& condition) override;
    // Runs the body of a script function in the current frame; its return value as JSON text.
    std::string evaluate(const std::string& script) override;

    // Into the frame or iframe of that name (or id) of the current frame; back to the top page.
    bool enterFrame(const std::string& name) override;
    bool leaveFrames() override;

    // Clicks the element that the CSS selector finds in the current frame, as a person would
    // (so a window it opens counts as opened by the user); types text into it.
    bool click(const std::string& selector) override;
    bool type(const std::string& selector, const std::string& text) override;
    bool keys(const std::string& text) override;
    bool moveMouse(int x, int y) override;
    bool pressMouse() override;
    // Presses the left button where the pointer is, moves the pointer to (x, y) and releases it there.
    bool dragMouse(int x, int y);

    // The handles of the open windows, oldest first; the window that commands go to.
    std::vector<std::string> windows();
    bool waitForWindows(std::size_t count);
    bool switchToWindow(const std::string& handle);
    // Closes the current window; commands then go to the oldest window left.
    bool closeWindow();

    // The text of the alert that a page shows, once one is open (nothing after a minute).
    std::optional<std::string> alertText() override;
    bool acceptAlert() override;

    // The console errors and uncaught exceptions since the last call.
    std::vector<std::string> consoleErrors() override;
    // A PNG screenshot of the current window's page area; saved to a file.
    std::optional<std::string> screenshot() override;
    LoopbackSite& server() override { return site; }

private:
    struct Reply {
        QJsonValue value;
        std::string error; // WebDriver's error code ("no such alert"), "" on success
        std::string message;
    };
    // One WebDriver call: method, path below the session, JSON body.
    Reply send(const char* method, const std::string& path, const QJsonObject& body = {});
    // The same, with an error remembered as the harness's failure; the reply's value.
    QJsonValue call(const char* method, const std::string& path, const QJsonObject& body = {});
    std::optional<std::string> elementId(const std::string& selector);
    bool mouseActions(const QJsonArray& actions);
    void startBrowser();
    // Clears the cookies, and the storage of every origin loaded since the last call.
    void forgetSiteData();

    std::string failure, lastError;
    QTemporaryDir work; // the browser's profile
    LoopbackSite site;
    QProcess driver;
    int driverPort = 0;
    std::string session;
    bool used = false; // a test has had the browser
    std::set<std::string> loadedOrigins; // since the test began
    std::unique_ptr<QNetworkAccessManager> network;
};

// The browser of this test executable, started at its first use and ended when the tests end;
// every call serves siteFolder and starts from a blank page of width by height pixels, with no
// cookies or storage that the pages of earlier calls kept.
BrowserHarness& browser(const std::string& siteFolder, int width = 800, int height = 600);

} // namespace testenv
