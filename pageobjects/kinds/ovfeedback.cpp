/*
 * Shows a feedback box as a panel, with a selection ring around it in the editor and a sound when
 * it appears in the preview. The properties text is the source: BuildControls makes the controls
 * from it, mouse drags change only the controls, and StoreGeometry writes their bounds back.
 * Inspector edits go the other way, into the properties first and then through afterInspectorEdit
 * to the controls. Frame, panel and group frame lie at fixed distances from each other, which
 * placeControlsAt and sizePanel keep. Page objects tied to the box by its id are shown, hidden and
 * deleted along with it.
 */
#include "ovfeedback.h"

#include "colourtext.h"
#include "editormainwindow.h"
#include "editzones.h"
#include "filetags.h"
#include "hundredths.h"
#include "inspector.h"
#include "objectfiles.h"
#include "objecttexts.h"
#include "pagestate.h"
#include "pagestyle.h"
#include "pagewindow.h"
#include "qtcolour.h"
#include "screencursor.h"
#include "tagtext.h"
#include "undocaptions.h"

#include <array>

namespace {

// A missing size reads as 20 pixels; a mouse resize keeps sizes above it.
constexpr int feedbackFallbackSize = 20;

constexpr int boxWord = 129;

// The language text that names the undo step for each tag; undoCaption leaves tags not listed here
// to the base.
constexpr std::array<UndoCaption, 11> feedbackCaptions{{
    {"FBStyle", 31}, {"FeedbackLeft", 130}, {"FeedbackTop", 130}, {"FeedbackWidth", 131}, {"FeedbackHeight", 131},
    {"FeedbackLockPosition", 132}, {"FeedbackColor", 133}, {"FeedbackName", 134}, {"FeedbackStyle", 135},
    {"FeedbackAudioAbs", 137}, {"FeedbackSubStyle", 485},
}};

bool isScoreTag(const std::string& tag)
{
    return tag == "FeedbackScoreMatch" || tag == "FeedbackScoreMax" || tag == "FeedbackScoreMin";
}

// An unknown style number keeps the border the panel already has.
PanelWidget::Border borderOf(std::int32_t style, PanelWidget::Border unchanged)
{
    switch (style) {
    case 0: return PanelWidget::Border::Raised;
    case 1: return PanelWidget::Border::Lowered;
    case 2: return PanelWidget::Border::Single;
    case 3: return PanelWidget::Border::None;
    default: return unchanged;
    }
}

} // namespace

const ObjectKind ovFeedback::kind = {
    "ovFeedback", "FB", "Feedback undefined", "FeedbackLockPosition", "", 0,
    &Inspector::showFeedbackSettings, &Inspector::clearFeedbackTab, "y", "FeedbackName", boxWord, "FBStyle",
    {"FeedbackLeft", "FeedbackTop", "FeedbackWidth", "FeedbackHeight"}, 142, 141, false,
};

// The properties of a new box: 250 by 120 pixels at (10, 100), shown, unlocked and without a
// sound.
std::string ovFeedback::defaultProps()
{
    return "<FeedbackLeft>10</FeedbackLeft><FeedbackTop>100</FeedbackTop><FeedbackWidth>250</FeedbackWidth>"
           "<FeedbackHeight>120</FeedbackHeight>"
           "<FBStyle>0</FBStyle><FeedbackStyle>0</FeedbackStyle><FeedbackShow>1</FeedbackShow>"
           "<FeedbackColor>0x00DCF8FF</FeedbackColor><FeedbackLockPosition>0</FeedbackLockPosition>"
           "<FeedbackAudioAbs>0</FeedbackAudioAbs><FeedbackAudioRel></FeedbackAudioRel>";
}

ovFeedback::ovFeedback(DocumentObject& model)
    : ovObject(kind, model)
{
}

ovFeedback::~ovFeedback()
{
    delete boxPanel_;
}

