// The answer field's answers and its preview: the working copy and its grids, lists dropped from
// the pasteboard window, typing into the box, marking, and the best, restored and reset answers.
#include "ovfield.h"

#include "choicelist.h"
#include "codepage.h"
#include "editormainwindow.h"
#include "fieldentry.h"
#include "fieldmarking.h"
#include "hundredths.h"
#include "inspector.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "screencursor.h"
#include "tagtext.h"
#include "textoperations.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <functional>

namespace {

constexpr const char* emptyValue = "-empty45646-";
constexpr const char* lineEnd = "\r\n";
constexpr int memoMaxLength = 1500;

// Language texts.
constexpr int noAnswerEntry = 483;
constexpr int answerColumnHeader = 466;
constexpr int markColumnHeader = 41;
constexpr int noAnswerLine = 161;
constexpr int answerLine = 162;
constexpr int markLine = 163;

// The tick or cross stands this far above the box's top, at its right edge.
constexpr int markRaise = 12;

// The text-list grid: 64 pixels less than the entry's width for the texts, 40 for the marks.
constexpr int markColumnWidth = 40;
constexpr int textColumnSpare = 64;
constexpr int gridRowHeight = 16;

// Calls back on a mouse release over a control and, for a grid, when the focus leaves it for a
// control outside it.
class ListEvents : public QObject {
public:
    ListEvents(QWidget* watched, std::function<void()> released, std::function<void()> left = {})
        : QObject(watched), released(std::move(released)), left(std::move(left))
    {
        watched->installEventFilter(this);
        if (auto* grid = qobject_cast<QTableWidget*>(watched))
            grid->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            released();
        if (event->type() == QEvent::FocusOut && left && watched == parent()) {
            auto* grid = static_cast<QWidget*>(parent());
            if (!grid->isAncestorOf(QApplication::focusWidget()))
                left();
        }
        return false;
    }

private:
    std::function<void()> released;
    std::function<void()> left;
};

QFont textEditorFont(bool bold)
{
    const EditorMainWindow& main = editorMainWindow();
    QFont font(codepage::toQString(main.textEditorFontName()));
    font.setPointSize(main.textEditorFontSize());
    font.setBold(bold);
    return font;
}

} // namespace

marking::FieldAnswers ovField::markingInput() const
{
    return {editType(), getTag(props, "FieldMarkIfIncorrect"), getTag(props, "FieldMarkIfNotSelected"), answers};
}

bool ovField::refusesAuthorText(const std::string& value) const
{
    return !acceptsAuthorValue(value);
}

template <typename Action>
void ovField::asSelected(Action action)
{
    const bool wasSelected = selected;
    selected = true;
    listEditing_ = true;
    action();
    listEditing_ = false;
    selected = wasSelected;
}

void ovField::StoreAnswers()
{
    if (!answersChanged)
        return;
    const std::string list = marking::writeAnswerList(answers, marking::fieldListTags);
    if (!list.empty())
        SetProperty("fAnswers", list);
    else if (!trimText(getTag(props, "fAnswers")).empty())
        SetProperty("fAnswers", std::string(marking::emptyAnswerList));
    answersChanged = false;
}

void ovField::SetTargetCell(int row, int column, const std::string& value)
{
    if (mode >= pagestate::preview || !selected || row < 0 || row >= marking::answerSlotCount)
        return;
    const auto slot = static_cast<std::size_t>(row);
    if (column == 0) {
        if (value == answers.texts[slot])
            return;
        if (refusesAuthorText(value)) {
            if (!listEditing_)
                inspector().setAnswersGridCell(kind.inspectorLetter, row + 1, 0, answers.texts[slot]);
            return;
        }
        answers.texts[slot] = value;
    } else {
        if (value == answers.marks[slot])
            return;
        answers.marks[slot] = value.empty() ? std::string() : hundredthsShortText(hundredthsOf(value), 2);
    }
    answersChanged = true;
}

