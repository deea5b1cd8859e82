// The targets pop-up: the answer list carried from a right-pressed field, menu or drag item is
// copied onto a named object of the same kind or onto all of them; menus and drag items add a
// command of their own (sorting, the item picture).
#include "pagepopups.h"

#include "editormainwindow.h"
#include "emptyvalue.h"
#include "inspector.h"
#include "objecttables.h"
#include "ovdrag.h"
#include "ovmenu.h"
#include "shownastyped.h"
#include "tagtext.h"
#include "toolpage.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include <array>
#include <optional>
#include <string>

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

const AnswerListKind* answerListKind(const std::string& letter)
{
    for (const AnswerListKind& entry : answerListKinds)
        if (letter == entry.letter)
            return &entry;
    return nullptr;
}

// The targets pop-up's entries: the carried list copied, in one undo step, onto every object of
// the kind named name (every object without a name); the kind's command run on the selected ones.
void copyCarriedList(ToolPage& page, ObjectTable& objects, std::string carried, const std::string& listTag,
                     const std::optional<std::string>& name)
{
    page.broadcastHistoryNumber();
    for (auto& object : objects) {
        if (!object || !object->history.exists || (name && getTag(object->props, object->kind().nameTag) != *name))
            continue;
        page.selection().deselectAll();
        object->SetSelected(true);
        page.selection().setCurrentObject(object.get());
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
}

void runTargetsCommand(ToolPage& page, ObjectTable& objects)
{
    page.broadcastHistoryNumber();
    for (auto& object : objects) {
        if (!object || !object->history.exists || !object->selected)
            continue;
        if (auto* item = dynamic_cast<ovDrag*>(object.get()))
            item->MakeItemImage();
        else if (auto* menu = dynamic_cast<ovMenu*>(object.get()))
            menu->SortItems();
    }
    page.broadcastHistoryNumber();
}

} // namespace

void PagePopUps::buildTargetsMenu(const std::string& kindLetter)
{
    TargetsButtonMenu->clear();
    const AnswerListKind* kind = answerListKind(kindLetter);
    if (copiedAnswers.empty() || !kind) {
        TargetsButtonMenu->addAction(shownAsTyped(languageText(458)));
    } else {
        const std::string copyWord = languageText(kind->copyWord) + " ";
        for (auto& object : tables[kind->kind]) {
            if (!object || !object->history.exists)
                continue;
            const std::string name = getTag(object->props, object->kind().nameTag);
            if (name == emptyValue)
                continue;
            // The entry keeps the name itself: a name that reads like another entry's caption
            // still reaches only its own object.
            QObject::connect(TargetsButtonMenu->addAction(shownAsTyped(copyWord + name)), &QAction::triggered, &owner,
                             [this, kind, name] {
                                 copyCarriedList(page, tables[kind->kind], copiedAnswers, kind->listTag, name);
                                 copiedAnswers.clear();
                             });
        }
        QObject::connect(TargetsButtonMenu->addAction(shownAsTyped(copyWord + languageText(kind->everyObject))),
                         &QAction::triggered, &owner,
                         [this, kind] {
                             copyCarriedList(page, tables[kind->kind], copiedAnswers, kind->listTag, std::nullopt);
                             copiedAnswers.clear();
                         });
        if (kind->command != 0) {
            TargetsButtonMenu->addSeparator();
            QObject::connect(TargetsButtonMenu->addAction(shownAsTyped(languageText(kind->command))),
                             &QAction::triggered, &owner, [this, kind] {
                                 runTargetsCommand(page, tables[kind->kind]);
                                 copiedAnswers.clear();
                             });
        }
    }
    appendEditCommands(TargetsButtonMenu);
    TargetsButtonMenu->popup(QCursor::pos());
}