// The controls are built before highlightNew, which comes last. The name counts from 1, so slot 0
// gives the box word followed by " 1".
std::unique_ptr<ovFeedback> ovFeedback::CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position, int slot)
{
    std::unique_ptr<ovFeedback> box(new ovFeedback(model));
    box->initDefault(parent, state, position, defaultProps(), languageText(boxWord) + " " + std::to_string(slot + 1));
    box->BuildControls(state);
    box->highlightNew();
    return box;
}

std::unique_ptr<ovFeedback> ovFeedback::LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                      const std::string& text, bool select)
{
    std::unique_ptr<ovFeedback> box(new ovFeedback(model));
    box->loadFromProps(parent, state, position, text, select);
    return box;
}

std::string ovFeedback::id() const
{
    return getTag(props, "id");
}

// Only a stored "0" hides the box; a missing tag counts as shown. BuildControls asks this in the
// editor alone, so the preview shows a hidden box as well.
bool ovFeedback::shownInEditor() const
{
    return getTag(props, "FeedbackShow") != "0";
}

// Afterwards soundFile is never empty: "0" stands for no sound, and that is what BuildControls
// tests before playing.
void ovFeedback::resolveSound()
{
    soundFile = objectfiles::findFeedbackSound(props, ownerPage().pageFilePath());
    if (soundFile.empty())
        soundFile = "0";
}

void ovFeedback::BuildControls(int state, int, QWidget* parent, const std::string&)
{
    // Without a new parent the box stays on the one it had.
    if (parent)
        parentControl = parent;
    BuildControls(state);
}

// Brings the controls in line with the properties and the state, and may be called again at any
// time: an existing panel is reused. States below editing remove the controls, and so does a box
// hidden in the editor.
void ovFeedback::BuildControls(int state)
{
    // Set before anything else, since SetSelected, called further down, goes by mode.
    mode = state;
    if (state < pagestate::editing) {
        DestroyControls();
        return;
    }
    if (!history.exists || !parentControl)
        return;
    if (state == pagestate::editing && !shownInEditor()) {
        DestroyControls();
        return;
    }
    resolveSound();
    if (!boxPanel_) {
        boxPanel_ = new PanelWidget(parentControl);
        // The panel is the context object of its connections, so they end with it.
        QObject::connect(boxPanel_, &PanelWidget::mousePressed, boxPanel_,
                         [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                             ControlMouseDown(button, shift, x, y);
                         });
        QObject::connect(boxPanel_, &PanelWidget::mouseMoved, boxPanel_,
                         [this](Qt::MouseButtons, Qt::KeyboardModifiers shift, int x, int y) { ControlMouseMove(shift, x, y); });
        QObject::connect(boxPanel_, &PanelWidget::mouseReleased, boxPanel_,
                         [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                             ControlMouseUp(button, shift, x, y);
                         });
        boxPanel_->show();
    }
    boxPanel_->setGeometry(QRect(homePosition(), storedSize(feedbackFallbackSize)));
    ApplyStyle();
    if (state == pagestate::editing)
        boxPanel_->setCursor(Qt::PointingHandCursor);
    else
        boxPanel_->unsetCursor();
    boxPanel_->raise();
    if (state == pagestate::editing) {
        // The ring lies below the panel, which takes the mouse as the box's own control.
        ShapeWidget* ring = ensureFrame(boxPanel_->geometry().adjusted(-1, -1, 1, 1), true);
        ring->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Making the ring may have put it above the panel, so the panel is raised again.
        boxPanel_->raise();
        // The flag may be set already; this call gives the ring and the inspector the look that
        // belongs to it.
        if (selected)
            SetSelected(true);
    } else {
        delete frame;
        // Each build in the preview plays the sound, so building is what makes the box heard as
        // well as seen.
        if (soundFile != "0")
            editorMainWindow().playSound(soundFile);
    }
    ownerPage().feedbackBoxes().showMembers(id(), boxPanel_);
}

