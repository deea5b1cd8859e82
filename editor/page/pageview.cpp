// What the page window shows for its state: every object's controls in drawing order, and the
// text list or the rules editor on TextPanel.
#include "tmdichild.h"

#include "ovbackground.h"
#include "pagestate.h"
#include "textlistentries.h"

#include <QAction>
#include <QScrollArea>

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

void TMDIChild::refreshPageView()
{
    textPanel->setVisible(state == pagestate::textList || state == pagestate::feedback);
    if (background)
        background->BuildControls(state != pagestate::textList);
    // Each control is raised as it is built, in the drawing order.
    forEachInDrawingOrder([this](ovObject& object, int layer) { object.BuildControls(state, layer, pageCanvas, "0"); });
    // The boxes are built in the editing state only; the preview shows them by its rules.
    for (auto& box : table(KindIndex::feedback)) {
        if (!box)
            continue;
        if (state == pagestate::editing) {
            box->BuildControls(state, -1, pageCanvas, "0");
        } else {
            box->DestroyControls();
            box->mode = state;
        }
    }
    tabBasePanel->raise();
    // Rows already shown are built afresh, never a second time beside themselves.
    if (state == pagestate::feedback) {
        freeTextPanelControls();
        buildRulesEditor();
    }
    else if (state == pagestate::textList)
        fillTextList();
}

void TMDIChild::forEachInDrawingOrder(const std::function<void(ovObject&, int layer)>& visit)
{
    // Layer 0 lies on top of layer 9, and within a layer texts lie over buttons, shapes and
    // pictures; the kinds without layers lie over them all.
    for (int layer = 9; layer >= 0; --layer)
        for (KindIndex kind : {KindIndex::picture, KindIndex::shape, KindIndex::button, KindIndex::text})
            for (auto& object : table(kind))
                if (object && object->layer == layer)
                    visit(*object, layer);
    for (KindIndex kind : {KindIndex::video, KindIndex::drag, KindIndex::field, KindIndex::menu})
        for (auto& object : table(kind))
            if (object)
                visit(*object, -1);
}

bool TMDIChild::stackInDrawingOrder(const ovObject& built, const QObjectList& before)
{
    // An object's frame is its top control (it takes the mouse over the content), save a
    // video's, whose panel lies over it.
    const ovObject* below = nullptr;
    bool reached = false;
    forEachInDrawingOrder([&](ovObject& object, int) {
        reached |= &object == &built;
        if (!reached && object.history.exists && object.frame && object.frame->parentWidget() == pageCanvas)
            below = &object;
    });
    if (!reached || !below || below->kind().element == std::string_view("ovVideo"))
        return false;
    const std::unordered_set<const QObject*> earlier(before.begin(), before.end());
    std::vector<QWidget*> added;
    QWidget* over = nullptr;
    bool pastBelow = false;
    for (QObject* child : pageCanvas->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control)
            continue;
        if (!earlier.contains(child))
            added.push_back(control);
        else if (pastBelow && !over)
            over = control;
        pastBelow |= child == below->frame;
    }
    if (over)
        for (QWidget* control : added)
            control->stackUnder(over);
    return true;
}

void TMDIChild::fillTextList()
{
    Cut->setEnabled(true);
    Copy->setEnabled(true);
    std::vector<ovObject*> objects;
    for (KindIndex kind : {KindIndex::text, KindIndex::button, KindIndex::menu, KindIndex::field, KindIndex::drag})
        for (auto& object : table(kind))
            if (object && object->history.exists)
                objects.push_back(object.get());
    const int height = ::fillTextList(TextPanel(), textPanel->width(), objects);
    TextPanel()->setMinimumHeight(height);
}

void TMDIChild::freeTextPanelControls()
{
    for (QWidget* control : TextPanel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        delete control;
    TextPanel()->setMinimumHeight(0);
}
