/*
 * Gives the base class a small concrete object to work on, with its state in the property text
 * props and its looks in a content widget and an editing frame. BuildControls makes or removes the
 * widgets for a page state, and placeControls keeps them together at the rectangle from
 * shownBounds. Inspector edits change props first and then rebuild, so the widgets follow the
 * text. Showing an animation step moves the widgets but leaves the home position in props as it
 * was.
 */
#include "testitem.h"

#include "animationsteps.h"
#include "colourtext.h"
#include "editormainwindow.h"
#include "inspector.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "qtcolour.h"
#include "tagtext.h"

// The two member pointers tie this kind to the inspector's shape tab, the same one SetSelected
// fills. The four position tags must stay the names shownBounds reads.
const ObjectKind TestItem::kind = {
    "ovTestItem", "X", "Item undefined", "itemLockPosition", "itemLayer", 5, &Inspector::showShapeSettings,
    &Inspector::hideShapeTab, "s", "itemName", 210, "",
    {"itemLeft", "itemTop", "itemWidth", "itemHeight"}, 211, 212, true,
};

// ApplyInspectorEdit refuses tags the property text does not hold, so a tag left out here cannot
// be changed through the inspector on an item made from this text.
std::string TestItem::defaultProps()
{
    return "<itemLayer>5</itemLayer><itemLeft>10</itemLeft><itemTop>100</itemTop><itemWidth>100</itemWidth>"
           "<itemHeight>60</itemHeight><itemColour>clYellow</itemColour><itemLockPosition>0</itemLockPosition>"
           "<feedback>0</feedback>";
}

TestItem::TestItem(QWidget* parent, int state, std::int32_t position, const std::string& text, bool select)
    : ovObject(kind)
{
    loadFromProps(parent, state, position, text, select);
}

std::int32_t TestItem::homeLeft() const
{
    return getTagInt(props, "itemLeft", 0);
}

std::int32_t TestItem::homeTop() const
{
    return getTagInt(props, "itemTop", 0);
}

// A step changes the position only; the size comes from the item's own tags. With the default text
// and a step holding aLeft 50 and aTop 70 the result is 100 by 60 at (50, 70). A coordinate the
// step lacks falls back to home.
QRect TestItem::shownBounds() const
{
    QRect bounds(homeLeft(), homeTop(), getTagInt(props, "itemWidth", 20), getTagInt(props, "itemHeight", 20));
    if (shownStep >= 0 && shownStep < stepCount) {
        const std::string step = animation::stepText(props, shownStep);
        if (!step.empty())
            bounds.moveTo(getTagInt(step, "aLeft", homeLeft()), getTagInt(step, "aTop", homeTop()));
    }
    return bounds;
}

void TestItem::placeControls(const QRect& bounds)
{
    if (content_)
        content_->setGeometry(bounds);
    if (frame)
        frame->setGeometry(bounds);
    // The group frame starts 2 pixels further left and up, at (8, 98) for an item at (10, 100). It
    // is only moved; its size is left alone.
    if (groupFrame)
        groupFrame->move(bounds.x() - 2, bounds.y() - 2);
}

void TestItem::BuildControls(int state, int buildLayer, QWidget*, const std::string&)
{
    // A buildLayer of -1 builds whatever the item's layer is; any other number must equal it.
    if (!exists || (buildLayer != -1 && buildLayer != layer))
        return;
    enterMode(state);
    if (state < pagestate::editing) {
        DestroyControls();
        return;
    }
    // Existing content is reused on a rebuild, so only its colour and place are refreshed.
    if (!content_) {
        content_ = new ShapeWidget(parentControl);
        content_->show();
    }
    content_->setBrushColour(toQColor(colourOf(getTag(props, "itemColour"), "clYellow")));
    if (state == pagestate::editing && !frame) {
        auto* shape = new ShapeWidget(parentControl);
        shape->setBrushStyle(ShapeWidget::BrushStyle::Clear);
        shape->setPenWidth(1);
        frame = shape;
        showSelectionLook(false);
        shape->show();
    } else if (state != pagestate::editing) {
        delete frame;
    }
    placeControls(shownBounds());
    // Content first, then the frame, so that the transparent frame ends on top of it.
    content_->raise();
    if (frame)
        frame->raise();
    // Restores the selected look on a newly made frame. As selected already has this value, the
    // inspector is not filled a second time.
    SetSelected(selected);
}

void TestItem::DestroyControls()
{
    selected = false;
    delete content_;
    delete frame;
    delete groupFrame;
}

void TestItem::SetSelected(bool select)
{
    if (mode == pagestate::editing && exists && frame) {
        // Only the change from unselected to selected fills the inspector and shows the group's
        // frames; repeated calls just refresh the look and the animation list.
        if (select && !selected) {
            inspector().showShapeSettings(props);
            ownerPage().enableSelectionCommands(true);
            if (!groupID.empty())
                ownerPage().showGroupFrames(groupID);
        }
        showSelectionLook(select);
        showAnimationList(select, false, homeLeft(), homeTop());
    }
    selected = select;
}

void TestItem::ApplyInspectorEdit(const std::string& tag, const std::string& value)
{
    if (!selected)
        return;
    // This tag stands for no property: its value goes to addAnimationStep with the home position,
    // and the rebuild below is skipped.
    if (tag == "anChange") {
        addAnimationStep(value, homeLeft(), homeTop());
        return;
    }
    if (!animation::holdsTag(props, tag))
        return;
    SetProperty(tag, value);
    BuildControls(mode, -1, parentControl, "0");
}

void TestItem::ShowAnimationStep(int step)
{
    const auto shown = animation::shownStepAt(props, step, homeLeft(), homeTop());
    if (!shown)
        return;
    // Set before shownBounds is used, and also for a step without a move, where the controls stay
    // put.
    shownStep = shown->step;
    if (shown->moves)
        placeControls(QRect(QPoint(shown->left, shown->top), shownBounds().size()));
}

void TestItem::SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible)
{
    if (!content_)
        return;
    if (move)
        content_->move(left, top);
    content_->setVisible(visible);
}

// Without content both arguments keep the values the caller gave them.
void TestItem::GetContentPosition(std::int32_t& left, std::int32_t& top)
{
    if (!content_)
        return;
    left = content_->x();
    top = content_->y();
}

void TestItem::AddMoveTo(ShapeWidget* sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    showMarkerStep(sender, homeLeft(), homeTop());
}

std::string TestItem::undoCaption(const std::string& tag) const
{
    if (tag == "itemLeft" || tag == "itemTop")
        return languageText(211);
    if (tag == "itemColour")
        return languageText(217);
    // Matches "ovA" anywhere in the tag, not just at its start.
    if (tag.find("ovA") != std::string::npos)
        return languageText(519);
    return ovObject::undoCaption(tag);
}
