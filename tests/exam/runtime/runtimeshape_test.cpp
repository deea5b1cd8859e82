// The runtime shape on real widgets: its defaults differ from a new shape's in the editor, and its
// fill and outline follow the tags the editor wrote.
#include "runtimetest.h"
#include "shapewidget.h"

namespace {

class RuntimeShape : public RuntimeTest {
protected:
    // The reference belongs to the page just built; the next call clears that page and ends it.
    ShapeWidget& shapeWith(const std::string& props)
    {
        host->buildPage(block("ovShape", "<feedback>0</feedback>" + props));
        ShapeWidget* shape = host->shapes.at(0)->shape();
        // An ASSERT macro needs a function returning void, so a missing widget is reported by
        // throwing; gtest turns that into a failure of the test.
        if (!shape)
            throw std::runtime_error("the shape was not built");
        return *shape;
    }
};

TEST_F(RuntimeShape, MissingTagsGiveTheRuntimeDefaults)
{
    // The width is given because without it the pen style would be Clear and hide the Solid
    // default.
    const ShapeWidget& shape = shapeWith("<ShapePenWidth>1</ShapePenWidth>");
    EXPECT_EQ(shape.geometry(), QRect(0, 0, 20, 20));
    EXPECT_EQ(shape.shape(), ShapeWidget::Shape::Rectangle);
    EXPECT_EQ(shape.penColour(), QColor(Qt::black)) << "black, where a new shape of the editor is red";
    EXPECT_EQ(shape.penStyle(), ShapeWidget::PenStyle::Solid);
    EXPECT_EQ(shape.brushColour(), QColor(Qt::yellow));
    EXPECT_EQ(shape.brushStyle(), ShapeWidget::BrushStyle::BDiagonal) << "no ShapeStyle: the backward diagonal hatch";
    // This builds a new page and so destroys the shape read above, which is why it comes last.
    EXPECT_EQ(shapeWith("").penStyle(), ShapeWidget::PenStyle::Clear) << "no pen width: no outline";
}

TEST_F(RuntimeShape, TransparentMeansNoFillWhateverTheStyle)
{
    for (const char* style : {"0", "1", "4", "9"}) {
        EXPECT_EQ(shapeWith(std::string("<ShapeTransparent>1</ShapeTransparent><ShapeStyle>") + style + "</ShapeStyle>")
                      .brushStyle(),
                  ShapeWidget::BrushStyle::Clear)
            << style;
    }
    // Among the values tried here 1 alone means no fill: 2 leaves the style in force, and style 0
    // is Solid.
    EXPECT_EQ(shapeWith("<ShapeTransparent>2</ShapeTransparent><ShapeStyle>0</ShapeStyle>").brushStyle(),
              ShapeWidget::BrushStyle::Solid);
}

TEST_F(RuntimeShape, TagsBecomeTheDrawnShape)
{
    // The values differ from the defaults checked in the first test, so a tag that is not read
    // shows up.
    const ShapeWidget& shape = shapeWith("<ShapeLeft>15</ShapeLeft><ShapeTop>25</ShapeTop><ShapeWidth>60</ShapeWidth>"
                                         "<ShapeHeight>30</ShapeHeight><ShapeShape>2</ShapeShape>"
                                         "<ShapePenWidth>3</ShapePenWidth><ShapePenColour>clBlue</ShapePenColour>"
                                         "<ShapePenStyle>4</ShapePenStyle><ShapeColor>clLime</ShapeColor>"
                                         "<ShapeStyle>6</ShapeStyle>");
    EXPECT_EQ(shape.geometry(), QRect(15, 25, 60, 30));
    EXPECT_EQ(shape.shape(), ShapeWidget::Shape::Ellipse);
    EXPECT_EQ(shape.penWidth(), 3);
    EXPECT_EQ(shape.penColour(), QColor(Qt::blue));
    EXPECT_EQ(shape.penStyle(), ShapeWidget::PenStyle::DashDotDot);
    EXPECT_EQ(shape.brushColour(), QColor(Qt::green));
    EXPECT_EQ(shape.brushStyle(), ShapeWidget::BrushStyle::Vertical);
    // A colour that cannot be read gives the same black as a missing one.
    EXPECT_EQ(shapeWith("<ShapePenWidth>2</ShapePenWidth><ShapePenColour>no</ShapePenColour>").penColour(),
              QColor(Qt::black));
}

} // namespace
