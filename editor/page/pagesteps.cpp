// The page window's side of the page's undo history: the document keeps the steps; the window
// frees the widgets of the objects the document lets go, shows what a step changed, and keeps
// Undo, Redo and the history window up to date.
#include "tmdichild.h"

#include "ovbackground.h"
#include "pagefile.h"
#include "pagestate.h"
#include "tableobjects.h"
#include "thistory.h"

#include <QAction>

void TMDIChild::openStepFor(const PageDocument::Changing& changing, const std::string& caption)
{
    historyChanged(document_.openStepFor(changing, caption, [this](DocumentObject& model) { freeObjectOf(model); }));
}

std::unique_ptr<ovObject>* TMDIChild::cellShowing(const DocumentObject* model)
{
    for (Table& cells : tables)
        for (auto& object : cells)
            if (object && &object->model == model)
                return &object;
    return nullptr;
}

ovObject* TMDIChild::objectShowing(const DocumentObject* model)
{
    std::unique_ptr<ovObject>* cell = cellShowing(model);
    return cell ? cell->get() : nullptr;
}

void TMDIChild::freeObjectOf(const DocumentObject& model)
{
    std::unique_ptr<ovObject>* cell = cellShowing(&model);
    if (!cell)
        return;
    ovObject* object = cell->get();
    object->DestroyControls();
    if (page().selection().currentObject() == object)
        page().selection().setCurrentObject(nullptr);
    // A freed object must not stay in an order of chosen answers.
    preview().forgetButtonSelection(object);
    preview().forgetDragSelection(object);
    cell->reset();
}

TMDIChild::ObjectViews TMDIChild::viewsOf(ObjectTables& tables)
{
    ObjectViews views;
    objectsIn(tables, historyOrder)([&views](ovObject& object) { views.emplace(&object.model, &object); });
    return views;
}

namespace {

// A feedback box, or an object shown on one, which its box builds.
bool onFeedbackBox(const ovObject& object)
{
    return object.kind().element == std::string_view("ovFeedback") || shownOnFeedbackBox(object);
}

} // namespace

void TMDIChild::goToHistoryState(std::int32_t n)
{
    if (!document_.numbers.reachable(n))
        return;
    if (page().pageState() != pagestate::editing)
        page().switchToState(pagestate::editing);
    const ObjectViews views = viewsOf(tables);
    bool layerChanged = false;
    const PageDocument::StepMove move = document_.goToStep(n, [&](DocumentObject& model, std::int32_t step) {
        if (&model == &document_.background && background) {
            background->GoToHistoryState(step);
            return;
        }
        const auto view = views.find(&model);
        if (view == views.end()) {
            model.goToStep(step);
            return;
        }
        const std::int32_t layer = view->second->layer;
        view->second->GoToHistoryState(step);
        layerChanged |= view->second->layer != layer;
    });
    showChanges(move.changes, layerChanged, views);
    page().selection().deselectAll();
    if (move.changes.settings) {
        applyPageSettings();
        pageFile().resolvePageStyle();
        pageFile().applyPageStyle();
    }
    enableUndoRedo();
    if (THistory* window = host.historyWindow())
        window->pageMoved(this);
}

void TMDIChild::UndoClick()
{
    pageFile().storeEditsInProgress();
    goToHistoryState(document_.numbers.current() - 1);
}

void TMDIChild::RedoClick()
{
    pageFile().storeEditsInProgress();
    goToHistoryState(document_.numbers.current() + 1);
}

void TMDIChild::editAsOneStep(const std::string& caption, const std::function<void(PageDocument&)>& edit)
{
    const PageDocument::Changes changes =
        document_.step(edit, caption, [this](DocumentObject& model) { freeObjectOf(model); });
    if (!changes)
        return;
    historyChanged(document_.rows.rowOf(document_.numbers.current()));
    showChanges(changes, false, viewsOf(tables));
}

void TMDIChild::showStepMade()
{
    showChanges(document_.changesOfCurrentStep(), false, viewsOf(tables));
}

void TMDIChild::showChanges(const PageDocument::Changes& changes, bool layerChanged, const ObjectViews& views)
{
    if (changes.objectsCameOrWent)
        buildObjectsMenu();
    // Only the changed objects are laid out again, in place, so that the others keep their
    // widgets, their focus and an edit in progress; an object that came or came back is built
    // alone and put in its place in the drawing order. The whole view is built again where a
    // change reaches past an object's own controls: the page's look, the drawing order, an
    // object whose place among the others is not known, or what a feedback box builds.
    bool wholeView = changes.settings || layerChanged || state != pagestate::editing;
    std::vector<ovObject*> shown;
    for (const DocumentObject* model : changes.objects) {
        const auto view = views.find(model);
        if (view == views.end()) {
            wholeView |= model == &document_.background;
            continue;
        }
        ovObject& object = *view->second;
        if (!object.history.exists)
            continue;
        wholeView |= onFeedbackBox(object);
        shown.push_back(&object);
    }
    if (wholeView) {
        page().refreshPageView();
        return;
    }
    for (ovObject* object : shown) {
        if (object->frame) {
            object->CreateControls(state, -1, false);
            continue;
        }
        const QObjectList before = pageCanvas->children();
        object->BuildControls(state, -1, pageCanvas, "0");
        if (!stackInDrawingOrder(*object, before)) {
            page().refreshPageView();
            return;
        }
    }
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
