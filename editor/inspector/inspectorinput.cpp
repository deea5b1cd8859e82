// The inspector's input: the handlers each control gets by its kind, the key filters, the focus
// handlers that send a finished edit, and the road of every value to the page window.
#include "tinspector.h"

#include "browsercache.h"
#include "codepage.h"
#include "editormainwindow.h"
#include "keyfilter.h"
#include "messageboxes.h"
#include "pagewindow.h"
#include "paths.h"
#include "textoperations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

using inspectorform::Kind;

namespace {

// Language text: the cached file could not be copied beside the page.
constexpr int copyFailedText = 559;

// Dynamic property in which bindInput stores a widget's Kind, so that the event filter can find it
// again from the bare QObject.
const char* const kindProperty = "inspectorKind";

// None for a null pointer and for a widget bindInput has not marked, such as a memo's viewport;
// eventFilter uses that to step up to the parent.
std::optional<Kind> kindOf(const QObject* control)
{
    const QVariant kind = control ? control->property(kindProperty) : QVariant();
    return kind.isValid() ? std::optional(static_cast<Kind>(kind.toInt())) : std::nullopt;
}

keyfilter::Filter filterOf(Kind kind)
{
    switch (kind) {
    case Kind::FreeEdit:
        return keyfilter::Filter::Free;
    case Kind::NumberEdit:
        return keyfilter::Filter::Integer;
    case Kind::MarkEdit:
        return keyfilter::Filter::Real;
    default:
        return keyfilter::Filter::None;
    }
}

// ReadOnlyMemo does not count: bindInput gives it no event filter, so the handlers here never ask
// about it.
bool isMemo(Kind kind)
{
    return kind == Kind::ResultsMemo;
}

// The results memos other than the page's have no enter handler.
bool hasEnterHandler(const QWidget* field)
{
    return !isMemo(*kindOf(field)) || field->objectName() == QLatin1String("ResultsText");
}

// Also decides in bindInput which grids have their viewport watched.
bool takesPasteboard(const QWidget* control)
{
    const std::optional<Kind> kind = kindOf(control);
    return kind == Kind::FreeEdit || kind == Kind::ResultsMemo
           || (kind == Kind::Grid && control->objectName().endsWith(QLatin1String("TargetGrid")));
}

std::string textOf(const QWidget* field)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return codepage::fromQString(edit->text());
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(field))
        return codepage::fromQString(memo->toPlainText());
    return {};
}

std::string nameOf(const QObject* control)
{
    return control->objectName().toStdString();
}

// applyInspectorValue drops an empty string, so a field that trims to nothing is sent as
// emptyValue. Any other text is returned untrimmed.
std::string orEmptyValue(const std::string& text)
{
    return trimText(text).empty() ? emptyValue : text;
}

// A focus change that belongs to the window as a whole (activation, a pop-up) is no edit's end.
bool movesWithinWindow(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

void showMessage(const std::string& text)
{
    messageBoxes().showMessageBox(text, MessageBoxes::modeOk, 1);
}

} // namespace

// Call it once per control: a second call would connect the clicked and activated handlers twice
// and send each value twice. Kinds that reach the default get only the mark here; bindGrids, for
// one, connects the grid switches.
void TInspector::bindInput(const inspectorform::Built& built)
{
    QWidget* widget = built.widget;
    widget->setProperty(kindProperty, static_cast<int>(built.kind));
    switch (built.kind) {
    case Kind::FreeEdit:
    case Kind::NumberEdit:
    case Kind::MarkEdit:
    case Kind::ResultsMemo:
        // Keys and focus changes reach the edit or memo itself; the memo's viewport is watched as
        // well for the mouse release.
        widget->installEventFilter(this);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
            memo->viewport()->installEventFilter(this);
        break;
    case Kind::Grid:
        if (takesPasteboard(widget))
            static_cast<QTableWidget*>(widget)->viewport()->installEventFilter(this);
        break;
    case Kind::Check:
        // clicked, like activated below, is emitted for the user's action and not when code sets
        // the state, so filling a panel does not send its values back to the page.
        connect(static_cast<QCheckBox*>(widget), &QCheckBox::clicked, this, [this, widget] { CheckBoxChange(widget); });
        break;
    case Kind::IndexList:
        connect(static_cast<QComboBox*>(widget), &QComboBox::activated, this,
                [this, widget] { ComboBoxChange(static_cast<QComboBox*>(widget)); });
        break;
    case Kind::TextList:
        connect(static_cast<QComboBox*>(widget), &QComboBox::activated, this,
                [this, widget] { ComboBoxValueChange(static_cast<QComboBox*>(widget)); });
        break;
    default:
        break;
    }
}

