#pragma once
// How a shape's tags look on its shape control, in the editor and the exam program alike:
// ShapeShape (1 rounded rectangle, 2 ellipse, else rectangle), ShapePenWidth (0: no outline),
// ShapePenColour, ShapePenStyle (1 dotted, 2 dashed, 3 dash-dot, 4 dash-dot-dot, else solid),
// ShapeColor (yellow when not a colour), ShapeTransparent (1: no fill) and ShapeStyle (the fill
// pattern: 1 backward diagonal, 2 forward diagonal, 3 cross, 4 diagonal cross, 5 horizontal,
// 6 vertical, anything else solid; 1 when missing).

#include "shapewidget.h"

#include <cstdint>
#include <string_view>

ShapeWidget::Shape shapeFormOf(std::int32_t shapeShape);
ShapeWidget::PenStyle penStyleOf(std::int32_t shapePenStyle);
ShapeWidget::BrushStyle fillPatternOf(std::int32_t shapeStyle);

// The look of props on shape; penColourFallback colours an outline whose colour is unreadable
// (the editor's and the exam program's differ).
void paintShapeLook(ShapeWidget& shape, std::string_view props, std::string_view penColourFallback);
