// Editing a text on the page: the double press that opens the in-place editor, the right button's
// text-copy menu, texts dropped from the pasteboard, formatting from the inspector, and the
// clipboard and keys inside the editor.
#include "ovtext.h"

#include "clock.h"
#include "codepage.h"
#include "colourtext.h"
#include "editormainwindow.h"
#include "inspector.h"
#include "integertext.h"
#include "ovtextparts.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "qtcolour.h"
#include "screencursor.h"
#include "tagtext.h"
#include "textoperations.h"

#include <QTimer>

#include <array>
#include <functional>

namespace {

// The editors take at most this many characters.
constexpr int textMemoMaxLength = 4000;

// The pen of the frame while the text is edited in place.
constexpr int editingFrameWidth = 2;

// Ties a format letter to the inspector button that decides its state, the tag that stores it and
// the QFont setter that shows it, so FormatCommand can treat the three in one loop. A new flag
// needs just a row here.
struct FontFlag {
    const char* letter;
    const char* button;  // the inspector's toggle button whose state decides
    const char* tag;
    void (QFont::*set)(bool);
};
constexpr std::array<FontFlag, 3> fontFlags{{
    {"b", "BoldButton", "ovBold", &QFont::setBold},
    {"i", "ItalicButton", "ovItalic", &QFont::setItalic},
    {"u", "UnderlineButton", "ovUnderline", &QFont::setUnderline},
}};

// stored is the value written to ovAlignment. alignment holds the horizontal part alone; the label
// needs a vertical part added, the editor does not.
struct AlignmentLetter {
    const char* letter;
    const char* stored;
    Qt::Alignment alignment;
};
constexpr std::array<AlignmentLetter, 3> alignments{{
    {"l", "0", Qt::AlignLeft},
    {"c", "1", Qt::AlignHCenter},
    {"r", "2", Qt::AlignRight},
}};

// Works on a copy of the control's own font, so family, size and the other flags survive a change
// to one of them. A null control is skipped, which lets callers pass label and editor without
// checking which exist.
void changeFont(QWidget* control, const std::function<void(QFont&)>& change)
{
    if (!control)
        return;
    QFont font = control->font();
    change(font);
    control->setFont(font);
}

// Ends the carrying of a pasteboard text. While the text stays set, the next mouse release on a
// text would drop it there again.
void dropCarriedText()
{
    editorMainWindow().setPasteboardText("");
    resetScreenCursor();
}

} // namespace

// True means the press is used up here. A right press selects the text and opens the text-copy
// menu; a left or middle press counts towards a double press and opens the editor on the second
// one.
bool ovText::pressTakenOver(Qt::MouseButton button, int x, int y)
{
    if (!textLabel)
        return false;
    // A press on the text's frame beside the in-place editor is a press outside what is typed:
    // the edit ends (and is stored) as on a press on the page, and the press selects as usual.
    if (editMemo && button == Qt::LeftButton) {
        SetSelected(false);
        return false;
    }
    if (button == Qt::RightButton) {
        SetSelected(true);
        offerTextCopy(getTag(props, "ovString"), x, y);
        return true;
    }
    if (button != Qt::LeftButton && button != Qt::MiddleButton)
        return true;
    if (!doublePress.press(platform::clock().elapsedMs()))
        return false;
    StartInPlaceEdit();
    return true;
}

// Line breaks become spaces and one space is added at the end: "one\r\ntwo" is offered as "one two
// ". The position is relative to the label, so the label must exist.
void ovText::offerTextCopy(const std::string& text, int x, int y)
{
    PageWindow& owner = ownerPage();
    owner.popUps().setTextCopyBuffer(replaceAll(text, "\r\n", " ") + " ");
    owner.popUps().buildTextCopyMenu();
    owner.popUps().popUpTextCopyMenu(textLabel->mapToGlobal(QPoint(x, y)));
}

void ovText::ControlMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (mode != pagestate::editing)
        return;
    const std::string carried = editorMainWindow().pasteboardText();
    if (!carried.empty()) {
        // Everything else is deselected first, then this text selected, because ApplyInspectorEdit
        // ignores a tag edit on a text that is not selected.
        ownerPage().selection().deselectAll();
        SetSelected(true);
        ApplyInspectorEdit("ovString", carried);
        // caption() reads the stored text back, so a refused drop leaves the label showing what is
        // really stored.
        showCaption(caption());
    }
    ovObject::ControlMouseUp(button, shift, x, y);
}

