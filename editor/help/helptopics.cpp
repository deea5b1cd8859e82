/*
 * Finds the help page's file name for the window in front. topicFor first handles the windows
 * whose page depends on their state, using the page topic, tab or message number in ActiveWindow;
 * other names are looked up in formTopicTable, and a name without a match gets the index.
 * lightdeckTopicFor works from the form name alone, with its own table and index.
 */
#include "helptopics.h"

namespace helptopics {
namespace {

constexpr FormTopic formTopicTable[] = {
    {"History", "ovLinkHistory.html"},
    {"TemplateDialog", "ovLinkTemplate.html"},
    {"OKBottomDlg", "ovLinkCustomGraphics.html"},
    {"ovFind", "ovLinkFind.html"},
    {"ovCapture", "ovLinkCapture.html"},
    {"ovSpell", "ovLinkSpell.html"},
    {"ovPWord", "ovLinkPassword.html"},
    {"ovPref", "ovLinkPrefs.html"},
    {"ovPageOptions", "ovLinkPrinting.html"},
    {"OutputOptions", "ovLinkCustomResults.html"},
    {"ExportChoice", "ovLinkExportChoice.html"},
    {"Simple", "ovLinkPasteboard.html"},
    {"ColourWin", "ovLinkColourWindow.html"},
    {"Character", "ovLinkCharacter.html"},
};

// The simple set editor's windows with a page of their own.
constexpr FormTopic lightdeckFormTopicTable[] = {
    {"ovFind", "ovLinkFind.html"},
    {"ovSpell", "ovLinkSpell.html"},
    {"TemplateDialog", "ovLinkTemplate.html"},
    {"Simple", "ovLinkPasteboard.html"},
    {"Character", "ovLinkCharacter.html"},
    {"ovPref", lightdeckPrefs},
};

} // namespace

std::span<const FormTopic> formTopics()
{
    // The span points into a table with static storage, so it stays valid for the whole run.
    return formTopicTable;
}

std::span<const FormTopic> lightdeckFormTopics()
{
    return lightdeckFormTopicTable;
}

std::string lightdeckTopicFor(std::string_view formName)
{
    // This compares the text, not the pointers, and letter case counts. An empty name matches no
    // row and ends at the index.
    for (const FormTopic& entry : lightdeckFormTopicTable)
        if (formName == entry.form)
            return entry.topic;
    return lightdeckIndex;
}

std::string messageTopic(int number)
{
    switch (number) {
    case 1: return "ovLinkCreateTest.html";
    case 2: return "ovLinkTextAreas.html";
    case 3: return "ovLinkVideos.html";
    case 4: return "ovLinkDrags.html";
    default: return index;
    }
}

std::string inspectorTopic(int tab)
{
    // The tab number goes in unchanged: tab 2 gives "ovLinkQInspect2.html".
    return "ovLinkQInspect" + std::to_string(tab) + ".html";
}

std::string testListTopic(int tab)
{
    return "ovLinkTestInspect" + std::to_string(tab) + ".html";
}

std::string topicFor(const ActiveWindow& window)
{
    const std::string_view name = window.name;
    // Page windows match by prefix, so "MDIChild3" counts as one; the names below must match in
    // full.
    if (name.starts_with("MDIChild"))
        return window.pageTopic;
    if (name == "Test")
        return testListTopic(window.testListTab);
    if (name == "Inspector")
        return inspectorTopic(window.inspectorTab);
    if (name == "ovDlg")
        return messageTopic(window.messageNumber);
    for (const FormTopic& entry : formTopicTable)
        if (name == entry.form)
            return entry.topic;
    return index;
}

} // namespace helptopics
