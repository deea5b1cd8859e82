#pragma once
// A question page as the editor edits it, without any widget: the page settings, the background
// and the objects as their property texts in the order the page file holds them, the undo
// history of the settings and of each object, the file the page belongs to and whether it has
// changes not saved. The page window is a view of one; every undo step of the page is one of
// its steps. Reading and writing page files is pagedocumentfile.h's.

#include "documentobjects.h"
#include "historynumbers.h"
#include "historyrows.h"
#include "settingshistory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PageDocument {
public:
    // A new page: the settings and background of a new page, no objects, no file, nothing to save.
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

    // The page's history: its step numbers, the settings' states and the history window's rows.
    // Each object's states are in its own history.
    HistoryNumbers numbers;
    SettingsHistory settingsHistory;
    HistoryRows rows;

    // Told of an object of the document, such as one the history is about to free.
    using ObjectVisit = std::function<void(DocumentObject&)>;
    // What a view does to an object as the page goes to step n: the object takes its state there
    // (DocumentObject::goToStep), the view's controls with it.
    using StepObject = std::function<void(DocumentObject&, std::int32_t n)>;

    // What an action is about to change: the texts of objects (the background among them), with
    // settings the page settings, and with objectsComeOrGo the objects it adds or deletes besides
    // (a delete that takes some objects whole and only a part of others).
    struct Changing {
        std::vector<DocumentObject*> objects;
        bool settings = false;
        bool objectsComeOrGo = false;
    };
    // What a step made or a move through the history changed, as a view needs it to show the page
    // again: the objects whose text or existence changed (the background among them) in the
    // document's order, whether the settings changed, and whether objects came or went.
    struct Changes {
        std::vector<DocumentObject*> objects;
        bool settings = false;
        bool objectsCameOrWent = false;
        explicit operator bool() const { return !objects.empty() || settings; }
    };

    // A page just opened or made: step 1 alone, under firstCaption, with nothing to save.
    void startHistory(const std::string& firstCaption);

    // Copies the current step number into the background's and every object's history: an action
    // starts here, so that a text stored before its change is stored under the step it started from
    // and its change opens a step of its own.
    void broadcastStep();

    // The step of an action about to change what changing names: each object keeps its text
    // before the change under the step the action started from, the settings theirs under the
    // current step, and the next step opens under caption. A step the action opened already (an
    // object of it changed before, with no broadcastStep since) is only named again, so that an
    // action that changes its objects one by one (a group moved) makes one step, and an object
    // changed again in it keeps the text it had before the step; one that names no object, or
    // objectsComeOrGo, opens a step of its own. The undone steps go out of reach:
    // an object that can no longer come back is freed (freeing is told first), the others, the
    // background and the settings lose their states beyond the current step. The action then
    // makes its change, and an action that names no object or objectsComeOrGo may add and delete
    // objects in the step (addInStep, deleteInStep). Returns the step's row.
    int openStepFor(const Changing& changing, const std::string& caption, const ObjectVisit& freeing = {});
    // A new object in the step just opened, in front of next (null: after the objects of its kind).
    DocumentObject& addInStep(std::string_view element, std::string props, const DocumentObject* next = nullptr);
    // The object deleted in the step just opened; undo brings it back.
    static void deleteInStep(DocumentObject& object);

    // What the current step changed, as an action that opened it with openStepFor and then made
    // its changes leaves it: the objects that came or went in it or stored their texts before
    // it, and the settings when they stored theirs.
    Changes changesOfCurrentStep();

    // One step of the page's history, as one action of the author's makes it: edit changes the
    // texts of the settings, the background and the objects that exist (it neither adds nor
    // removes objects); each text it changed keeps its text before under the current step, and
    // the page opens the next step under caption. An edit that changes nothing opens no step.
    // Returns what the step changed (nothing when no step was opened).
    Changes step(const std::function<void(PageDocument&)>& edit, const std::string& caption = {},
                 const ObjectVisit& freeing = {});
    // A new object, added in one step under caption after the objects of its kind; returns it.
    DocumentObject& addObject(std::string_view element, std::string props, const std::string& caption = {},
                              const ObjectVisit& freeing = {});
    // The object deleted in one step under caption; undo brings it back.
    void deleteObject(DocumentObject& object, const std::string& caption = {}, const ObjectVisit& freeing = {});

    // Where going to a step took the page, and what it changed there.
    struct StepMove {
        bool reached = false;
        Changes changes;
        explicit operator bool() const { return reached; }
    };
    // The page as it was at step n (from numbers.oldest() to numbers.newest()): the settings,
    // and each object that changes there by stepObject (its goToStep when there is no view); the
    // others are left alone. Not reached, with the page unchanged, for a step out of reach. A
    // change after it opens the step above n.
    StepMove goToStep(std::int32_t n, const StepObject& stepObject = {});
    StepMove undo() { return goToStep(numbers.current() - 1); }
    StepMove redo() { return goToStep(numbers.current() + 1); }

    // What a view shows of an object ahead of its text (an edit in progress), taken into shown, a
    // copy of the object, as a save would take it in.
    using ShownObject = std::function<void(const DocumentObject& model, DocumentObject& shown)>;
    // Changes not saved: the page as a save would write it now (with what shown takes in) is not
    // the page as it was last saved, opened or made. Whatever the history did on the way, an undo
    // back to the saved page is no change and an edit that the file does not hold is one.
    bool modified(const ShownObject& shown = {}) const;
    // The page as it stands is the page saved, which modified compares with from now on. The
    // action under way ends here: a change after it opens a step above the saved one.
    void markSaved();

private:
    // A new page with no saved content kept, as content makes its copies.
    struct Bare {};
    explicit PageDocument(Bare);

    // Opens step n under caption after the objects that change stored their texts before it; an
    // n not above the current step only names the step again. Returns the step's row.
    int openStep(std::int32_t n, const std::string& caption, const ObjectVisit& freeing);
    // The page as a save writes it, without history: the settings, the background and the objects
    // that exist.
    PageDocument content() const;
    // The page text modified compares: as a save would write it, an older page's plain password
    // left as it stands.
    std::string comparedText(const ShownObject& shown) const;

    // The page as it was last saved, opened or made: its content's texts alone, no history.
    struct SavedContent;
    void keepSavedContent();
    // The text comparedText gives of a saved content.
    static std::string textOf(const SavedContent& saved);

    // The saved content, and its text made only when modified first asks: opening a page copies
    // its texts and writes nothing.
    std::shared_ptr<const SavedContent> savedContent;
    mutable std::optional<std::string> savedText;
};

// The background's property text of a new page: no picture, centred.
std::string defaultBackground();
