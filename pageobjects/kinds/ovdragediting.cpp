// The drag item in the editing state, where it differs from the base's editing families: the
// targets shown on selection, the double press on a text item, the right press that carries the
// targets, a dropped list, inspector edits with their undo dragCaptions, deleting and history.
#include "ovdrag.h"

#include "clock.h"
#include "codepage.h"
#include "colourtext.h"
#include "editormainwindow.h"
#include "filetags.h"
#include "hundredths.h"
#include "inspector.h"
#include "ovdragparts.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "paths.h"
#include "qtcolour.h"
#include "screencursor.h"
#include "sleeper.h"
#include "tagtext.h"
#include "undocaptions.h"

#include <QToolTip>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using namespace dragparts;

// Language text shown on a double press on a text item.
constexpr int doublePressMessage = 443;

// Texts the author types that go into the property text as they are.
constexpr std::array<std::string_view, 2> dragAuthorTextTags{"DragName", "DragResultsText"};

constexpr std::array<UndoCaption, 20> dragCaptions{{
    {"DragLeft", 112}, {"DragTop", 112}, {"DragWidth", 113}, {"DragHeight", 113}, {"DragName", 114},
    {"dragFilePathAbs", 115}, {"dragOverFilePathAbs", 116}, {"dragDownFilePathAbs", 117}, {"targets", 118},
    {"DragResultsText", 119}, {"DragMarkIfNotSelected", 120}, {"dragCanIntersect", 121},
    {"DragLockPosition", 122}, {"DragStyle", 373}, {"DragFontName", 391}, {"DragFontStyle", 392},
    {"DragFontSize", 393}, {"DragFontColour", 394}, {"DragColour", 395}, {"DragBorder", 396},
}};

// The DragName box flashes this many times, with this pause, on a double press.
constexpr int flashCount = 3;
constexpr int flashPauseMs = 40;

bool isAuthorText(std::string_view tag)
{
    return std::find(dragAuthorTextTags.begin(), dragAuthorTextTags.end(), tag) != dragAuthorTextTags.end();
}

} // namespace

void ovDrag::showFrameColour(const char* colour)
{
    if (auto* shape = qobject_cast<ShapeWidget*>(frame.data()))
        shape->setPenColour(toQColor(colourOf(colour, "clBlack")));
}

void ovDrag::SetSelected(bool select)
{
    if (mode != pagestate::editing || !history.exists || !frame) {
        selected = select;
        return;
    }
    const bool newlySelected = select && !selected;
    if (select) {
        for (QWidget* control : std::initializer_list<QWidget*>{itemButton_, itemImage_, overImage_, downImage_, frame}) {
            if (control)
                control->raise();
        }
    } else if (targetsChanged) {
        StoreTargets();
    }
    ovObject::SetSelected(select);
    if (select) {
        if (newlySelected)
            inspector().selectFirstAnswerRow(kind.inspectorLetter);
        ShowTargetShapes(true, true);
    } else {
        ShowTargetShapes(editorMainWindow().ShowDragTargets(), false);
    }
}

void ovDrag::EndHover()
{
    ovObject::EndHover();
    if (overImage_)
        overImage_->hide();
}

bool ovDrag::pressTakenOver(Qt::MouseButton, int, int)
{
    if (!presses.press(platform::clock().elapsedMs()) || itemImage_)
        return false;
    Inspector& boxes = inspector();
    const std::int32_t usual = boxes.controlColour("ResultsText");
    const std::int32_t red = colourOf("clRed", "clBlack");
    for (int flash = 0; flash < flashCount; ++flash) {
        boxes.setControlColour("DragName", red);
        platform::sleepMs(flashPauseMs);
        boxes.setControlColour("DragName", usual);
        platform::sleepMs(flashPauseMs);
    }
    boxes.setControlColour("DragName", red);
    editorMainWindow().showLanguageMessage(doublePressMessage);
    boxes.setControlColour("DragName", usual);
    return true;
}

void ovDrag::ControlMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    ovObject::ControlMouseDown(button, shift, x, y);
    if (button != Qt::RightButton || mode != pagestate::editing || !frame)
        return;
    // The right button offers the targets to other items; it drags nothing.
    dragMode = 0;
    resetScreenCursor();
    StoreTargets();
    ownerPage().popUps().setCarriedTargets(getTag(props, "targets"));
    ownerPage().popUps().buildTargetsMenu(kind.inspectorLetter);
}

