#pragma once
// Which help page belongs to the window in front (the help command, F1), and the pages other
// steps open by name.

#include <span>
#include <string>
#include <string_view>

namespace helptopics {

inline constexpr const char* index = "ovLinks.html";
inline constexpr const char* install = "ovLinkInstall.html";
inline constexpr const char* screenSize = "ovLinkScreenSize.html";
// The simple set editor's own pages.
inline constexpr const char* lightdeckIndex = "ovLinksLightdeck.html";
inline constexpr const char* lightdeckStart = "ovLinkSimpleStart.html";
inline constexpr const char* lightdeckPrefs = "ovLinkLightdeckPrefs.html";

struct FormTopic {
    const char* form; // the form's name, as the language files know it
    const char* topic;
};

// The windows with a page of their own.
std::span<const FormTopic> formTopics();

// The simple set editor's windows with a page of their own, and the topic of the window in front
// by its form name: the simple set editor's index for any other window, or none ("").
std::span<const FormTopic> lightdeckFormTopics();
std::string lightdeckTopicFor(std::string_view formName);

// The message dialog's topic numbers: 1 test creation, 2 text areas, 3 videos, 4 drag items,
// any other the index.
std::string messageTopic(int number);

// "ovLinkQInspect" + n + ".html" for tab n of the property inspector, "ovLinkTestInspect" + n +
// ".html" for tab n of the test list window.
std::string inspectorTopic(int tab);
std::string testListTopic(int tab);

// What the help command knows of the window in front.
struct ActiveWindow {
    std::string name;       // its form name ("MDIChild..." for a page window, "MainForm" for none)
    std::string pageTopic;  // a page window's topic for what the author selected
    int testListTab = -1;   // the test list window's tab (-1 when none)
    int inspectorTab = 0;   // the property inspector's tab
    int messageNumber = 0;  // the message dialog's topic number
};

// The topic of the window in front; the index for a window without one.
std::string topicFor(const ActiveWindow& window);

} // namespace helptopics