void ovFeedback::DestroyControls()
{
    // The owner page is asked only when the box has a page or a parent to reach it by.
    if (page || parentControl)
        ownerPage().feedbackBoxes().hideMembers(id());
    delete boxPanel_;
    delete frame;
    delete groupFrame;
}

void ovFeedback::ApplyStyle()
{
    if (!history.exists)
        return;
    props = pagestyle::withLook(kind.element, std::move(props), styleTextFor(getTag(props, kind.styleTag)));
    // The properties take the style's look even without a panel, so a box that isn't built yet is
    // still up to date.
    if (!boxPanel_)
        return;
    // A missing or unreadable colour gives white, and a missing border style counts as 0, the
    // raised border.
    boxPanel_->setColour(toQColor(colourOf(getTag(props, "FeedbackColor"), "clWhite")));
    boxPanel_->setBorder(borderOf(getTagInt(props, "FeedbackStyle", 0), boxPanel_->border()));
}

void ovFeedback::SetSelected(bool select)
{
    // Outside the editor, or while the box doesn't exist in the history, only the flag changes;
    // inspector and frame are left alone.
    if (mode != pagestate::editing || !history.exists) {
        selected = select;
        return;
    }
    // Compared with the old flag before it is overwritten, so the inspector changes its tab only
    // on a new selection and not when BuildControls selects the box again.
    if (select && !selected)
        inspector().showInspectorTab(kind.inspectorLetter);
    selected = select;
    if (selected)
        inspector().showFeedbackSettings(props);
    else
        inspector().clearFeedbackTab();
    // A hidden box can be selected and edited in the inspector, but has no controls to raise or
    // mark.
    if (!shownInEditor() || !frame || !boxPanel_)
        return;
    if (select) {
        // The order of raising matters: frame, then panel over it, then the tab panel over both.
        frame->raise();
        boxPanel_->raise();
        PageWindow& owner = ownerPage();
        owner.feedbackBoxes().fillFeedbackList();
        owner.selection().enableSelectionCommands(true);
        if (QWidget* tabs = owner.TabBasePanel())
            tabs->raise();
        if (!groupID.empty())
            owner.selection().showGroupFrames(groupID);
    }
    showSelectionLook(select);
}

// The shown flag is written straight into the properties and bypasses the base's SetProperty. An
// empty or unchanged value is ignored.
void ovFeedback::SetProperty(const std::string& tag, const std::string& value)
{
    if (tag != "FeedbackShow") {
        ovObject::SetProperty(tag, value);
        return;
    }
    if (!value.empty() && value != getTag(props, tag))
        props = setTag(props, tag, value);
}

void ovFeedback::ControlMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    // The base measures presses from the frame, which lies 1 pixel outside the panel.
    ovObject::ControlMouseDown(button, shift, x + 1, y + 1);
    // Asked after the base has handled the press, which may have changed the selection.
    if (mode == pagestate::editing && selected)
        ownerPage().feedbackBoxes().deselectMembers(id());
}

