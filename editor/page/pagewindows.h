#pragma once
// What the main window asks of the page windows (TMDIChild), which the page editor builds.

#include <QWidget>

#include <string>
#include <vector>

class PageWindows {
public:
    virtual ~PageWindows() = default;

    // Opens the page at path in a page window (openPageFile): an existing window showing it
    // comes to the front; a page that the simple set editor has open is refused unless
    // asTemplate; with no file at path a new empty page opens.
    virtual void openPageFile(const std::string& path, bool asTemplate) = 0;
    // A new empty page in a window of its own, whatever files lie about.
    virtual void openNewPage() = 0;

    virtual int count() const = 0;

    // The file of the active page window; "" when it has none or no page window is active.
    virtual std::string activePagePath() const = 0;

    // The active page's print dialog, printing when the author confirms; then the window
    // closes, printed or not.
    virtual void printAndCloseActivePage() = 0;

    // The files of the page windows that have one, from the last window to the first, so that
    // the active page comes last (for reopening at the next start).
    virtual std::vector<std::string> filesForReopening() const = 0;

    // The files of the page windows that have one, in window order (a file open in two windows
    // is listed twice).
    virtual std::vector<std::string> filePaths() const = 0;

    // Whether the first page window (in window order) showing the file at path has changes that
    // are not saved; false when no window shows it.
    virtual bool hasUnsavedChanges(const std::string& path) const = 0;
    // Saves the page of that window (SaveQuestion).
    virtual void savePage(const std::string& path) = 0;

    // Every page window with unsaved changes asks, in front, whether to save them, as its own
    // close asks; false as soon as one is answered Cancel (or its save fails), which keeps it open.
    virtual bool askToSaveChanges() = 0;

    // The page windows, in window order.
    virtual std::vector<class TMDIChild*> windows() const = 0;

    // The page window being edited (the active one, or the last active while the main window is
    // not); nullptr when none is open.
    virtual class TMDIChild* activePage() const = 0;
};
