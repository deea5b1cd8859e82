/*
 * Draws each highlight with a temporary, unfilled ShapeWidget on the parent, which sweep moves and
 * resizes and blink thickens and thins. Each step calls repaint rather than update, because the
 * loops do not return to the event loop, where a queued paint would be handled. The shape belongs
 * to a unique_ptr local to the call, so it goes when the highlight ends.
 */
#include "highlight.h"

#include "colourtext.h"
#include "qtcolour.h"
#include "shapewidget.h"
#include "sleeper.h"

#include <memory>

namespace {

constexpr int frames = 30;
constexpr int frameMs = 10;
constexpr int blinks = 3;
constexpr int blinkMs = 40;

std::unique_ptr<ShapeWidget> outline(QWidget* parent, const char* colour)
{
    auto shape = std::make_unique<ShapeWidget>(parent);
    shape->setBrushStyle(ShapeWidget::BrushStyle::Clear);
    shape->setPenColour(toQColor(colourOf(colour, colour)));
    shape->setPenWidth(2);
    shape->show();
    return shape;
}

void blink(ShapeWidget& shape, bool wait)
{
    for (int i = 0; i < blinks; ++i) {
        // Ending on width 1 leaves a thin line for the sweep that follows in highlightGrow.
        for (const int width : {4, 1}) {
            shape.setPenWidth(width);
            shape.repaint();
            if (wait)
                platform::sleepMs(blinkMs);
        }
    }
}

// Draws frames rectangles, each grown by step pixels on every side from the one before.
void sweep(ShapeWidget& shape, int left, int top, int width, int height, int step, bool wait)
{
    for (int i = 0; i < frames; ++i) {
        shape.setGeometry(left, top, width, height);
        shape.repaint();
        if (wait)
            platform::sleepMs(frameMs);
        left -= step;
        top -= step;
        width += 2 * step;
        height += 2 * step;
    }
}

} // namespace

void highlightShrink(int left, int top, int width, int height, QWidget* parent, bool animate)
{
    if (!parent)
        return;
    auto shape = outline(parent, "clRed");
    // A 100 by 20 box starts at 160 by 80; the thirtieth frame, after 29 steps, is 102 by 22.
    sweep(*shape, left - frames, top - frames, width + 2 * frames, height + 2 * frames, -1, animate);
    blink(*shape, animate);
}

void highlightControl(QWidget* control, QWidget* parent, bool animate)
{
    if (!control)
        return;
    // geometry() is relative to the control's own parent, so parent should be that widget for the
    // rectangle to land on the control.
    const QRect bounds = control->geometry();
    highlightShrink(bounds.x(), bounds.y(), bounds.width(), bounds.height(), parent, animate);
}

void highlightGrow(int left, int top, int width, int height, QWidget* parent)
{
    if (!parent)
        return;
    auto shape = outline(parent, "clBlue");
    shape->setGeometry(left, top, width, height);
    blink(*shape, true);
    sweep(*shape, left, top, width, height, 1, true);
}