// Without a drag the move only sets the cursor for the zone under the mouse. A drag moves or
// resizes the controls and updates the inspector's fields, while the properties wait for
// StoreGeometry.
void ovFeedback::ControlMouseMove(Qt::KeyboardModifiers shift, int x, int y)
{
    if (mode != pagestate::editing || !boxPanel_)
        return;
    PanelWidget& panel = *boxPanel_;
    if (dragMode == editzones::none) {
        // The cast gives null if there is no frame or it is another kind of widget, and the
        // rollover is then skipped.
        auto* ring = qobject_cast<ShapeWidget*>(frame.data());
        if (ring && editorMainWindow().ShowEditRollovers())
            ring->setPenStyle(ShapeWidget::PenStyle::Solid);
        panel.setCursor(zoneCursor(editzones::dragModeAt(x, y, panel.width(), panel.height())));
        return;
    }
    if (!selected)
        return;
    if (dragMode == editzones::move) {
        // The panel's position is added to turn the mouse position into the parent's coordinates.
        // The page's selection does the moving, so that the group can go along.
        ownerPage().selection().mouseDrag(panel.x() + x, panel.y() + y, groupID, shift);
        // Tested again because the call above went out to the page.
        if (boxPanel_) {
            inspector().setControlText("FeedbackLeft", std::to_string(boxPanel_->x()));
            inspector().setControlText("FeedbackTop", std::to_string(boxPanel_->y()));
        }
        return;
    }
    // Only a resize gets this far, so this is where a locked box refuses one.
    if (lockPosition == 1) {
        refuseMove();
        return;
    }
    const bool snapping = editorMainWindow().SnapToGrid();
    QSize size = panel.size();
    const int width = editzones::snapped(x, ownerPage().xSnap(), snapping);
    const int height = editzones::snapped(y, ownerPage().ySnap(), snapping);
    // Each side is judged by itself: one that would be at or under the smallest size keeps its
    // present size while the other may still change. Dragging the corner passes both mode tests.
    if (dragMode != editzones::height && width > editzones::smallestSize)
        size.setWidth(width);
    if (dragMode != editzones::width && height > editzones::smallestSize)
        size.setHeight(height);
    sizePanel(size.width(), size.height());
    inspector().setControlText("FeedbackWidth", std::to_string(panel.width()));
    inspector().setControlText("FeedbackHeight", std::to_string(panel.height()));
}

// The position is the frame's, not the panel's. From (9, 99) the panel goes to (10, 100) and the
// group frame to (7, 97).
void ovFeedback::placeControlsAt(int left, int top)
{
    if (frame)
        frame->move(left, top);
    if (boxPanel_)
        boxPanel_->move(left + 1, top + 1);
    if (groupFrame)
        groupFrame->move(left - 2, top - 2);
}

// The size is the panel's. For 250 by 120 the frame becomes 252 by 122 and the group frame 256 by
// 126, which leaves 2 pixels around the frame on every side.
void ovFeedback::sizePanel(int width, int height)
{
    if (boxPanel_)
        boxPanel_->resize(width, height);
    if (frame)
        frame->resize(width + 2, height + 2);
    if (groupFrame)
        groupFrame->resize(width + 6, height + 6);
}

void ovFeedback::NudgeWithArrows(const std::string& key, const std::string& group)
{
    nudgePanel(boxPanel_, 1, key, group);
}

// Ends a drag. The bounds come from the panel, not from the larger frame, and are stored only if
// the box moves with the given group; the drag mode is cleared in any case.
void ovFeedback::StoreGeometry(const std::string& group)
{
    if (history.exists && movesWith(group) && shownInEditor() && boxPanel_) {
        storeBounds(boxPanel_->geometry());
        inspector().showFeedbackSettings(props);
    }
    dragMode = editzones::none;
}

void ovFeedback::ApplyInspectorEdit(const std::string& tag, const std::string& value)
{
    // A box that is merely marked as part of a group gets past this test, but only for the arrow
    // steps below; other edits need the box itself selected.
    if (!selected && !groupFrame)
        return;
    if (const auto step = editzones::arrowStep(tag)) {
        // An arrow step stores the panel's present position, with the flag telling a horizontal
        // step from a vertical one.
        if (boxPanel_)
            storePosition(step->first != 0, boxPanel_->pos());
        return;
    }
    if (!selected)
        return;
    if (isScoreTag(tag)) {
        // Scores are brought to hundredths before they are stored, and need no change to the
        // controls.
        SetProperty(tag, hundredthsShortText(hundredthsOf(value), 2));
    } else if (tag == "FeedbackSubStyle") {
        SetProperty(tag, value);
        afterInspectorEdit(tag);
    } else {
        ovObject::ApplyInspectorEdit(tag, value);
    }
}

