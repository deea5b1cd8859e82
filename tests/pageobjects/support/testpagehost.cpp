#include "testpagehost.h"

#include "arrowkeys.h"
#include "editormainwindow.h"
#include "inspector.h"
#include "objectbroadcasts.h"
#include "pagebroadcasts.h"
#include "pagestate.h"
#include "screencursor.h"
#include "tagtext.h"
#include "textlistentries.h"
#include "uniquename.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// A page element shorter than this makes no object.
constexpr std::size_t shortestElement = 40;

// A video element shorter than this makes no video.
constexpr std::size_t shortestVideoElement = 20;

template <typename Table>
int firstFreeSlot(const Table& table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i])
            return static_cast<int>(i);
    }
    return -1;
}

template <typename Object, std::size_t size>
Object* placeInTable(std::array<std::unique_ptr<Object>, size>& table, std::unique_ptr<Object> object)
{
    const int slot = firstFreeSlot(table);
    if (slot < 0)
        return nullptr;
    table[std::size_t(slot)] = std::move(object);
    return table[std::size_t(slot)].get();
}

template <typename Table>
void visitTable(Table& table, const std::function<void(ovObject&)>& visit)
{
    for (auto& object : table) {
        if (object)
            visit(*object);
    }
}

} // namespace

TestPageHost::TestPageHost()
{
    resize(640, 480);
    tick = QPixmap(16, 16);
    tick.fill(Qt::green);
    cross = QPixmap(16, 16);
    cross.fill(Qt::red);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // Moves over the bare page end the objects' hover looks.
    setMouseTracking(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    textPanel = new QWidget(this);
    textPanel->setGeometry(rect());
    textPanel->hide();
}

TestPageHost::~TestPageHost()
{
    forEachObject([](ovObject& object) { object.DestroyControls(); });
    for (auto& item : items)
        item.reset();
    for (auto& shape : shapes)
        shape.reset();
    for (auto& text : texts)
        text.reset();
    for (auto& field : fields)
        field.reset();
    for (auto& button : buttons)
        button.reset();
    for (auto& menu : menus)
        menu.reset();
    for (auto& picture : pictures)
        picture.reset();
    for (auto& video : videos)
        video.reset();
    for (auto& item : drags)
        item.reset();
    for (auto& box : feedbacks)
        box.reset();
    background.reset();
}

void TestPageHost::forEachObject(const std::function<void(ovObject&)>& visit)
{
    forEachLayeredObject(visit);
    visitTable(fields, visit);
    visitTable(menus, visit);
    visitTable(feedbacks, visit);
    visitTable(videos, visit);
    visitTable(drags, visit);
}

void TestPageHost::forEachLayeredObject(const std::function<void(ovObject&)>& visit)
{
    visitTable(items, visit);
    visitTable(shapes, visit);
    visitTable(buttons, visit);
    visitTable(texts, visit);
    visitTable(pictures, visit);
}

void TestPageHost::forEachMember(const std::string& boxId, const std::function<void(ovObject&)>& visit)
{
    forEachObject([&](ovObject& object) {
        if (getTag(object.props, "feedback") == boxId)
            visit(object);
    });
}

std::vector<AnswerObject*> TestPageHost::answerObjects()
{
    std::vector<AnswerObject*> objects;
    for (auto& field : fields) {
        if (field)
            objects.push_back(field.get());
    }
    for (auto& item : drags) {
        if (item && item->exists)
            objects.push_back(item.get());
    }
    for (auto& menu : menus) {
        if (menu)
            objects.push_back(menu.get());
    }
    for (auto& button : buttons) {
        if (button)
            objects.push_back(button.get());
    }
    return objects;
}

void TestPageHost::MarkAnswer()
{
    marks = markAnswers(answerObjects(), getTagInt(settings, "numSelections", 0));
}

void TestPageHost::registerButtonSelection(ovObject* button)
{
    chooseAnswer(buttonOrder, button, getTagInt(settings, "numSelections", 0));
}

void TestPageHost::ResetQuestion()
{
    for (AnswerObject* object : answerObjects())
        object->ResetAnswer();
    visitTable(feedbacks, [](ovObject& box) { box.DestroyControls(); });
}

void TestPageHost::ShowAnswers()
{
    for (AnswerObject* object : answerObjects())
        object->ShowBestAnswer();
}

void TestPageHost::RestoreUserAnswers()
{
    for (AnswerObject* object : answerObjects())
        object->RestoreAnswer();
}

TestItem* TestPageHost::createNewItem(const std::string& text)
{
    if (state != pagestate::editing)
        setState(pagestate::editing);
    addUndoStep(numbers.current() + 1, languageText(11));
    broadcastHistoryNumber();
    TestItem* item = placeInTable(items, std::make_unique<TestItem>(this, state, numbers.current(), text, false));
    if (!item)
        return nullptr;
    item->BuildControls(state, -1, this, "0");
    deselectAll();
    item->SetSelected(true);
    current = item;
    return item;
}

TestItem* TestPageHost::createItem(const std::string& text, bool select)
{
    TestItem* item = placeInTable(items, std::make_unique<TestItem>(this, state, numbers.current(), text, select));
    if (item)
        item->BuildControls(state, -1, this, "0");
    return item;
}

ovShape* TestPageHost::CreateNewShape()
{
    if (state != pagestate::editing)
        setState(pagestate::editing);
    addUndoStep(numbers.current() + 1, languageText(11));
    broadcastHistoryNumber();
    ovShape* shape = placeInTable(shapes, ovShape::CreateDefault(this, state, numbers.current()));
    if (!shape)
        return nullptr;
    deselectAll();
    refreshPageView();
    buildObjectsMenu();
    shape->SetSelected(true);
    current = shape;
    return shape;
}

ovShape* TestPageHost::CreateShape(const std::string& text)
{
    if (text.size() < shortestElement)
        return nullptr;
    return placeInTable(shapes, ovShape::LoadFromProps(this, state, numbers.current(), text, false));
}

void TestPageHost::openCreationStep(int caption)
{
    if (state != pagestate::editing)
        setState(pagestate::editing);
    addUndoStep(numbers.current() + 1, languageText(caption));
    broadcastHistoryNumber();
}

std::pair<QWidget*, std::string> TestPageHost::areaForNewObject()
{
    for (auto& box : feedbacks) {
        if (box && box->selected && getTag(box->props, "FeedbackShow") != "0" && box->boxPanel())
            return {box->boxPanel(), box->id()};
    }
    return {this, "0"};
}

ovPicture* TestPageHost::CreateNewPicture()
{
    const auto [parent, box] = areaForNewObject();
    openCreationStep(10);
    const int slot = firstFreeSlot(pictures);
    if (slot < 0)
        return nullptr;
    ovPicture* picture =
        placeInTable(pictures, ovPicture::CreateDefault(parent, state, numbers.current(), slot + 1, box));
    deselectAll();
    picture->SetSelected(true);
    current = picture;
    enableSelectionCommands(true);
    refreshPageView();
    buildObjectsMenu();
    return picture;
}

ovFeedback* TestPageHost::CreateNewFeedback()
{
    openCreationStep(12);
    const int slot = firstFreeSlot(feedbacks);
    if (slot < 0) {
        fillFeedbackList();
        return nullptr;
    }
    ovFeedback* box = placeInTable(feedbacks, ovFeedback::CreateDefault(this, state, numbers.current(), slot));
    deselectAll();
    box->SetSelected(true);
    current = box;
    fillFeedbackList();
    buildObjectsMenu();
    return box;
}

ovVideo* TestPageHost::CreateNewVideo()
{
    const auto [parent, box] = areaForNewObject();
    openCreationStep(13);
    if (firstFreeSlot(videos) < 0)
        return nullptr;
    ovVideo* video = placeInTable(videos, ovVideo::CreateDefault(parent, state, numbers.current()));
    if (box != "0")
        video->props = setTag(video->props, "feedback", box);
    deselectAll();
    video->SetSelected(true);
    current = video;
    enableSelectionCommands(true);
    refreshPageView();
    buildObjectsMenu();
    inspector().LoadVideoClick();
    return video;
}

ovDrag* TestPageHost::CreateNewDrag()
{
    openCreationStep(15);
    const int slot = firstFreeSlot(drags);
    if (slot < 0)
        return nullptr;
    ovDrag* item = placeInTable(drags, ovDrag::CreateDefault(this, state, numbers.current(), slot + 1));
    deselectAll();
    item->SetSelected(true);
    current = item;
    enableSelectionCommands(true);
    return item;
}

ovDrag* TestPageHost::CreateDrag(const std::string& text)
{
    if (text.size() < shortestElement)
        return nullptr;
    return placeInTable(drags, ovDrag::LoadFromProps(this, state, numbers.current(), text, false));
}

void TestPageHost::chooseTargetsEntry(const std::string& name)
{
    broadcastHistoryNumber();
    for (auto& item : drags) {
        if (!item || !item->exists || (!name.empty() && getTag(item->props, "DragName") != name))
            continue;
        deselectAll();
        item->SetSelected(true);
        current = item.get();
        item->TakeTargets(carried);
    }
    broadcastHistoryNumber();
    carried.clear();
}

void TestPageHost::registerDragSelection(ovObject* item)
{
    record("registerDragSelection");
    chooseAnswer(dragOrder, item, getTagInt(settings, "numSelections", 0));
}

void TestPageHost::forgetDragSelection(ovObject* item)
{
    record("forgetDragSelection");
    dragOrder.forget(item);
}

bool TestPageHost::dragIntersectsOther(ovObject* item, int left, int top, int right, int bottom)
{
    for (auto& other : drags) {
        if (!other || other.get() == item || !other->exists)
            continue;
        if (other->itemOverlaps({left, top, right, bottom}))
            return true;
    }
    return false;
}

ovPicture* TestPageHost::CreatePicture(const std::string& text)
{
    if (text.size() < shortestElement)
        return nullptr;
    return placeInTable(pictures, ovPicture::LoadFromProps(this, state, numbers.current(), text, false));
}

ovFeedback* TestPageHost::CreateFeedback(const std::string& text)
{
    if (text.size() < shortestElement)
        return nullptr;
    return placeInTable(feedbacks, ovFeedback::LoadFromProps(this, state, numbers.current(), text, false));
}

ovVideo* TestPageHost::CreateVideo(const std::string& text)
{
    if (text.size() < shortestVideoElement)
        return nullptr;
    return placeInTable(videos, ovVideo::LoadFromProps(this, state, numbers.current(), text, false));
}

ovText* TestPageHost::CreateNewTextArea(QWidget* area, const std::string& boxId)
{
    if (state != pagestate::editing)
        setState(pagestate::editing);
    addUndoStep(numbers.current() + 1, languageText(9));
    broadcastHistoryNumber();
    const auto slot = std::find(texts.begin(), texts.end(), nullptr);
    if (slot == texts.end())
        return nullptr;
    const int number = static_cast<int>(slot - texts.begin()) + 1;
    *slot = ovText::CreateDefault(area ? area : this, state, numbers.current(), number, boxId);
    ovText* text = slot->get();
    deselectAll();
    text->SetSelected(true);
    current = text;
    refreshPageView();
    buildObjectsMenu();
    return text;
}

ovText* TestPageHost::CreateTextArea(const std::string& text, bool select)
{
    if (text.size() < shortestElement)
        return nullptr;
    return placeInTable(texts, ovText::LoadFromProps(this, state, numbers.current(), text, select));
}

void TestPageHost::broadcastDragTargetSelect(int index)
{
    record("broadcastDragTargetSelect " + std::to_string(index));
    relayDragTargetSelect(everyObject(), index);
}

void TestPageHost::broadcastDragTargetEdit(int index, int column, const std::string& rowText, const std::string& value)
{
    record("broadcastDragTargetEdit " + std::to_string(index) + " " + std::to_string(column) + " " + rowText + "|" + value);
    relayDragTargetEdit(everyObject(), index, column, rowText, value);
}

void TestPageHost::broadcastMenuTargetEdit(int index, int column, const std::string& value)
{
    record("broadcastMenuTargetEdit " + std::to_string(index) + " " + std::to_string(column) + " " + value);
    relayMenuTargetEdit(everyObject(), index, column, value);
}

void TestPageHost::broadcastFieldTargetEdit(int index, int column, const std::string& value)
{
    record("broadcastFieldTargetEdit " + std::to_string(index) + " " + std::to_string(column) + " " + value);
    relayFieldTargetEdit(everyObject(), index, column, value);
}

void TestPageHost::broadcastTextStyle(const std::string& letter)
{
    broadcastHistoryNumber();
    relayTextStyle(everyObject(), letter);
}

void TestPageHost::broadcastTextFont(const std::string& letter, const std::string& value)
{
    broadcastHistoryNumber();
    relayTextFont(everyObject(), letter, value);
}

ovField* TestPageHost::CreateNewField()
{
    if (state != pagestate::editing)
        setState(pagestate::editing);
    int slot = 0;
    while (slot < tableSize && fields[static_cast<std::size_t>(slot)])
        ++slot;
    if (slot == tableSize)
        return nullptr;
    addUndoStep(numbers.current() + 1, languageText(8));
    broadcastHistoryNumber();
    auto& entry = fields[static_cast<std::size_t>(slot)];
    entry = ovField::CreateDefault(this, state, numbers.current(), slot);
    deselectAll();
    buildObjectsMenu();
    entry->SetSelected(true);
    current = entry.get();
    return entry.get();
}

ovField* TestPageHost::CreateField(const std::string& text)
{
    if (text.size() < shortestElement)
        return nullptr;
    for (int slot = 0; slot < tableSize; ++slot) {
        auto& entry = fields[static_cast<std::size_t>(slot)];
        if (!entry) {
            entry = ovField::LoadFromProps(this, state, numbers.current(), text, false, slot);
            return entry.get();
        }
    }
    return nullptr;
}

ovButton* TestPageHost::CreateNewButton()
{
    if (state != pagestate::editing)
        setState(pagestate::editing);
    const auto slot = std::find(buttons.begin(), buttons.end(), nullptr);
    if (slot == buttons.end())
        return nullptr;
    addUndoStep(numbers.current() + 1, languageText(14));
    broadcastHistoryNumber();
    *slot = ovButton::CreateDefault(this, state, numbers.current(), static_cast<int>(slot - buttons.begin()));
    deselectAll();
    (*slot)->SetSelected(true);
    current = slot->get();
    refreshPageView();
    buildObjectsMenu();
    return slot->get();
}

ovButton* TestPageHost::CreateButton(const std::string& text)
{
    if (text.size() < shortestElement)
        return nullptr;
    return placeInTable(buttons, ovButton::LoadFromProps(this, state, numbers.current(), text, false));
}

ovMenu* TestPageHost::CreateNewMenu()
{
    if (state != pagestate::editing)
        setState(pagestate::editing);
    const auto slot = std::find(menus.begin(), menus.end(), nullptr);
    if (slot == menus.end())
        return nullptr;
    addUndoStep(numbers.current() + 1, languageText(444));
    broadcastHistoryNumber();
    *slot = ovMenu::CreateDefault(this, state, numbers.current(), static_cast<int>(slot - menus.begin()) + 1);
    deselectAll();
    (*slot)->SetSelected(true);
    current = slot->get();
    buildObjectsMenu();
    return slot->get();
}

ovMenu* TestPageHost::CreateMenu(const std::string& text)
{
    if (text.size() < shortestElement)
        return nullptr;
    return placeInTable(menus, ovMenu::LoadFromProps(this, state, numbers.current(), text, false));
}

void TestPageHost::buttonPop(const std::string& item)
{
    relayButtonPop(everyObject(), item);
}

ovBackground& TestPageHost::createBackground(const std::string& text)
{
    background = std::make_unique<ovBackground>(this, numbers.current());
    if (!text.empty())
        background->props = text;
    background->BuildControls(state != pagestate::textList);
    return *background;
}

void TestPageHost::loadPage(const std::string& pageText)
{
    std::string rest = pageText;
    const std::string backgroundText = cutTag(rest, "ovBackground");
    createBackground(backgroundText);
    for (std::string text = cutTag(rest, "ovField"); !text.empty(); text = cutTag(rest, "ovField"))
        CreateField(text);
    for (std::string text = cutTag(rest, "ovMenu"); !text.empty(); text = cutTag(rest, "ovMenu"))
        CreateMenu(text);
    for (std::string text = cutTag(rest, "ovButton"); !text.empty(); text = cutTag(rest, "ovButton"))
        CreateButton(text);
    for (std::string text = cutTag(rest, "ovText"); !text.empty(); text = cutTag(rest, "ovText"))
        CreateTextArea(text);
    for (std::string text = cutTag(rest, "ovShape"); !text.empty(); text = cutTag(rest, "ovShape"))
        CreateShape(text);
    for (std::string text = cutTag(rest, "ovPicture"); !text.empty(); text = cutTag(rest, "ovPicture"))
        CreatePicture(text);
    for (std::string text = cutTag(rest, "ovFeedback"); !text.empty(); text = cutTag(rest, "ovFeedback"))
        CreateFeedback(text);
    for (std::string text = cutTag(rest, "ovVideo"); !text.empty(); text = cutTag(rest, "ovVideo"))
        CreateVideo(text);
    for (std::string text = cutTag(rest, "ovDrag"); !text.empty(); text = cutTag(rest, "ovDrag"))
        CreateDrag(text);
    for (std::string text = cutTag(rest, "ovTestItem"); !text.empty(); text = cutTag(rest, "ovTestItem")) {
        if (text.size() >= shortestElement)
            placeInTable(items, std::make_unique<TestItem>(this, state, numbers.current(), text, false));
    }
    refreshPageView();
}

void TestPageHost::setState(int newState)
{
    state = newState;
    refreshPageView();
}

void TestPageHost::refreshPageView()
{
    record("refreshPageView");
    if (background)
        background->BuildControls(state != pagestate::textList);
    for (int layer = 9; layer >= 0; --layer)
        forEachLayeredObject([this, layer](ovObject& object) { object.BuildControls(state, layer, this, "0"); });
    visitTable(videos, [this](ovObject& video) { video.BuildControls(state, -1, this, "0"); });
    textPanel->setVisible(state == pagestate::textList || state == pagestate::feedback);
    const auto build = [this](ovObject& object) { object.BuildControls(state, -1, this, "0"); };
    visitTable(fields, build);
    visitTable(menus, build);
    visitTable(drags, build);
    for (auto& box : feedbacks) {
        if (!box)
            continue;
        if (state == pagestate::editing) {
            box->BuildControls(state);
        } else {
            box->DestroyControls();
            box->mode = state;
        }
    }
    if (state == pagestate::textList)
        fillTextList();
}

// The page window's rule: the same entries on the same panel.
void TestPageHost::fillTextList()
{
    std::vector<ovObject*> listed;
    const auto add = [&listed](auto& table) {
        for (auto& object : table)
            if (object && object->exists)
                listed.push_back(object.get());
    };
    add(texts);
    add(buttons);
    add(menus);
    add(fields);
    add(drags);
    ::fillTextList(textPanel, textPanel->width(), listed);
}

void TestPageHost::freeOrTruncate(std::int32_t openedFrom)
{
    const auto forget = [this](ovObject* object) {
        if (current == object)
            current = nullptr;
        dragOrder.forget(object);
        buttonOrder.forget(object);
    };
    const auto visitTableOf = [&](auto& table) {
        for (auto& object : table)
            ::freeOrTruncate(object, openedFrom, numbers.newest(), forget);
    };
    visitTableOf(items);
    visitTableOf(shapes);
    visitTableOf(texts);
    visitTableOf(fields);
    visitTableOf(buttons);
    visitTableOf(menus);
    visitTableOf(pictures);
    visitTableOf(videos);
    visitTableOf(drags);
    visitTableOf(feedbacks);
    if (background)
        background->truncateHistory();
}

void TestPageHost::addUndoStep(std::int32_t n, const std::string& caption)
{
    freeOrTruncate(numbers.openStep(n));
    historyRows.emplace_back(numbers.current(), caption);
}

void TestPageHost::broadcastHistoryNumber()
{
    ::broadcastHistoryNumber(numbers.current(), background.get(), everyObject());
}

void TestPageHost::goToHistoryState(std::int32_t n)
{
    if (!numbers.reachable(n))
        return;
    if (state != pagestate::editing)
        setState(pagestate::editing);
    broadcastHistoryNumber();
    stepObjectsTo(numbers, n, background.get(), everyObject());
    refreshPageView();
    deselectAll();
}

void TestPageHost::changeSetting(const std::string& tag, const std::string& value, bool all)
{
    changedSettings.push_back({tag, value, all});
    broadcastHistoryNumber();
    applyEditToObjects(tag, value, all, current, background.get(), everyObject());
    if (rebuildsPageView(tag))
        refreshPageView();
}

void TestPageHost::DeleteObjects()
{
    if (!anySelected(everyObject()))
        return;
    addUndoStep(numbers.current() + 1, languageText(28));
    broadcastHistoryNumber();
    enableSelectionCommands(false);
    forEachObject([](ovObject& object) { object.DeleteIfSelected(); });
    refreshPageView();
}

void TestPageHost::GroupUngroup(const std::string& group)
{
    setGroupOfSelection(everyObject(), group);
    if (group.empty())
        deselectAll();
}

void TestPageHost::ovAnimateCall()
{
    forEachObject([](ovObject& object) { object.animationStep(); });
}

std::string TestPageHost::buildPageText()
{
    std::string text = background ? background->SaveToText() : std::string();
    const auto save = [&text](ovObject& object) { text += object.SaveToText(); };
    visitTable(fields, save);
    visitTable(menus, save);
    visitTable(texts, save);
    visitTable(pictures, save);
    visitTable(shapes, save);
    visitTable(feedbacks, save);
    visitTable(videos, save);
    visitTable(drags, save);
    visitTable(buttons, save);
    visitTable(items, save);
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
    deselectObjects(everyObject());
    current = nullptr;
}

bool TestPageHost::selectFeedbackById(const std::string& id, bool show)
{
    for (auto& box : feedbacks) {
        if (!box || box->id() != id)
            continue;
        deselectAll();
        box->SetSelected(true);
        if (show)
            box->ApplyInspectorEdit("FeedbackShow", "1");
        current = box.get();
        return true;
    }
    return false;
}

void TestPageHost::deselectFeedbackById(const std::string& id)
{
    record("deselectFeedbackById");
    for (auto& box : feedbacks) {
        if (box && box->id() == id)
            box->SetSelected(false);
    }
}

void TestPageHost::showFeedbackMembers(const std::string& boxId, QWidget* panel)
{
    for (int layer = 9; layer >= 0; --layer) {
        const auto build = [&](ovObject& object) { object.BuildControls(state, layer, panel, boxId); };
        visitTable(pictures, build);
        visitTable(shapes, build);
        visitTable(texts, build);
    }
    visitTable(videos, [&](ovObject& video) { video.BuildControls(state, -1, panel, boxId); });
}

void TestPageHost::hideFeedbackMembers(const std::string& boxId)
{
    forEachMember(boxId, [](ovObject& object) { object.DestroyControls(); });
}

void TestPageHost::deleteFeedbackMembers(const std::string& boxId)
{
    // A member deleted earlier keeps the step it was deleted at.
    forEachMember(boxId, [](ovObject& object) {
        if (object.exists)
            object.Delete();
    });
    buildObjectsMenu();
}

void TestPageHost::deselectFeedbackMembers(const std::string& boxId)
{
    forEachMember(boxId, [](ovObject& object) { object.SetSelected(false); });
}

void TestPageHost::showGroupFrames(const std::string& group)
{
    forEachObject([&group](ovObject& object) { object.showGroupFrame(group); });
}

void TestPageHost::setXYoffsetPriorToDrag(int x, int y, const std::string& group)
{
    pressObjectsAt(everyObject(), x, y, group);
}

void TestPageHost::mouseDrag(int x, int y, const std::string& group, Qt::KeyboardModifiers)
{
    dragObjectsBy(everyObject(), x, y, xSnapStep, ySnapStep, group);
}

void TestPageHost::storeMovedObjects(const std::string& group)
{
    editorMainWindow().setPasteboardText("");
    resetScreenCursor();
    if (state != pagestate::editing)
        return;
    storeObjectGeometry(everyObject(), group);
}

void TestPageHost::arrowMoveBroadcast(const std::string& key)
{
    if (state != pagestate::editing)
        return;
    nudgeSelection(everyObject(), key);
    arrowMoves.nudged();
}

void TestPageHost::mousePressEvent(QMouseEvent* event)
{
    deselectAll();
    enableSelectionCommands(false);
    band.start(this, event->position().toPoint());
}

void TestPageHost::mouseMoveEvent(QMouseEvent* event)
{
    everyObject()([](ovObject& object) { object.EndHover(); });
    band.follow(event->position().toPoint());
}

void TestPageHost::mouseReleaseEvent(QMouseEvent* event)
{
    if (state != pagestate::editing && state != pagestate::preview)
        return;
    editorMainWindow().setPasteboardText("");
    band.finish(event->position().toPoint(), everyObject());
}

void TestPageHost::keyPressEvent(QKeyEvent* event)
{
    const std::string word = arrowWord(event->key());
    if (word.empty())
        return QWidget::keyPressEvent(event);
    arrowMoveBroadcast(word);
}

void TestPageHost::keyReleaseEvent(QKeyEvent* event)
{
    const std::string word = arrowWord(event->key());
    if (word.empty())
        return QWidget::keyReleaseEvent(event);
    arrowMoves.release(*this, *event, word);
}

void TestPageHost::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (background)
        background->PaintBackground(painter, size());
    broadcastHistoryNumber();
    if (nextTextRequested) {
        nextTextRequested = false;
        moveEditToNextText();
    }
}

void TestPageHost::requestNextText()
{
    nextTextRequested = true;
    update();
}

void TestPageHost::moveEditToNextText()
{
    const auto edited = std::find_if(texts.begin(), texts.end(), [](const auto& text) { return text && text->editMemo; });
    if (edited == texts.end())
        return;
    (*edited)->SetSelected(false);
    const std::size_t from = static_cast<std::size_t>(edited - texts.begin()) + 1;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ovText* next = texts[(from + i) % texts.size()].get();
        if (next && next->exists && next->textLabel) {
            next->SetSelected(true);
            next->StartInPlaceEdit();
            return;
        }
    }
}
