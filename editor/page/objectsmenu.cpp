/*
 * Fills the Objects menu with the page's existing objects, kind by kind, and selects the one whose
 * entry is picked. Filling turns each table slot into a caption, sorts the captions within their
 * kind and adds an action for each. The action remembers kind and slot, not the object, and looks
 * the object up again when triggered. Both filling and enabling the menu depend on the editing
 * state.
 */
#include "objectsmenu.h"

#include "codepage.h"
#include "editormainwindow.h"
#include "emptymenu.h"
#include "highlight.h"
#include "pagestate.h"
#include "shownastyped.h"
#include "tagtext.h"
#include "tmdichild.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// How the menu lists a kind: the language text before each entry, then the object's name, or
// its slot number for the kinds that have no name of their own.
struct ListedKind {
    KindIndex kind;
    int word;
    bool numbered;
};

// The menu shows the kinds in this order. Feedback has to stay last, because fill leaves out the
// separator after that kind.
constexpr std::array<ListedKind, 9> listedKinds = {{
    {KindIndex::text, 235, false},
    {KindIndex::shape, 384, true},
    {KindIndex::picture, 68, false},
    {KindIndex::video, 322, true},
    {KindIndex::field, 144, false},
    {KindIndex::button, 108, false},
    {KindIndex::drag, 110, false},
    {KindIndex::menu, 445, false},
    {KindIndex::feedback, 344, false},
}};

struct Entry {
    std::string caption;
    int slot;
};

bool isNote(const ovObject& object)
{
    return getTag(object.props, "TextIsNote") == "1";
}

std::string captionOf(const ListedKind& listed, const ovObject& object, int slot)
{
    const std::string word = languageText(listed.word);
    // Numbers count from 1 and follow the slot, not the position in the menu: with slots 0 and 2
    // in use the entries read 1 and 3.
    if (listed.numbered)
        return word + " " + std::to_string(slot + 1);
    return word + ": " + getTag(object.props, object.kind().nameTag);
}

// An entry picked: the object alone selected and flashed (a feedback box shown too); nothing
// when the object is gone.
void pickListedObject(TMDIChild& page, KindIndex kind, int slot)
{
    const ObjectTable& cells = page.table(kind);
    const auto at = static_cast<std::size_t>(slot);
    // The slot is checked against the table as it is now, and this comes before deselectAll, so a
    // pick that finds nothing leaves the selection as it was.
    ovObject* object = slot >= 0 && at < cells.size() ? cells[at].get() : nullptr;
    if (!object || !object->history.exists)
        return;
    page.selection().deselectAll();
    if (kind == KindIndex::feedback) {
        page.selection().setCurrentObject(object);
        object->SetSelected(true);
        // Applied as an inspector edit after the box is selected and before it is flashed, so the
        // box has been told to show by then.
        object->ApplyInspectorEdit("FeedbackShow", "1");
        highlightControl(object->frame, object->parentControl, true);
        return;
    }
    highlightControl(object->frame, object->parentControl, true);
    page.selection().setCurrentObject(object);
    object->SetSelected(true);
}

// Appends an entry that picks the object in slot of kind's table.
void addListedObject(TMDIChild& page, const std::string& caption, KindIndex kind, int slot)
{
    // Adding an action to a menu does not make the menu its owner; QuestionMenu is the parent that
    // deletes it at the latest.
    auto* item = new QAction(shownAsTyped(caption), page.QuestionMenu);
    page.ObjectsMI->addAction(item);
    QObject::connect(item, &QAction::triggered, &page, [&page, kind, slot] { pickListedObject(page, kind, slot); });
}

} // namespace

void TMDIChild::buildObjectsMenu()
{
    ObjectsMI->menuAction()->setEnabled(state == pagestate::editing);
}

namespace objectsmenu {

void fill(TMDIChild& page)
{
    // In other states the old entries stay untouched, but buildObjectsMenu disables the menu
    // there.
    if (page.pageState() != pagestate::editing)
        return;
    emptyMenu(*page.ObjectsMI);
    for (const ListedKind& listed : listedKinds) {
        std::vector<Entry> entries;
        const ObjectTable& cells = page.table(listed.kind);
        for (std::size_t slot = 0; slot < cells.size(); ++slot) {
            const ovObject* object = cells[slot].get();
            if (object && object->history.exists && !(listed.kind == KindIndex::text && isNote(*object)))
                entries.push_back({captionOf(listed, *object, static_cast<int>(slot)), static_cast<int>(slot)});
        }
        // Entries with equal captions keep their slot order, as the sort is stable.
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return codepage::compareIgnoringCase(a.caption, b.caption) < 0;
        });
        for (const Entry& entry : entries)
            addListedObject(page, entry.caption, listed.kind, entry.slot);
        // Also added after a kind without entries; QMenu by default shows neighbouring separators
        // as one.
        if (listed.kind != KindIndex::feedback)
            page.ObjectsMI->addSeparator();
    }
}

} // namespace objectsmenu
