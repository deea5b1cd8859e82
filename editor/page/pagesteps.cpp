// The page window's side of the page's undo history: the document keeps the steps; the window
// frees the widgets of the objects the document lets go, shows the page at the step it goes to,
// and keeps Undo, Redo and the history window up to date.
#include "tmdichild.h"

#include "ovbackground.h"
#include "pagefile.h"
#include "pagestate.h"
#include "tableobjects.h"
#include "thistory.h"

#include <QAction>

void TMDIChild::addUndoStep(std::int32_t n, const std::string& caption)
{
    historyChanged(document_.openStep(n, caption, [this](DocumentObject& model) { freeObjectOf(model); }));
}

void TMDIChild::freeObjectOf(const DocumentObject& model)
{
    for (KindIndex kind : historyOrder) {
        for (auto& object : table(kind)) {
            if (!object || &object->model != &model)
                continue;
            object->DestroyControls();
            if (page().currentObject() == object.get())
                page().setCurrentObject(nullptr);
            // A freed object must not stay in an order of chosen answers.
            page().forgetButtonSelection(object.get());
            page().forgetDragSelection(object.get());
            object.reset();
            return;
        }
    }
}

void TMDIChild::goToHistoryState(std::int32_t n)
{
    if (!document_.numbers.reachable(n))
        return;
    if (page().pageState() != pagestate::editing)
        page().switchToState(pagestate::editing);
    const PageDocument::StepMove move = document_.goToStep(n, [this](std::int32_t step) {
        if (background)
            background->GoToHistoryState(step);
        objectsIn(toolPage, historyOrder)([step](ovObject& object) { object.GoToHistoryState(step); });
    });
    page().refreshPageView();
    page().buildObjectsMenu();
    page().deselectAll();
    if (move.settingsChanged) {
        applyPageSettings();
        pageFile().resolvePageStyle();
        pageFile().applyPageStyle();
    }
    enableUndoRedo();
    if (THistory* window = host.historyWindow())
        window->pageMoved(this);
}

void TMDIChild::addPageSettingsUndoStep(const std::string& caption)
{
    const std::int32_t k = document_.numbers.current();
    // Through the page, the one entry of every step, so that whoever watches its steps sees these.
    page().addUndoStep(k + 1, caption);
    document_.settingsHistory.store(k, document_.settings);
    document_.broadcastStep();
}

void TMDIChild::editAsOneStep(const std::string& caption, const std::function<void(PageDocument&)>& edit)
{
    if (!document_.step(edit, caption, [this](DocumentObject& model) { freeObjectOf(model); }))
        return;
    historyChanged(document_.rows.rowOf(document_.numbers.current()));
    page().refreshPageView();
    page().buildObjectsMenu();
}

void TMDIChild::historyChanged(int row)
{
    enableUndoRedo();
    if (THistory* window = host.historyWindow())
        window->rowsChanged(this, row);
}

void TMDIChild::leaveHistoryWindow()
{
    if (THistory* window = host.historyWindow())
        window->forgetPage(this);
}

void TMDIChild::enableUndoRedo()
{
    Undo->setEnabled(document_.numbers.current() > document_.numbers.oldest());
    Redo->setEnabled(document_.numbers.canRedo());
}