// Returning true swallows the event; the other paths hand it on, so the widget still does its own
// work after the handler here.
bool TInspector::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return QWidget::eventFilter(watched, event);
    // A memo's or grid's mouse events arrive at its viewport.
    QWidget* control = kindOf(widget) ? widget : widget->parentWidget();
    if (control->objectName() == QLatin1String("AnimGrid") && animationGridEvent(event))
        return true;
    // A grid's viewport is watched for the pasteboard's drop only. The keys of a cell being edited
    // pass it on their way up: taken as the Enter of an edit box, they moved the focus away while
    // the grid was still committing the cell.
    if (kindOf(control) == Kind::Grid) {
        if (event->type() == QEvent::MouseButtonRelease && takesPasteboard(control))
            PasteBoardMouseUp(control);
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (takesPasteboard(control))
            PasteBoardMouseUp(control);
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter is swallowed in memos too, so it never inserts a line break there.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            isMemo(*kindOf(control)) ? TextKeyDown(control) : fKeyDown(control);
            return true;
        }
        // The key has not been inserted yet: the filter judges the new character against the text
        // as it stands before it.
        const QString current = codepage::toQString(textOf(control));
        if (!keyfilter::accepts(filterOf(*kindOf(control)), key->text(), current))
            return true;
        break;
    }
    case QEvent::FocusIn:
        if (movesWithinWindow(*static_cast<QFocusEvent*>(event)) && hasEnterHandler(control))
            EditFieldEnter(control);
        break;
    case QEvent::FocusOut:
        // exitSuspended is set while fKeyDown moves the focus, because it has already sent the
        // value.
        if (movesWithinWindow(*static_cast<QFocusEvent*>(event)) && !exitSuspended)
            takeEditedValue(control);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Enter in an edit box sends the trimmed text at once, even if it has not changed since the field
// was entered, and then moves on.
void TInspector::fKeyDown(QWidget* edit)
{
    if (hasPage())
        pageWindow->changeSetting(nameOf(edit), orEmptyValue(std::string(trimText(textOf(edit)))), true);
    // The former value is put back rather than false, so an outer suspension outlasts this call.
    const bool wasSuspended = std::exchange(exitSuspended, true);
    focusNextChild();
    exitSuspended = wasSuspended;
}

// Sends nothing itself. exitSuspended is not set here, so the focus leaving the memo brings the
// text to EditFieldEmptyExit.
void TInspector::TextKeyDown(QWidget* memo)
{
    static_cast<QPlainTextEdit*>(memo)->setPlainText(codepage::toQString(stripChars(textOf(memo), "")));
    focusNextChild();
}

// enterValue is one slot for all fields: it holds the text of the field entered last, for
// EditFieldExit to compare.
void TInspector::EditFieldEnter(QWidget* field)
{
    editorMainWindow().setPasteboardText({});
    enterValue = textOf(field);
}

// A field entered with "120" and left with "120" sends nothing. One left empty sends nothing
// either, since applyInspectorValue drops the empty text.
void TInspector::EditFieldExit(QWidget* field)
{
    const std::string text = textOf(field);
    if (text != enterValue)
        applyInspectorValue(nameOf(field), text);
}

// Numbers and marks are sent only when changed, free text and memos at each exit. The field must
// carry a kind from bindInput, as kindOf is dereferenced unchecked.
void TInspector::takeEditedValue(QWidget* field)
{
    const Kind kind = *kindOf(field);
    kind == Kind::NumberEdit || kind == Kind::MarkEdit ? EditFieldExit(field) : EditFieldEmptyExit(field);
}

// Does not look at enterValue, which the memos without an enter handler never set.
void TInspector::EditFieldEmptyExit(QWidget* field)
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(field))
        memo->setPlainText(codepage::toQString(stripChars(textOf(memo), "")));
    // Reads the field again, so a memo sends the text as just rewritten.
    applyInspectorValue(nameOf(field), orEmptyValue(textOf(field)));
}

// A value that is not a cached file goes to the page as it is. For a cached one the setting
// changes only after the copy has succeeded; each failure shows a message and leaves the setting
// alone.
void TInspector::applyInspectorValue(const std::string& tag, const std::string& value)
{
    if (value.empty() || !hasPage())
        return;
    if (!browsercache::isCachedFile(value)) {
        pageWindow->changeSetting(tag, value);
        return;
    }
    // The browser may empty its cache at any time: the page takes a copy beside itself.
    const std::string pagePath = pageWindow->pageFilePath();
    // Without a file path the page has no folder to hold the copy.
    if (pagePath.empty()) {
        showMessage(languageText(403) + "\r\n\r\n" + value);
        return;
    }
    const std::optional<std::string> copy =
        browsercache::copyBeside(value, paths::withTrailingSeparator(paths::folderOf(pagePath)));
    if (!copy) {
        showMessage(languageText(copyFailedText) + "\r\n\r\n" + value);
        return;
    }
    showMessage(languageText(402) + "\r\n\r\n" + *copy);
    // The page gets the path of the copy, not the cache path in value.
    pageWindow->changeSetting(tag, *copy);
}

// A grey box stands for a setting that does not apply, so nothing is sent for it.
void TInspector::CheckBoxChange(QWidget* box)
{
    const Qt::CheckState state = static_cast<QCheckBox*>(box)->checkState();
    if (state != Qt::PartiallyChecked)
        applyInspectorValue(nameOf(box), state == Qt::Checked ? "1" : "0");
}

// Positions count from 0: choosing the third entry sends "2". The order of the entries is
// therefore part of what the page receives.
void TInspector::ComboBoxChange(QComboBox* list)
{
    applyInspectorValue(nameOf(list), std::to_string(list->currentIndex()));
}

void TInspector::ComboBoxValueChange(QComboBox* list)
{
    applyInspectorValue(nameOf(list), codepage::fromQString(list->currentText()));
}
