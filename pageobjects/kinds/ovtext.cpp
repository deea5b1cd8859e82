// The text's life on the page: its defaults, building its controls for each page state, notes,
// saving, deleting, the selection look around the label, animation and undo textCaptions.
#include "ovtext.h"

#include "bringtofront.h"
#include "editormainwindow.h"
#include "inspector.h"
#include "ovtextparts.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "pixels.h"
#include "tagescape.h"
#include "tagtext.h"

#include <algorithm>
#include <array>

namespace {

// New texts are sized 220 × 40; in a feedback box's area holding fewer than two controls they
// fill it less 20 pixels.
constexpr int firstWidth = 220;
constexpr int firstHeight = 40;
constexpr int panelInset = 20;
// Stands in for a size tag that is missing. A stored -1 is a different case: sizeToBuild and
// heightFollowsText give it a meaning of its own.
constexpr int sizeFallback = 100;
// A scrolling text's box is this much wider than the text, for its scroll bar.
constexpr int scrollBarRoom = 20;

constexpr int textNameText = 235;
constexpr int feedbackNameText = 129;

struct TextCaption {
    const char* tag;
    int text;
};
// Undo textCaptions by tag (language texts), tested in this order; then any tag holding "ovA" (an
// animation step, after ovAlignment above) and the font style tags.
constexpr std::array<TextCaption, 24> textCaptions{{
    {"textLeft", 236},       {"textTop", 236},      {"textWidth", 237},        {"textHeight", 237},
    {"ovString", 238},       {"ovFontColour", 239}, {"TextLockPosition", 240}, {"TextLayer", 241},
    {"TextIsSubtitle", 242}, {"textName", 243},     {"ovAlignment", 244},      {"ovFontName", 245},
    {"ovFontSize", 246},     {"TextStyle", 472},    {"TextSubStyle", 484},     {"TextIsNote", 487},
    {"ScrollText", 550},     {"textbg", 350},       {"textbgSpace", 351},      {"textLineColour", 352},
    {"textbgColour", 353},   {"TextLink", 51},      {"TextLinkNewWindow", 51}, {"TextStyleAdjust", 330},
}};
constexpr int textStepCaption = 519;
constexpr int fontStyleCaption = 247;

} // namespace

const ObjectKind ovText::kind = {
    "ovText", "T", "Text undefined", "TextLockPosition", "TextLayer", 1,
    &Inspector::showTextSettings, &Inspector::hideTextTab, "t", "textName", textNameText, "TextStyle",
    {"textLeft", "textTop", "textWidth", "textHeight"}, 236, 237, true,
};

std::string ovText::defaultProps(const std::string& feedbackId)
{
    return defaultProps(feedbackId, languageText(textparts::defaultText));
}

// Width and height of -1 mark a text not yet sized; the first CreateControls has sizeToBuild
// replace them with real numbers.
std::string ovText::defaultProps(const std::string& feedbackId, const std::string& shownText)
{
    return "<TextLayer>1</TextLayer><textLeft>10</textLeft><textTop>10</textTop><TextStyleAdjust>0</TextStyleAdjust>"
           "<textWidth>-1</textWidth><textHeight>-1</textHeight><TextLink>-empty45646-</TextLink>"
           "<bgColour>clWhite</bgColour><scrollbars>0</scrollbars><TextLockPosition>0</TextLockPosition><feedback>" +
           feedbackId +
           "</feedback><TextIsSubtitle>0</TextIsSubtitle>"
           "<ovString>" +
           shownText +
           "</ovString> <ovAlignment>0</ovAlignment> <ovBold>0</ovBold>"
           "<TextStyle>0</TextStyle><ovItalic>0</ovItalic> <ovUnderline>0</ovUnderline> <ovFontName>Verdana</ovFontName> "
           "<ovFontSize>10</ovFontSize> <ovFontColour>clBlack</ovFontColour>";
}

// Number 3 on the page (feedback id "0") gives the name word followed by " 3"; with another id the
// feedback word is put in front of that.
std::string ovText::defaultName(int number, const std::string& feedbackId)
{
    const std::string name = languageText(textNameText) + " " + std::to_string(number);
    return feedbackId == "0" ? name : languageText(feedbackNameText) + " " + name;
}

ovText::ovText(DocumentObject& model)
    : ovObject(kind, model)
{
}

std::unique_ptr<ovText> ovText::CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position, int number,
                                              const std::string& feedbackId)
{
    std::unique_ptr<ovText> text(new ovText(model));
    text->initDefault(parent, state, position, defaultProps(feedbackId), defaultName(number, feedbackId));
    text->CreateControls(state, -1, true);
    text->highlightNew();
    return text;
}

