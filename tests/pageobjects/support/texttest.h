#pragma once
// The fixture of the text's tests: the page object fixture with a clock the test moves by hand
// (double presses), helpers that make texts on the test page, and the mouse on their frames.

#include "clock.h"
#include "pageobjectstest.h"
#include "tagtext.h"

#include <QTest>

#include <initializer_list>
#include <string>
#include <utility>

class TextTest : public PageObjectsTest {
protected:
    class SteppedClock final : public platform::Clock {
    public:
        std::int64_t now = 1'000'000;
        platform::LocalTime localNow() const override { return {}; }
        std::int64_t elapsedMs() const override { return now; }
    };

    void SetUp() override
    {
        PageObjectsTest::SetUp();
        platform::setClock(&clock);
    }

    void TearDown() override
    {
        platform::setClock(nullptr);
        PageObjectsTest::TearDown();
    }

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

    static ShapeWidget* frameOf(const ovText* text) { return qobject_cast<ShapeWidget*>(text->frame.data()); }
    static int tagInt(const ovObject* object, const char* tag) { return getTagInt(object->props, tag, -1); }

    // A left press on the text's frame at (x, y) of the frame, after ms milliseconds.
    void pressAfter(const ovText* text, std::int64_t ms, QPoint at = {20, 10}, Qt::KeyboardModifiers shift = {})
    {
        clock.now += ms;
        QTest::mousePress(frameOf(text), Qt::LeftButton, shift, at);
        if (frameOf(text))
            QTest::mouseRelease(frameOf(text), Qt::LeftButton, shift, at);
    }

    // Presses at (x, y) inside the frame, moves the pointer to each page point in turn and releases.
    void drag(const ovText* text, QPoint pressInFrame, std::initializer_list<QPoint> pagePoints)
    {
        clock.now += 10'000; // never a double press
        ShapeWidget* frame = frameOf(text);
        QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, pressInFrame);
        QPoint last = frame->pos() + pressInFrame;
        for (QPoint point : pagePoints) {
            if (!frameOf(text))
                return;
            QTest::mouseMove(frame, point - frame->pos());
            last = point;
        }
        if (frameOf(text))
            QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, last - frame->pos());
    }

    std::vector<std::string> captionsSince(std::size_t from) const
    {
        std::vector<std::string> result;
        for (std::size_t i = from; i < host->historyRows.size(); ++i)
            result.push_back(host->historyRows[i].second);
        return result;
    }

    SteppedClock clock;
};
