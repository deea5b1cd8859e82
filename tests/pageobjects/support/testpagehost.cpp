/*
 * Puts a real page window under test, with recorders between it and its work. The window is built
 * with a RecordingPageCalls, and each recorder notes a call in the shared record and also passes
 * it on, so the page behaves as usual while tests read what happened. The other helpers drive
 * menus, grouping and saving through the window's own parts and cut the saved text down to the
 * piece a test compares.
 */
#include "testpagehost.h"

#include "pagestate.h"

#include <QAction>

TestPageHost::TestPageHost() : TMDIChild(editorHost, nullptr, std::make_unique<RecordingPageCalls>(*this, record))
{
    resize(800, 600);
}

ovShape* TestPageHost::placeShape(const std::string& text, bool select)
{
    ovShape* shape = stored<ovShape>(KindIndex::shape, text, select);
    refreshPageView();
    return shape;
}

// Empty text keeps the properties the background already has and only builds it again.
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

// Looks for an exact object name, in SelectButtonMenu before TFButtonMenu, and handles the first
// match only. A name found in neither menu does nothing.
void TestPageHost::buttonPopItem(const std::string& name)
{
    const QString wanted = QString::fromStdString(name);
    for (QMenu* menu : {popUps().SelectButtonMenu, popUps().TFButtonMenu})
        for (QAction* item : menu->actions())
            if (item->objectName() == wanted)
                return popUps().buttonPop(item);
}

// The name need only be the end of the entry's text, and the first such entry wins: "2" would also
// pick an earlier "Button 12".
void TestPageHost::chooseTargetsEntry(const std::string& name)
{
    const QString wanted = QString::fromStdString(name);
    for (QAction* item : popUps().TargetsButtonMenu->actions())
        if (!item->isSeparator() && item->text().endsWith(wanted)) {
            popUps().TargetsButtonMenu->hide();
            return item->trigger();
        }
}

// The text is built anew before it is read, so it reflects the page as it is now.
std::string TestPageHost::savedText()
{
    pageFile().buildPageText();
    return pageFile().pageText();
}

namespace {

// What stands in text between the end of after and " </ovQuestion>".
std::string textAfter(const std::string& text, const std::string& after)
{
    // The marker in after must occur in text. Its first place and the last closing tag count:
    // "<a>X </ovQuestion>" with "<a>" starts at 3, ends at 4 and gives "X", without the blank
    // before the closing tag.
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
    // The line break belongs to the marker, so the result starts directly with what follows it.
    return textAfter(savedText(), "</ovBackground>\r\n");
}

void RecordingPageCalls::changeSetting(const std::string& tag, const std::string& value, bool all)
{
    record.changedSettings.push_back({tag, value, all});
    // Naming PageCalls calls the base version; a plain call would come back to this override
    // without end.
    PageCalls::changeSetting(tag, value, all);
}

void RecordingSelection::enableSelectionCommands(bool enabled)
{
    // Holds just the latest value, not a list of changes.
    record.selectionCommandsEnabled = enabled;
    window.selection().enableSelectionCommands(enabled);
}

void RecordingPageCalls::refreshPageView()
{
    ++record.pageViewsBuilt;
    PageCalls::refreshPageView();
}

void RecordingRelays::broadcastDragTargetSelect(int index)
{
    // The line is noted before the window's relays act, so lines from any calls that follow from
    // it come later.
    record.calls.push_back("broadcastDragTargetSelect " + std::to_string(index));
    window.relays().broadcastDragTargetSelect(index);
}

void RecordingRelays::broadcastDragTargetEdit(int index, int column, const std::string& rowText, const std::string& value)
{
    // A bar parts the row's text from the value, as both may hold blanks: index 1, column 2, "a"
    // and "b" end in "1 2 a|b".
    record.calls.push_back("broadcastDragTargetEdit " + std::to_string(index) + " " + std::to_string(column) + " " + rowText + "|" +
                    value);
    window.relays().broadcastDragTargetEdit(index, column, rowText, value);
}

void RecordingRelays::broadcastMenuTargetEdit(int index, int column, const std::string& value)
{
    record.calls.push_back("broadcastMenuTargetEdit " + std::to_string(index) + " " + std::to_string(column) + " " + value);
    window.relays().broadcastMenuTargetEdit(index, column, value);
}

void RecordingRelays::broadcastFieldTargetEdit(int index, int column, const std::string& value)
{
    record.calls.push_back("broadcastFieldTargetEdit " + std::to_string(index) + " " + std::to_string(column) + " " + value);
    window.relays().broadcastFieldTargetEdit(index, column, value);
}

void RecordingRelays::pasteTargetList(const std::string& gridName)
{
    record.calls.push_back("pasteTargetList " + gridName);
    window.relays().pasteTargetList(gridName);
}

// Here the call goes first and the note second, because the number stored with the caption is the
// current one after the step has been handled.
void RecordingPageCalls::openStepFor(const PageDocument::Changing& changing, const std::string& caption)
{
    PageCalls::openStepFor(changing, caption);
    record.steps.emplace_back(window.document().numbers.current(), caption);
}