std::unique_ptr<ovText> ovText::LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                              const std::string& text, bool select)
{
    std::unique_ptr<ovText> loaded(new ovText(model));
    loaded->loadFromProps(parent, state, position, text, select);
    return loaded;
}

// A missing tag counts as 0, so a text without it is no note.
bool ovText::isNote() const
{
    return getTagInt(props, "TextIsNote", 0) == 1;
}

std::string ovText::caption() const
{
    const std::string text = getTag(props, "ovString");
    return text.empty() ? languageText(textparts::defaultText) : text;
}

// Sorts the states into three cases: the text list, the page, and a note that must not show.
// noteHidden is kept as a member because CreateControls tests it too, so a later direct call does
// not bring a hidden note back.
void ovText::BuildControls(int state, int buildLayer, QWidget* parent, const std::string& feedbackShown)
{
    if (!history.exists)
        return;
    inTextList = false;
    const PageWindow* owner = pageWindowOf(parent);
    // Notes show in the editing state alone, and there only when the parent belongs to a page
    // window that has them switched on; with no page window they stay hidden.
    const bool notesShown = state == pagestate::editing && owner && owner->ShowNotes();
    noteHidden = isNote() && !notesShown;
    if (state > pagestate::textList || noteHidden)
        freeTextListEntry();
    if (state >= pagestate::editing && !noteHidden) {
        ovObject::BuildControls(state, buildLayer, parent, feedbackShown);
        return;
    }
    // Reached for the states below editing and for a hidden note. Both lose their page controls,
    // and with the frame gone the selection is dropped as well.
    selected = false;
    freePageControls();
    if (state < pagestate::editing)
        attachTo(parent);
    else
        parentControl = parent;
}

// The order matters: size, position and margin are settled before the box and label that depend on
// them, and the text and its style are in place before its height is measured.
void ovText::CreateControls(int state, int buildLayer, bool front)
{
    if (!parentControl || noteHidden || (buildLayer != -1 && buildLayer != layer))
        return;
    enterMode(state);
    if (!history.exists)
        return;
    // May write a first size into the property text, so that heightFollowsText and shownSize see
    // real numbers afterwards.
    const QSize size = sizeToBuild();
    updateShownPosition();
    backMargin = pixels::clamped(getTagInt(props, "textbgSpace", 0));
    showBackBox();
    // The box is raised before the content, which is raised further down and so ends up above it.
    if (front && backBox)
        bringToFront(*backBox);
    buildLabel(state, size);
    textLabel->setStoredText(caption());
    ApplyStyle();
    // Inside a scroll box the label takes the full height of its text. With a size of 200 × 50 and
    // text needing 180, the box is 220 × 50, the label 200 × 180, and the rest is reached by
    // scrolling. The minimum of 1 keeps an empty measure from giving a label without height.
    if (scrollBox)
        textLabel->resize(size.width(), std::max(textLabel->heightForWidth(size.width()), 1));
    textLabel->show();
    if (front)
        bringToFront(*contentControl());
    if (state == pagestate::editing) {
        // The label's own geometry serves here because scrolling is limited to the preview state,
        // so in editing the label lies directly on the parent.
        ensureFrame(frameBoundsAround(textLabel->geometry()), front);
        if (selected)
            SetSelected(true);
    } else {
        delete frame;
    }
}

// A stored width of at least 1 is taken as it is, even with a height below 1, which
// heightFollowsText handles. Otherwise a first size is chosen: 220 × 40 on the page, or 280 × 180
// in a feedback area of 300 × 200 with one control in it.
QSize ovText::sizeToBuild()
{
    QSize size = storedSize(sizeFallback);
    if (size.width() >= 1)
        return size;
    size = {firstWidth, firstHeight};
    const bool onPage = page && parentControl == page->pageArea();
    if (!onPage && parentControl->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() < 2)
        size = parentControl->size() - QSize(panelInset, panelInset);
    // Stored at once, so the next build finds a width and does not choose again when the area has
    // more controls by then.
    props = setTag(props, "textWidth", std::to_string(size.width()));
    props = setTag(props, "textHeight", std::to_string(size.height()));
    return size;
}

// True for 200 × -1 but not for the default -1 × -1, where sizeToBuild fills in both numbers.
bool ovText::heightFollowsText() const
{
    const QSize stored = storedSize(sizeFallback);
    return stored.width() >= 1 && stored.height() < 1;
}

// Without a label there is nothing to measure, and the stored height comes back as it is, even
// when below 1.
QSize ovText::shownSize() const
{
    QSize size = storedSize(sizeFallback);
    if (heightFollowsText() && textLabel)
        size.setHeight(std::max(textLabel->heightForWidth(size.width()), 1));
    return size;
}

