// The shape control draws every shape, frame and marker on a page; a frame that does not take
// the mouse over its clear inside would let clicks fall through to the page.
#include "keptpictures.h"
#include "shapewidget.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Gives each test a shown white page to put shapes on. The shapes are children of the page, which
// is a member, so they are destroyed with it when the test ends.
class ShapeWidgetTest : public ::testing::Test {
protected:
    QWidget page;

    void SetUp() override
    {
        page.resize(560, 300);
        // A plain white background gives the pixel checks a known colour wherever a shape lets the
        // page through.
        page.setAutoFillBackground(true);
        QPalette colours = page.palette();
        colours.setColor(QPalette::Window, Qt::white);
        page.setPalette(colours);
        // The page must be shown before the mouse test, since windowHandle() gives null until the
        // native window exists.
        page.show();
    }

    ShapeWidget* shape(QRect bounds)
    {
        auto* widget = new ShapeWidget(&page);
        widget->setGeometry(bounds);
        // A child added to a parent that is already visible stays hidden until it is shown itself.
        widget->show();
        return widget;
    }
};

TEST_F(ShapeWidgetTest, TakesTheMouseOverItsWholeRectangleWithAClearBrush)
{
    ShapeWidget* frame = shape(QRect(20, 20, 100, 60));
    // With neither fill nor outline the frame paints nothing, so a press that reaches it shows
    // that the mouse area does not depend on what is drawn.
    frame->setBrushStyle(ShapeWidget::BrushStyle::Clear);
    frame->setPenStyle(ShapeWidget::PenStyle::Clear);
    QSignalSpy pressed(frame, &ShapeWidget::mousePressed);
    QSignalSpy released(frame, &ShapeWidget::mouseReleased);
    QSignalSpy moved(frame, &ShapeWidget::mouseMoved);

    // Widgets get the mouse through the window: press in the middle of the clear frame.
    QTest::mousePress(page.windowHandle(), Qt::LeftButton, Qt::ShiftModifier, QPoint(70, 50));
    QTest::mouseMove(page.windowHandle(), QPoint(80, 55));
    QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 55));
    // The lines below index the first recorded press, so the test has to stop here if there is
    // none.
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(pressed[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    // The press was at (70, 50) in the window and the frame starts at (20, 20), which leaves (50,
    // 30).
    EXPECT_EQ(pressed[0][2].toInt(), 50) << "positions relative to the shape";
    EXPECT_EQ(pressed[0][3].toInt(), 30);
    // The number of move events that arrive is not fixed, so one or more will do, while press and
    // release must come exactly once.
    EXPECT_GE(moved.count(), 1);
    EXPECT_EQ(released.count(), 1);
}

TEST_F(ShapeWidgetTest, TheOutlineLiesInsideTheBoundsAndAClearPenDrawsNone)
{
    // Covers columns 10 to 49. With a pen of 4 the outline takes 10 to 13 and 46 to 49, and the
    // fill begins at 14; row 30 is halfway down, clear of the top and bottom edges.
    ShapeWidget* thick = shape(QRect(10, 10, 40, 40));
    thick->setPenWidth(4);
    thick->setPenColour(Qt::red);
    thick->setBrushColour(Qt::blue);
    ShapeWidget* bare = shape(QRect(60, 10, 40, 40));
    bare->setPenStyle(ShapeWidget::PenStyle::Clear);
    bare->setBrushColour(Qt::green);
    ShapeWidget* hollow = shape(QRect(110, 10, 40, 40));
    hollow->setBrushStyle(ShapeWidget::BrushStyle::Clear);
    hollow->setPenColour(Qt::black);

    const QImage image = page.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 30), QColor(Qt::red)) << "outline from the first pixel";
    EXPECT_EQ(image.pixelColor(13, 30), QColor(Qt::red)) << "four pixels wide";
    EXPECT_EQ(image.pixelColor(14, 30), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(49, 30), QColor(Qt::red)) << "up to the last pixel";
    // The corner pixel is the strictest place to look: an outline, or a gap left for one, would
    // show there first.
    EXPECT_EQ(image.pixelColor(60, 10), QColor(Qt::green)) << "no outline: fill to the corner";
    EXPECT_EQ(image.pixelColor(110, 30), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(130, 30), QColor(Qt::white)) << "clear brush: the page shows through";
}