void ovField::AddToTextList(QWidget* parent, int top, int left, int width, int height)
{
    inTextList = true;
    if (!listLabel_) {
        listLabel_ = new QLabel(parent);
        listLabel_->setFont(textEditorFont(true));
        const std::string name = getTag(props, kind.nameTag);
        listLabel_->setText(codepage::toQString(name == emptyValue ? std::string() : name));
        listLabel_->adjustSize();
        listLabel_->setGeometry(left, top, width, listLabel_->height());
        QLabel* label = listLabel_;
        new ListEvents(label, [this, label] { ListMouseUp(label); });
        listLabel_->show();
    }
    if (!listGrid_) {
        const int labelSpace = listLabel_->height() + 2;
        listGrid_ = new QTableWidget(marking::answerSlotCount, 2, parent);
        listGrid_->setGeometry(left, top + labelSpace, width, height - labelSpace);
        listGrid_->setFont(textEditorFont(false));
        listGrid_->verticalHeader()->hide();
        listGrid_->verticalHeader()->setDefaultSectionSize(gridRowHeight);
        listGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        listGrid_->setColumnWidth(0, width - textColumnSpare);
        listGrid_->setColumnWidth(1, markColumnWidth);
        listGrid_->setHorizontalHeaderLabels({codepage::toQString(languageText(answerColumnHeader)),
                                              codepage::toQString(languageText(markColumnHeader))});
        fillListGrid();
        QTableWidget* grid = listGrid_;
        QObject::connect(grid, &QTableWidget::itemChanged, grid, [this](QTableWidgetItem* item) {
            ListGridSetEditText(item->column(), item->row() + 1, codepage::fromQString(item->text()));
        });
        new ListEvents(grid, [this, grid] { ListMouseUp(grid); }, [this] { ListGridExit(); });
        listGrid_->show();
    }
}

void ovField::fillListGrid()
{
    if (!listGrid_)
        return;
    const QSignalBlocker quiet(listGrid_);
    for (int row = 0; row < marking::answerSlotCount; ++row) {
        const auto slot = static_cast<std::size_t>(row);
        listGrid_->setItem(row, 0, new QTableWidgetItem(codepage::toQString(answers.texts[slot])));
        listGrid_->setItem(row, 1, new QTableWidgetItem(codepage::toQString(answers.marks[slot])));
    }
}

void ovField::ListGridSetEditText(int column, int row, const std::string& value)
{
    asSelected([&] { SetTargetCell(row - 1, column, value); });
    // A refused text goes back to what the working copy holds.
    const int slot = row - 1;
    if (column == 0 && listGrid_ && slot >= 0 && slot < marking::answerSlotCount &&
        answers.texts[static_cast<std::size_t>(slot)] != value) {
        const QSignalBlocker quiet(listGrid_);
        listGrid_->item(slot, 0)->setText(codepage::toQString(answers.texts[static_cast<std::size_t>(slot)]));
    }
}

void ovField::ListGridExit()
{
    ownerPage().broadcastHistoryNumber();
    asSelected([this] { StoreAnswers(); });
}

void ovField::ListMouseUp(QObject* sender)
{
    EditorMainWindow& main = editorMainWindow();
    const std::string carried = main.pasteboardText();
    if (carried.empty())
        return;
    ownerPage().broadcastHistoryNumber();
    if (!refusesAuthorText(carried)) {
        if (sender == listLabel_) {
            SetProperty(kind.nameTag, carried);
            listLabel_->setText(codepage::toQString(carried));
        } else if (sender == listGrid_) {
            const marking::DroppedList dropped = marking::readDroppedList(carried, marking::fieldListTags);
            if (!dropped.texts.empty()) {
                // The dropped list replaces all answers, as a drop on the field does: the grid, the
                // working copy and fAnswers then hold exactly the dropped lines.
                answers = {};
                for (std::size_t k = 0; k < dropped.texts.size(); ++k) {
                    answers.texts[k] = dropped.texts[k];
                    answers.marks[k] = dropped.marks[k];
                }
                asSelected([&] { ApplyInspectorEdit("fAnswers", dropped.list); });
                answersChanged = false;
            }
            fillListGrid();
        }
    }
    main.setPasteboardText("");
    resetScreenCursor();
}

