// The life cycle of page objects as the shape has it: a new object from the kind's defaults,
// building and freeing the controls for a page state, the selection look, styles, and edits from
// the inspector, the keyboard and the tools.
#include "ovobject.h"

#include "animationsteps.h"
#include "bringtofront.h"
#include "editormainwindow.h"
#include "editzones.h"
#include "highlight.h"
#include "inspector.h"
#include "pagestate.h"
#include "pagestyle.h"
#include "pagewindow.h"
#include "pixels.h"
#include "tagtext.h"
#include "uniquename.h"

namespace {

// Language texts of the inspector's style lists: follow the page's style, and no style.
constexpr int pageStyleEntry = 471;
constexpr int noStyleEntry = 44;

// The pseudo tag of the animation grid's commands.
constexpr const char* animationCommand = "anChange";

} // namespace

void ovObject::initDefault(QWidget* parent, int state, std::int32_t position, const std::string& defaultText,
                           const std::string& name)
{
    attachTo(parent);
    selected = false;
    const std::string nameTag = kind_.nameTag;
    // The id and the name are appended to the kind's default text; without a name given, the
    // kind's own text in the current language is used.
    props = defaultText + "<id>" + uniqueName(kind_.idPrefix) + "</id><" + nameTag + ">" +
            (name.empty() ? languageText(kind_.nameText) : name) + "</" + nameTag + ">";
    grabX = grabY = dragMode = 0;
    mode = state;
    // The object starts its history at the step that creates it.
    history.historyPos = history.createdAt = position;
    history.nextHistoryPos = 0;
    lockPosition = 0;
    layer = kind_.defaultLayer;
}

void ovObject::highlightNew()
{
    if (frame)
        highlightControl(frame, parentControl, true);
}

// Frees the two frames but not the content control. With the parent cleared, BuildControls has to
// set a new one before ensureFrame can make a frame on it.
void ovObject::releaseEditorControls()
{
    selected = false;
    delete frame;
    delete groupFrame;
    parentControl = nullptr;
}

void ovObject::BuildControls(int state, int buildLayer, QWidget* parent, const std::string& feedbackShown)
{
    if (!history.exists)
        return;
    // Objects have no controls of their own in these two states; what an earlier state built is
    // freed.
    if (state == pagestate::textList || state == pagestate::feedback) {
        DestroyControls();
        parentControl = parent;
        page = dynamic_cast<PageWindow*>(parent);
        return;
    }
    // Layer -1 builds every layer; otherwise a call for layer 2 passes over an object on layer 3.
    if (buildLayer != -1 && buildLayer != layer)
        return;
    // Only the objects of the feedback box being shown are built, matched by the text of their
    // feedback tag.
    if (getTagView(props, "feedback") != feedbackShown)
        return;
    parentControl = parent;
    CreateControls(state, buildLayer, true);
    // A new frame starts with the unselected look, so the object's present state is applied to it
    // again. As the flag does not change, the inspector tab is not switched.
    SetSelected(selected);
}

void ovObject::CreateControls(int, int, bool) {}
void ovObject::ApplyStyle() {}

QPoint ovObject::homePosition() const
{
    return {pixels::clamped(getTagInt(props, kind_.box.left, 0)), pixels::clamped(getTagInt(props, kind_.box.top, 0))};
}

QSize ovObject::storedSize(int fallback) const
{
    return {pixels::clamped(getTagInt(props, kind_.box.width, fallback)),
            pixels::clamped(getTagInt(props, kind_.box.height, fallback))};
}

// The position without the style offset, which callers add. Each axis missing from the step falls
// back to home: home 10, 20 and a step with only aLeft 50 give 50, 20.
QPoint ovObject::shownPosition() const
{
    const QPoint home = homePosition();
    if (!stepShown())
        return home;
    const std::string step = animation::stepText(props, shownStep);
    if (step.empty())
        return home;
    return {getTagInt(step, "aLeft", home.x()), getTagInt(step, "aTop", home.y())};
}

ShapeWidget* ovObject::ensureFrame(const QRect& bounds, bool front)
{
    auto* shape = qobject_cast<ShapeWidget*>(frame.data());
    // The frame is made and connected once; later calls only move it, so a press is not handled
    // twice.
    if (!shape) {
        shape = new ShapeWidget(parentControl);
        shape->setCursor(Qt::PointingHandCursor);
        shape->setBrushStyle(ShapeWidget::BrushStyle::Clear);
        frame = shape;
        showSelectionLook(false);
        // The shape is also the context of the connections, so they end when it is deleted. The
        // handlers hold a plain pointer to this object, which must therefore outlive its frame.
        QObject::connect(shape, &ShapeWidget::mousePressed, shape,
                         [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                             ControlMouseDown(button, shift, x, y);
                         });
        QObject::connect(shape, &ShapeWidget::mouseMoved, shape,
                         [this](Qt::MouseButtons, Qt::KeyboardModifiers shift, int x, int y) { ControlMouseMove(shift, x, y); });
        QObject::connect(shape, &ShapeWidget::mouseReleased, shape,
                         [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                             ControlMouseUp(button, shift, x, y);
                         });
        shape->show();
    }
    shape->setGeometry(bounds);
    if (front)
        bringToFront(*shape);
    return shape;
}

