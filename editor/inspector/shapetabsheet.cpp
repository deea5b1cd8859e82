/*
 * Lays out the Shape tab from a constant table given to the base class on construction.
 * showShapeSettings fills the controls by the names set here, and bindPicker ties ShapePenWidth,
 * the one OwnList, to its own handler.
 */
#include "shapetabsheet.h"

namespace {

using inspectorform::Control;
using K = inspectorform::Kind;

// The shape's own look takes the lowest rows, from top 90 down, so hiding it leaves no gap above
// another control. Its lists follow each other 22 apart, from 110 to 220, with every label 2 below
// the top of its list.
const Control shapeTable[] = {
    {"ShapeLeftLabel", K::Label, {4, 2, 38, 14}},
    {"ShapeTopLabel", K::Label, {44, 2, 38, 14}},
    {"ShapeWidthLabel", K::Label, {84, 2, 38, 14}},
    {"ShapeHeightLabel", K::Label, {124, 2, 38, 14}},
    {"ShapeLeft", K::NumberEdit, {4, 16, 36, 20}},
    {"ShapeTop", K::NumberEdit, {44, 16, 36, 20}},
    {"ShapeWidth", K::NumberEdit, {84, 16, 36, 20}},
    {"ShapeHeight", K::NumberEdit, {124, 16, 32, 20}},
    {"ShapeLayerLabel", K::Label, {4, 42, 40, 14}},
    {"ShapeLayer", K::IndexList, {44, 40, 44, 20}, inspectorform::layerEntries},
    {"ShapeLockPosition", K::Check, {92, 42, 64, 18}},
    {"SStyleLabel", K::Label, {4, 66, 40, 14}},
    {"SStyle", K::TextList, {44, 64, 112, 20}},
    {"ShapeTransparent", K::Check, {4, 90, 152, 18}},
    {"ShapeShapeLabel", K::Label, {4, 112, 52, 14}},
    {"ShapeShape", K::IndexList, {56, 110, 100, 20}, {}, 3},
    {"ShapeColorLabel", K::Label, {4, 134, 52, 14}},
    {"ShapeColor", K::Colour, {56, 132, 100, 20}},
    {"ShapeStyleLabel", K::Label, {4, 156, 52, 14}},
    {"ShapeStyle", K::IndexList, {56, 154, 100, 20}, {}, 7},
    {"ShapePenColourLabel", K::Label, {4, 178, 52, 14}},
    {"ShapePenColour", K::Colour, {56, 176, 100, 20}},
    {"ShapePenWidthLabel", K::Label, {4, 200, 52, 14}},
    {"ShapePenWidth", K::OwnList, {56, 198, 100, 20}, inspectorform::zeroToTwenty},
    {"ShapeLineStyleLabel", K::Label, {4, 222, 52, 14}},
    {"ShapePenStyle", K::IndexList, {56, 220, 100, 20}, {}, 5},
};

} // namespace

ShapeTabSheet::ShapeTabSheet(QWidget* parent) : InspectorTab("ShapeTab", parent)
{
    addControls(shapeTable);
}
