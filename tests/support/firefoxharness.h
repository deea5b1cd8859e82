#pragma once
// Generated web output in Firefox: Debian's firefox-esr runs headless, driven over WebDriver BiDi
// by puppeteer-core (pinned, in the tools folder that scripts/install-deps.sh fills) through
// firefoxbridge.mjs, with a fresh profile, its pop-up blocker on and every address but loopback
// sent nowhere. It takes the commands of webbrowser.h, as the Chromium harness does, so that a
// test runs in both:
//
//     testenv::WebBrowser& firefox = testenv::firefox(folder, 1024, 768);
//     ASSERT_TRUE(firefox.ready()) << firefox.error();
//     ASSERT_TRUE(firefox.load("file://" + folder + "/quiz.htm")) << firefox.error();
//
// A click is the mouse's, in the middle of the element; console errors include pages and files
// that the server refused (4xx, 5xx), as Chromium reports them.

#include "loopbacksite.h"
#include "webbrowser.h"

#include <QJsonObject>
#include <QProcess>

#include <string>
#include <vector>

namespace testenv {

class FirefoxHarness final : public WebBrowser {
public:
    FirefoxHarness();
    ~FirefoxHarness() override;
    FirefoxHarness(const FirefoxHarness&) = delete;
    FirefoxHarness& operator=(const FirefoxHarness&) = delete;

    bool ready() const override { return failure.empty(); }
    const std::string& error() const override { return failure.empty() ? lastError : failure; }

    bool serve(const std::string& siteFolder, int width, int height) override;
    bool setViewport(int width, int height) override;
    std::string url(const std::string& path) const override;
    bool load(const std::string& address) override;
    bool waitFor(const std::string& condition) override;
    std::string evaluate(const std::string& script) override;
    bool enterFrame(const std::string& name) override;
    bool leaveFrames() override;
    bool click(const std::string& selector) override;
    bool type(const std::string& selector, const std::string& text) override;
    bool keys(const std::string& text) override;
    bool moveMouse(int x, int y) override;
    bool pressMouse() override;
    std::optional<std::string> alertText() override;
    bool acceptAlert() override;
    std::vector<std::string> consoleErrors() override;
    std::optional<std::string> screenshot() override;
    LoopbackSite& server() override { return site; }

private:
    struct Reply {
        bool ok = false;
        QJsonValue value;
    };
    // One command to the bridge; an error is remembered as the last one.
    Reply call(QJsonObject command);
    // A command on the current frame.
    Reply callInFrame(const char* name, QJsonObject command);

    std::string failure, lastError;
    LoopbackSite site;
    QProcess bridge;
    std::vector<std::string> frames; // the frame commands go to, by name from the top page
    int lastId = 0;
};

// The Firefox of this test executable, started at its first use and ended when the tests end;
// every call serves siteFolder and starts from a blank page of width by height pixels, with no
// cookies or storage that the pages of earlier calls kept.
FirefoxHarness& firefox(const std::string& siteFolder, int width = 800, int height = 600);

} // namespace testenv