void ovField::PasteTargetList()
{
    const std::string carried = editorMainWindow().pasteboardText();
    if (carried.empty() || refusesAuthorText(carried))
        return;
    ownerPage().deselectAll();
    SetSelected(true);
    const marking::DroppedList dropped = marking::readDroppedList(carried, marking::fieldListTags);
    if (!dropped.texts.empty()) {
        ApplyInspectorEdit("fAnswers", dropped.list);
        answersChanged = false;
    }
    BuildControls(mode, -1, parentControl, "0");
    inspector().showFieldSettings(props);
    resetScreenCursor();
}

std::string ovField::typedAnswer() const
{
    if (answerEdit_)
        return codepage::fromQString(answerEdit_->text());
    if (answerMemo_)
        return codepage::fromQString(answerMemo_->toPlainText());
    return {};
}

void ovField::setTypedAnswer(const std::string& text)
{
    if (answerEdit_)
        answerEdit_->setText(codepage::toQString(text));
    if (answerMemo_)
        answerMemo_->setPlainText(codepage::toQString(text));
}

void ovField::EditKeyDown(int key)
{
    if (key == 8)
        delete markImage_;
}

bool ovField::EditKeyPress(char typed)
{
    bool taken = false;
    if (answerEdit_) {
        const int start = answerEdit_->hasSelectedText() ? answerEdit_->selectionStart() : answerEdit_->cursorPosition();
        taken = marking::fieldTakesCharacter(editType(), typed, typedAnswer(), start, true);
    } else if (answerMemo_) {
        // The multi-line box has no length limit of its own.
        const bool full = answerMemo_->toPlainText().size() >= memoMaxLength && !answerMemo_->textCursor().hasSelection();
        taken = !full && marking::fieldTakesCharacter(editType(), typed, typedAnswer(), 0, false);
    }
    if (taken)
        delete markImage_;
    return taken;
}

std::string ovField::ChoiceList()
{
    std::vector<std::string> entries{languageText(noAnswerEntry)};
    entries.insert(entries.end(), answers.texts.begin(), answers.texts.end());
    return marking::choiceListText(entries);
}

void ovField::MarkAnswer(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                         std::string& results)
{
    if (mode != pagestate::preview || (!answerEdit_ && !answerMemo_) || isCountDown)
        return;
    const marking::FieldMark mark = marking::markField(markingInput(), typedAnswer());
    const std::string name = getTag(props, kind.nameTag);
    const bool named = name != emptyValue;
    report += languageText(marking::fieldReportHeading(editType(), named));
    if (named)
        report += ": " + name;
    report += lineEnd;
    const std::string resultsText = getTag(props, "FieldResultsText");
    if (!resultsText.empty() && resultsText != emptyValue)
        report += ownerPage().expandTextReference(resultsText) + lineEnd;
    if (mark.answer.empty())
        report += languageText(noAnswerLine) + lineEnd;
    else
        report += languageText(answerLine) + ": " + mark.answer + lineEnd;
    const bool counted = marking::addRecord(score, maxScore, minScore, results, getTag(props, "id"), mark.record);
    if (counted)
        report += languageText(markLine) + ": " + hundredthsText(mark.record.total) + lineEnd;
    report += lineEnd;
    if (counted && !mark.answer.empty())
        showMark(marking::fieldEarnsTick(mark.record));
}

void ovField::showMark(bool tick)
{
    QWidget* box = contentControl();
    if (!box)
        return;
    if (!markImage_) {
        markImage_ = new QLabel(parentControl);
        markImage_->setAttribute(Qt::WA_TranslucentBackground);
    }
    const QPixmap picture = tick ? ownerPage().tickImage() : ownerPage().crossImage();
    markImage_->setPixmap(picture);
    markImage_->setGeometry(box->x() + box->width(), box->y() - markRaise, picture.width(), picture.height());
    markImage_->show();
    markImage_->raise();
}

void ovField::ShowBestAnswer()
{
    if (mode != pagestate::preview || (!answerEdit_ && !answerMemo_) || isCountDown)
        return;
    savedAnswer = typedAnswer();
    setTypedAnswer(marking::bestFieldAnswer(markingInput()));
}

void ovField::RestoreAnswer()
{
    if (!isCountDown)
        setTypedAnswer(savedAnswer);
}

void ovField::ResetAnswer()
{
    if (mode != pagestate::preview || (!answerEdit_ && !answerMemo_) || isCountDown)
        return;
    delete markImage_;
    setTypedAnswer(initialValue());
}
