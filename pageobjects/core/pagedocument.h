#pragma once
// A question page as the editor edits it, without any widget: the page settings, the background
// and the objects as their property texts in the order the page file holds them, the undo
// history of the settings and of each object, the file the page belongs to and whether it has
// changes not saved. Reading and writing page files is pagedocumentfile.h's.

#include "documentobjects.h"
#include "historynumbers.h"
#include "settingshistory.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class PageDocument {
public:
    // A new page: the settings and background of a new page, no objects, no file.
    PageDocument();

    std::string settings;
    DocumentObject background;
    // The kinds in the order of objecttexts::storedKinds, each kind's objects in the order read.
    DocumentObjects objects;
    // The page file; "" for a page never saved.
    std::string filePath;
    // The test style the page's objects take ("0" the master style, "1" none, else a style's
    // name) and that style's page text, as the editor resolved them.
    std::string styleName;
    std::string styleText;

    HistoryNumbers numbers;
    SettingsHistory settingsHistory;

    // One step of the page's history, as one action of the author's makes it: edit changes the
    // texts of the settings, the background and the objects (it neither adds nor removes
    // objects); each text it changed keeps its text before under the step the page was at, and
    // the page moves on to the next step, which leaves the undone steps out of reach. An edit
    // that changes nothing opens no step. True when a step was opened.
    bool step(const std::function<void(PageDocument&)>& edit);
    // The page as it was at step n (from numbers.oldest() to numbers.newest()); false, with the
    // page unchanged, for a step out of reach.
    bool goToStep(std::int32_t n);
    bool undo() { return goToStep(numbers.current() - 1); }
    bool redo() { return goToStep(numbers.current() + 1); }

    // Changes not saved: the history away from the saved step, or a change the history does not
    // record.
    bool modified() const { return numbers.modified() || changedOutsideHistory; }
    void markChangedOutsideHistory() { changedOutsideHistory = true; }
    void markSaved();

private:
    bool changedOutsideHistory = false;
};

// The background's property text of a new page: no picture, centred.
std::string defaultBackground();