// Works only on an existing text with a label in the editing state. Deselecting comes first, so an
// edit still open elsewhere is ended before this text is selected and gets its editor.
void ovText::StartInPlaceEdit()
{
    if (!history.exists || !textLabel || mode != pagestate::editing)
        return;
    ownerPage().selection().deselectAll();
    SetSelected(true);

    const QRect label = textLabel->geometry();
    const int m = backMargin;
    if (auto* shape = qobject_cast<ShapeWidget*>(frame.data())) {
        shape->setPenColour(toQColor(colourOf("clGreen", "clBlack")));
        shape->setPenWidth(editingFrameWidth);
        // The frame leaves room for the margin and for the editor, which is wider than the label.
        // With a margin of 5 and a label of 200 by 40 at (100, 50), the frame is 222 by 54 at (92,
        // 43); the editor then spans 99 to 307, inside the frame's 92 to 314.
        shape->setGeometry(label.x() - (m + 3), label.y() - (m + 2), label.width() + 2 * m + 12,
                           label.height() + 2 * m + 4);
    }
    // An editor that is already open is reused, so its signals are connected once. The connections
    // belong to the editor and go when it is deleted.
    if (!editMemo) {
        editMemo = new TextMemo(parentControl);
        editMemo->setOwnMenu(false);
        editMemo->hideSelectionWithoutFocus();
        editMemo->setMaxLength(textMemoMaxLength);
        QObject::connect(editMemo, &TextMemo::mousePressed, editMemo,
                         [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                             EditMemoMouseDown(button, shift, x, y);
                         });
        QObject::connect(editMemo, &TextMemo::mouseReleased, editMemo,
                         [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                             EditMemoMouseUp(button, shift, x, y);
                         });
        QObject::connect(editMemo, &TextMemo::keyReleased, editMemo,
                         [this](int key, Qt::KeyboardModifiers shift) { EditMemoKeyUp(key, shift); });
    }
    editMemo->setGeometry(label.x() - 1, label.y(), label.width() + textparts::editorExtraWidth, label.height());
    editMemo->setFont(textLabel->font());
    editMemo->setTextColour(textLabel->palette().color(QPalette::WindowText));
    const std::string shown = textLabel->storedText();
    // The default text opens as an empty editor, so the author need not delete it first;
    // typedInPlace turns the empty editor back into the default text.
    editMemo->setStoredText(shown == languageText(textparts::defaultText) ? std::string() : shown);
    // The label's alignment also carries a vertical part, which is masked off here.
    editMemo->setTextAlignment(textLabel->alignment() & Qt::AlignHorizontal_Mask);
    editMemo->show();
    editMemo->raise();
    editMemo->selectAll();
    editMemo->setFocus();
}

// Nothing typed, or a single space, counts as no text and gives the default text; two spaces are
// kept as typed. The editor must exist.
std::string ovText::typedInPlace() const
{
    const std::string typed = editMemo->storedText();
    return typed.empty() || typed == " " ? languageText(textparts::defaultText) : typed;
}

void ovText::takeOverInPlaceEdit(bool close)
{
    // Read before the editor may be deleted just below.
    const std::string typed = typedInPlace();
    if (close)
        delete editMemo;
    else
        editMemo->document()->setModified(false);
    // The edit is the selected text's, also while its selection is being taken away.
    const bool wasSelected = selected;
    // ApplyInspectorEdit drops edits of an unselected text, so the flag is raised for the call and
    // then put back. Without this, typing would be lost when the edit ends because the selection
    // is going.
    selected = true;
    ApplyInspectorEdit("ovString", typed);
    selected = wasSelected;
    showCaption(caption());
}

// The label and editor change at once, then the tag is stored as an inspector edit, which brings
// the undo step and follow-ups. An unknown letter does nothing.
void ovText::FormatCommand(const std::string& letter)
{
    if (!selected)
        return;
    for (const FontFlag& flag : fontFlags) {
        if (letter != flag.letter)
            continue;
        const bool on = inspector().isButtonDown(flag.button);
        for (QWidget* control : {static_cast<QWidget*>(textLabel), static_cast<QWidget*>(editMemo)})
            changeFont(control, [&](QFont& font) { (font.*flag.set)(on); });
        ApplyInspectorEdit(flag.tag, on ? "1" : "0");
        return;
    }
    for (const AlignmentLetter& entry : alignments) {
        if (letter != entry.letter)
            continue;
        // setAlignment replaces the vertical part too, so AlignTop is given again to keep the
        // words at the top.
        if (textLabel)
            textLabel->setAlignment(entry.alignment | Qt::AlignTop);
        if (editMemo)
            editMemo->setTextAlignment(entry.alignment);
        ApplyInspectorEdit("ovAlignment", entry.stored);
        return;
    }
}

