/*
 * Shows a memo whose text can be carried in pieces to other controls. A release in the memo
 * records the selection; a later press on one of its lines copies that text to the clipboard and
 * to the host's pending text and sets carrying, and the next release is then passed to the widget
 * under the pointer. In the editor variant the right button opens a menu instead, whose items hand
 * the pending text to the host by name. Pick-up works from the recorded selection, not the memo's
 * current one, so restoreSelection writes it back before the text is read.
 */
#include "tsimple.h"

#include "codepage.h"
#include "ovfile.h"
#include "ownshortcuts.h"
#include "pasteboardfile.h"
#include "pasteboardmemo.h"
#include "pastedtext.h"
#include "screencursor.h"
#include "storedtext.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// The language text before each name in the right-button menu.
constexpr int namedTextWord = 469;
// The cursor that shows a piece being carried.
constexpr Qt::CursorShape multiDragCursor = Qt::DragCopyCursor;

// A menu shows "&" as an accelerator mark unless it is doubled.
QString menuCaption(const std::string& text)
{
    // "A&B" becomes "A&&B", which the menu shows as "A&B".
    return codepage::toQString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

TSimple::TSimple(QWidget* owner, std::unique_ptr<PasteboardHost> pasteboardHost, Variant shownIn)
    : QWidget(owner, Qt::Tool), host(std::move(pasteboardHost)), variant(shownIn)
{
    setObjectName(QStringLiteral("Simple"));
    giveOwnShortcutsPrecedence(*this);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setMinimumSize(150, 200);
    resize(300, 400);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PasteboardMenu = new QMenuBar(this);
    PasteboardMenu->setObjectName(QStringLiteral("PasteboardMenu"));
    QMenu* edit = PasteboardMenu->addMenu(QString());
    edit->setObjectName(QStringLiteral("PBEdit"));
    const std::tuple<const char*, QKeySequence, const char*> commands[] = {
        {"PBCut", QKeySequence::Cut, "cut"},
        {"PBCopy", QKeySequence::Copy, "copy"},
        {"PBPaste", QKeySequence::Paste, "paste"},
        {"PBSelectAll", QKeySequence::SelectAll, "selectAll"}};
    for (const auto& [name, keys, command] : commands) {
        QAction* action = edit->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        // The command names are string literals, so the captured pointer stays valid after the
        // table is gone.
        connect(action, &QAction::triggered, this, [this, slot = command] { runOnFocusedControl(slot); });
    }
    layout->setMenuBar(PasteboardMenu);

    PasteBoard = new PasteboardMemo(this);
    PasteBoard->setObjectName(QStringLiteral("PasteBoard"));
    PasteBoard->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PasteBoard->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PasteBoard->setContextMenuPolicy(Qt::NoContextMenu);
    // The selection stays in sight while another control (Dummy, another window) has the focus.
    QPalette colours = PasteBoard->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    PasteBoard->setPalette(colours);
    PasteBoard->pressed = [this](QMouseEvent& press) {
        return PasteBoardMouseDown(press.button(), press.position().toPoint(), press.globalPosition().toPoint());
    };
    PasteBoard->released = [this](QMouseEvent& release) {
        // The flag is cleared before the drop is delivered, so one pick-up leads to one drop at
        // most.
        if (std::exchange(carrying, false))
            dropOnControlUnder(release);
        else
            PasteBoardMouseUp();
    };
    layout->addWidget(PasteBoard);

    Dummy = new QPlainTextEdit(this);
    Dummy->setObjectName(QStringLiteral("Dummy"));
    // Dummy stays out of the layout, which would move it into view. It is placed off the window
    // and not hidden, because a hidden widget cannot take the focus.
    Dummy->setGeometry(-200, -200, 20, 20);

    RightPop = new QMenu(this);
    RightPop->setObjectName(QStringLiteral("RightPop"));
    connect(RightPop, &QMenu::triggered, this, &TSimple::PopUpCall);

    if (variant == Variant::Editor)
        host->setPendingText("");
    PasteBoard->setPlainText(toShownText(ovOpen(pasteboardfile::path())));
}

TSimple::~TSimple() = default;

std::string TSimple::storedText() const
{
    return toStoredText(PasteBoard->toPlainText());
}

TSimple::CaretPlace TSimple::placeAt(int position) const
{
    QTextCursor cursor(PasteBoard->document());
    // characterCount includes the closing paragraph mark, so "abc" counts 4 and its last position
    // is 3; an empty memo counts 1 and gives 0.
    cursor.setPosition(std::clamp(position, 0, PasteBoard->document()->characterCount() - 1));
    return {cursor.positionInBlock(), cursor.blockNumber()};
}

void TSimple::restoreSelection()
{
    const int last = PasteBoard->document()->characterCount() - 1;
    QTextCursor cursor(PasteBoard->document());
    cursor.setPosition(std::clamp(selection.selStart, 0, last));
    // The text may have become shorter since the selection was recorded, so both ends are clamped.
    // With start 10, length 5 and 12 characters left, the anchor goes to 10 and the caret to 12.
    cursor.setPosition(std::clamp(selection.selStart + selection.selLength, 0, last), QTextCursor::KeepAnchor);
    PasteBoard->setTextCursor(cursor);
}

void TSimple::PasteBoardMouseUp()
{
    QTextCursor cursor = PasteBoard->textCursor();
    const CaretPlace caret = placeAt(cursor.position());
    // Has to run before the old places are overwritten below. With 5 to 9 recorded on the first
    // line, dragging from 7 to 9 leaves the caret on the old end, so the new selection collapses
    // to 7 with length 0.
    if (caret == selection.start || caret == selection.end)
        cursor.setPosition(cursor.selectionStart());
    selection.selStart = cursor.selectionStart();
    selection.selLength = cursor.selectionEnd() - cursor.selectionStart();
    selection.start = placeAt(selection.selStart);
    selection.end = placeAt(selection.selStart + selection.selLength);
    // textCursor() returned a copy, so a collapse shows in the memo only after this call. It also
    // leaves the caret at the end of a selection that was dragged backwards.
    restoreSelection();
    resetScreenCursor();
}

bool TSimple::PasteBoardMouseDown(Qt::MouseButton button, const QPoint& at, const QPoint& screenAt)
{
    // Drops a flag left over from a pick-up whose release never reached the memo.
    carrying = false;
    const bool menu = button == Qt::RightButton && variant == Variant::Editor;
    const int line = placeAt(PasteBoard->cursorForPosition(at).position()).line;
    const bool pickUp = selection.selLength >= 1 && line >= selection.start.line && line <= selection.end.line;
    if (pickUp) {
        restoreSelection();
        Dummy->setFocus();
        // The fragment's toPlainText gives ordinary newlines between lines, where the cursor's
        // selectedText would give Unicode paragraph separators.
        const QString piece = PasteBoard->textCursor().selection().toPlainText();
        QGuiApplication::clipboard()->setText(piece);
        host->setPendingText(pastedtext::carried(piece));
        // With the menu the piece is placed by choosing an item, so the release must not be
        // treated as a drop.
        if (!menu) {
            setScreenCursor(multiDragCursor);
            carrying = true;
        }
    }
    if (menu) {
        showNamedTexts(screenAt);
        // True even when nothing was picked up; the menu then works with whatever text the host
        // already holds as pending.
        return true;
    }
    return pickUp;
}

void TSimple::showNamedTexts(const QPoint& screenAt)
{
    const std::optional<std::vector<std::string>> names = host->namedTexts();
    if (!names)
        return;
    RightPop->clear();
    const std::string word = host->messageText(namedTextWord);
    // The name is stored as raw bytes, so PopUpCall gets it back exactly, without the caption's
    // conversion and doubled "&".
    for (const std::string& name : *names)
        RightPop->addAction(menuCaption(word + " " + name))->setData(QByteArray::fromStdString(name));
    // popup returns at once; the choice arrives later through the triggered signal.
    RightPop->popup(screenAt);
}

void TSimple::PopUpCall(QAction* item)
{
    // The item keeps the name itself: its caption may carry accelerator marks.
    host->replaceNamedTexts(item->data().toByteArray().toStdString(), host->pendingText());
}

void TSimple::dropOnControlUnder(QMouseEvent& release)
{
    // A release over the memo itself is no drop and is handled as an ordinary one.
    if (PasteBoard->viewport()->rect().contains(release.position().toPoint())) {
        PasteBoardMouseUp();
        return;
    }
    const QPointF screenAt = release.globalPosition();
    // The pressed widget receives the release wherever the pointer is, so the real target has to
    // be looked up. Outside this program's windows there is none, and the piece just stays on the
    // clipboard and pending.
    QWidget* target = QApplication::widgetAt(screenAt.toPoint());
    if (!target)
        return;
    QMouseEvent drop(QEvent::MouseButtonRelease, target->mapFromGlobal(screenAt), screenAt, release.button(),
                     release.buttons(), release.modifiers());
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack.
    QCoreApplication::sendEvent(target, &drop);
}

void TSimple::runOnFocusedControl(const char* command)
{
    QWidget* focused = focusWidget();
    // The commands are slots of QPlainTextEdit looked up by name at run time. With any other
    // focused widget, or none, nothing happens.
    if (qobject_cast<QPlainTextEdit*>(focused))
        QMetaObject::invokeMethod(focused, command);
}
