#pragma once
// The undo history of one page window: the step numbers, the page settings' states, the rows the
// history window shows, and whether the page has changes not saved. Opening a step frees what the
// step leaves out of reach; going to a step brings every object, the background and the settings
// there and shows the page again. It reaches the page through ToolPage and is told the rest.

#include "historynumbers.h"
#include "historyrows.h"
#include "pagebroadcasts.h"
#include "settingshistory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class ToolPage;
class ovBackground;
class ovObject;
class PageDocument;

class PageHistory {
public:
    // What the page window does for its history.
    struct Calls {
        // Every object of the page in the history's order.
        PageObjects objects;
        // The existing objects in the order a save writes them.
        std::function<std::vector<ovObject*>()> savedObjects;
        // The page settings were swapped for a step's: the page shows them again.
        std::function<void()> settingsRestored;
        // The history window shows the new rows, the step's in row.
        std::function<void(int row)> rowsChanged;
        // The history window shows the page's new current step.
        std::function<void()> moved;
    };

    // settings and background are the page window's, which the steps keep and restore; undo and
    // redo are its Undo and Redo actions, enabled by what the history can reach.
    PageHistory(ToolPage& page, PageDocument& document, std::unique_ptr<ovBackground>& background, QAction& undo,
                QAction& redo, Calls calls);

    // A new page's history: step 1 alone, under firstCaption, nothing changed.
    void start(const std::string& firstCaption);

    // Opens step n with its caption; frees the objects that can no longer come back and truncates
    // the history of the others.
    void addUndoStep(std::int32_t n, const std::string& caption);
    // Copies the current step number into every object's historyPos.
    void broadcastHistoryNumber();
    // Steps the page to n (in the editing state) when n is reachable, and shows it.
    void goToHistoryState(std::int32_t n);
    // Opens a step that keeps the page settings, under caption.
    void addPageSettingsUndoStep(const std::string& caption);
    // Every object whose text the edit changed, and the settings, take the new texts, undone together.
    void editAsOneStep(const std::string& caption, const std::function<void(PageDocument&)>& edit);
    void UndoClick() { goToHistoryState(numbers_.current() - 1); }
    void RedoClick() { goToHistoryState(numbers_.current() + 1); }

    const HistoryNumbers& numbers() const { return numbers_; }
    const HistoryRows& rows() const { return rows_; }

    // Changes not saved: the history away from the saved step, or a change the history does not
    // record (grouping, the field order, the find tool's replacements).
    bool modified() const { return numbers_.modified() || changedOutsideHistory; }
    void markChangedOutsideHistory() { changedOutsideHistory = true; }
    // The page was saved at the current step.
    void markSaved();

private:
    // Frees, table by table, the objects the new step leaves out of reach; truncates the others.
    void freeOrTruncate(std::int32_t openedFrom);
    // Going to the current step from step left: the settings of the current step, when it has any.
    void restorePageSettings(std::int32_t left);
    void enableUndoRedo();

    ToolPage& page;
    PageDocument& document;
    std::string& settings;
    std::unique_ptr<ovBackground>& background;
    QAction& undo;
    QAction& redo;
    Calls calls;
    HistoryNumbers numbers_;
    SettingsHistory settingsStates;
    HistoryRows rows_;
    bool changedOutsideHistory = false;
};