void ovText::fitHeightToText()
{
    if (!heightFollowsText() || !textLabel)
        return;
    const QSize size = shownSize();
    // resizeControls does not touch the scroll box, so its height is set here. Its width is kept
    // because it includes the room for the scroll bar.
    if (scrollBox)
        scrollBox->resize(scrollBox->width(), size.height());
    resizeControls(size.width(), size.height());
}

void ovText::showCaption(const std::string& text)
{
    if (!textLabel)
        return;
    // The text goes in first, since the new height is measured from the label.
    textLabel->setStoredText(text);
    fitHeightToText();
}

// The stored position plus the style's offset. buildLabel places the label from these two numbers,
// so they must be refreshed before it runs.
void ovText::updateShownPosition()
{
    const QPoint shown = shownPosition() + styleOffset();
    shownLeft = shown.x();
    shownTop = shown.y();
}

// Keeps a plain label when scrolling is neither wanted nor in place; any other case deletes both
// controls and builds them anew. The mouse signals are connected for new labels alone, so a kept
// label does not report each event twice.
void ovText::buildLabel(int state, QSize size)
{
    const bool scrolling = state == pagestate::preview && getTagInt(props, "ScrollText", 0) == 1;
    if (!scrolling && !scrollBox && textLabel) {
        // Kept, so that a rebuild after a drag leaves the stacking as it was.
        textLabel->setGeometry(shownLeft, shownTop, size.width(), size.height());
        return;
    }
    // The label goes before the scroll box that holds it, as deleting the box would delete the
    // label with it.
    delete textLabel;
    delete scrollBox;
    if (scrolling) {
        scrollBox = new QScrollArea(parentControl);
        scrollBox->setFrameShape(QFrame::NoFrame);
        scrollBox->setGeometry(shownLeft, shownTop, size.width() + scrollBarRoom, size.height());
        scrollBox->setAutoFillBackground(false);
        scrollBox->viewport()->setAutoFillBackground(false);
        // Made without a parent because setWidget hands it to the scroll box.
        textLabel = new TextLabel;
        textLabel->resize(size);
        scrollBox->setWidget(textLabel);
        // Must follow setWidget, which switches the label's background filling on; set earlier, it
        // would be undone and the label would cover the box behind it.
        textLabel->setAutoFillBackground(false);
        scrollBox->show();
    } else {
        textLabel = new TextLabel(parentControl);
        textLabel->setGeometry(shownLeft, shownTop, size.width(), size.height());
        // A new child lands on top of its siblings, so it is put back below the frame that is
        // already there.
        if (frame)
            textLabel->stackUnder(frame);
    }
    // With the label as context the connections end when it is deleted. The handlers hold this, so
    // the label must not outlive the text object.
    QObject::connect(textLabel, &TextLabel::mousePressed, textLabel,
                     [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                         ControlMouseDown(button, shift, x, y);
                     });
    QObject::connect(textLabel, &TextLabel::mouseMoved, textLabel,
                     [this](Qt::MouseButtons, Qt::KeyboardModifiers shift, int x, int y) { ControlMouseMove(shift, x, y); });
    QObject::connect(textLabel, &TextLabel::mouseReleased, textLabel,
                     [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                         ControlMouseUp(button, shift, x, y);
                     });
}

// The frame lies one pixel outside the back box. With a margin of 4, a label at 10, 10 of 220 × 40
// gets a frame at 5, 5 of 230 × 50, which agrees with placeControlsAt and resizeControls.
QRect ovText::frameBoundsAround(const QRect& label) const
{
    const int m = backMargin + 1;
    return label.adjusted(-m, -m, m, m);
}

// In a scroll box the label's position is relative to the box's viewport, so whatever moves or
// measures the text on the page has to use the box instead.
QWidget* ovText::contentControl() const
{
    if (scrollBox)
        return scrollBox;
    return textLabel;
}

QRect ovText::editBox() const
{
    const QWidget* content = contentControl();
    return content ? content->geometry() : QRect();
}

// Takes the text's corner and works outwards. With a margin of 4 and the text at 50, 60, the back
// box goes to 46, 56, the frame to 45, 55 and the group frame to 43, 53.
void ovText::placeControlsAt(int left, int top)
{
    const int m = backMargin;
    if (QWidget* content = contentControl())
        content->move(left, top);
    if (editMemo)
        editMemo->move(left, top);
    if (backBox)
        backBox->move(left - m, top - m);
    if (frame)
        frame->move(left - (m + 1), top - (m + 1));
    if (groupFrame)
        groupFrame->move(left - (m + 3), top - (m + 3));
}

