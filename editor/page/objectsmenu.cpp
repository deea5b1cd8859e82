// The Objects menu: every object of the page by kind and name, so that the author can pick one
// that is hidden, covered or too small to click. Each entry keeps its object's kind and slot, so
// two objects named alike are each reached by their own entry.
#include "tmdichild.h"

#include "codepage.h"
#include "editormainwindow.h"
#include "emptymenu.h"
#include "highlight.h"
#include "pagestate.h"
#include "shownastyped.h"
#include "tagtext.h"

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
    if (listed.numbered)
        return word + " " + std::to_string(slot + 1);
    return word + ": " + getTag(object.props, object.kind().nameTag);
}

} // namespace

void TMDIChild::buildObjectsMenu()
{
    ObjectsMI->menuAction()->setEnabled(state == pagestate::editing);
}

void TMDIChild::fillObjectsMenu()
{
    if (state != pagestate::editing)
        return;
    emptyMenu(*ObjectsMI);
    for (const ListedKind& listed : listedKinds) {
        std::vector<Entry> entries;
        const Table& cells = table(listed.kind);
        for (std::size_t slot = 0; slot < cells.size(); ++slot) {
            const ovObject* object = cells[slot].get();
            if (object && object->exists && !(listed.kind == KindIndex::text && isNote(*object)))
                entries.push_back({captionOf(listed, *object, static_cast<int>(slot)), static_cast<int>(slot)});
        }
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return codepage::compareIgnoringCase(a.caption, b.caption) < 0;
        });
        for (const Entry& entry : entries)
            addObjectsMenuItem(entry.caption, listed.kind, entry.slot);
        if (listed.kind != KindIndex::feedback)
            ObjectsMI->addSeparator();
    }
}

void TMDIChild::addObjectsMenuItem(const std::string& caption, KindIndex kind, int slot)
{
    auto* item = new QAction(shownAsTyped(caption), QuestionMenu);
    ObjectsMI->addAction(item);
    connect(item, &QAction::triggered, this, [this, kind, slot] { objectsMenuClick(kind, slot); });
}

void TMDIChild::objectsMenuClick(KindIndex kind, int slot)
{
    const Table& cells = table(kind);
    ovObject* object = slot >= 0 && static_cast<std::size_t>(slot) < cells.size() ? cells[static_cast<std::size_t>(slot)].get() : nullptr;
    if (!object || !object->exists)
        return;
    deselectAll();
    if (kind == KindIndex::feedback) {
        current = object;
        object->SetSelected(true);
        object->ApplyInspectorEdit("FeedbackShow", "1");
        highlightControl(object->frame, object->parentControl, true);
        return;
    }
    highlightControl(object->frame, object->parentControl, true);
    current = object;
    object->SetSelected(true);
}
