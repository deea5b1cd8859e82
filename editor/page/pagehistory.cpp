/*
 * Opens the undo steps of one page and moves the page between them. Opening a step first discards
 * what the undone steps held: objects out of reach are freed, the remaining ones and the
 * background are truncated, and later settings states are dropped. Going to a step moves the
 * objects and the background first, then the settings, and then brings the Undo and Redo actions
 * up to date. numbers_ is the one source of the current step, and the methods here that record a
 * change broadcast it again once their step is open.
 */
#include "pagehistory.h"

#include "ovbackground.h"
#include "ovobject.h"
#include "pagedocument.h"
#include "pagekinds.h"
#include "pagestate.h"
#include "toolpage.h"

#include <QAction>

PageHistory::PageHistory(ToolPage& page, PageDocument& document, std::unique_ptr<ovBackground>& background,
                         QAction& undo, QAction& redo, Calls calls)
    : page(page), document(document), settings(document.settings), background(background), undo(undo), redo(redo),
      calls(std::move(calls))
{
}

void PageHistory::start(const std::string& firstCaption)
{
    numbers_ = HistoryNumbers();
    rows_.start(firstCaption);
    settingsStates = SettingsHistory();
    changedOutsideHistory = false;
    enableUndoRedo();
}

void PageHistory::markSaved()
{
    numbers_.markSaved();
    changedOutsideHistory = false;
}

void PageHistory::addUndoStep(std::int32_t n, const std::string& caption)
{
    const std::int32_t openedFrom = numbers_.openStep(n);
    freeOrTruncate(openedFrom);
    // The settings of the undone steps go with them, as the objects' states do.
    settingsStates.dropAfter(openedFrom);
    enableUndoRedo();
    calls.rowsChanged(rows_.add(numbers_.current(), caption));
}

void PageHistory::freeOrTruncate(std::int32_t openedFrom)
{
    // The page lets go of an object that is being forgotten, since a current object still pointing
    // at a freed one would dangle.
    const auto forget = [this](ovObject* object) {
        if (page.currentObject() == object)
            page.setCurrentObject(nullptr);
        // A freed object must not stay in an order of chosen answers.
        page.forgetButtonSelection(object);
        page.forgetDragSelection(object);
    };
    for (KindIndex kind : historyOrder) {
        for (auto& object : page.table(kind)) {
            // The model is noted before the call, because once the object is freed it can no
            // longer be reached through it.
            DocumentObject* model = object ? &object->model : nullptr;
            ::freeOrTruncate(object, openedFrom, numbers_.newest(), forget);
            // A model with no object left means the call has just freed it, so its document object
            // goes too. A slot that was empty from the start has no model and is passed over.
            if (model && !object)
                document.objects.remove(*model);
        }
    }
    if (background)
        background->truncateHistory();
}

void PageHistory::broadcastHistoryNumber()
{
    ::broadcastHistoryNumber(numbers_.current(), background.get(), calls.objects);
}

void PageHistory::goToHistoryState(std::int32_t n)
{
    // Undo at the oldest step and Redo at the newest ask for a number outside the history; they
    // end here without touching the page.
    if (!numbers_.reachable(n))
        return;
    if (page.pageState() != pagestate::editing)
        page.switchToState(pagestate::editing);
    broadcastHistoryNumber();
    // The step being left is noted before the numbers move, since restoring the settings needs
    // both ends of the jump.
    const std::int32_t left = numbers_.current();
    stepObjectsTo(numbers_, n, background.get(), calls.objects);
    page.refreshPageView();
    page.buildObjectsMenu();
    page.deselectAll();
    restorePageSettings(left);
    enableUndoRedo();
    calls.moved();
}

void PageHistory::restorePageSettings(std::int32_t left)
{
    // The page is told only when the settings really were replaced.
    if (settingsStates.restore(numbers_.current(), left, settings))
        calls.settingsRestored();
}

void PageHistory::addPageSettingsUndoStep(const std::string& caption)
{
    const std::int32_t k = numbers_.current();
    // Through the page, the one entry of every step, so that whoever watches its steps sees these.
    page.addUndoStep(k + 1, caption);
    // The settings are kept under the step being left, so this must run before the caller changes
    // them. From step 3, step 4 opens and the present settings are stored under 3, where Undo
    // finds them.
    settingsStates.store(k, settings);
    broadcastHistoryNumber();
}

void PageHistory::editAsOneStep(const std::string& caption, const std::function<void(PageDocument&)>& edit)
{
    const std::vector<ovObject*> objects = calls.savedObjects();
    PageDocument edited;
    edited.settings = settings;
    edited.filePath = page.pageFilePath();
    // The copy at index i stands for objects[i]. The comparison and the write back below rely on
    // this, so edit may change texts but must keep the number and order of the objects.
    for (ovObject* object : objects)
        edited.objects.push_back({object->kind().element, object->props, {}, -1});
    edit(edited);
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (edited.objects[i].props != objects[i]->props)
            changed.push_back(i);
    const bool settingsChanged = edited.settings != settings;
    // An edit that changed nothing opens no step, so the undone steps stay available to Redo.
    if (changed.empty() && !settingsChanged)
        return;
    // Each changed object keeps its text before under the present step, as an edit of its own
    // would; the step is opened once for all of them.
    broadcastHistoryNumber();
    const std::int32_t k = numbers_.current();
    // The old texts are pushed before any props is replaced; afterwards they would be gone.
    for (std::size_t i : changed)
        objects[i]->pushHistoryState();
    page.addUndoStep(k + 1, caption);
    if (settingsChanged) {
        settingsStates.store(k, settings);
        settings = std::move(edited.settings);
    }
    for (std::size_t i : changed)
        objects[i]->props = std::move(edited.objects[i].props);
    // The objects still carry number k from the first broadcast; this one gives them the new step.
    broadcastHistoryNumber();
    page.refreshPageView();
    page.buildObjectsMenu();
}

void PageHistory::enableUndoRedo()
{
    undo.setEnabled(numbers_.current() > numbers_.oldest());
    redo.setEnabled(numbers_.canRedo());
}
