// The page panel of the page being edited: built after a page is loaded and after a choice
// command, and the handlers of its selection box and choice buttons.
#include "tmainform.h"

#include "choiceobjects.h"
#include "pagememo.h"
#include "pagepanel.h"
#include "toolwindowplace.h"
#include "tovdlg.h"

#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>

namespace {

constexpr int removeChoiceQuestion = 47;

} // namespace

void TMainForm::showQuestion()
{
    if (!model.pageChanges())
        return;
    TestPages->setCurrentWidget(QuestionDisplayTab);
    // The panel's width decides the column's: the sheet just shown is laid out first.
    QuestionDisplayTab->layout()->activate();
    pagePanel->build();
}

QList<QWidget*> TMainForm::panelControls() const
{
    QList<QWidget*> controls;
    if (TextPanel->widget())
        for (QObject* child : TextPanel->widget()->children())
            if (auto* control = qobject_cast<QWidget*>(child))
                controls.append(control);
    return controls;
}

void TMainForm::showSelection(const PageMemo& memo, QWidget& toolWindow)
{
    if (QWidget* panel = TextPanel->widget()) {
        const QRect lines = memo.selectedLinesOnScreen();
        const QPoint start = panel->mapFromGlobal(QPoint(lines.left(), lines.center().y()));
        TextPanel->ensureVisible(start.x(), start.y(), 0, lines.height() / 2 + 1);
    }
    moveClearOf(toolWindow, memo.selectedLinesOnScreen());
}

void TMainForm::numSelectionsChange(QObject* sender)
{
    if (const auto* box = qobject_cast<QComboBox*>(sender))
        choiceobjects::setNumSelections(model, box->currentIndex());
}

void TMainForm::changeChoiceCount(QObject* sender)
{
    const auto* button = qobject_cast<QToolButton*>(sender);
    if (model.choiceCount < 1 || !button)
        return;
    if (button->objectName() == QLatin1String(PagePanel::removeChoiceName)) {
        if (!askYesNo(messageText(removeChoiceQuestion), TovDlg::defaultYes))
            return;
        choiceobjects::removeLastChoice(model);
    } else if (button->objectName() == QLatin1String(PagePanel::addChoiceName)) {
        choiceobjects::addChoice(model);
    } else {
        return;
    }
    // Asked for once the page is written: a message about a failed write runs its own event loop,
    // whose paints must not free the button still in its click.
    saveQuestion();
    model.panelRebuildPending = true;
    update();
}

void TMainForm::FormPaint()
{
    if (!model.panelRebuildPending)
        return;
    model.panelRebuildPending = false;
    showQuestion();
}

bool TMainForm::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest)
        FormPaint();
    return QMainWindow::event(event);
}
