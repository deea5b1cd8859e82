#pragma once
// The fixture of the shape's tests: the page object fixture with helpers that make shapes on the
// test page and drive their frames with the mouse as an author would.

#include "pageobjectstest.h"
#include "tagtext.h"

#include <QTest>

#include <string>

class ShapeTest : public PageObjectsTest {
protected:
    // A shape loaded from text and built on the page.
    ovShape* loadShape(const std::string& text)
    {
        ovShape* shape = host->CreateShape(text);
        host->refreshPageView();
        return shape;
    }

    static ShapeWidget* frameOf(const ovObject* shape) { return qobject_cast<ShapeWidget*>(shape->frame.data()); }

    static int tagInt(const ovObject* object, const char* tag) { return getTagInt(object->props, tag, -1); }

    // Presses at (x, y) inside the frame, moves the pointer to each page point in turn and releases.
    void drag(const ovObject* shape, QPoint pressInFrame, std::initializer_list<QPoint> pagePoints)
    {
        ShapeWidget* frame = frameOf(shape);
        QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, pressInFrame);
        QPoint last = frame->pos() + pressInFrame;
        for (QPoint point : pagePoints) {
            if (!frameOf(shape))
                return;
            QTest::mouseMove(frame, point - frame->pos());
            last = point;
        }
        if (frameOf(shape))
            QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, last - frame->pos());
    }

    // The captions of the history rows after the first `from` rows.
    std::vector<std::string> captionsSince(std::size_t from) const
    {
        std::vector<std::string> result;
        for (std::size_t i = from; i < host->undoSteps().size(); ++i)
            result.push_back(host->undoSteps()[i].second);
        return result;
    }
};
