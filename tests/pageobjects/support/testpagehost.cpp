#include "testpagehost.h"

#include "editormainwindow.h"
#include "pagestate.h"
#include "settingdispatch.h"
#include "tagtext.h"
#include "uniquename.h"

#include <QMouseEvent>
#include <QRubberBand>

TestPageHost::TestPageHost()
{
    resize(640, 480);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

TestPageHost::~TestPageHost()
{
    for (auto& item : items) {
        if (item)
            item->DestroyControls();
        item.reset();
    }
}

TestItem* TestPageHost::placeInTable(std::unique_ptr<TestItem> item)
{
    for (auto& slot : items) {
        if (!slot) {
            slot = std::move(item);
            return slot.get();
        }
    }
    return nullptr;
}

TestItem* TestPageHost::createNewItem(const std::string& text)
{
    if (state != pagestate::editing)
        setState(pagestate::editing);
    addUndoStep(numbers.current() + 1, languageText(11));
    broadcastHistoryNumber();
    TestItem* item = placeInTable(std::make_unique<TestItem>(this, state, numbers.current(), text, false));
    if (!item)
        return nullptr;
    item->BuildControls(state);
    deselectAll();
    item->SetSelected(true);
    current = item;
    return item;
}

TestItem* TestPageHost::createItem(const std::string& text, bool select)
{
    TestItem* item = placeInTable(std::make_unique<TestItem>(this, state, numbers.current(), text, select));
    if (item)
        item->BuildControls(state);
    return item;
}

void TestPageHost::setState(int newState)
{
    state = newState;
    refreshPageView();
}

void TestPageHost::refreshPageView()
{
    record("refreshPageView");
    for (auto& item : items) {
        if (item)
            item->BuildControls(state);
    }
}

void TestPageHost::addUndoStep(std::int32_t n, const std::string& caption)
{
    const std::int32_t openedFrom = numbers.openStep(n);
    for (auto& item : items) {
        if (!item)
            continue;
        if (item->outlivedHistory(openedFrom, numbers.newest())) {
            item->DestroyControls();
            if (current == item.get())
                current = nullptr;
            item.reset();
        } else {
            item->truncateHistory();
        }
    }
    historyRows.emplace_back(numbers.current(), caption);
}

void TestPageHost::broadcastHistoryNumber()
{
    for (auto& item : items) {
        if (item)
            item->historyPos = numbers.current();
    }
}

void TestPageHost::goToHistoryState(std::int32_t n)
{
    if (!numbers.reachable(n))
        return;
    if (state != pagestate::editing)
        setState(pagestate::editing);
    broadcastHistoryNumber();
    numbers.stepTo(n);
    for (auto& item : items) {
        if (item)
            item->GoToHistoryState(n);
    }
    refreshPageView();
    deselectAll();
}

void TestPageHost::changeSetting(const std::string& tag, const std::string& value, bool all)
{
    broadcastHistoryNumber();
    if (namesOneObject(tag) && !all) {
        if (current)
            current->ApplyInspectorEdit(tag, value);
        return;
    }
    for (auto& item : items) {
        if (item)
            item->ApplyInspectorEdit(tag, value);
    }
}

void TestPageHost::DeleteObjects()
{
    bool anySelected = false;
    for (const auto& item : items)
        anySelected = anySelected || (item && item->selected);
    if (!anySelected)
        return;
    addUndoStep(numbers.current() + 1, languageText(28));
    broadcastHistoryNumber();
    enableSelectionCommands(false);
    for (auto& item : items) {
        if (item)
            item->DeleteIfSelected();
    }
    refreshPageView();
}

void TestPageHost::GroupUngroup(const std::string& group)
{
    for (auto& item : items) {
        if (item)
            item->setGroupID(group);
    }
    if (group.empty())
        deselectAll();
}

void TestPageHost::ovAnimateCall()
{
    for (auto& item : items) {
        if (item)
            item->animationStep();
    }
}

std::string TestPageHost::buildPageText()
{
    std::string text;
    for (auto& item : items) {
        if (item)
            text += item->SaveToText();
    }
    return text;
}

int TestPageHost::itemCount() const
{
    int count = 0;
    for (const auto& item : items)
        count += item ? 1 : 0;
    return count;
}

int TestPageHost::indexOf(const ovObject* object) const
{
    for (int i = 0; i < tableSize; ++i) {
        if (object && items[i].get() == object)
            return i;
    }
    return -1;
}

void TestPageHost::setPageStyle(const std::string& newStyle, const std::string& newText)
{
    style = newStyle;
    styleText = newText;
}

void TestPageHost::setPageSetting(const std::string& tag, const std::string& value)
{
    settings = setTag(settings, tag, value);
}

void TestPageHost::deselectAll()
{
    for (auto& item : items) {
        if (!item)
            continue;
        item->SetSelected(false);
        item->hideGroupFrame();
    }
    current = nullptr;
}

void TestPageHost::showGroupFrames(const std::string& group)
{
    for (auto& item : items) {
        if (item)
            item->showGroupFrame(group);
    }
}

void TestPageHost::setXYoffsetPriorToDrag(int x, int y, const std::string& group)
{
    const std::string dragged = group.empty() ? "x" : group;
    for (auto& item : items) {
        if (item)
            item->MouseDownAt(x, y, dragged);
    }
}

void TestPageHost::mousePressEvent(QMouseEvent* event)
{
    deselectAll();
    enableSelectionCommands(false);
    bandStart = event->position().toPoint();
    band = new QRubberBand(QRubberBand::Rectangle, this);
    band->setGeometry(QRect(bandStart, QSize()));
    band->show();
}

void TestPageHost::mouseMoveEvent(QMouseEvent* event)
{
    if (band)
        band->setGeometry(QRect(bandStart, event->position().toPoint()).normalized());
}

void TestPageHost::mouseReleaseEvent(QMouseEvent* event)
{
    if (state != pagestate::editing && state != pagestate::preview)
        return;
    editorMainWindow().setPasteboardText("");
    delete band;
    band = nullptr;
    const QPoint end = event->position().toPoint();
    for (auto& item : items) {
        if (item)
            item->selectIfInRect(bandStart.x(), bandStart.y(), end.x(), end.y());
    }
}
