// How a shape looks, where the look comes from (its own tags, the page's style, a test style),
// and what each inspector edit stores, captions and changes on the page.
#include "keptpictures.h"
#include "shapetest.h"

#include <QImage>

namespace {

// Adds two helpers to ShapeTest: one loads a shape from the default tags with a few replaced, the
// other fills the fake main window with two test styles. The SStyle tag decides where a look comes
// from: "0" follows the page's style, "1" keeps the shape's own tags, and a name such as "Blue"
// takes that style.
class ShapeLook : public ShapeTest {
protected:
    // A default shape with these tags set.
    ovShape* shapeWith(std::initializer_list<std::pair<const char*, const char*>> tags)
    {
        // Starting from the full default text means a test names just the tags it is about. A test
        // of missing tags has to call loadShape with its own text instead.
        std::string text = ovShape::defaultProps();
        for (const auto& [tag, value] : tags)
            text = setTag(text, tag, value);
        return loadShape(text);
    }

    // A test style named Blue whose page gives shapes an ellipse with a blue fill.
    void addBlueStyle()
    {
        // The two lists run in parallel: index 1 is Blue in both, and tests pass texts[1] as
        // Blue's text. That text has an ovText in front and a second, lime ovShape behind, so a
        // lookup that took the wrong element would not end up with clBlue.
        mainWindow.names = {"Red", "Blue"};
        mainWindow.texts = {"<ovShape><ShapeColor>clRed</ShapeColor></ovShape>",
                            "<ovText>t</ovText><ovShape><ShapeShape>2</ShapeShape><ShapePenWidth>3</ShapePenWidth>"
                            "<ShapePenColour>clNavy</ShapePenColour><ShapePenStyle>1</ShapePenStyle>"
                            "<ShapeColor>clBlue</ShapeColor><ShapeTransparent>0</ShapeTransparent>"
                            "<ShapeStyle>5</ShapeStyle></ovShape><ovShape><ShapeColor>clLime</ShapeColor></ovShape>"};
    }
};

TEST_F(ShapeLook, TagsBecomeTheDrawnForm)
{
    using Pen = ShapeWidget::PenStyle;
    using Brush = ShapeWidget::BrushStyle;
    // One case: the tags laid over a default shape, and the look the drawn control must then
    // report.
    struct Row {
        const char* name;
        std::vector<std::pair<const char*, const char*>> tags;
        ShapeWidget::Shape form;
        Pen pen;
        Brush brush;
        QColor penColour;
        QColor fill;
    };
    const QColor maroon(128, 0, 0);
    // The same colour as the default tag text 0x00A09E5F, whose bytes run blue, green, red: A0 is
    // the blue, 9E the green and 5F the red.
    const QColor defaultFill(0x5F, 0x9E, 0xA0);
    // Red and yellow are what unreadable colour texts turn into: red for the outline, yellow for
    // the fill.
    const QColor red(255, 0, 0);
    const QColor yellow(255, 255, 0);
    // Numbers outside the known range must not break the drawing: form 3 gives a rectangle, and
    // pen style 9 and fill pattern 7 give solid. Width 0 and the transparent flag win over any
    // pattern stored beside them.
    const std::vector<Row> rows = {
        {"new shape", {}, ShapeWidget::Shape::Rectangle, Pen::Solid, Brush::Solid, maroon, defaultFill},
        {"rounded, dotted", {{"ShapeShape", "1"}, {"ShapePenStyle", "1"}}, ShapeWidget::Shape::RoundRect, Pen::Dot, Brush::Solid, maroon, defaultFill},
        {"ellipse, dash-dot-dot", {{"ShapeShape", "2"}, {"ShapePenStyle", "4"}}, ShapeWidget::Shape::Ellipse, Pen::DashDotDot, Brush::Solid, maroon, defaultFill},
        {"form 3 is a rectangle", {{"ShapeShape", "3"}, {"ShapePenStyle", "9"}}, ShapeWidget::Shape::Rectangle, Pen::Solid, Brush::Solid, maroon, defaultFill},
        {"no outline whatever its pattern", {{"ShapePenWidth", "0"}, {"ShapePenStyle", "2"}}, ShapeWidget::Shape::Rectangle, Pen::Clear, Brush::Solid, maroon, defaultFill},
        {"transparent whatever its pattern", {{"ShapeTransparent", "1"}, {"ShapeStyle", "3"}}, ShapeWidget::Shape::Rectangle, Pen::Solid, Brush::Clear, maroon, defaultFill},
        {"pattern 7 is solid", {{"ShapeStyle", "7"}}, ShapeWidget::Shape::Rectangle, Pen::Solid, Brush::Solid, maroon, defaultFill},
        {"vertical lines", {{"ShapeStyle", "6"}}, ShapeWidget::Shape::Rectangle, Pen::Solid, Brush::Vertical, maroon, defaultFill},
        {"short colour texts fall back", {{"ShapeColor", "123"}, {"ShapePenColour", "x"}}, ShapeWidget::Shape::Rectangle, Pen::Solid, Brush::Solid, red, yellow},
    };
    for (const Row& row : rows) {
        ovShape* shape = shapeWith({});
        for (const auto& [tag, value] : row.tags)
            shape->props = setTag(shape->props, tag, value);
        // The tags were changed in the text after loading, so the controls are built again from
        // it. Without this call the checks would read the look of the untouched default shape.
        shape->CreateControls(2, -1, false);
        const ShapeWidget& drawn = *shape->shapeControl();
        EXPECT_EQ(drawn.shape(), row.form) << row.name;
        EXPECT_EQ(drawn.penStyle(), row.pen) << row.name;
        EXPECT_EQ(drawn.brushStyle(), row.brush) << row.name;
        // A clear pen draws nothing, so its colour is left open and not checked.
        if (row.pen != Pen::Clear) {
            EXPECT_EQ(drawn.penColour(), row.penColour) << row.name;
        }
        EXPECT_EQ(drawn.brushColour(), row.fill) << row.name;
    }
}

TEST_F(ShapeLook, MissingTagsTakeTheirDefaults)
{
    // Four tags and no more: size, form, pen and fill are all absent. SStyle 1 keeps a page style
    // from filling the gaps.
    ovShape* shape = loadShape("<ShapeLeft>5</ShapeLeft><ShapeTop>6</ShapeTop><feedback>0</feedback><SStyle>1</SStyle>");
    const ShapeWidget& drawn = *shape->shapeControl();
    // The control and its frame fall back separately when width and height are missing: 20 by 20
    // for the drawn shape, 200 by 200 for the frame.
    EXPECT_EQ(drawn.geometry(), QRect(5, 6, 20, 20));
    EXPECT_EQ(frameOf(shape)->size(), QSize(200, 200)) << "the frame's own fallback";
    EXPECT_EQ(drawn.penStyle(), ShapeWidget::PenStyle::Clear) << "no pen width, no outline";
    // A missing tag is not the same as a new shape's value: a new shape is filled solid, but
    // without ShapeStyle the fill becomes diagonal lines, in the yellow that unreadable fill
    // colours get too.
    EXPECT_EQ(drawn.brushStyle(), ShapeWidget::BrushStyle::BDiagonal);
    EXPECT_EQ(drawn.brushColour(), QColor(255, 255, 0));
}

TEST_F(ShapeLook, ATestStyleGivesItsFirstShapeLookToTheShapesThatFollowIt)
{
    addBlueStyle();
    // ShapeLeft is a tag that Blue does not hold, so it shows whether taking over a style leaves
    // the position alone.
    ovShape* named = shapeWith({{"SStyle", "Blue"}, {"ShapeLeft", "77"}});
    ovShape* own = shapeWith({{"SStyle", "1"}});
    ovShape* pageStyled = shapeWith({{"SStyle", "0"}});

    EXPECT_EQ(getTag(named->props, "ShapeColor"), "clBlue");
    EXPECT_EQ(getTag(named->props, "ShapePenStyle"), "1");
    EXPECT_EQ(getTag(named->props, "ShapeLeft"), "77") << "only the look tags";
    EXPECT_EQ(named->shapeControl()->shape(), ShapeWidget::Shape::Ellipse);
    EXPECT_EQ(named->shapeControl()->brushStyle(), ShapeWidget::BrushStyle::Horizontal);
    // Loading adds an id at the end and must change nothing else, so the expected text is the
    // defaults plus whatever follows from the id on. If there were no id, find would give npos and
    // substr would throw, which fails the test as well.
    EXPECT_EQ(own->props, setTag(ovShape::defaultProps(), "SStyle", "1") + own->props.substr(own->props.find("<id>")));
    EXPECT_EQ(getTag(pageStyled->props, "ShapeColor"), "0x00A09E5F") << "the page has no style";

    host->setPageStyle("Blue", mainWindow.texts[1]);
    host->refreshPageView();
    EXPECT_EQ(getTag(pageStyled->props, "ShapeColor"), "clBlue") << "follows the page's style";
    EXPECT_EQ(getTag(own->props, "ShapeColor"), "0x00A09E5F");

    // This text holds a colour and no other shape tag. The look is replaced, not merged: the
    // ellipse taken from Blue a moment ago must not linger, so ShapeShape ends up empty.
    host->setPageStyle("0", mainWindow.texts[0]);
    host->refreshPageView();
    EXPECT_EQ(getTag(pageStyled->props, "ShapeColor"), "clRed") << "the master style's resolved text";
    EXPECT_EQ(getTag(pageStyled->props, "ShapeShape"), "") << "a tag the style lacks becomes empty";
}

TEST_F(ShapeLook, InspectorEditsStoreWithTheirCaptionAndTheShapeFollows)
{
    struct Row {
        const char* tag;
        const char* value;
        const char* caption;
    };
    // Each value has to differ from what a new shape holds, because an edit that changes nothing
    // makes no undo step. The captions come from the fake main window, so "text 211" pins language
    // text number 211.
    const Row rows[] = {
        {"ShapeLeft", "40", "text 211"},        {"ShapeTop", "50", "text 211"},
        {"ShapeWidth", "60", "text 212"},       {"ShapeHeight", "70", "text 212"},
        {"ShapeLockPosition", "1", "text 213"}, {"ShapeLayer", "2", "text 214"},
        {"ShapeShape", "2", "text 215"},        {"ShapeTransparent", "1", "text 216"},
        {"ShapeColor", "clLime", "text 217"},   {"ShapeStyle", "3", "text 218"},
        {"ShapePenColour", "clBlue", "text 219"}, {"ShapePenWidth", "4", "text 220"},
        {"ShapePenStyle", "2", "text 221"},     {"ShapeName", "Box", "Shape undefined"},
    };
    for (const Row& row : rows) {
        // A fresh host for each row keeps one edit from showing up in the next. The shape must be
        // created again after it, and the step count taken after that, so that steps made by
        // creating the shape are not counted.
        newHost();
        ovShape* shape = host->CreateNewShape();
        const std::size_t before = host->undoSteps().size();
        host->changeSetting(row.tag, row.value);
        EXPECT_EQ(getTag(shape->props, row.tag), row.value) << row.tag;
        // An assertion rather than an expectation, because the next line reads back() and needs at
        // least one step. A failure here ends the whole test, leaving later rows untried.
        ASSERT_EQ(host->undoSteps().size(), before + 1) << row.tag;
        EXPECT_EQ(host->undoSteps().back().second, row.caption) << row.tag;
        host->undo();
        EXPECT_NE(getTag(shape->props, row.tag), row.value) << row.tag << " undone";
    }
}

TEST_F(ShapeLook, PositionSizeLockAndLayerEditsReachTheControlsAndFields)
{
    ovShape* shape = host->CreateNewShape();
    host->changeSetting("ShapeLeft", "40");
    host->changeSetting("ShapeHeight", "70");
    // Two edits, four numbers: left 40 and height 70 were edited, while top 100 and width 100 are
    // still the new shape's. The frame has to move along with the drawn shape.
    EXPECT_EQ(shape->shapeControl()->geometry(), QRect(40, 100, 100, 70));
    EXPECT_EQ(frameOf(shape)->geometry(), QRect(40, 100, 100, 70));
    host->changeSetting("ShapeLockPosition", "1");
    // Lock and layer are held in fields beside the property text, so an edit must update both
    // places.
    EXPECT_EQ(shape->lockPosition, 1);
    host->changeSetting("ShapeLayer", "2");
    EXPECT_EQ(shape->layer, 2);
}

TEST_F(ShapeLook, AnOwnLookEditLeavesTheStyleSoALaterStyleNoLongerChangesIt)
{
    addBlueStyle();
    ovShape* shape = host->CreateNewShape();
    host->changeSetting("ShapeColor", "clLime");
    // Changing the colour also moves SStyle from "0" to "1". Otherwise the next refresh would put
    // the page style's colour over the edit.
    EXPECT_EQ(getTag(shape->props, "SStyle"), "1");
    EXPECT_EQ(shape->shapeControl()->brushColour(), QColor(0, 255, 0));

    host->setPageStyle("Blue", mainWindow.texts[1]);
    host->refreshPageView();
    EXPECT_EQ(getTag(shape->props, "ShapeColor"), "clLime");
    // A single undo has to bring back the colour and SStyle together. If they were separate steps,
    // the shape would be left cut off from the page's style.
    host->undo();
    EXPECT_EQ(getTag(shape->props, "SStyle"), "0") << "undo gives the style back too";
}

TEST_F(ShapeLook, TheStyleListSendsDisplayTextsThatAreStoredAsValues)
{
    addBlueStyle();
    ovShape* shape = host->CreateNewShape();
    const std::size_t before = host->undoSteps().size();
    // The list shows translated words: "text 471" stands for the stored "0" and "text 44" for "1",
    // while a style's name is stored as it is. The new shape already holds "0", so the first
    // choice makes no step.
    host->changeSetting("SStyle", "text 471");
    EXPECT_EQ(host->undoSteps().size(), before) << "the page's style is the stored value already";
    host->changeSetting("SStyle", "text 44");
    EXPECT_EQ(getTag(shape->props, "SStyle"), "1");
    host->changeSetting("SStyle", "Blue");
    EXPECT_EQ(getTag(shape->props, "SStyle"), "Blue");
    EXPECT_EQ(shape->shapeControl()->shape(), ShapeWidget::Shape::Ellipse) << "rebuilt with the style";
    EXPECT_EQ(host->undoSteps().back().second, "text 468");
}

TEST_F(ShapeLook, EditsTheShapeDoesNotHoldOrThatChangeNothingMakeNoStep)
{
    ovShape* shape = host->CreateNewShape();
    const std::string props = shape->props;
    const std::size_t before = host->undoSteps().size();
    // Three edits that must be dropped: a tag the shape does not hold, the left position it
    // already has, and an empty value.
    host->changeSetting("textLayer", "3");
    host->changeSetting("ShapeLeft", "10");
    host->changeSetting("ShapeLeft", "");
    EXPECT_EQ(host->undoSteps().size(), before);
    EXPECT_EQ(shape->props, props);

    host->selection().deselectAll();
    host->changeSetting("ShapeColor", "clRed", true);
    EXPECT_EQ(shape->props, props) << "an unselected shape takes no edit";
}

// Every pen style and every fill pattern, in each form: look at shapes-page.png.
TEST_F(ShapeLook, ScreenshotOfEveryPenStyleAndPattern)
{
    // Large enough for both groups: the last pen sample ends at 10 + 4 * 130 + 120 = 650 across,
    // and the lower row of patterns at 250 + 130 = 380 down.
    host->resize(660, 400);
    mainWindow.prefAnEndPoints = false;
    for (int pen = 0; pen < 5; ++pen) {
        // The list holds bare pointers into temporary strings. They live until the end of this
        // whole call, and shapeWith copies them into its text before that; a list stored in a
        // variable first would be left with dangling pointers.
        shapeWith({{"ShapeLeft", std::to_string(10 + pen * 130).c_str()}, {"ShapeTop", "10"}, {"ShapeWidth", "120"},
                   {"ShapeHeight", "80"}, {"ShapePenStyle", std::to_string(pen).c_str()}, {"ShapePenWidth", "1"},
                   {"ShapeShape", std::to_string(pen % 3).c_str()}, {"ShapeColor", "clWhite"}, {"SStyle", "1"}});
    }
    for (int pattern = 0; pattern < 8; ++pattern) {
        const bool transparent = pattern == 7;
        // Four patterns to a row: pattern 5 falls in column 1 of row 1, at left 170 and top 250.
        shapeWith({{"ShapeLeft", std::to_string(10 + (pattern % 4) * 160).c_str()},
                   {"ShapeTop", std::to_string(110 + (pattern / 4) * 140).c_str()}, {"ShapeWidth", "150"},
                   {"ShapeHeight", "130"}, {"ShapeStyle", std::to_string(pattern).c_str()},
                   {"ShapeTransparent", transparent ? "1" : "0"}, {"ShapePenWidth", std::to_string(1 + pattern % 3).c_str()},
                   {"ShapeShape", std::to_string(pattern % 3).c_str()}, {"ShapeColor", "clNavy"},
                   {"ShapePenColour", "clMaroon"}, {"SStyle", "1"}});
    }
    const QImage page = host->page().pageArea()->grab().toImage();
    keepPicture(page, "shapes-page.png");
    // The solid fill's centre is navy; the transparent shape's centre shows the white page.
    EXPECT_EQ(page.pixelColor(85, 175), QColor(0, 0, 128));
    // Pattern 7 sits in column 3 of row 1, so its left is 490 and its top 250; adding half of 150
    // by 130 gives the centre.
    EXPECT_EQ(page.pixelColor(10 + 3 * 160 + 75, 250 + 65), QColor(255, 255, 255));
}

} // namespace
