#pragma once
// Calls into windows that other parts of the editor build, each implemented beside its form: the
// main window's into the test list window (TTest) and the property inspector (TInspector), and the
// test list window's into the export choice window (TExportChoice).

#include "questionpage.h"

#include <optional>
#include <string>

class TestListCalls {
public:
    virtual ~TestListCalls() = default;
    // Opens the lists of the last run ("<f>" path "</f><e>" 1 or 0 "</e>" per list) and selects one.
    virtual void reopenTestLists(const std::string& lists, int selected) = 0;
    // Shows the window and loads the list; mode is "x" or "print".
    virtual void openTestList(const std::string& path, const std::string& mode) = 0;
    // Saves the modified lists and remembers the open ones; true lets the editor close.
    virtual bool RememberOpenLists() = 0;
    // The index of the selected open list, -1 when none.
    virtual int selectedListIndex() const = 0;
    // The language changed: captions and default settings that use language texts.
    virtual void languageChanged() = 0;
    // Opens a new, unsaved list (NewFile).
    virtual void NewFile() = 0;
};

class InspectorCalls {
public:
    virtual ~InspectorCalls() = default;
    // Width and height of entry n of the page-size list (its windowSize box); none for an entry
    // it lacks.
    virtual std::optional<questionpage::PageSize> pageSize(int entry) const = 0;
};

class ExportChoiceCalls {
public:
    virtual ~ExportChoiceCalls() = default;
    // Shows kind (an output kind of the engine) as the chosen output and returns the kind the
    // window holds then, which the test list window stores as the list's choice.
    virtual int setExportChoice(int kind) = 0;
};
