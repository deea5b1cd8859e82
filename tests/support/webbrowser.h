#pragma once
// What a test does with a browser, whichever browser it is: the commands that the harness of
// Chromium (browserharness.h) and that of Firefox (firefoxharness.h) both take, so that one test
// can run in both. Their meaning is the one browserharness.h gives.

#include "testenvironment.h"

#include <optional>
#include <string>
#include <vector>

namespace testenv {

class LoopbackSite;

class WebBrowser {
public:
    virtual ~WebBrowser() = default;

    virtual bool ready() const = 0;
    virtual const std::string& error() const = 0;

    virtual bool serve(const std::string& siteFolder, int width, int height) = 0;
    virtual bool setViewport(int width, int height) = 0;
    virtual std::string url(const std::string& path) const = 0;
    virtual bool load(const std::string& address) = 0;
    virtual bool waitFor(const std::string& condition) = 0;
    virtual std::string evaluate(const std::string& script) = 0;
    virtual bool enterFrame(const std::string& name) = 0;
    virtual bool leaveFrames() = 0;
    virtual bool click(const std::string& selector) = 0;
    virtual bool type(const std::string& selector, const std::string& text) = 0;
    // Presses the keys of text wherever the focus is, as a person types without looking ("\t" is
    // the Tab key).
    virtual bool keys(const std::string& text) = 0;
    // Real mouse input at a point of the window's page area (top frame pixels): the pointer moves
    // there; pressMouse then presses and releases the left button where the pointer is, on
    // whatever lies on top. Neither waits for a frame whose next page is on its way.
    virtual bool moveMouse(int x, int y) = 0;
    virtual bool pressMouse() = 0;
    virtual std::optional<std::string> alertText() = 0;
    virtual bool acceptAlert() = 0;
    virtual std::vector<std::string> consoleErrors() = 0;
    virtual std::optional<std::string> screenshot() = 0;
    // The server of the folder served.
    virtual LoopbackSite& server() = 0;

    // The screenshot saved to a PNG file.
    bool saveScreenshot(const std::string& pngPath);
};

// The one browser of that harness in this test process (which runs a share of its program's
// cases), started at its first use and ended when the tests end; every call serves siteFolder
// and starts from a blank page of width by height pixels, in a window that has the focus, with no
// cookies or storage that the pages of earlier calls kept.
template <typename Harness>
Harness& sharedBrowser(const std::string& siteFolder, int width, int height)
{
    static Harness* shared = nullptr;
    if (!shared) {
        shared = new Harness;
        whenTestsEnd([] {
            delete shared;
            shared = nullptr;
        });
    }
    shared->serve(siteFolder, width, height);
    return *shared;
}

} // namespace testenv
