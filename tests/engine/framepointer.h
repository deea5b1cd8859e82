#pragma once
// Real pointer input on the frames of a web test in the browser: where an element of a frame lies
// in the window's pixels, and a press there as a person makes it (the pointer comes, then presses).

#include "browserharness.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace webtest {

// A point of the element that the selector finds in the frame: across (0 to 1) of its width, half
// way down.
inline std::pair<int, int> pointIn(testenv::BrowserHarness& browser, const std::string& frame, const std::string& selector,
                                   double across = 0.5)
{
    const std::string json = browser.evaluate(
        "var f = window.frames." + frame + "; var r = f.frameElement.getBoundingClientRect();"
        " var e = f.document.querySelector(\"" + selector + "\").getBoundingClientRect();"
        " return [Math.round(r.left + e.left + e.width * " + std::to_string(across) + "), Math.round(r.top + e.top + e.height / 2)];");
    const QJsonArray point = QJsonDocument::fromJson(QByteArray::fromStdString(json)).array();
    return {point.at(0).toInt(), point.at(1).toInt()};
}

inline void pressIn(testenv::BrowserHarness& browser, const std::string& frame, const std::string& selector,
                    double across = 0.5)
{
    const auto [x, y] = pointIn(browser, frame, selector, across);
    ASSERT_TRUE(browser.moveMouse(x, y)) << selector << ": " << browser.error();
    ASSERT_TRUE(browser.pressMouse()) << selector << ": " << browser.error();
}

} // namespace webtest
