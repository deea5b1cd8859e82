// The editor of a text object: its name above a memo of its text, stored at every key release
// that changed it and when the memo is left; and the pasteboard's pending text dropped on it.
#include "pageeditors.h"

#include "codepage.h"
#include "mainformmodel.h"
#include "pagememo.h"
#include "pagetexts.h"
#include "tagtext.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

namespace {

// The memo shows the placeholder text of a new text object empty.
std::string memoTextOf(std::string_view content, const std::string& placeholder)
{
    const std::string_view text = getTagView(content, "ovString");
    return text == placeholder ? std::string() : std::string(text);
}

} // namespace

bool PageEditors::addTextEditor(int& top, const std::string& name, int height, int width, int left)
{
    return addNamedEditor("ovText", "textName", name, [&](const std::string& content) {
        const QLabel* label = addLabel(name, left + 2, top, width, 0);
        const int labelHeight = label->height();
        auto* memo = new PageMemo(&surface(), memoMaxLength);
        memo->setObjectName(codepage::toQString(getTag(content, "id")));
        memo->setStoredText(memoTextOf(content, languageText(pagetexts::typeHere)));
        memo->setEnabled(!model.pageReadOnly);
        placeControl(*memo, left, top + labelHeight + 2, width, height, 2);
        connect(memo, &PageMemo::keyReleased, this, [this, memo] { textKeyUp(memo); });
        connect(memo, &PageMemo::focusLeft, this, [this, memo] { textExit(memo); });
        connect(memo, &PageMemo::mouseReleased, this, [this, memo] { textMouseUp(memo); });
        top += labelHeight + 2 + height;
    });
}

void PageEditors::textKeyUp(QObject* sender)
{
    if (auto* memo = qobject_cast<PageMemo*>(sender))
        storeTextObject(*memo);
}

void PageEditors::textExit(QObject* sender)
{
    if (auto* memo = qobject_cast<PageMemo*>(sender))
        storeTextObject(*memo);
}

void PageEditors::storeTextObject(PageMemo& memo)
{
    // A memo only looked at stores nothing, so a page only looked at is not written again.
    if (!model.pageChanges() || !memo.document()->isModified())
        return;
    const std::string id = codepage::fromQString(memo.objectName());
    const std::string text = memo.storedText();
    if (refusesTagMarker(text)) {
        const std::optional<std::string> stored = storedObject("ovText", id);
        memo.setStoredText(stored ? memoTextOf(*stored, languageText(pagetexts::typeHere)) : std::string());
        return;
    }
    model.changePageObject("ovText", id, {{"ovString", text}});
    memo.document()->setModified(false);
}

void PageEditors::textMouseUp(QObject* sender)
{
    auto* memo = qobject_cast<PageMemo*>(sender);
    if (!memo || model.pendingInsertText.empty())
        return;
    model.pendingInsertText.clear();
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (refusesTagMarker(codepage::fromQString(QApplication::clipboard()->text())))
        return;
    memo->paste();
}
