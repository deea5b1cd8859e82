// The answer field in the editing state, where it differs from the base's editing families: the
// grey frame, the answers stored on leaving, inspector edits and their undo fieldCaptions.
#include "ovfield.h"

#include "editormainwindow.h"
#include "editzones.h"
#include "hundredths.h"
#include "inspector.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "tagtext.h"
#include "undocaptions.h"

#include <QToolTip>

#include <array>
#include <string_view>

namespace {

// The tags the inspector may set while the field holds no value for them.
constexpr std::array<std::string_view, 9> alwaysTaken{
    "FieldFontName", "FieldFontSize", "FieldFontColour", "FieldBackColour", "FieldFontStyle",
    "FieldEditType", "FieldBorder", "FieldInitialValue", "fAnswers"};
// The tags whose edit gives the field a look of its own.
constexpr std::array<std::string_view, 6> ownLookTags{
    "FieldFontName", "FieldFontSize", "FieldFontColour", "FieldBackColour", "FieldFontStyle", "FieldBorder"};
// Texts the author types in the inspector that go into the property text as they are.
constexpr std::array<std::string_view, 3> fieldAuthorTextTags{"FieldName", "FieldResultsText", "FieldInitialValue"};

template <std::size_t N>
bool isOneOf(const std::array<std::string_view, N>& tags, std::string_view tag)
{
    for (std::string_view listed : tags) {
        if (listed == tag)
            return true;
    }
    return false;
}

bool isMarkTag(std::string_view tag)
{
    return tag == "FieldMarkIfNotSelected" || tag == "FieldMarkIfIncorrect";
}

// Undo fieldCaptions by tag (language texts).
constexpr std::array<UndoCaption, 20> fieldCaptions{{
    {"FieldLeft", 145}, {"FieldTop", 145}, {"FieldWidth", 146}, {"FieldHeight", 146},
    {"FieldEditType", 147}, {"FieldName", 148}, {"FieldMarkIfIncorrect", 150}, {"FieldMarkIfNotSelected", 151},
    {"useRange", 152}, {"FieldResultsText", 153}, {"fAnswers", 154}, {"FieldLockPosition", 155},
    {"FieldBorder", 47}, {"FieldInitialValue", 48}, {"FieldFontName", 459}, {"FieldFontSize", 460},
    {"FieldFontColour", 461}, {"FieldBackColour", 462}, {"FieldFontStyle", 465}, {"FieldStyle", 474},
}};

} // namespace

void ovField::SetSelected(bool select)
{
    if (mode != pagestate::editing || !history.exists || !frame) {
        ovObject::SetSelected(select);
        return;
    }
    if (!select && answersChanged)
        StoreAnswers();
    const bool newlySelected = select && !selected;
    ovObject::SetSelected(select);
    if (newlySelected)
        inspector().selectFirstAnswerRow(kind.inspectorLetter);
    if (!select)
        setFramePen("clGray");
}

void ovField::ControlMouseMove(Qt::KeyboardModifiers shift, int x, int y)
{
    if (mode == pagestate::editing && frame && frame->toolTip().size() > 4)
        QToolTip::showText(frame->mapToGlobal(QPoint(x, y)), frame->toolTip().mid(4), frame);
    ovObject::ControlMouseMove(shift, x, y);
    if (mode == pagestate::editing && dragMode == editzones::none && !selected && editorMainWindow().ShowEditRollovers())
        setFramePen("clBlue");
}

void ovField::ApplyInspectorEdit(const std::string& tag, const std::string& value)
{
    if (!selected && !groupFrame)
        return;
    if (selected && isMarkTag(tag)) {
        SetProperty(tag, hundredthsShortText(hundredthsOf(value), 2));
        return;
    }
    if (selected && isOneOf(fieldAuthorTextTags, tag) && refusesAuthorText(value))
        return;
    if (selected && isOneOf(alwaysTaken, tag)) {
        SetProperty(tag, value);
        afterInspectorEdit(tag);
        return;
    }
    // The style, the arrow keys and any tag the field holds a value for go the base's way.
    if (tag == kind.styleTag || tag.starts_with("arrow") || !getTag(props, tag).empty())
        ovObject::ApplyInspectorEdit(tag, value);
}

void ovField::afterInspectorEdit(const std::string& tag)
{
    if (isOneOf(ownLookTags, tag)) {
        // The field now has a look of its own; set first, so that the rebuild keeps the new look.
        props = setTag(props, kind.styleTag, "1");
        if (tag == "FieldBackColour" || tag == "FieldBorder")
            CreateControls(mode, -1, false);
        inspector().showFieldSettings(props);
    } else if (tag == kind.nameTag) {
        setFrameHint(false);
        ownerPage().buildObjectsMenu();
    } else if (tag == "FieldEditType") {
        applyEditType();
    } else if (tag == kind.styleTag) {
        ApplyStyle();
        inspector().showFieldSettings(props);
    } else {
        ovObject::afterInspectorEdit(tag);
    }
}

std::string ovField::undoCaption(const std::string& tag) const
{
    if (std::optional<std::string> caption = listedUndoCaption(fieldCaptions, tag))
        return *caption;
    return ovObject::undoCaption(tag);
}

void ovField::GoToHistoryState(std::int32_t n)
{
    ovObject::GoToHistoryState(n);
    if (!history.exists)
        return;
    // The step's answers and edit type hold from now on: the preview marks and filters by them.
    applyEditType();
    if (!answersChanged)
        fillWorkingCopy(false);
}