void ovObject::SetSelected(bool select)
{
    // Outside editing only the flag is kept, with no change to the look or the inspector.
    if (mode != pagestate::editing || !history.exists) {
        selected = select;
        return;
    }
    if (frame) {
        if (select) {
            // The old flag is still needed here, to switch the tab only when the object becomes
            // selected; hence it is set at the end.
            if (!selected && *kind_.inspectorLetter)
                inspector().showInspectorTab(kind_.inspectorLetter);
            if (kind_.showSettings)
                (inspector().*kind_.showSettings)(props);
            ownerPage().selection().enableSelectionCommands(true);
            if (!groupID.empty()) {
                selected = true; // so that its own group frame is drawn red, however it was selected
                ownerPage().selection().showGroupFrames(groupID);
            }
        } else if (kind_.hideSettings) {
            (inspector().*kind_.hideSettings)();
        }
        showSelectionLook(select);
        if (kind_.animated) {
            // Only a list shown starts at the origin: building a page deselects every object.
            const QPoint origin = select ? animationOrigin() : QPoint();
            showAnimationList(select, false, origin.x(), origin.y());
        }
    } else if (select) {
        // A member of a feedback box whose members are not shown: the box shows them, which
        // builds the frame this object is selected on.
        const std::string box = getTag(props, "feedback");
        // "0" stands for no feedback box. The frame must be tested last, since it is selectById
        // that can bring it into being.
        if (box != "0" && ownerPage().feedbackBoxes().selectById(box, true) && frame) {
            // Clears the selection before this object joins it. The call below then finds a frame
            // and takes the first branch, so it goes no deeper.
            ownerPage().selection().deselectAll();
            SetSelected(true);
            ownerPage().selection().setCurrentObject(this);
        }
    }
    selected = select;
}

void ovObject::showStepOnPage(int step)
{
    const QPoint home = homePosition();
    const auto shown = animation::shownStepAt(props, step, home.x(), home.y());
    // With no step to show, the controls and shownStep stay as they were. Home is passed along as
    // the position to start from.
    if (!shown)
        return;
    shownStep = shown->step;
    if (shown->moves)
        placeControlsAt(shown->left + styleOffset().x(), shown->top + styleOffset().y());
}

pagestyle::Styles ovObject::pageStyles()
{
    return {ownerPage().pageStyle(), ownerPage().pageStyleText(),
            [](std::string_view name) { return editorMainWindow().styleTextNamed(name); }};
}

std::string ovObject::styleTextFor(std::string value)
{
    return pagestyle::textFor(std::move(value), pageStyles());
}

// Turns the entry picked in the inspector's list into the stored value, "0" for the page's style
// and "1" for none; any other entry is a style's name and is stored as it is. The comparison uses
// the current language's texts.
std::string ovObject::storedStyleValue(const std::string& entry) const
{
    if (entry == languageText(pageStyleEntry))
        return "0";
    if (entry == languageText(noStyleEntry))
        return "1";
    return entry;
}

void ovObject::ApplyInspectorEdit(const std::string& tag, const std::string& value)
{
    // An unselected member of a group that shows its frame gets past this test, but only for the
    // arrow words: it moved with the group, so its position has to be stored too. Every other edit
    // needs the object itself selected.
    if (!selected && !groupFrame)
        return;
    if (editzones::isArrowWord(tag)) {
        storeKeyboardMove(tag == "arrowLeft" || tag == "arrowRight");
        return;
    }
    if (!selected)
        return;
    std::string stored = value;
    // A kind without styles has an empty styleTag, which must not match any tag.
    const bool styleEdit = *kind_.styleTag && tag == kind_.styleTag;
    if (styleEdit) {
        stored = storedStyleValue(value);
        if (stored == getTag(props, tag))
            return;
    }
    // Edits go out to many objects, so one whose text does not hold the tag passes it by. A style
    // is stored even when the text has no style tag yet.
    if (styleEdit || animation::holdsTag(props, tag)) {
        SetProperty(tag, stored);
        afterInspectorEdit(tag);
        return;
    }
    if (tag == animationCommand && kind_.animated) {
        const QPoint origin = animationOrigin();
        addAnimationStep(value, origin.x(), origin.y());
    }
}

void ovObject::afterInspectorEdit(const std::string& tag)
{
    const QPoint home = homePosition();
    if (tag == kind_.box.left || tag == kind_.box.top) {
        const QPoint at = frame ? frame->pos() : home;
        // Only the edited axis takes the stored value, the other stays where the frame is: a frame
        // at 60, 80 with left set to 10 goes to 10, 80.
        placeControlsAt(tag == kind_.box.left ? home.x() : at.x(), tag == kind_.box.top ? home.y() : at.y());
        redrawPath();
    } else if (tag == kind_.box.width || tag == kind_.box.height) {
        const QSize size = storedSize(editzones::smallestSize);
        const QSize now = frame ? frame->size() : size;
        // In the same way, an edited width leaves the height on screen alone, and the reverse.
        resizeControls(tag == kind_.box.width ? size.width() : now.width(),
                       tag == kind_.box.height ? size.height() : now.height());
    } else if (tag == kind_.lockTag || tag == kind_.layerTag) {
        readLockAndLayer();
    }
}

// Moves what is on screen and stores nothing. The content and the frame share a corner; the group
// frame lies 2 pixels outside, so 100, 50 puts it at 98, 48.
void ovObject::placeControlsAt(int left, int top)
{
    if (QWidget* content = contentControl())
        content->move(left, top);
    if (frame)
        frame->move(left, top);
    if (groupFrame)
        groupFrame->move(left - 2, top - 2);
}

void ovObject::resizeControls(int width, int height)
{
    if (QWidget* content = contentControl())
        content->resize(width, height);
    if (frame)
        frame->resize(width, height);
    // Two pixels on either side: a 200 by 80 object gets a group frame of 204 by 84.
    if (groupFrame)
        groupFrame->resize(width + 4, height + 4);
}

void ovObject::redrawPath()
{
    if (!kind_.animated)
        return;
    // The origin is asked for anew, so a new position should be stored before this is called.
    const QPoint origin = animationOrigin();
    clearAnimationMarkers(false);
    drawAnimationPath(origin.x(), origin.y());
}
