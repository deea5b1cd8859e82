#pragma once
// The fixture of the text's tests: the page object fixture with a clock the test moves by hand
// (double presses), helpers that make texts on the test page, and the mouse on their frames.

#include "shapetest.h"
#include "steppedclock.h"
#include "tagtext.h"

#include <QTest>

#include <initializer_list>
#include <string>
#include <utility>

class TextTest : public ShapeTest {
protected:
    // The text of a new text on the page (feedback "0") as its own look ("1"), with these tags set.
    static std::string textWith(std::initializer_list<std::pair<const char*, std::string>> tags)
    {
        std::string text = setTag(ovText::defaultProps("0"), "TextStyle", "1") + "<textName>Question 1</textName>";
        for (const auto& [tag, value] : tags)
            text = setTag(text, tag, value);
        return text;
    }

    // A text loaded from text and built on the page.
    ovText* loadText(const std::string& text)
    {
        ovText* loaded = host->CreateTextArea(text);
        host->refreshPageView();
        return loaded;
    }

    // A left press on the text's frame at (x, y) of the frame, after ms milliseconds.
    void pressAfter(const ovText* text, std::int64_t ms, QPoint at = {20, 10}, Qt::KeyboardModifiers shift = {})
    {
        clock.elapsed += ms;
        QTest::mousePress(frameOf(text), Qt::LeftButton, shift, at);
        if (frameOf(text))
            QTest::mouseRelease(frameOf(text), Qt::LeftButton, shift, at);
    }

    // A drag as the shape's, long enough after the last press never to make a double press.
    void drag(const ovText* text, QPoint pressInFrame, std::initializer_list<QPoint> pagePoints)
    {
        clock.elapsed += 10'000;
        ShapeTest::drag(text, pressInFrame, pagePoints);
    }

    SteppedClock clock;
};
