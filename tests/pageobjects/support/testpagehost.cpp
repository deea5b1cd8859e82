#include "testpagehost.h"

#include "pagestate.h"

#include <QAction>

TestPageHost::TestPageHost() : TMDIChild(editorHost)
{
    resize(800, 600);
}

ovShape* TestPageHost::placeShape(const std::string& text, bool select)
{
    ovShape* shape = stored<ovShape>(KindIndex::shape, text, select);
    refreshPageView();
    return shape;
}

ovBackground& TestPageHost::createBackground(const std::string& text)
{
    if (!text.empty())
        background->props = text;
    background->BuildControls(pageState() != pagestate::textList);
    return *background;
}

void TestPageHost::groupSelection(bool group)
{
    selection().GroupUngroup(group ? GroupMC : UngroupMC);
}

void TestPageHost::buttonPopItem(const std::string& name)
{
    const QString wanted = QString::fromStdString(name);
    for (QMenu* menu : {SelectButtonMenu, TFButtonMenu})
        for (QAction* item : menu->actions())
            if (item->objectName() == wanted)
                return buttonPop(item);
}

void TestPageHost::chooseTargetsEntry(const std::string& name)
{
    const QString wanted = QString::fromStdString(name);
    for (QAction* item : TargetsButtonMenu->actions())
        if (!item->isSeparator() && item->text().endsWith(wanted)) {
            TargetsButtonMenu->hide();
            return item->trigger();
        }
}

std::string TestPageHost::savedText()
{
    buildPageText();
    return pageText;
}

namespace {

// What stands in text between the end of after and " </ovQuestion>".
std::string textAfter(const std::string& text, const std::string& after)
{
    const std::size_t start = text.find(after) + after.size();
    return text.substr(start, text.rfind(" </ovQuestion>") - start);
}

} // namespace

std::string TestPageHost::savedElements()
{
    return textAfter(savedText(), "</qSettings>");
}

std::string TestPageHost::savedObjects()
{
    return textAfter(savedText(), "</ovBackground>\r\n");
}

void TestPageHost::changeSetting(const std::string& tag, const std::string& value, bool all)
{
    changedSettings.push_back({tag, value, all});
    TMDIChild::changeSetting(tag, value, all);
}

std::optional<bool> TestPageHost::selectionCommandsEnabled() const
{
    const bool enabled = Cut->isEnabled();
    for (const QAction* command : {Copy, Duplicate, GroupMC, UngroupMC})
        if (command->isEnabled() != enabled)
            return std::nullopt;
    return enabled;
}

void TestPageHost::refreshPageView()
{
    ++pageViewsBuilt;
    TMDIChild::refreshPageView();
}

void TestPageHost::broadcastDragTargetSelect(int index)
{
    calls.push_back("broadcastDragTargetSelect " + std::to_string(index));
    TMDIChild::broadcastDragTargetSelect(index);
}

void TestPageHost::broadcastDragTargetEdit(int index, int column, const std::string& rowText, const std::string& value)
{
    calls.push_back("broadcastDragTargetEdit " + std::to_string(index) + " " + std::to_string(column) + " " + rowText + "|" +
                    value);
    TMDIChild::broadcastDragTargetEdit(index, column, rowText, value);
}

void TestPageHost::broadcastMenuTargetEdit(int index, int column, const std::string& value)
{
    calls.push_back("broadcastMenuTargetEdit " + std::to_string(index) + " " + std::to_string(column) + " " + value);
    TMDIChild::broadcastMenuTargetEdit(index, column, value);
}

void TestPageHost::broadcastFieldTargetEdit(int index, int column, const std::string& value)
{
    calls.push_back("broadcastFieldTargetEdit " + std::to_string(index) + " " + std::to_string(column) + " " + value);
    TMDIChild::broadcastFieldTargetEdit(index, column, value);
}

void TestPageHost::pasteTargetList(const std::string& gridName)
{
    calls.push_back("pasteTargetList " + gridName);
    TMDIChild::pasteTargetList(gridName);
}

void TestPageHost::addUndoStep(std::int32_t n, const std::string& caption)
{
    TMDIChild::addUndoStep(n, caption);
    steps.emplace_back(numbers.current(), caption);
}
