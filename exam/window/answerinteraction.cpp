// What the exam window does between the candidate and the page's answers: keys, rollovers, and
// the Cheat, Reset and Mark commands.
#include "tmainform.h"

#include "imagewidget.h"
#include "pixels.h"
#include "tagtext.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Each object of the range that takes answers.
template <typename Range, typename Act>
void forEachAnswer(const Range& range, Act act)
{
    for (const auto& object : range) {
        if (auto* answer = dynamic_cast<runtime::AnswerObject*>(&*object))
            act(*answer);
    }
}

// Each answer of the page: buttons, fields and menus, then (after beforeDragItems) drag items.
template <typename Act, typename Between>
void forEachAnswer(const PageObjects& page, Act act, Between beforeDragItems)
{
    forEachAnswer(page.buttons, act);
    forEachAnswer(page.fields, act);
    forEachAnswer(page.menus, act);
    beforeDragItems();
    forEachAnswer(page.dragItems, act);
}

bool isMultiLineBox(const QWidget* widget)
{
    // The key may arrive at the box's viewport.
    for (const QWidget* w = widget; w && w != widget->window(); w = w->parentWidget()) {
        if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
            return true;
    }
    return false;
}

} // namespace

bool TMainForm::FormKeyDown(QWidget* focused, int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isMultiLineBox(focused))
            return false;
        focusNextChild();
        return true;
    case Qt::Key_Left:
        session.requestAction("1");
        return false;
    case Qt::Key_Right:
        session.requestAction("2");
        return false;
    default:
        return false;
    }
}

void TMainForm::clearRollovers()
{
    for (const auto& picture : pageObjects.pictures)
        picture->HideRollover();
    for (const auto& button : pageObjects.buttons)
        button->HideRollover();
    for (const auto& item : pageObjects.dragItems)
        item->HideRollover();
    for (ImageWidget* image : ControlPanel->findChildren<ImageWidget*>(Qt::FindDirectChildrenOnly)) {
        if (image->objectName().endsWith(QLatin1Char('1')))
            image->hide();
    }
}

void TMainForm::showBestAnswers()
{
    forEachAnswer(pageObjects, [](runtime::AnswerObject& answer) { answer.ShowBestAnswer(); }, [this] {
        pageObjects.dragOrder.clear();
        // Every item goes home first, so that no answer of the candidate's blocks a best place.
        for (const auto& item : pageObjects.dragItems)
            pageKinds->slideDragItem(*item, pixels::clamped(getTagInt(item->properties(), "DragLeft", 0)),
                                     pixels::clamped(getTagInt(item->properties(), "DragTop", 0)));
    });
}

void TMainForm::insertBestAnswers()
{
    showBestAnswers();
    forEachAnswer(pageObjects, [](runtime::AnswerObject& answer) { answer.TakeShownAnswer(); }, [] {});
}

void TMainForm::CheatButtonMouseUp()
{
    forEachAnswer(pageObjects, [](runtime::AnswerObject& answer) { answer.RestoreAnswer(); },
                  [this] { pageObjects.dragOrder.clear(); });
}

void TMainForm::ResetButtonClick()
{
    forEachAnswer(pageObjects, [](runtime::AnswerObject& answer) { answer.ResetAnswer(); }, [] {});
    for (const auto& box : pageObjects.feedbackBoxes)
        box->DestroyControls();
}

bool TMainForm::pageHoldsAnswer() const
{
    bool answered = false;
    forEachAnswer(pageObjects, [&answered](runtime::AnswerObject& answer) { answered = answered || answer.holdsAnswer(); },
                  [] {});
    return answered;
}
