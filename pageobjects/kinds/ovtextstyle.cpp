// The text's settings: edits from the inspector, the keyboard and the formatting commands stored
// as undo steps with their follow-ups, the note look, and the look taken from a test style.
#include "ovtext.h"

#include "animationsteps.h"
#include "editormainwindow.h"
#include "editzones.h"
#include "inspector.h"
#include "ovtextparts.h"
#include "pagewindow.h"
#include "pagestyle.h"
#include "pixels.h"
#include "stylelook.h"
#include "tagtext.h"
#include "textlook.h"
#include "textstylemodel.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

// Language text that begins a note's name, before the colon and the user name.
constexpr int noteNameText = 488;

// The tags a text may lack and still take from the inspector.
constexpr const char* optionalTags[] = {"TextLink",    "TextStyle",      "TextLinkNewWindow", "textbg",
                                        "textbgSpace", "textLineColour", "textbgColour",      "TextSubStyle",
                                        "TextIsNote",  "ScrollText",     "TextStyleAdjust"};

// The candidates are compared with a string_view, so the characters count and not the pointers.
bool isOneOf(std::string_view tag, std::span<const char* const> tags)
{
    return std::any_of(tags.begin(), tags.end(), [tag](const char* candidate) { return tag == candidate; });
}

// Edits of these tags are answered by showing the box behind the text again, which reads the
// margin and colours afresh.
bool isBackBoxTag(std::string_view tag)
{
    return tag == "textbg" || tag == "textbgSpace" || tag == "textLineColour" || tag == "textbgColour";
}

} // namespace

// A text that is merely part of a group takes arrow words and nothing else; a tag edit needs the
// text itself selected. An accepted edit is stored by SetProperty first, and afterInspectorEdit
// then brings the controls in line with the stored value.
void ovText::ApplyInspectorEdit(const std::string& tag, const std::string& value)
{
    if (!selected && !groupFrame)
        return;
    if (editzones::isArrowWord(tag)) {
        ovObject::ApplyInspectorEdit(tag, value);
        updateShownPosition();
        return;
    }
    updateShownPosition();
    if (!selected)
        return;
    // This is a command, not a tag to store: it adds an animation step, starting from where the
    // text shows with its style offsets.
    if (tag == "anChange") {
        const QPoint origin = homePosition() + styleOffset();
        addAnimationStep(value, origin.x(), origin.y());
        return;
    }
    // The style is turned into its stored form before the comparison in takesEdit, so choosing the
    // current style again is seen as no change.
    const std::string stored = tag == kind.styleTag ? storedStyleValue(value) : value;
    // takesEdit comes first and is silent, so acceptsAuthorValue is asked only about a real
    // change.
    if (!takesEdit(tag, stored) || !acceptsAuthorValue(stored))
        return;
    SetProperty(tag, stored);
    afterInspectorEdit(tag);
}

bool ovText::takesEdit(const std::string& tag, const std::string& value) const
{
    // A tag the text holds, even empty (an empty text must still take the author's typing).
    const bool takes = animation::holdsTag(props, tag) || isOneOf(tag, optionalTags);
    // An empty value is refused, so an edit cannot clear a tag. A tag that is neither held nor
    // listed as optional is refused too, which keeps foreign tags out of the property text.
    return takes && !value.empty() && value != getTag(props, tag);
}

// Runs after the value is stored, in two stages: the first settles the style tag and the
// inspector, the second updates the controls. A change of style passes through both.
void ovText::afterInspectorEdit(const std::string& tag)
{
    if (isOneOf(tag, looktags::text)) {
        // The text now has a look of its own, which a later style change leaves alone.
        props = textparts::withTag(props, kind.styleTag, "1");
        inspector().showTextSettings(props);
    } else if (tag == kind.styleTag) {
        inspector().showTextSettings(props);
    }

    if (tag == "textLeft" || tag == "textTop") {
        updateShownPosition();
        placeControlsAt(shownLeft, shownTop);
        redrawPath();
    } else if (tag == "textWidth" || tag == "textHeight") {
        const QSize size = shownSize();
        const QSize now = editBox().size();
        // Just the edited side comes from the stored size; the other keeps what is on screen. A
        // box of 200 by 40 whose textWidth becomes 300 is resized to 300 by 40.
        resizeControls(tag == "textWidth" ? size.width() : now.width(), tag == "textHeight" ? size.height() : now.height());
    } else if (isBackBoxTag(tag)) {
        // The margin must be read before showBackBox, which places the box with it.
        backMargin = pixels::clamped(getTagInt(props, "textbgSpace", 0));
        if (showBackBox()) {
            inspector().showTextSettings(props);
            inspector().showInspectorTab("t");
        }
    } else if (tag == kind.styleTag || tag == "TextStyleAdjust") {
        ApplyStyle();
        inspector().fillTextSubStyles();
    } else if (tag == "TextSubStyle") {
        ApplyStyle();
    } else if (tag == kind.nameTag) {
        ownerPage().buildObjectsMenu();
    } else if (tag == "TextIsNote") {
        // Only becoming a note changes the look. Switching the setting off leaves the note look
        // and name as they are.
        if (isNote()) {
            takeNoteLook();
            ownerPage().refreshPageView();
        }
        ownerPage().buildObjectsMenu();
    } else {
        ovObject::afterInspectorEdit(tag);
    }
}

