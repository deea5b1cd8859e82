// The Shape tab's panel.
#include "tinspector.h"

#include "editormainwindow.h"
#include "panelfiller.h"
#include "panelrules.h"
#include "shapetabsheet.h"
#include "tagtext.h"

#include <QComboBox>

namespace {

// Shown only when no style supplies the shape's look; nothing moves when they are hidden.
constexpr std::string_view shapeLookControls[] = {
    "ShapeTransparent", "ShapeShapeLabel", "ShapeShape", "ShapeColorLabel", "ShapeColor",
    "ShapeStyleLabel", "ShapeStyle", "ShapePenColourLabel", "ShapePenColour", "ShapePenWidthLabel",
    "ShapePenWidth", "ShapeLineStyleLabel", "ShapePenStyle"};

} // namespace

// Reads the pen width from its list, not from the stored text, so the width list must show its
// value before this is called.
void TInspector::showLineStyle()
{
    // A line style exists only for a pen one pixel wide.
    auto* lineStyle = controlAs<QComboBox>("ShapePenStyle");
    const bool thinPen = controlAs<QComboBox>("ShapePenWidth")->currentIndex() == 1;
    if (thinPen)
        panelrules::selectEntry(*lineStyle, getTagInt(shown.shownShapeProps, "ShapePenStyle", 0));
    else
        lineStyle->setCurrentIndex(-1);
    // For other widths the list is left both empty and disabled, so no line style appears to be in
    // force.
    lineStyle->setEnabled(thinPen);
}

void TInspector::showShapeSettings(const std::string& props)
{
    // Stored before anything is shown: the reference and the filler below work on this copy, and
    // showLineStyle reads its tag from it as well.
    shown.shownShapeProps = props;
    const std::string& shape = shown.shownShapeProps;
    const PanelFiller fill(*this, shape);

    fill.checkByOne("ShapeTransparent");
    fill.entry("ShapeShape", 0);
    fill.entry("ShapeStyle", 0);
    fill.entry("ShapePenWidth", 0);
    // Has to follow the ShapePenWidth entry above; called earlier, it would judge by the pen width
    // of the shape shown before.
    showLineStyle();

    for (const char* edit : {"ShapeLeft", "ShapeTop", "ShapeWidth", "ShapeHeight"})
        fill.storedText(edit);
    fill.entry("ShapeLayer", 5);
    fill.checkByOne("ShapeLockPosition");

    fill.colour("ShapeColor", "ShapeColor", "clYellow");
    fill.colour("ShapePenColour", "ShapePenColour", "clRed");

    fill.styleAndLook("SStyle", editorMainWindow().styleNames(), shapeLookControls);
    ShapeTab->setEnabled(true);
}