void ovText::SetFontProperty(const std::string& kindLetter, const std::string& value)
{
    if (!selected || !acceptsAuthorValue(value))
        return;
    // Set straight in the property text before the edit itself, so choosing a colour, font or size
    // the text already has still takes it out of its style.
    props = textparts::withTag(props, kind.styleTag, "1");
    if (kindLetter == "c") {
        const QColor colour = toQColor(colourOf(value, "clBlack"));
        if (textLabel) {
            QPalette colours = textLabel->palette();
            colours.setColor(QPalette::WindowText, colour);
            textLabel->setPalette(colours);
        }
        if (editMemo)
            editMemo->setTextColour(colour);
        ApplyInspectorEdit("ovFontColour", value);
    } else if (kindLetter == "f") {
        for (QWidget* control : {static_cast<QWidget*>(textLabel), static_cast<QWidget*>(editMemo)})
            changeFont(control, [&](QFont& font) { font.setFamily(codepage::toQString(value)); });
        ApplyInspectorEdit("ovFontName", value);
    } else if (kindLetter == "s") {
        const int size = readInt32(value).value_or(12);
        // QFont needs a point size above zero, so an unreadable value and a size of 0 or less are
        // shown at 12.
        for (QWidget* control : {static_cast<QWidget*>(textLabel), static_cast<QWidget*>(editMemo)})
            changeFont(control, [&](QFont& font) { font.setPointSize(size > 0 ? size : 12); });
        ApplyInspectorEdit("ovFontSize", value);
    }
}

// Goes straight to SetProperty, so unlike an inspector edit it does not depend on the text being
// selected.
void ovText::takeCopiedText(const std::string& text)
{
    SetProperty("ovString", text);
    showCaption(caption());
    if (editMemo)
        editMemo->setStoredText(text);
}

void ovText::EditorClipboard(int command)
{
    if (!editMemo)
        return;
    switch (command) {
    case 1: editMemo->copy(); break;
    case 2: editMemo->cut(); break;
    case 3: editMemo->paste(); break;
    case 4: editMemo->selectAll(); break;
    default: break;
    }
}

void ovText::EditMemoKeyUp(int key, Qt::KeyboardModifiers)
{
    // Ctrl+A and Ctrl+Z select all and undo the last change in the editor itself, on the press.
    if (mode != pagestate::editing)
        return;
    if (key == Qt::Key_Tab) {
        ownerPage().requestNextText();
    } else if (key == Qt::Key_Escape) {
        // Escape ends the edit as a press on the page does, once the editor has finished with its
        // key: ending the edit frees the editor.
        QTimer::singleShot(0, parentControl, [this, editing = editMemo] {
            // The guarded pointer was copied when the key came up. If the edit has ended by
            // another way since then, it is null and the selection is left alone.
            if (editing)
                ownerPage().selection().deselectAll();
        });
    }
}

void ovText::EditMemoMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    // A press inside the editor gives up a text still being carried, whichever button it is.
    dropCarriedText();
    if (mode != pagestate::editing || !editMemo || button != Qt::RightButton)
        return;
    ownerPage().broadcastHistoryNumber();
    const std::string selection = editMemo->storedSelection();
    // The selected words are offered when there are some, else everything in the editor.
    offerTextCopy(selection.empty() ? editMemo->storedText() : selection, x, y);
}

void ovText::EditMemoMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (!editMemo)
        return;
    const std::string carried = editorMainWindow().pasteboardText();
    if (!carried.empty()) {
        // The pasteboard window put the carried text on the clipboard too.
        showCaption(carried);
        editMemo->paste();
        // Stored from the editor after the paste, so words already there that the paste did not
        // replace are stored along with the dropped ones.
        ApplyInspectorEdit("ovString", editMemo->storedText());
        dropCarriedText();
    }
    editMemo->setReadOnly(false);
}
