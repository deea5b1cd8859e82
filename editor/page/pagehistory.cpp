// The page's undo history: opening steps, jumping between states, the page settings' states.
#include "tmdichild.h"

#include "ovbackground.h"
#include "pageeditorhost.h"
#include "pagestate.h"
#include "thistory.h"

#include <QAction>

void TMDIChild::addUndoStep(std::int32_t n, const std::string& caption)
{
    const std::int32_t openedFrom = numbers.openStep(n);
    freeOrTruncate(openedFrom);
    // The settings of the undone steps go with them, as the objects' states do.
    settingsStates.dropAfter(openedFrom);
    enableUndoRedo();
    const int row = historyRows.add(numbers.current(), caption);
    if (THistory* history = host.historyWindow())
        history->rowsChanged(this, row);
}

void TMDIChild::freeOrTruncate(std::int32_t openedFrom)
{
    const auto forget = [this](ovObject* object) {
        if (currentObject() == object)
            setCurrentObject(nullptr);
        // A freed object must not stay in an order of chosen answers.
        forgetButtonSelection(object);
        forgetDragSelection(object);
    };
    for (KindIndex kind : historyOrder)
        for (auto& object : table(kind))
            ::freeOrTruncate(object, openedFrom, numbers.newest(), forget);
    if (background)
        background->truncateHistory();
}

void TMDIChild::broadcastHistoryNumber()
{
    ::broadcastHistoryNumber(numbers.current(), background.get(), objectsIn(historyOrder));
}

void TMDIChild::goToHistoryState(std::int32_t n)
{
    if (!numbers.reachable(n))
        return;
    if (state != pagestate::editing)
        switchToState(pagestate::editing);
    broadcastHistoryNumber();
    const std::int32_t left = numbers.current();
    stepObjectsTo(numbers, n, background.get(), objectsIn(historyOrder));
    refreshPageView();
    buildObjectsMenu();
    deselectAll();
    restorePageSettings(left);
    enableUndoRedo();
    showHistoryPosition();
}

void TMDIChild::restorePageSettings(std::int32_t left)
{
    if (!settingsStates.restore(numbers.current(), left, pageSettings))
        return;
    applyPageSettings();
    resolvePageStyle();
    applyPageStyle();
}

void TMDIChild::addPageSettingsUndoStep(const std::string& caption)
{
    const std::int32_t k = numbers.current();
    addUndoStep(k + 1, caption);
    settingsStates.store(k, pageSettings);
    broadcastHistoryNumber();
}

void TMDIChild::editAsOneStep(const std::string& caption, const std::function<void(PageDocument&)>& edit)
{
    const std::vector<ovObject*> objects = savedObjects();
    PageDocument document;
    document.settings = pageSettings;
    document.filePath = filePath;
    for (ovObject* object : objects)
        document.objects.push_back({object->kind().element, object->props, {}, -1});
    edit(document);
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (document.objects[i].props != objects[i]->props)
            changed.push_back(i);
    const bool settingsChanged = document.settings != pageSettings;
    if (changed.empty() && !settingsChanged)
        return;
    // Each changed object keeps its text before under the present step, as an edit of its own
    // would; the step is opened once for all of them.
    broadcastHistoryNumber();
    const std::int32_t k = numbers.current();
    for (std::size_t i : changed)
        objects[i]->pushHistoryState();
    addUndoStep(k + 1, caption);
    if (settingsChanged) {
        settingsStates.store(k, pageSettings);
        pageSettings = std::move(document.settings);
    }
    for (std::size_t i : changed)
        objects[i]->props = std::move(document.objects[i].props);
    broadcastHistoryNumber();
    refreshPageView();
    buildObjectsMenu();
}

void TMDIChild::enableUndoRedo()
{
    Undo->setEnabled(numbers.current() > numbers.oldest());
    Redo->setEnabled(numbers.canRedo());
}

void TMDIChild::showHistoryPosition()
{
    if (THistory* history = host.historyWindow())
        history->pageMoved(this);
}