// A look at every form, pen style and brush the shapes of a page can have.
TEST_F(ShapeWidgetTest, ScreenshotOfFormsPensAndBrushes)
{
    using S = ShapeWidget;
    // The loops below count to 6, 8 and 3 by hand, so a style added to one of these lists needs
    // its loop limit changed too.
    const S::PenStyle pens[] = {S::PenStyle::Solid, S::PenStyle::Dot, S::PenStyle::Dash, S::PenStyle::DashDot,
                                S::PenStyle::DashDotDot, S::PenStyle::Clear};
    const S::BrushStyle brushes[] = {S::BrushStyle::Solid, S::BrushStyle::Clear, S::BrushStyle::BDiagonal,
                                     S::BrushStyle::FDiagonal, S::BrushStyle::Cross, S::BrushStyle::DiagCross,
                                     S::BrushStyle::Horizontal, S::BrushStyle::Vertical};
    const S::Shape forms[] = {S::Shape::Rectangle, S::Shape::RoundRect, S::Shape::Ellipse};
    for (int i = 0; i < 6; ++i) {
        ShapeWidget* widget = shape(QRect(10 + 90 * i, 10, 80, 60));
        widget->setPenStyle(pens[i]);
        widget->setPenColour(QColor(128, 0, 0));
        widget->setBrushColour(QColor(0x5F, 0x9E, 0xA0));
        // The forms repeat after three, so each is seen with two pens: the rectangle, for example,
        // with the solid one and with DashDot.
        widget->setShape(forms[i % 3]);
    }
    for (int i = 0; i < 8; ++i) {
        // The eighth sample ends at 10 + 68 * 7 + 60 = 546, just inside the page's width of 560.
        ShapeWidget* widget = shape(QRect(10 + 68 * i, 90, 60, 60));
        widget->setBrushStyle(brushes[i]);
        widget->setBrushColour(QColor(0, 0, 128));
        widget->setPenWidth(2);
    }
    for (int i = 0; i < 3; ++i) {
        ShapeWidget* widget = shape(QRect(10 + 110 * i, 170, 100, 100));
        widget->setShape(forms[i]);
        // Widths 0, 3 and 6, so the rectangle is drawn with a pen of width 0.
        widget->setPenWidth(3 * i);
        widget->setBrushStyle(S::BrushStyle::Cross);
        widget->setBrushColour(Qt::red);
    }
    const QImage image = page.grab().toImage();
    keepPicture(image, "pageobjects-shapes.png");
    EXPECT_EQ(image.pixelColor(50, 40), QColor(0x5F, 0x9E, 0xA0)) << "solid fill";
    EXPECT_EQ(image.pixelColor(40, 120), QColor(0, 0, 128));
    // The second brush, the clear one, starts at 10 + 68 = 78, so column 109 is near its middle,
    // where the page's white must show.
    EXPECT_EQ(image.pixelColor(109, 120), QColor(Qt::white)) << "clear brush";
}

