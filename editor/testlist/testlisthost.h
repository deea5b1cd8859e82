#pragma once
// What the test list window needs of the editor's main window: language texts, the
// configuration, the remembered page and picture folders, the open-file record, the page
// windows, the test styles, the export choice and display rules windows, the inspector's
// picture dialog and the recent lists. The main window provides it (mainformlisthost.h); tests
// provide their own.

#include <array>
#include <optional>
#include <string>
#include <vector>

class DialogComponent;
class ExportChoiceCalls;
class TOutputOptions;
class TovProg;

class TestListHost {
public:
    virtual ~TestListHost() = default;

    virtual std::string messageText(int n) const = 0;
    // The contents of Settings/Config.ovc.
    virtual std::string configText() const = 0;

    // The folder where the open and save dialogs for pages and lists start (ends in "/").
    virtual std::string lastPageFolder() const = 0;
    virtual void setLastPageFolder(const std::string& folder) = 0;
    // The folder where the picture dialogs start (ends in "/").
    virtual std::string lastPictureFolder() const = 0;
    virtual void setLastPictureFolder(const std::string& folder) = 0;

    // The record of open files: old replaced by new ("" for none).
    virtual void writeFileStatus(const std::string& oldPath, const std::string& newPath) = 0;
    // True when the simple set editor has the file open.
    virtual bool openInOtherEditor(const std::string& path) = 0;

    // Opens a page in a page window (an open window showing it comes to the front).
    virtual void openPageFile(const std::string& path) = 0;
    // The files of the page windows that have one, in window order.
    virtual std::vector<std::string> pageFilePaths() const = 0;
    // Whether the first page window showing the file at path has unsaved changes; saves it.
    virtual bool pageHasUnsavedChanges(const std::string& path) const = 0;
    virtual void savePage(const std::string& path) = 0;
    // The file of the active page window: nothing when no page window is open, "" when the
    // active one has no file yet.
    virtual std::optional<std::string> activePageFile() const = 0;

    // The name of the test style that a list's TestStyle "0" stands for.
    virtual std::string masterStyleName() const = 0;
    // The names of the test styles, in their order.
    virtual std::vector<std::string> testStyleNames() const = 0;

    // The export choice window, nullptr while the editor has none.
    virtual ExportChoiceCalls* exportChoice() const = 0;
    // The display rules window, nullptr while the editor has none.
    virtual TOutputOptions* outputOptionsWindow() const = 0;
    // The picture dialog of the property inspector, which the results logo is picked with;
    // nullptr while the editor has none.
    virtual DialogComponent* inspectorPictureDialog() const = 0;

    // The ten recent test lists, newest first; recentListsChanged stores them.
    virtual std::array<std::string, 10>& recentLists() = 0;
    virtual void recentListsChanged() = 0;

    // Where the test list window's frame ends at the right (screen x): just left of the Properties
    // window's frame.
    virtual int besideProperties() const = 0;

    // The editor's progress window; nullptr where there is none to show.
    virtual TovProg* progressWindow() const { return nullptr; }
};