void ovDrag::ControlMouseMove(Qt::KeyboardModifiers shift, int x, int y)
{
    if (mode == pagestate::editing && frame && frame->toolTip().size() > 4)
        QToolTip::showText(frame->mapToGlobal(QPoint(x, y)), frame->toolTip().mid(4), frame);
    ovObject::ControlMouseMove(shift, x, y);
}

void ovDrag::ControlMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (mode == pagestate::editing && !editorMainWindow().pasteboardText().empty())
        PasteTargetList();
    ovObject::ControlMouseUp(button, shift, x, y);
}

void ovDrag::ApplyInspectorEdit(const std::string& tag, const std::string& value)
{
    if (!selected && !groupFrame)
        return;
    if (tag.starts_with("arrow") || tag == kind.styleTag) {
        ovObject::ApplyInspectorEdit(tag, value);
        return;
    }
    if (!selected)
        return;
    if (tag == "DragMarkIfNotSelected") {
        SetProperty(tag, hundredthsShortText(hundredthsOf(value), 2));
        return;
    }
    if (isAuthorText(tag) && !acceptsAuthorValue(value))
        return;
    if (getTag(props, tag).empty() && !isLookTag(tag))
        return;
    SetProperty(tag, value);
    afterInspectorEdit(tag);
}

void ovDrag::afterInspectorEdit(const std::string& tag)
{
    const auto takeFile = [this](const PictureTags& tags, QPointer<ImageWidget>& image) {
        const std::string file = getTag(props, tags.absolute);
        if (file == "0") {
            inspector().setControlText(tags.label, "");
            props = setTag(props, tags.relative, "0");
        } else {
            inspector().setControlText(tags.label, paths::fileName(file));
            props = setTag(props, tags.relative, relativePath(ownerPage().pageFilePath(), file));
        }
        delete image;
        rebuild();
    };
    if (isLookTag(tag)) {
        // The item now has a look of its own; set first, so that the rebuild keeps the new look.
        props = setTag(props, kind.styleTag, "1");
        rebuild();
    } else if (tag == kind.styleTag || tag == "DragAudioAbs") {
        rebuild();
    } else if (tag == "DragName") {
        if (itemButton_)
            itemButton_->setCaption(captionOf(getTag(props, tag), codepage::current()));
        setFrameHint();
        ownerPage().buildObjectsMenu();
    } else if (tag == normalPicture.absolute) {
        takeFile(normalPicture, itemImage_);
    } else if (tag == overPicture.absolute) {
        takeFile(overPicture, overImage_);
    } else if (tag == downPicture.absolute) {
        takeFile(downPicture, downImage_);
    } else {
        ovObject::afterInspectorEdit(tag);
    }
}

std::string ovDrag::undoCaption(const std::string& tag) const
{
    if (std::optional<std::string> caption = listedUndoCaption(dragCaptions, tag))
        return *caption;
    return ovObject::undoCaption(tag);
}

bool ovDrag::deletesOnlyAPart() const
{
    return mode == pagestate::editing && selected && currentTarget >= 0;
}

void ovDrag::DeleteIfSelected()
{
    if (mode != pagestate::editing || !selected)
        return;
    if (!deletesOnlyAPart()) {
        Delete();
        return;
    }
    // The delete's step holds the text before: no step of its own, as SetProperty would open.
    targets.clearSlot(currentTarget);
    props = setTag(props, "targets", marking::writeTargets(targets));
    targetsChanged = false;
    ShowTargetShapes(editorMainWindow().ShowDragTargets(), true);
    currentTarget = -1;
    ownerPage().selection().enableSelectionCommands(true);
}

void ovDrag::GoToHistoryState(std::int32_t n)
{
    const bool restored = history.existsAt(n);
    // The next build loads the pictures the restored text names.
    if (restored)
        freePictures();
    ovObject::GoToHistoryState(n);
    if (!restored)
        return;
    // Edits not yet stored belong to no step: the restored value holds from now on.
    emptyAllSlots();
    targetsChanged = false;
    ShowTargetShapes(false, false);
}

void ovDrag::emptyAllSlots()
{
    targets = {};
    targetOffsets.fill({notMoving, notMoving});
}
