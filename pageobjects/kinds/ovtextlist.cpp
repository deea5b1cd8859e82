// The text's entry in the page's text list (page state 0): its name on a bold line and its text
// in a memo the author types into, each taking a text carried from the pasteboard window.
#include "ovtext.h"

#include "codepage.h"
#include "editormainwindow.h"
#include "emptyvalue.h"
#include "ovtextparts.h"
#include "pagewindow.h"
#include "screencursor.h"
#include "tagtext.h"

namespace {

constexpr int entryLeft = 2;
constexpr int memoGap = 2;
constexpr int listMemoMaxLength = 4000;

QFont textEditorFont(bool bold)
{
    const EditorMainWindow& editor = editorMainWindow();
    QFont font(codepage::toQString(editor.textEditorFontName()));
    font.setPointSize(editor.textEditorFontSize());
    font.setBold(bold);
    return font;
}

} // namespace

void ovText::showListName(TextLabel& label) const
{
    label.setFont(textEditorFont(true));
    const std::string name = getTag(props, kind.nameTag);
    label.setStoredText(name == emptyValue ? std::string() : name);
}

int ovText::listNameHeight(int width) const
{
    TextLabel probe;
    showListName(probe);
    return probe.heightForWidth(width);
}

void ovText::AddToTextList(QWidget* parent, int& y, int width, int memoHeight)
{
    if (isNote())
        return;
    inTextList = true;
    if (!listNameLabel) {
        listNameLabel = new TextLabel(parent);
        showListName(*listNameLabel);
        listNameLabel->setGeometry(entryLeft, y, width, listNameLabel->heightForWidth(width));
        QObject::connect(listNameLabel, &TextLabel::mouseReleased, listNameLabel,
                         [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ListMouseUp(listNameLabel); });
        listNameLabel->show();
    }
    if (!listMemo) {
        listMemo = new TextMemo(parent);
        y += listNameLabel->height() + memoGap;
        listMemo->setGeometry(entryLeft, y, width, memoHeight);
        y += memoHeight;
        listMemo->setFont(textEditorFont(false));
        listMemo->setMaxLength(listMemoMaxLength);
        const std::string text = getTag(props, "ovString");
        listMemo->setStoredText(text == languageText(textparts::defaultText) ? std::string() : text);
        QObject::connect(listMemo, &TextMemo::focusLeft, listMemo, [this] { ListMemoExit(); });
        QObject::connect(listMemo, &TextMemo::mouseReleased, listMemo,
                         [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ListMouseUp(listMemo); });
        listMemo->show();
    }
}

std::string ovText::typedInList() const
{
    const std::string typed = listMemo->storedText();
    return typed.empty() ? languageText(textparts::defaultText) : typed;
}

void ovText::ListMemoExit()
{
    // Only typing is stored; marking it taken first keeps a message about it, which takes the
    // keyboard from the memo, from leading here again.
    if (!listMemo || !listMemo->document()->isModified())
        return;
    listMemo->document()->setModified(false);
    ownerPage().broadcastHistoryNumber();
    const std::string typed = typedInList();
    // A refused text stays in the memo for the author to mend.
    if (!acceptsAuthorValue(typed))
        return;
    selected = true;
    ApplyInspectorEdit("ovString", typed);
    selected = false;
}

void ovText::ListMouseUp(QWidget* sender)
{
    const std::string carried = editorMainWindow().pasteboardText();
    if (carried.empty() || !sender)
        return;
    ownerPage().broadcastHistoryNumber();
    if (sender == listNameLabel) {
        if (acceptsAuthorValue(carried)) {
            SetProperty(kind.nameTag, carried);
            listNameLabel->setStoredText(carried);
        }
    } else if (sender == listMemo) {
        // The pasteboard window put the carried text on the clipboard too.
        listMemo->paste();
        const std::string text = listMemo->storedText();
        if (acceptsAuthorValue(text)) {
            SetProperty("ovString", text);
            listMemo->document()->setModified(false);
        }
    }
    editorMainWindow().setPasteboardText("");
    resetScreenCursor();
}

void ovText::freeTextListEntry()
{
    ListMemoExit();
    delete listNameLabel;
    delete listMemo;
}
