#pragma once
// Calls into windows that other parts of the editor build, each implemented beside its form: the
// main window's into the test list window (TTest) and the display rules window (TOutputOptions).
// The inspector's calls and the tool windows' lie beside them (inspectorcalls.h, capturecalls.h,
// exportchoicecalls.h).

#include <optional>
#include <string>
#include <vector>

class TestListCalls {
public:
    virtual ~TestListCalls() = default;
    // Opens the lists of the last run ("<f>" path "</f><e>" 1 or 0 "</e>" per list) and selects one.
    virtual void reopenTestLists(const std::string& lists, int selected) = 0;
    // Shows the window and loads the list; mode is "x" or "print".
    virtual void openTestList(const std::string& path, const std::string& mode) = 0;
    // Saves the modified lists and remembers the open ones; true lets the editor close.
    virtual bool RememberOpenLists() = 0;
    // The language changed: captions and default settings that use language texts.
    virtual void languageChanged() = 0;
    // Opens a new, unsaved list (NewFile).
    virtual void NewFile() = 0;
    // Converts an old simple set (".ovs") into pages and a list, which then opens.
    virtual void convertLegacySet(const std::string& path) = 0;
    // Appends the page file to the open list; asks when it is there already.
    virtual void addQuestionFile(const std::string& path) = 0;
    // Makes output kind (0-7) of the current list, or of every open list.
    virtual void CreateOutput(int kind, bool allLists) = 0;
    // Runs the engine's course job (101-104) on the current list.
    virtual void RunEngineJob(int kind) = 0;
    // The engine shows the page file as a web page (job 600); a missing file is reported.
    virtual void PreviewFile(const std::string& page) = 0;
    // Writes every open list with changes not saved to its file (a list never saved asks for
    // one); the others are left as they are.
    virtual void saveChangedLists() = 0;
    // Puts the window back in its place beside the main window.
    virtual void positionTestInspector() = 0;
    // The settings text of the list selected in the window; "" while no list is open.
    virtual std::string currentListSettings() const = 0;
    // The index of the tab in front (TestPages); -1 when none.
    virtual int activeTabIndex() const = 0;
    // The absolute page paths (ovFileAbs) of the current list's references, in list order; none
    // while no list is current.
    virtual std::optional<std::vector<std::string>> currentListPages() const = 0;
    // The current list keeps kind as its output choice (one change); nothing without a list.
    virtual void storeOutputChoice(int kind) = 0;
};

class OutputOptionsCalls {
public:
    virtual ~OutputOptionsCalls() = default;
    // A language was loaded: the menu captions that carry language texts.
    virtual void applyOutputLanguage() = 0;
    // Puts the window back in its place.
    virtual void positionOutputOptions() = 0;
};
