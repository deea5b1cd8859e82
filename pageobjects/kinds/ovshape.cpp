/*
 * Keeps a shape in step with its property text: position, size and look are read from the tags
 * whenever the controls are built, and one ShapeWidget shows the result. A default shape gets its
 * controls at once, while a loaded one takes in its text and needs a CreateControls call before it
 * shows. ApplyStyle merges the style's look into the text and then paints from that text. Edits of
 * look or style tags come back through CreateControls, so they end in the same painting.
 */
#include "ovshape.h"

#include "bringtofront.h"
#include "editormainwindow.h"
#include "inspector.h"
#include "pagestate.h"
#include "pagestyle.h"
#include "shapelook.h"
#include "stylelook.h"
#include "tagtext.h"
#include "undocaptions.h"

#include <array>
#include <string_view>

namespace {

// The content control takes 20 pixels for a missing size, the frame 200.
constexpr int contentFallbackSize = 20;
constexpr int frameFallbackSize = 200;

// Compares whole tag names, so a tag that merely contains a look tag's name does not count.
bool isShapeLookTag(std::string_view tag)
{
    for (std::string_view look : looktags::shape) {
        if (tag == look)
            return true;
    }
    return false;
}

// Undo shapeCaptions by tag (language texts).
constexpr std::array<UndoCaption, 14> shapeCaptions{{
    {"ShapeLeft", 211}, {"ShapeTop", 211}, {"ShapeWidth", 212}, {"ShapeHeight", 212}, {"ShapeLockPosition", 213},
    {"ShapeLayer", 214}, {"ShapeShape", 215}, {"ShapeTransparent", 216}, {"ShapeColor", 217}, {"ShapeStyle", 218},
    {"ShapePenColour", 219}, {"ShapePenWidth", 220}, {"ShapePenStyle", 221}, {"SStyle", 468},
}};
constexpr int shapeStepCaption = 519;

} // namespace

// The values are matched by position, so they must stay in the order in which ObjectKind declares
// its members.
const ObjectKind ovShape::kind = {
    "ovShape", "S", "Shape undefined", "ShapeLockPosition", "ShapeLayer", 5,
    &Inspector::showShapeSettings, &Inspector::hideShapeTab, "s", "ShapeName", 210, "SStyle",
    {"ShapeLeft", "ShapeTop", "ShapeWidth", "ShapeHeight"}, 211, 212, true,
};

// SStyle starts at 0; the first edit of a look tag turns it to 1 in afterInspectorEdit.
std::string ovShape::defaultProps()
{
    return "<ShapeLayer>5</ShapeLayer><ShapeLeft>10</ShapeLeft><ShapeTop>100</ShapeTop><ShapeWidth>100</ShapeWidth>"
           "<ShapeHeight>100</ShapeHeight>"
           "<ShapeShape>0</ShapeShape><ShapePenWidth>1</ShapePenWidth><ShapePenColour>clMaroon</ShapePenColour>"
           "<ShapePenStyle>0</ShapePenStyle>"
           "<SStyle>0</SStyle><ShapeColor>0x00A09E5F</ShapeColor><ShapeStyle>0</ShapeStyle>"
           "<ShapeTransparent>0</ShapeTransparent>"
           "<ShapeLockPosition>0</ShapeLockPosition><feedback>0</feedback>";
}

ovShape::ovShape(DocumentObject& model)
    : ovObject(kind, model)
{
}

std::unique_ptr<ovShape> ovShape::CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position)
{
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<ovShape> shape(new ovShape(model));
    shape->initDefault(parent, state, position, defaultProps());
    shape->CreateControls(state, -1, true);
    shape->highlightNew();
    return shape;
}

std::unique_ptr<ovShape> ovShape::LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                const std::string& text, bool select)
{
    std::unique_ptr<ovShape> shape(new ovShape(model));
    shape->loadFromProps(parent, state, position, text, select);
    return shape;
}

void ovShape::CreateControls(int state, int buildLayer, bool front)
{
    // A layer of -1 builds whatever the shape's layer is. A shape on layer 5 is built for -1 or 5;
    // for 3 it returns here, before its mode is touched.
    if (!parentControl || (buildLayer != -1 && buildLayer != layer))
        return;
    // Runs before the existence check, so a shape absent at this point of the history still takes
    // over the state.
    enterMode(state);
    if (!history.exists)
        return;
    // An existing control is reused, which keeps its place in the stacking order. The QPointer
    // turns null when Qt deletes the control along with its parent, and then a new one is made
    // here.
    if (!shapeControl_) {
        shapeControl_ = new ShapeWidget(parentControl);
        shapeControl_->show();
    }
    const QPoint at = shownPosition();
    shapeControl_->setGeometry(QRect(at, storedSize(contentFallbackSize)));
    ApplyStyle();
    if (front)
        bringToFront(*shapeControl_);
    if (state == pagestate::editing) {
        ensureFrame(QRect(at, storedSize(frameFallbackSize)), front);
        // The frame may have just been made, so the selection is applied to it again.
        if (selected)
            SetSelected(true);
    } else {
        delete frame;
    }
}

void ovShape::ApplyStyle()
{
    if (!history.exists)
        return;
    props = pagestyle::withLook(kind.element, std::move(props), styleTextFor(getTag(props, kind.styleTag)));
    // Without a control the text still takes in the look; the next CreateControls calls this
    // method again and paints it.
    if (shapeControl_)
        paintLook();
}

// Uses the control without a test, so the caller must make sure that it exists.
void ovShape::paintLook()
{
    paintShapeLook(*shapeControl_, props, "clRed");
}

void ovShape::DestroyControls()
{
    delete shapeControl_;
    releaseEditorControls();
}

void ovShape::ShowAnimationStep(int step)
{
    showStepOnPage(step);
}

// The position is left alone when move is false, but the visibility is set either way.
void ovShape::SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible)
{
    if (!shapeControl_)
        return;
    if (move)
        shapeControl_->move(left, top);
    shapeControl_->setVisible(visible);
}

// With no control, left and top keep the values the caller gave them, so they need to be set
// beforehand.
void ovShape::GetContentPosition(std::int32_t& left, std::int32_t& top)
{
    if (!shapeControl_)
        return;
    left = shapeControl_->x();
    top = shapeControl_->y();
}

void ovShape::AddMoveTo(ShapeWidget* sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    const QPoint home = homePosition();
    showMarkerStep(sender, home.x(), home.y());
}

// Exact tags come first, then tags holding "ovA", then the base's captions: "ShapeLeft" gives text
// 211, a step tag gives 519.
std::string ovShape::undoCaption(const std::string& tag) const
{
    if (std::optional<std::string> caption = listedUndoCaption(shapeCaptions, tag))
        return *caption;
    if (tag.find("ovA") != std::string::npos)
        return languageText(shapeStepCaption);
    return ovObject::undoCaption(tag);
}

void ovShape::afterInspectorEdit(const std::string& tag)
{
    if (isShapeLookTag(tag)) {
        // The shape now has a look of its own, which a later style change leaves alone.
        props = setTag(props, kind.styleTag, "1");
        // The style tag is written first because the rebuild reads it in ApplyStyle. Passing false
        // leaves the stacking as it is.
        CreateControls(mode, -1, false);
    } else if (tag == kind.styleTag) {
        CreateControls(mode, -1, false);
    } else {
        ovObject::afterInspectorEdit(tag);
    }
}