// Each control grows by twice the distance placeControlsAt shifts it, which keeps the borders
// even. For 100 × 30 and a margin of 4 the back box is 108 × 38, the frame 110 × 40 and the group
// frame 114 × 44. Change both methods together.
void ovText::resizeControls(int width, int height)
{
    const int m = backMargin;
    // A label in a scroll box keeps its full text height, or there would be nothing to scroll.
    if (textLabel && !scrollBox)
        textLabel->resize(width, height);
    if (backBox)
        backBox->resize(width + 2 * m, height + 2 * m);
    if (editMemo)
        editMemo->resize(width + textparts::editorExtraWidth, height);
    if (frame)
        frame->resize(width + 2 * m + 2, height + 2 * m + 2);
    if (groupFrame)
        groupFrame->resize(width + 2 * m + 6, height + 2 * m + 6);
}

// Leaves the text list's controls alone, so BuildControls can clear the page while a list entry
// stays.
void ovText::freePageControls()
{
    delete editMemo;
    delete textLabel;
    delete scrollBox;
    delete backBox;
    delete frame;
    delete groupFrame;
}

void ovText::DestroyControls()
{
    freePageControls();
    delete listNameLabel;
    delete listMemo;
    releaseEditorControls();
}

std::string ovText::SaveToText()
{
    if (history.exists) {
        // Typing still open on the page or in the list is taken over before the base writes the
        // text, or it would be left out of what is saved.
        if (editMemo)
            takeOverInPlaceEdit(false);
        ListMemoExit();
    }
    return ovObject::SaveToText();
}

// Puts the typing into the copy shown and leaves this object's own text and its editors as they
// are, unlike SaveToText.
void ovText::takeInEditsInProgress(DocumentObject& shown)
{
    if (!history.exists)
        return;
    // A text holding a tag marker is refused when stored, so it is no change; asking says nothing.
    const auto stored = [this](const std::string& typed) { return takesEdit("ovString", typed) && !holdsTagMarker(typed); };
    // The editor on the page goes first. The list's text counts when that one gives nothing and
    // the list's has been modified.
    if (editMemo && stored(typedInPlace()))
        shown.props = setTag(shown.props, "ovString", typedInPlace());
    else if (listMemo && listMemo->document()->isModified() && stored(typedInList()))
        shown.props = setTag(shown.props, "ovString", typedInList());
}

void ovText::Delete()
{
    ovObject::Delete();
    inspector().showInspectorTab("q");
}

void ovText::SetSelected(bool select)
{
    if (mode == pagestate::editing && history.exists && frame && textLabel) {
        frame->setGeometry(frameBoundsAround(editBox()));
        // When the selection ends with the editor open, the typed text is taken over before the
        // base changes the selection.
        if (!select && editMemo)
            takeOverInPlaceEdit(true);
    }
    ovObject::SetSelected(select);
}

// Gives 0 when not selected for editing, 1 when selected, and 2 when the editor on the page is
// open as well.
int ovText::EditState() const
{
    if (mode != pagestate::editing || !history.exists || !selected)
        return 0;
    return editMemo ? 2 : 1;
}

void ovText::ShowAnimationStep(int step)
{
    showStepOnPage(step);
    // The step may have moved the text, so the stored shown position is worked out again after it.
    updateShownPosition();
}

// left and top come without the style's offset, which is added here. With an offset of 5 and a
// margin of 4, a left of 100 puts the text at 105 and its back box at 101.
void ovText::SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible)
{
    QWidget* content = contentControl();
    if (!textLabel || !content)
        return;
    const int m = backMargin;
    if (move)
        content->move(styleOffsetX + left, styleOffsetY + top);
    content->setVisible(visible);
    if (backBox) {
        if (move)
            backBox->move(styleOffsetX + left - m, styleOffsetY + top - m);
        backBox->setVisible(visible);
    }
}

// Takes the offset off again, so 105 on the page reads as 100 and can go straight back into
// SetContentPosition. Without a label both values stay as the caller set them.
void ovText::GetContentPosition(std::int32_t& left, std::int32_t& top)
{
    const QWidget* content = contentControl();
    if (!textLabel || !content)
        return;
    left = content->x() - styleOffsetX;
    top = content->y() - styleOffsetY;
}

void ovText::AddMoveTo(ShapeWidget* sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    // The style's offset is added so that the marker starts where the text is seen, not at its
    // stored position.
    const QPoint origin = homePosition() + styleOffset();
    showMarkerStep(sender, origin.x(), origin.y());
}

// The first match decides: "ovAlignment" is found in the table and gives 244, where the "ovA" test
// would have given 519. Tags that no test knows go to the base.
std::string ovText::undoCaption(const std::string& tag) const
{
    for (const TextCaption& entry : textCaptions) {
        if (tag == entry.tag)
            return languageText(entry.text);
    }
    if (tag.find("ovA") != std::string::npos)
        return languageText(textStepCaption);
    if (tag == "ovBold" || tag == "ovItalic" || tag == "ovUnderline")
        return languageText(fontStyleCaption);
    return ovObject::undoCaption(tag);
}
