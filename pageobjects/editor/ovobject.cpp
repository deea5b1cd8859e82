/*
 * Connects an editor object's controls with the text its document object stores. loadFromProps
 * fills the fields from that text, and the mouse, rubber-band and group-frame methods then work
 * from the frame; they do nothing without one or when the object does not exist at the current
 * step. props and history refer into the model, so a write here changes the document object at
 * once. SaveToText turns props back into an element of the page file.
 */
#include "ovobject.h"

#include "colourtext.h"
#include "editormainwindow.h"
#include "highlight.h"
#include "inspector.h"
#include "objecttexts.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "qtcolour.h"
#include "tagtext.h"
#include "uniquename.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The band's range and the frame's range overlap, ends included.
bool rangesTouch(int frameStart, int frameEnd, int bandStart, int bandEnd)
{
    // A band drawn backwards arrives with its ends swapped: from 90 to 40 gives low 40 and high
    // 90, which touches a frame spanning 30 to 50.
    const int low = std::min(bandStart, bandEnd);
    const int high = std::max(bandStart, bandEnd);
    return frameStart <= high && low <= frameEnd;
}

} // namespace

ovObject::ovObject(const ObjectKind& kind, DocumentObject& model)
    : model(model), props(model.props), history(model.history), kind_(kind)
{
}

ovObject::~ovObject()
{
    // Both are QPointers, so a frame already destroyed with its parent widget reads as null and
    // the delete does nothing.
    delete groupFrame;
    delete frame;
    // Only a selected object's steps are in the grid; emptying it for another would wipe that
    // object's list.
    clearAnimationMarkers(selected && inspectorInstalled());
}

PageWindow& ovObject::ownerPage()
{
    PageWindow* owner = page ? page : editorMainWindow().activePageWindow();
    if (!owner)
        throw std::logic_error("page object without a page window");
    return *owner;
}

void ovObject::attachTo(QWidget* parent)
{
    parentControl = parent;
    page = pageWindowOf(parent);
}

void ovObject::loadFromProps(QWidget* parent, int state, std::int32_t position, const std::string& text, bool select)
{
    attachTo(parent);
    if (!isDocumentText(text))
        props = objecttexts::asLoaded(kind_.element, text, uniqueName);
    groupID = getTag(props, "groupID");
    selected = select;
    grabX = grabY = dragMode = 0;
    history.nextHistoryPos = 0;
    mode = state;
    history.historyPos = history.createdAt = position;
    readLockAndLayer();
}

void ovObject::readLockAndLayer()
{
    // An empty tag name means the kind has no such property; the field then keeps the value it
    // had.
    if (*kind_.lockTag)
        lockPosition = getTagInt(props, kind_.lockTag, 0);
    if (*kind_.layerTag)
        layer = getTagInt(props, kind_.layerTag, kind_.defaultLayer);
}

void ovObject::enterMode(int state)
{
    // Compared before mode is overwritten, so rebuilding for the same state leaves the playback as
    // it is.
    if (state != mode)
        resetPlayback();
    mode = state;
}

void ovObject::showSelectionLook(bool select)
{
    auto* shape = qobject_cast<ShapeWidget*>(frame.data());
    if (!shape)
        return;
    // Read from their names once: every frame a page builds takes one.
    static const QColor selectedPen = toQColor(colourOf("clRed", "clBlack"));
    static const QColor unselectedPen = toQColor(colourOf("clBlue", "clBlack"));
    shape->setPenStyle(select ? ShapeWidget::PenStyle::Solid : ShapeWidget::PenStyle::Clear);
    shape->setPenWidth(1);
    shape->setPenColour(select ? selectedPen : unselectedPen);
}

void ovObject::MouseDownAt(int x, int y, const std::string& group)
{
    if (mode != pagestate::editing || !history.exists || !frame)
        return;
    if (!selected && group != groupID)
        return;
    const QRect box = editBox();
    // With the box at (100, 40), a press at (112, 45) stores (12, 5); taking this off later mouse
    // positions keeps the grabbed point under the pointer.
    grabX = x - box.x();
    grabY = y - box.y();
}

// Kinds without animation inherit these empty bodies; GetContentPosition leaves its arguments
// unchanged, so callers must initialise them.
void ovObject::ShowAnimationStep(int) {}
void ovObject::SetContentPosition(bool, std::int32_t, std::int32_t, bool) {}
void ovObject::GetContentPosition(std::int32_t&, std::int32_t&) {}
void ovObject::AddMoveTo(ShapeWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}

QRect ovObject::editBox() const
{
    return frame ? frame->geometry() : QRect();
}

void ovObject::resizeEditBox(int width, int height)
{
    if (frame)
        frame->resize(width, height);
}

bool ovObject::acceptsAuthorValue(const std::string& value) const
{
    return acceptsAuthorText(value);
}

std::string ovObject::undoCaption(const std::string&) const
{
    return kind_.undefinedCaption;
}

void ovObject::selectIfInRect(int x1, int y1, int x2, int y2)
{
    if (mode != pagestate::editing || !history.exists || !frame)
        return;
    // A feedback value of two or more characters marks a member of a feedback box; a missing value
    // or a single "0" leaves the object selectable.
    if (getTag(props, "feedback").size() >= 2)
        return;
    const QRect bounds = frame->geometry();
    const int left = bounds.x();
    const int top = bounds.y();
    if (rangesTouch(left, left + bounds.width(), x1, x2) && rangesTouch(top, top + bounds.height(), y1, y2)) {
        SetSelected(true);
        ownerPage().selection().enableSelectionCommands(true);
    }
}

void ovObject::setGroupID(const std::string& newID)
{
    // Leaving is also open to an unselected object whose group frame is drawn, while joining needs
    // a selected object that exists.
    const bool takes = newID.empty() ? (selected || groupFrame) : (selected && history.exists);
    if (!takes)
        return;
    groupID = newID;
    // Written directly because SetProperty ignores an empty value and so could not clear the
    // group.
    props = setTag(props, "groupID", newID);
    if (frame && !groupID.empty())
        highlightControl(frame, parentControl, false);
}

void ovObject::showGroupFrame(const std::string& group)
{
    if (group != groupID || !history.exists || !frame)
        return;
    if (!groupFrame)
        groupFrame = new ShapeWidget(parentControl);
    const QRect bounds = frame->geometry();
    // A 100 by 50 frame at (10, 10) gets a 104 by 54 group frame at (8, 8).
    groupFrame->setGeometry(bounds.adjusted(-2, -2, 2, 2));
    groupFrame->setBrushStyle(ShapeWidget::BrushStyle::Clear);
    groupFrame->setPenWidth(2);
    groupFrame->setPenColour(toQColor(colourOf(selected ? "clRed" : "clFuchsia", "clBlack")));
    groupFrame->show();
    groupFrame->lower();
}

void ovObject::hideGroupFrame()
{
    delete groupFrame;
}

std::string ovObject::SaveToText()
{
    if (!history.exists)
        return {};
    return elementOf(props);
}

std::string ovObject::elementOf(const std::string& text) const
{
    const std::string element = kind_.element;
    return "<" + element + ">" + text + "</" + element + ">\r\n";
}

void ovObject::takeInEditsInProgress(DocumentObject&) {}

void ovObject::DeleteIfSelected()
{
    if (mode == pagestate::editing && selected)
        Delete();
}

void ovObject::Delete()
{
    // Deselected first, while the frame is still there to update; the view object itself is not
    // freed here.
    SetSelected(false);
    PageDocument::deleteInStep(model);
    DestroyControls();
}
