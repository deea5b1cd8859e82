// The targets pop-up: the answer list carried from a right-pressed field, menu or drag item is
// copied onto a named object of the same kind or onto all of them; menus and drag items add a
// command of their own (sorting, the item picture).
#include "tmdichild.h"

#include "editormainwindow.h"
#include "emptyvalue.h"
#include "inspector.h"
#include "ovdrag.h"
#include "ovmenu.h"
#include "shownastyped.h"
#include "tagtext.h"

#include <QCursor>
#include <QMenu>

#include <array>

namespace {

// What the pop-up offers for one kind of answer object.
struct AnswerListKind {
    const char* letter;
    KindIndex kind;
    const char* listTag;
    int copyWord;     // language text before each name
    int everyObject;  // language text of the every-object entry
    int command;      // language text of the kind's command; 0 for none
};

constexpr std::array<AnswerListKind, 3> answerListKinds{{
    {"f", KindIndex::field, "fAnswers", 50, 340, 0},
    {"m", KindIndex::menu, "mItems", 55, 339, 57},
    {"d", KindIndex::drag, "targets", 463, 338, 500},
}};

// A name the editor gives an object that shows no name; it is never offered.

const AnswerListKind* answerListKind(const std::string& letter)
{
    for (const AnswerListKind& entry : answerListKinds)
        if (letter == entry.letter)
            return &entry;
    return nullptr;
}

// The targets pop-up's entries: the carried list copied, in one undo step, onto every object of
// the kind named name (every object without a name); the kind's command run on the selected ones.
// Both leave nothing carried.
void copyCarriedList(TMDIChild& page, KindIndex kind, const std::string& listTag,
                     const std::optional<std::string>& name)
{
    page.broadcastHistoryNumber();
    const std::string carried = page.carriedTargets();
    for (auto& object : page.table(kind)) {
        if (!object || !object->exists || (name && getTag(object->props, object->kind().nameTag) != *name))
            continue;
        page.deselectAll();
        page.selection().selectObject(*object);
        // A drag item's list names rectangles: its old target slots go before the new list comes.
        if (auto* item = dynamic_cast<ovDrag*>(object.get())) {
            item->TakeTargets(carried);
            continue;
        }
        object->SetProperty(listTag, carried);
        object->BuildControls(page.pageState(), -1, object->parentControl, "0");
        if (object->selected && inspectorInstalled())
            (inspector().*object->kind().showSettings)(object->props);
    }
    page.broadcastHistoryNumber();
    page.setCarriedTargets({});
}

void runTargetsCommand(TMDIChild& page, KindIndex kind)
{
    page.broadcastHistoryNumber();
    for (auto& object : page.table(kind)) {
        if (!object || !object->exists || !object->selected)
            continue;
        if (auto* item = dynamic_cast<ovDrag*>(object.get()))
            item->MakeItemImage();
        else if (auto* menu = dynamic_cast<ovMenu*>(object.get()))
            menu->SortItems();
    }
    page.broadcastHistoryNumber();
    page.setCarriedTargets({});
}

} // namespace

void TMDIChild::buildTargetsMenu(const std::string& kindLetter)
{
    TargetsButtonMenu->clear();
    const AnswerListKind* kind = answerListKind(kindLetter);
    if (copiedAnswers.empty() || !kind) {
        TargetsButtonMenu->addAction(shownAsTyped(languageText(458)));
    } else {
        const std::string copyWord = languageText(kind->copyWord) + " ";
        for (auto& object : table(kind->kind)) {
            if (!object || !object->exists)
                continue;
            const std::string name = getTag(object->props, object->kind().nameTag);
            if (name == emptyValue)
                continue;
            // The entry keeps the name itself: a name that reads like another entry's caption
            // still reaches only its own object.
            connect(TargetsButtonMenu->addAction(shownAsTyped(copyWord + name)), &QAction::triggered, this,
                    [this, kind, name] { copyCarriedList(*this, kind->kind, kind->listTag, name); });
        }
        connect(TargetsButtonMenu->addAction(shownAsTyped(copyWord + languageText(kind->everyObject))),
                &QAction::triggered, this,
                [this, kind] { copyCarriedList(*this, kind->kind, kind->listTag, std::nullopt); });
        if (kind->command != 0) {
            TargetsButtonMenu->addSeparator();
            connect(TargetsButtonMenu->addAction(shownAsTyped(languageText(kind->command))), &QAction::triggered, this,
                    [this, kind] { runTargetsCommand(*this, kind->kind); });
        }
    }
    appendEditCommands(TargetsButtonMenu);
    TargetsButtonMenu->popup(QCursor::pos());
}
