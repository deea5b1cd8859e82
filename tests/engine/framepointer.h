#pragma once
// Real pointer input on the frames of a web test in the browser: where an element of a frame lies
// in the window's pixels, a press there as a person makes it (the pointer comes, then presses),
// and a drag item of the question page taken and let go elsewhere.

#include "browserharness.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace webtest {

// The condition that the control page is in its frame and its script has run (a frame that the
// frame page has yet to write holds an empty page that has loaded too). Its load handler, which
// shows the first page, may still follow.
inline constexpr const char* controlPageLoaded =
    "window.frames.control && window.frames.control.document.readyState === 'complete'"
    " && typeof window.frames.control.examStatus === 'number'";

// The condition that the question frame shows the page file and has loaded it: the frame's
// element names the page that the frame page wrote there, else the frame's address does.
inline std::string questionPageLoaded(const std::string& file)
{
    return "(f => (f.frameElement.dataset.page || f.location.pathname.split('/').pop()) === '" + file
        + "' && f.document.readyState === 'complete')(window.frames.question)";
}

// A point of the element that the selector finds in the frame (by its path from the top page's
// window: "question", or "sco.frames.question" in a frame of its own), in the window's pixels:
// across (0 to 1) of its width, half way down.
inline std::pair<int, int> pointIn(testenv::WebBrowser& browser, const std::string& frame, const std::string& selector,
                                   double across = 0.5)
{
    const std::string json = browser.evaluate(
        "var w = window.frames." + frame + ", e = w.document.querySelector(\"" + selector + "\").getBoundingClientRect();"
        " var x = e.left + e.width * " + std::to_string(across) + ", y = e.top + e.height / 2;"
        " for (; w.frameElement; w = w.parent) { var r = w.frameElement.getBoundingClientRect(); x += r.left; y += r.top; }"
        " return [Math.round(x), Math.round(y)];");
    const QJsonArray point = QJsonDocument::fromJson(QByteArray::fromStdString(json)).array();
    return {point.at(0).toInt(), point.at(1).toInt()};
}

// A press there as a person makes it: the pointer comes, then presses whatever lies on top. It
// reaches a frame whose next page is on its way, where Chromium's driver holds every command
// into the frame until the page has come.
inline void pressIn(testenv::WebBrowser& browser, const std::string& frame, const std::string& selector,
                    double across = 0.5)
{
    const auto [x, y] = pointIn(browser, frame, selector, across);
    ASSERT_TRUE(browser.moveMouse(x, y)) << selector << ": " << browser.error();
    ASSERT_TRUE(browser.pressMouse()) << selector << ": " << browser.error();
}

// A place in the question page's pixels.
struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

inline QJsonArray jsonArray(testenv::BrowserHarness& browser, const std::string& script)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(browser.evaluate(script))).array();
}

// Where the drag item's div lies in the question page.
inline Point dragItemAt(testenv::BrowserHarness& browser, const std::string& key)
{
    const QJsonArray point = jsonArray(browser, "var s = window.frames.question.document.getElementById('" + key
                                                    + "0div').style; return [parseInt(s.left), parseInt(s.top)];");
    return {point.at(0).toInt(), point.at(1).toInt()};
}

// The question frame's top-left corner in the window.
inline Point questionFrameCorner(testenv::BrowserHarness& browser)
{
    const QJsonArray corner = jsonArray(browser, "var r = window.frames.question.frameElement.getBoundingClientRect();"
                                                 " return [Math.round(r.left), Math.round(r.top)];");
    return {corner.at(0).toInt(), corner.at(1).toInt()};
}

// The item taken 5 pixels right and 5 down of its top-left corner and let go where that corner
// comes to (left, top) of the question page.
inline void dragItem(testenv::BrowserHarness& browser, const std::string& key, Point to)
{
    const Point from = dragItemAt(browser, key);
    const Point frame = questionFrameCorner(browser);
    const int dx = frame.x + 5, dy = frame.y + 5;
    ASSERT_TRUE(browser.moveMouse(from.x + dx, from.y + dy)) << browser.error();
    ASSERT_TRUE(browser.dragMouse(to.x + dx, to.y + dy)) << browser.error();
}

} // namespace webtest