// Carries a stored edit over to what depends on it. Changes of look rebuild the box, while
// position and size only adjust the existing controls.
void ovFeedback::afterInspectorEdit(const std::string& tag)
{
    PageWindow& owner = ownerPage();
    const QPoint home = homePosition();
    if (tag == kind.box.left || tag == kind.box.top) {
        const QPoint now = boxPanel_ ? boxPanel_->pos() : home;
        // Only the edited side comes from the properties; the other stays where the panel is. The
        // 1 taken off turns the panel's position into the frame's: with the panel at (10, 100), a
        // new left of 40 calls for (39, 99) and puts the panel at (40, 100).
        placeControlsAt((tag == kind.box.left ? home.x() : now.x()) - 1, (tag == kind.box.top ? home.y() : now.y()) - 1);
    } else if (tag == kind.box.width || tag == kind.box.height) {
        const QSize stored = storedSize(feedbackFallbackSize);
        const QSize now = boxPanel_ ? boxPanel_->size() : stored;
        sizePanel(tag == kind.box.width ? stored.width() : now.width(), tag == kind.box.height ? stored.height() : now.height());
    } else if (tag == "FeedbackAudioAbs") {
        // The relative path follows from the absolute one and is renewed before resolveSound,
        // which searches by the properties.
        props = setTag(props, "FeedbackAudioRel", relativePath(owner.pageFilePath(), getTag(props, tag)));
        resolveSound();
        owner.feedbackBoxes().fillFeedbackList();
        inspector().showFeedbackSettings(props);
    } else if (tag == "FeedbackName") {
        owner.feedbackBoxes().fillFeedbackList();
        owner.buildObjectsMenu();
    } else if (tag == "FBStyle" || tag == "FeedbackSubStyle") {
        BuildControls(mode);
    } else if (tag == "FeedbackColor" || tag == "FeedbackStyle") {
        // Has to be set before the rebuild, because BuildControls runs ApplyStyle, which takes the
        // look from the style chosen in the properties and would otherwise work from the previous
        // choice.
        props = setTag(props, "FBStyle", "1");
        inspector().fillFeedbackSubStyles();
        BuildControls(mode);
    } else if (tag == "FeedbackShow") {
        // Set before the rebuild so that BuildControls gives the reappearing box its selected
        // look. SetSelected then sees no new selection and leaves the inspector's tab alone, so
        // the tab is brought up separately below.
        if (getTag(props, tag) == "1")
            selected = true;
        BuildControls(mode);
        owner.feedbackBoxes().fillFeedbackList();
        inspector().showInspectorTab(kind.inspectorLetter);
    } else {
        ovObject::afterInspectorEdit(tag);
    }
}

void ovFeedback::DeleteIfSelected()
{
    if (mode != pagestate::editing || !selected)
        return;
    // Deselecting comes first, while the frame and panel still exist to lose their selected look,
    // and it clears the inspector's tab.
    SetSelected(false);
    PageDocument::deleteInStep(model);
    // The objects go at the same history position, so one undo brings them back with the box.
    ownerPage().feedbackBoxes().deleteMembers(id());
    delete frame;
    delete groupFrame;
    delete boxPanel_;
}

void ovFeedback::GoToHistoryState(std::int32_t n)
{
    ovObject::GoToHistoryState(n);
    if (history.exists && !selected)
        inspector().showFeedbackSettings(props);
}

// Gives an empty text for a box that doesn't exist at the present point of the history, so a
// deleted box leaves nothing in the page file.
std::string ovFeedback::SaveToText()
{
    // The text as the page file keeps it; the box itself changes only as a save prepares the page.
    if (!history.exists)
        return {};
    return elementOf(objecttexts::asSaved(kind.element, props, ownerPage().pageFilePath()));
}

std::string ovFeedback::undoCaption(const std::string& tag) const
{
    if (std::optional<std::string> caption = listedUndoCaption(feedbackCaptions, tag))
        return *caption;
    return ovObject::undoCaption(tag);
}
