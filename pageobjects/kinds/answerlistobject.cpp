/*
 * Carries list edits from the inspector's grid or the text list into a working copy, and from
 * there into the object's properties. SetTargetCell changes the copy and raises the kind's changed
 * flag; storeWorkingCopy later writes the whole list under listTag and lowers the flag, when the
 * text list's grid is left or the object is right-pressed. The text list's handlers run inside
 * asSelected, since SetTargetCell ignores an unselected object. Derived classes supply the copy,
 * its flag and what a dropped list does.
 */
#include "answerlistobject.h"

#include "answerlistentry.h"
#include "choicelist.h"
#include "colourtext.h"
#include "editormainwindow.h"
#include "editzones.h"
#include "inspector.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "qtcolour.h"
#include "screencursor.h"
#include "tagtext.h"

#include <algorithm>

AnswerListObject::AnswerListObject(const ObjectKind& objectKind, DocumentObject& model, const ListSetup& setup)
    : ovObject(objectKind, model), listSetup(setup)
{
}

AnswerListObject::~AnswerListObject()
{
    // The derived part is already destroyed here, so a late cell edit would end in the pure
    // virtual workingCopy. That is why the widgets are silenced and deleted now rather than left
    // to their parent.
    answerlistentry::free(listLabel_, listGrid_);
}

void AnswerListObject::asSelected(const std::function<void()>& action)
{
    // The earlier state is put back afterwards, so an object that was really selected stays so.
    // listEditing_ is simply cleared, so these calls must not be nested.
    const bool wasSelected = selected;
    selected = true;
    listEditing_ = true;
    action();
    listEditing_ = false;
    selected = wasSelected;
}

void AnswerListObject::storeWorkingCopy()
{
    // A reference, so the assignment at the end lowers the kind's own flag. Without edits no
    // property is set.
    bool& changed = workingCopyChanged();
    if (!changed)
        return;
    SetProperty(listSetup.listTag, storedWorkingCopy());
    changed = false;
}

std::string AnswerListObject::storedWorkingCopy()
{
    return marking::storedAnswerList(workingCopy(), listSetup.lineTags, getTag(props, listSetup.listTag));
}

void AnswerListObject::takeInEditsInProgress(DocumentObject& shown)
{
    // Only the props of shown receive the pending edits; the flag stays raised, so the list is
    // still stored later.
    if (history.exists && workingCopyChanged())
        shown.props = withProperty(shown.props, listSetup.listTag, storedWorkingCopy());
}

void AnswerListObject::SetTargetCell(int row, int column, const std::string& value)
{
    if (mode >= pagestate::preview || !selected)
        return;
    marking::AnswerSlots& list = workingCopy();
    // The clamp protects the reads of texts and marks here: row -1 looks at slot 0 and row 250 at
    // slot 199. editCell gets the row as passed.
    const auto slot = static_cast<std::size_t>(std::clamp(row, 0, marking::answerSlotCount - 1));
    const std::string markBefore = list.marks[slot];
    const marking::CellEdit edit =
        marking::editCell(list, row, column, value, [this](const std::string& text) { return acceptsAuthorValue(text); });
    if (edit == marking::CellEdit::refused) {
        // Puts the kept text and mark back into the inspector's grid, which counts rows from 1.
        // During a text-list edit this is skipped, as ListGridSetEditText restores its own grid
        // through showRefusedText.
        if (!listEditing_) {
            inspector().setAnswersGridCell(kind().inspectorLetter, row + 1, 0, list.texts[slot]);
            inspector().setAnswersGridCell(kind().inspectorLetter, row + 1, 1, list.marks[slot]);
        }
        // The refused row's mark went with it.
        if (list.marks[slot] != markBefore)
            workingCopyChanged() = true;
    }
    if (edit == marking::CellEdit::taken)
        workingCopyChanged() = true;
}

void AnswerListObject::AddToTextList(QWidget* parent, int top, int left, int width, int height)
{
    inTextList = true;
    answerlistentry::make(listLabel_, listGrid_, parent, QRect(left, top, width, height), getTag(props, kind().nameTag),
                          listSetup.textColumnHeader, workingCopy(),
                          {[this](QObject* part) { ListMouseUp(part); }, [this] { ListGridExit(); },
                           [this](int column, int row, const std::string& value) { ListGridSetEditText(column, row, value); }});
}

void AnswerListObject::ListGridSetEditText(int column, int row, const std::string& value)
{
    // The grid's row 1 becomes row 0. The refusal check must come after this edit, because it
    // compares the typed value with the updated copy.
    asSelected([&] { SetTargetCell(row - 1, column, value); });
    answerlistentry::showRefusedText(listGrid_, workingCopy(), column, row, value);
}

void AnswerListObject::ListGridExit()
{
    ownerPage().broadcastHistoryNumber();
    asSelected([this] { storeWorkingCopy(); });
}

void AnswerListObject::ListMouseUp(QObject* sender)
{
    answerlistentry::dropCarried(
        *this, sender, listLabel_, listGrid_, [this](const std::string& text) { return acceptsAuthorValue(text); },
        [this](const std::string& carried) {
            dropOnGrid(carried);
            answerlistentry::fill(listGrid_, workingCopy());
        });
}

void AnswerListObject::ControlMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    ovObject::ControlMouseDown(button, shift, x, y);
    if (button != Qt::RightButton || mode != pagestate::editing || !frame)
        return;
    // The base class has handled the press first, so any drag mode or cursor it set is cleared
    // before the menu is built.
    dragMode = editzones::none;
    resetScreenCursor();
    // Must come before the stored list is read below, or the carried list would lack edits still
    // in the working copy.
    storeWorkingCopy();
    ownerPage().popUps().setCarriedTargets(getTag(props, listSetup.listTag));
    ownerPage().popUps().buildTargetsMenu(kind().inspectorLetter);
}

void AnswerListObject::ControlMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (!editorMainWindow().pasteboardText().empty())
        PasteTargetList();
    ovObject::ControlMouseUp(button, shift, x, y);
}

void AnswerListObject::setFramePen(const char* colour)
{
    // A missing frame, or one that is not a ShapeWidget, is left alone.
    if (auto* shape = qobject_cast<ShapeWidget*>(frame.data())) {
        shape->setPenStyle(ShapeWidget::PenStyle::Solid);
        shape->setPenColour(toQColor(colourOf(colour, "clBlack")));
    }
}

void AnswerListObject::EndHover()
{
    if (mode == pagestate::editing && !selected)
        setFramePen("clGray");
}

std::string AnswerListObject::ChoiceList()
{
    const marking::AnswerSlots& list = workingCopy();
    // The no-answer text takes entry 0, so slot 0 is entry 1 and slot 5 is entry 6. Empty slots
    // are kept so that this shift holds.
    std::vector<std::string> entries{languageText(listSetup.noAnswerEntry)};
    entries.insert(entries.end(), list.texts.begin(), list.texts.end());
    return marking::choiceListText(entries);
}
