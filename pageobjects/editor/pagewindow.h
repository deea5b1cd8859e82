#pragma once
// What page objects use of the page window (TMDIChild), the window that holds one question page
// and owns its objects in fixed tables. The page window serves it (its PageCalls): what concerns
// the window itself here, the rest through the parts it hands out (feedback boxes, relays,
// preview, pop-up menus, selection). The objects call back only through it, the inspector and the
// main window.

#include "feedbackboxcalls.h"
#include "objectrelaycalls.h"
#include "pagedocument.h"
#include "popupcalls.h"
#include "previewcalls.h"
#include "selectioncalls.h"

#include <string>

class QWidget;

class PageWindow {
public:
    virtual ~PageWindow() = default;

    // The page area: the parent of the controls of the objects that stand on the page itself.
    virtual QWidget* pageArea() = 0;

    // --- The page ---
    // 0 text list, 1 feedback, 2 editing, 3 preview (pagestate.h).
    virtual int pageState() const = 0;
    // Snap steps in pixels.
    virtual int xSnap() const = 0;
    virtual int ySnap() const = 0;
    // The page file; its folder is the base of the objects' relative paths.
    virtual std::string pageFilePath() const = 0;
    // The page's QuestionStyle ("0" master, "1" none, else a style name) and its style page text.
    virtual std::string pageStyle() const = 0;
    virtual std::string pageStyleText() const = 0;
    virtual void setPageStyle(const std::string& style, const std::string& styleText) = 0;
    // The page settings text (numSelections, QuestionStyle, ...).
    virtual std::string pageSettingsText() const = 0;
    virtual void setPageSetting(const std::string& tag, const std::string& value) = 0;
    // Notes are shown in the editing state while this is checked.
    virtual bool ShowNotes() const = 0;
    // The scroll box of the text list (state 0) and the panel of the state tabs.
    virtual QWidget* TextPanel() = 0;
    virtual QWidget* TabBasePanel() = 0;
    // Set by a text's in-place editor on Tab: the page repaints, and that paint ends the edit and
    // starts one on the next text (not inside the editor's own key event, which it frees).
    virtual void requestNextText() = 0;

    // --- History ---
    // Opens the step of an action about to change what changing names, under caption
    // (PageDocument::openStepFor); the objects that can no longer come back are freed.
    virtual void openStepFor(const PageDocument::Changing& changing, const std::string& caption) = 0;
    // After an action made its changes in the step it opened: shows the objects the step added,
    // removed or changed, the others keeping their controls.
    virtual void showStepMade() = 0;
    // An action starts: the changes that follow open a step of their own (PageDocument::broadcastStep).
    virtual void broadcastHistoryNumber() = 0;

    // --- Edits ---
    // The one entry for edits of the inspector, the keyboard and the tools (all: give a tag that
    // names one object to every object, not only the current one).
    virtual void changeSetting(const std::string& tag, const std::string& value, bool all) = 0;
    void changeSetting(const std::string& tag, const std::string& value) { changeSetting(tag, value, false); }

    // --- The view ---
    virtual void refreshPageView() = 0;
    virtual void buildObjectsMenu() = 0;

    // --- The parts of the window that serve the objects, each for one concern ---
    virtual FeedbackBoxCalls& feedbackBoxes() = 0;
    virtual ObjectRelayCalls& relays() = 0;
    virtual PreviewCalls& preview() = 0;
    virtual PopUpCalls& popUps() = 0;
    virtual SelectionCalls& selection() = 0;
};

// The widget of a page window: the page its objects and the tools call.
class PageHolder {
public:
    virtual ~PageHolder() = default;
    virtual PageWindow& page() = 0;
};

// The page window of an object whose controls go on parent: parent or the first of its ancestors
// that is a page window, else the main window's active page window.
PageWindow* pageWindowOf(QWidget* parent);