TEST_F(ShapeWidgetTest, StackedShapesLookAsWhenEveryOneIsPaintedWhole)
{
    // A shape that says it covers every pixel lets Qt skip what lies below it; the stack must
    // look exactly as when nothing is skipped, for every shape, outline, fill and size.
    using Pen = ShapeWidget::PenStyle;
    using Brush = ShapeWidget::BrushStyle;
    using Form = ShapeWidget::Shape;
    // Alpha 100 of 255: partly see-through, so whatever lies below has to be mixed into the
    // result.
    const QColor clear(0, 0, 255, 100);
    for (Form form : {Form::Rectangle, Form::RoundRect, Form::Ellipse})
        for (Pen pen : {Pen::Solid, Pen::Dash, Pen::Clear})
            for (Brush brush : {Brush::Solid, Brush::Clear, Brush::Cross})
                for (int width : {0, 1, 2, 5})
                    for (const QColor& penColour : {QColor(Qt::darkRed), clear})
                        for (const QColor& brushColour : {QColor(Qt::yellow), clear}) {
                            // Green and exactly as large as the shape on top, so a pixel of the
                            // top shape that is not fully covered shows green. If Qt skipped this
                            // shape wrongly, the green would be missing from the first picture.
                            ShapeWidget* below = shape(QRect(10, 10, 61, 41));
                            below->setBrushColour(Qt::green);
                            ShapeWidget* top = shape(QRect(10, 10, 61, 41));
                            top->setShape(form);
                            top->setPenStyle(pen);
                            top->setPenWidth(width);
                            top->setPenColour(penColour);
                            top->setBrushStyle(brush);
                            top->setBrushColour(brushColour);
                            // Taken with the attribute as the shape's own setters left it; this is
                            // the picture under test.
                            const QImage skipping = page.grab(QRect(0, 0, 80, 60)).toImage();
                            // Taking back the promise to cover every pixel makes Qt paint what
                            // lies below as well, which gives the reference picture. Nothing else
                            // may change between the two grabs.
                            top->setAttribute(Qt::WA_OpaquePaintEvent, false);
                            const QImage whole = page.grab(QRect(0, 0, 80, 60)).toImage();
                            ASSERT_EQ(skipping, whole) << "shape " << int(form) << " pen " << int(pen) << " width " << width
                                                       << " brush " << int(brush) << " pen alpha " << penColour.alpha()
                                                       << " brush alpha " << brushColour.alpha();
                            // Both go before the next round, or later stacks would lie on top of
                            // earlier ones and a see-through shape would show those instead of the
                            // green. If the assertion ends the test early, the page deletes them
                            // as its children.
                            delete top;
                            delete below;
                        }
}

// A property set to the value it holds already changes nothing; every real change after such a
// repeat must still tell Qt whether the shape covers its pixels, or the page shows through a
// clear shape, or stale pixels under an opaque one.
TEST_F(ShapeWidgetTest, EachChangeSetsWhetherTheShapeCoversItsPixelsThroughRepeats)
{
    using S = ShapeWidget;
    // One change to the shape, and whether the shape must claim to cover all its pixels once it is
    // made.
    struct Step {
        const char* name;
        std::function<void(ShapeWidget&)> apply;
        bool covers;
    };
    const QColor seeThrough(0, 0, 255, 100);
    // The steps build on each other, so their order is part of the test. After "see-through pen"
    // the pen colour stays see-through, yet "clear pen" covers again, because no outline is drawn.
    // An ellipse cannot cover, since its corners stay open, and a dashed pen leaves gaps.
    const Step steps[] = {
        {"clear brush", [](S& s) { s.setBrushStyle(S::BrushStyle::Clear); }, false},
        {"see-through fill", [&](S& s) { s.setBrushColour(seeThrough); }, false},
        {"solid brush, fill still see-through", [](S& s) { s.setBrushStyle(S::BrushStyle::Solid); }, false},
        {"opaque fill", [](S& s) { s.setBrushColour(Qt::yellow); }, true},
        {"see-through pen", [&](S& s) { s.setPenColour(seeThrough); }, false},
        {"clear pen", [](S& s) { s.setPenStyle(S::PenStyle::Clear); }, true},
        {"ellipse", [](S& s) { s.setShape(S::Shape::Ellipse); }, false},
        {"rectangle again", [](S& s) { s.setShape(S::Shape::Rectangle); }, true},
        {"dashed pen", [](S& s) { s.setPenStyle(S::PenStyle::Dash); }, false},
    };
    ShapeWidget* changing = shape(QRect(10, 10, 61, 41));
    // The starting state matters to the steps: a new shape is a rectangle with an opaque fill and
    // an opaque solid outline, so it covers.
    EXPECT_TRUE(changing->testAttribute(Qt::WA_OpaquePaintEvent)) << "white, outlined in black";
    for (const Step& step : steps) {
        step.apply(*changing);
        // This repeat sets the value already held. The attribute read next must still be the one
        // that the first call called for.
        step.apply(*changing);
        EXPECT_EQ(changing->testAttribute(Qt::WA_OpaquePaintEvent), step.covers) << step.name;
    }
}

} // namespace
