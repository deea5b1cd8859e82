/*
 * Translates a shape's stored numbers and colours into ShapeWidget settings. paintShapeLook reads
 * the tags and passes the numbers through the three lookups, which give a default for a number
 * they do not list. Outline and fill are set separately, so a shape may have either, both or
 * neither.
 */
#include "shapelook.h"

#include "colourtext.h"
#include "qtcolour.h"
#include "tagtext.h"

ShapeWidget::Shape shapeFormOf(std::int32_t shapeShape)
{
    switch (shapeShape) {
    case 1: return ShapeWidget::Shape::RoundRect;
    case 2: return ShapeWidget::Shape::Ellipse;
    default: return ShapeWidget::Shape::Rectangle;
    }
}

ShapeWidget::PenStyle penStyleOf(std::int32_t shapePenStyle)
{
    switch (shapePenStyle) {
    case 1: return ShapeWidget::PenStyle::Dot;
    case 2: return ShapeWidget::PenStyle::Dash;
    case 3: return ShapeWidget::PenStyle::DashDot;
    case 4: return ShapeWidget::PenStyle::DashDotDot;
    default: return ShapeWidget::PenStyle::Solid;
    }
}

ShapeWidget::BrushStyle fillPatternOf(std::int32_t shapeStyle)
{
    switch (shapeStyle) {
    case 1: return ShapeWidget::BrushStyle::BDiagonal;
    case 2: return ShapeWidget::BrushStyle::FDiagonal;
    case 3: return ShapeWidget::BrushStyle::Cross;
    case 4: return ShapeWidget::BrushStyle::DiagCross;
    case 5: return ShapeWidget::BrushStyle::Horizontal;
    case 6: return ShapeWidget::BrushStyle::Vertical;
    default: return ShapeWidget::BrushStyle::Solid;
    }
}

void paintShapeLook(ShapeWidget& shape, std::string_view props, std::string_view penColourFallback)
{
    shape.setShape(shapeFormOf(getTagInt(props, "ShapeShape", 0)));
    const std::int32_t penWidth = getTagInt(props, "ShapePenWidth", 0);
    // A missing width also reads as 0 and gives no outline. The pen's old width and colour then
    // stay, unseen under a Clear pen.
    if (penWidth == 0) {
        shape.setPenStyle(ShapeWidget::PenStyle::Clear);
    } else {
        // A negative width gets here too; setPenWidth raises it to 0, which is drawn as a
        // one-pixel line.
        shape.setPenWidth(penWidth);
        shape.setPenColour(toQColor(colourOf(getTag(props, "ShapePenColour"), penColourFallback)));
        shape.setPenStyle(penStyleOf(getTagInt(props, "ShapePenStyle", 0)));
    }
    shape.setBrushColour(toQColor(colourOf(getTag(props, "ShapeColor"), "clYellow")));
    // Transparency wins over the pattern. A missing ShapeStyle reads as 1, a backward diagonal,
    // while a stored 0 or 7 gives a solid fill.
    if (getTagInt(props, "ShapeTransparent", 0) == 1)
        shape.setBrushStyle(ShapeWidget::BrushStyle::Clear);
    else
        shape.setBrushStyle(fillPatternOf(getTagInt(props, "ShapeStyle", 1)));
}
