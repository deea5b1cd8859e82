/*
 * Builds the common find window and handles its keys, layouts and captions, while the searching is
 * left to the derived window's virtual methods. The constructor places the controls from the
 * Design; the derived window then adds its own and calls finishForm, which sets the tab order and
 * puts the event filter on the controls. From then on eventFilter sees keys and focus changes
 * first: Enter and F3 go to the search methods, and entering the find box, like changing an
 * option, goes to SetNewSearch. Captions are numbers of language texts, looked up through the main
 * window.
 */
#include "findform.h"

#include "codepage.h"
#include "mainwindowservices.h"
#include "radiogroup.h"
#include "toolformcontrols.h"
#include "tzcolorbtn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>

namespace {

using toolform::makeButton;

// The replace row's height: what the find-only layout saves.
constexpr int replaceRowHeight = 20;
QComboBox* makeHistoryBox(QWidget* form, const char* name, const QRect& place)
{
    auto* box = placeControl<QComboBox>(form, name, place);
    box->setEditable(true);
    // Keeps Qt from adding the typed text to the list by itself, so the list changes only through
    // code.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(1);
    return box;
}

QCheckBox* makeCheckBox(QWidget* form, const char* name, const QRect& place)
{
    auto* box = placeControl<QCheckBox>(form, name, place);
    box->setFocusPolicy(Qt::ClickFocus); // no tab stop
    return box;
}

// A focus change that belongs to the window as a whole (activation, a closing drop-down) enters
// no control.
bool entersControl(const QFocusEvent& event)
{
    // Without this, returning to the window with the focus still in the find box would turn a
    // running search into a new one.
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

} // namespace

FindForm::FindForm(QWidget* owner, const Design& formDesign)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      design(formDesign)
{
    setObjectName(QStringLiteral("ovFind"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(design.client);
    FindLabel = placeControl<QLabel>(this, "FindLabel", design.findLabel);
    FindString = makeHistoryBox(this, "FindString", design.findString);
    ReplaceLabel = placeControl<QLabel>(this, "ReplaceLabel", design.replaceLabel);
    ReplaceTextCB = makeHistoryBox(this, "ReplaceTextCB", design.replaceText);
    CopyEdit = placeControl<QLineEdit>(this, "CopyEdit", design.copyEdit);
    CopyEdit->hide();
    MatchCase = makeCheckBox(this, "MatchCase", design.matchCase);
    WholeWords = makeCheckBox(this, "WholeWords", design.wholeWords);
    SearchExtent = placeControl<RadioGroup>(this, "SearchExtent", design.searchExtent);
    // Three items and the caption fit the group's height only closely spaced.
    SearchExtent->layout()->setContentsMargins(8, 2, 8, 2);
    SearchExtent->layout()->setSpacing(0);
    ReplaceAllB = makeButton(this, "ReplaceAllB", design.replaceAll);
    ReplaceButton = makeButton(this, "ReplaceButton", design.replace);
    FindButton = makeButton(this, "FindButton", design.find);

    connect(SearchExtent, &RadioGroup::itemIndexChanged, this, [this] { SetNewSearch(); });
    // Qt does not send clicked for setChecked, so code can preset these boxes without starting a
    // new search.
    for (QCheckBox* box : {MatchCase, WholeWords})
        connect(box, &QCheckBox::clicked, this, [this] { SetNewSearch(); });
    connect(FindButton, &TzColorBtn::clicked, this, [this] { FindCall(); });
    connect(ReplaceButton, &TzColorBtn::clicked, this, [this] { ReplaceCall(); });
    connect(ReplaceAllB, &TzColorBtn::clicked, this, [this] { ReplaceAllBClick(); });
}

void FindForm::finishForm(const std::vector<std::string>& tabOrder)
{
    // Links neighbours in list order: A, B, C gives A to B, then B to C. A list of one name links
    // nothing.
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(named(tabOrder[i - 1]), named(tabOrder[i]));
    installEventFilter(this);
    // The search is recursive, so the edits inside the combo boxes are covered too; a control made
    // after this call is not.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

QWidget* FindForm::named(const std::string& name) const
{
    return findChild<QWidget*>(QString::fromStdString(name));
}

bool FindForm::eventFilter(QObject* watched, QEvent* event)
{
    // A drop-down's list is a window of its own, where Enter picks an item.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || widget->window() != this)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event)->key()))
        return true;
    // The find box's own edit stands for the box.
    if (event->type() == QEvent::FocusIn && (watched == FindString || watched == FindString->lineEdit())
        && entersControl(*static_cast<QFocusEvent*>(event)))
        SetNewSearch();
    return QWidget::eventFilter(watched, event);
}

bool FindForm::FormKeyDown(int key)
{
    // The main Enter key and the one on the keypad arrive as different codes.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        FindCall();
        return true;
    }
    if (key == Qt::Key_F3) {
        findNext();
        return true;
    }
    return false;
}

void FindForm::SetNewSearch()
{
    newSearch = true;
    setFindButtonCaption(design.newSearchCaption);
}

// Asks isHidden, not isVisible: before the window is first shown its children are not visible, yet
// the label has not been hidden, and the layout must already be told correctly.
bool FindForm::replaceLayoutShown() const
{
    return !ReplaceLabel->isHidden();
}

void FindForm::switchLayout(bool replace)
{
    // The move is relative, so repeating it for the layout already shown would let the controls
    // drift. The form starts with the replace row shown: a height of 150 becomes 130 for find only
    // and 150 again on the way back.
    if (replaceLayoutShown() != replace) {
        const int by = replace ? replaceRowHeight : -replaceRowHeight;
        for (const std::string& name : design.belowReplaceRow)
            if (QWidget* control = named(name))
                control->move(control->x(), control->y() + by);
        setFixedSize(width(), height() + by);
    }
    // The designed caption is no layout's: the first switch names the layout shown too.
    setCaption(replace ? design.replaceCaption : design.findOnlyCaption);
    // Changed last, because ReplaceLabel's hidden state is what the test at the top reads as the
    // old layout.
    for (QWidget* control : {static_cast<QWidget*>(ReplaceLabel), static_cast<QWidget*>(ReplaceTextCB),
                             static_cast<QWidget*>(ReplaceButton), static_cast<QWidget*>(ReplaceAllB)})
        control->setVisible(replace);
}

std::string FindForm::replacementText() const
{
    return codepage::fromQString(ReplaceTextCB->currentText());
}

void FindForm::copyReplacement()
{
    CopyEdit->setText(ReplaceTextCB->currentText());
    // copy takes just the selected text; with an empty replacement nothing is selected and the
    // clipboard keeps what it had.
    CopyEdit->selectAll();
    CopyEdit->copy();
}

void FindForm::setFindButtonCaption(int n)
{
    FindButton->setText(codepage::toQString(mainWindow().messageText(n)));
}

void FindForm::setCaption(int n)
{
    setWindowTitle(codepage::toQString(mainWindow().messageText(n)));
}
