// The drop-down menu's items and its preview: the working copy and its grids, lists dropped from
// the pasteboard window, sorting, marking, and the best, restored and reset choices.
#include "ovmenu.h"

#include "answerreport.h"
#include "codepage.h"
#include "editormainwindow.h"
#include "inspector.h"
#include "markpicture.h"
#include "menumarking.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "screencursor.h"
#include "tagtext.h"

#include <QCollator>

#include <algorithm>

namespace {

// Language texts.
constexpr int heading = 445;

// The tick or cross stands this far above the list's top, at its right edge.
constexpr int menuMarkRaise = 12;

} // namespace

// Overwrites the working copy slot by slot and stores it at once, so the drop becomes one undoable
// change.
void ovMenu::dropOnGrid(const std::string& carried)
{
    const marking::DroppedList dropped =
        marking::readDroppedList(carried, marking::menuListTags, marking::DroppedLines::AsTyped);
    for (std::size_t k = 0; k < dropped.texts.size(); ++k) {
        items.texts[k] = dropped.texts[k];
        items.marks[k] = dropped.marks[k];
    }
    ownerPage().broadcastHistoryNumber();
    // StoreItems writes only a copy that is marked as changed, so the flag has to be set first.
    itemsChanged = true;
    StoreItems();
}

// The order matters: ApplyInspectorEdit ignores an edit while the menu is not selected, so the
// menu is selected again after deselectAll and before the list is applied.
void ovMenu::PasteTargetList()
{
    const std::string carried = editorMainWindow().pasteboardText();
    if (carried.empty() || !acceptsAuthorValue(carried))
        return;
    ownerPage().selection().deselectAll();
    SetSelected(true);
    const marking::DroppedList dropped =
        marking::readDroppedList(carried, marking::menuListTags, marking::DroppedLines::AsTyped);
    if (!dropped.list.empty()) {
        ApplyInspectorEdit("mItems", dropped.list);
        // The working copy still holds the old items here. With the flag set, CreateControls would
        // store them over the pasted list; with it clear, it refills the copy from the new mItems.
        itemsChanged = false;
    }
    CreateControls(mode, -1, false);
    inspector().showMenuSettings(props);
    resetScreenCursor();
}

// Sorts slot numbers rather than texts, so that each mark travels with its text. With "pear" in
// slot 0, "Apple" in 2 and "fig" in 5, filled goes from 0, 2, 5 to 2, 5, 0, and the items land in
// slots 0 to 2 as Apple, fig, pear.
void ovMenu::SortItems()
{
    if (mode != pagestate::editing || !menuBox_)
        return;
    std::vector<std::size_t> filled;
    for (std::size_t slot = 0; slot < items.texts.size(); ++slot) {
        if (!items.texts[slot].empty())
            filled.push_back(slot);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto compare = [&](const std::string& a, const std::string& b) {
        return collator.compare(codepage::toQString(a), codepage::toQString(b));
    };
    // Equal texts are ordered by their marks, compared as text, so a mark of 10 comes before 9.
    // Items equal in both keep their slot order.
    std::stable_sort(filled.begin(), filled.end(), [&](std::size_t a, std::size_t b) {
        const int byText = compare(items.texts[a], items.texts[b]);
        return byText != 0 ? byText < 0 : compare(items.marks[a], items.marks[b]) < 0;
    });
    marking::AnswerSlots sorted;
    for (std::size_t k = 0; k < filled.size(); ++k) {
        sorted.texts[k] = items.texts[filled[k]];
        sorted.marks[k] = items.marks[filled[k]];
    }
    items = sorted;
    itemsChanged = true;
    StoreItems();
    inspector().showMenuSettings(props);
}

void ovMenu::MarkAnswer(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                        std::string& results)
{
    if (mode != pagestate::preview || !menuBox_)
        return;
    answerIndex = menuBox_->currentIndex();
    // A list position is not a slot number, since the list shows cleaned entries. The lookup uses
    // the same menuEntries that filled the list, so positions match as long as items is unchanged
    // since the build.
    const int slot = marking::slotAt(marking::menuEntries(items), answerIndex);
    const marking::AnswerRecord record = marking::markMenu(items, getTag(props, "MenuMarkIfNotSelected"), slot);
    const bool counted = marking::addRecord(score, maxScore, minScore, results, getTag(props, "id"), record);
    // Without a choice the answer text is empty, and without a counted record the report gets no
    // total.
    report += reportLines({languageText(heading), getTag(props, kind.nameTag), getTag(props, "MenuResultsText"),
                           slot >= 0 ? items.texts[static_cast<std::size_t>(slot)] : std::string(),
                           counted ? std::optional(record.total) : std::nullopt},
                          ownerPage());
    // No choice can still change the score through MenuMarkIfNotSelected, but it gets no tick or
    // cross.
    if (counted && slot >= 0)
        showMark(marking::earnsTick(record));
}

// The picture's corner is in the parent's coordinates: a list at 450, 350 that is 140 wide puts it
// at 590, 338.
void ovMenu::showMark(bool tick)
{
    const QPixmap picture = tick ? ownerPage().preview().tickImage() : ownerPage().preview().crossImage();
    showMarkPicture(markImage_, parentControl, picture,
                    QPoint(menuBox_->x() + menuBox_->width(), menuBox_->y() - menuMarkRaise));
}

void ovMenu::ShowBestAnswer()
{
    if (mode != pagestate::preview || !menuBox_)
        return;
    // Kept for RestoreAnswer, which puts this choice back; -1 stands for no choice.
    answerIndex = menuBox_->currentIndex();
    const int best = marking::bestMenuSlot(items, getTag(props, "MenuMarkIfNotSelected"));
    menuBox_->setCurrentIndex(marking::positionOf(marking::menuEntries(items), best));
}

void ovMenu::RestoreAnswer()
{
    if (menuBox_)
        menuBox_->setCurrentIndex(answerIndex);
}

void ovMenu::ResetAnswer()
{
    if (mode != pagestate::preview || !menuBox_)
        return;
    // The pointer clears itself when the label is freed, so deleting when no mark is shown does
    // nothing.
    delete markImage_;
    menuBox_->setCurrentIndex(-1);
}

// Called by the list just before its popup opens, so a mark for the earlier choice does not stay
// while a new one is made.
void ovMenu::BoxDropDown()
{
    if (mode == pagestate::preview)
        delete markImage_;
}