void ovText::takeNoteLook()
{
    std::string user = editorMainWindow().userName();
    // Angle brackets would make the name a tag marker.
    user.erase(std::remove_if(user.begin(), user.end(), [](char c) { return c == '<' || c == '>'; }), user.end());
    const std::pair<const char*, std::string> look[] = {
        {"TextStyle", "1"},         {"ovFontName", "Arial"},      {"textName", languageText(noteNameText) + ": " + user},
        {"ovFontSize", "10"},       {"ovFontColour", "clBlack"}, {"ovBold", "0"},
        {"ovItalic", "0"},          {"ovUnderline", "0"},        {"ovAlignment", "0"},
        {"textbg", "2"},            {"textbgSpace", "5"},        {"textLineColour", "clBlack"},
        {"textbgColour", "clInfoBk"},
    };
    for (const auto& [tag, value] : look)
        props = setTag(props, tag, value);
}

// Copies the style's look into the property text, takes its offsets and then redraws. Without a
// label the property text and offsets are still updated. A hidden note is left untouched.
void ovText::ApplyStyle()
{
    if (!history.exists || noteHidden)
        return;
    // Read before props is moved from in the next statement.
    const std::string styleText = styleTextFor(getTag(props, kind.styleTag));
    props = pagestyle::withLook(kind.element, std::move(props), styleText);
    if (!styleText.empty()) {
        takeStyleOffset(styleText);
    } else {
        // Without a style nothing shifts the text; offsets of a style left behind would.
        styleOffsetX = styleOffsetY = 0;
        updateShownPosition();
    }
    if (textLabel)
        showLook();
}

void ovText::takeStyleOffset(const std::string& styleText)
{
    const textstyle::Offset offset = textstyle::offsetFor(styleText, getTagInt(props, "TextStyleAdjust", 0));
    styleOffsetX = offset.x;
    styleOffsetY = offset.y;
    updateShownPosition();
}

// Needs the label. The order matters: the margin and the fitted height come before the frame,
// which is measured around the result, and the box behind the text comes last because it uses the
// margin, position and size.
void ovText::showLook()
{
    const TextLook look = textLookOf(props);
    applyTextLook(*textLabel, look);
    contentControl()->move(shownLeft, shownTop);
    backMargin = pixels::clamped(getTagInt(props, "textbgSpace", 0));
    if (editMemo) {
        editMemo->setFont(look.font);
        editMemo->setTextColour(look.colour);
        editMemo->move(shownLeft, shownTop);
    }
    fitHeightToText();
    if (frame)
        frame->setGeometry(frameBoundsAround(editBox()));
    showBackBox();
}

// A textbg below 1, or a missing one, removes the box. The return value tells the caller whether a
// box has just appeared, so the inspector is refreshed and its tab opened just then.
bool ovText::showBackBox()
{
    const std::int32_t look = getTagInt(props, "textbg", 0);
    if (look < 1 || !parentControl) {
        delete backBox;
        return false;
    }
    const bool made = !backBox;
    if (made) {
        backBox = new ShapeWidget(parentControl);
        // A new widget would lie over the text, so it is put beneath it.
        if (QWidget* content = contentControl())
            backBox->stackUnder(content);
        backBox->show();
    }
    const int m = backMargin;
    const QSize size = shownSize();
    // The margin is added on all four sides: with 5, a text of 200 by 40 at (100, 50) gets a box
    // of 210 by 50 at (95, 45).
    backBox->setGeometry(shownLeft - m, shownTop - m, size.width() + 2 * m, size.height() + 2 * m);
    paintTextBox(*backBox, props, "clBlue", "clWhite");
    return made;
}
