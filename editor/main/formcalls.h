#pragma once
// Calls into windows that other parts of the editor build, each implemented beside its form: the
// main window's into the test list window (TTest), the property inspector (TInspector) and the
// display rules window (TOutputOptions) and the capture window (TovCapture), the inspector's into the main window's grid switches, and
// the test list window's into the export choice window (TExportChoice).

#include "questionpage.h"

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
    // Writes the list of that slot (0-99) to its file; an empty slot writes nothing.
    virtual bool WriteTestList(int slot) = 0;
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

// The settings text each panel of the inspector showed last (read by the hint texts).
struct InspectorPanelTexts {
    std::string shownPageSettings, shownMenuProps, shownPictureProps, shownShapeProps, shownDragProps,
        shownTextProps, shownFieldProps, shownButtonProps, shownVideoProps, shownFeedbackProps;
};

class PageWindow;
class DialogComponent;
class QDialog;

// What the main window and the page windows use of the inspector beyond the page objects'
// interface (inspector.h).
class InspectorCalls {
public:
    virtual ~InspectorCalls() = default;
    // Width and height of entry n of the page-size list (its windowSize box); none for an entry
    // it lacks.
    virtual std::optional<questionpage::PageSize> pageSize(int entry) const = 0;
    // Puts the window back in its place beside the main window.
    virtual void positionInspector() = 0;
    // A language was loaded: the grid headings, the lists that carry language texts, the button
    // styles, the page sizes and the style lists.
    virtual void fillInspectorLists() = 0;
    // The style names changed (a style page was saved).
    virtual void fillStyleLists() = 0;
    // No page window is active: the page tab greyed and emptied.
    virtual void clearPageSettings() = 0;
    // Row row (from 1) of FeedbackList lists the feedback box id with its name and its shown or
    // hidden mark; an empty id empties the row.
    virtual void setFeedbackListRow(int row, const std::string& id, const std::string& name,
                                    const std::string& mark) = 0;
    // The id of the box listed in row row of FeedbackList; "" for none.
    virtual std::string feedbackId(int row) const = 0;
    // The marking report in the Results tab.
    virtual void setResultsText(const std::string& report) = 0;
    virtual const InspectorPanelTexts& panelTexts() const = 0;
    // A page window closes: the inspector forgets it when it shows that window's settings.
    virtual void pageWindowClosed(const PageWindow* page) = 0;
    // The picture dialog (OpenPDialog), which the button image picker uses too.
    virtual DialogComponent& pictureDialog() = 0;
    // The tabs follow the active page's state (0 Txt, 1 Fb, 2 Ed, 3 Pl): the feedback tab in
    // editing, the results tab in the preview, the page tab in every other state.
    virtual void showTabsForState(int state) = 0;
    // The index of the tab in front (Pages).
    virtual int activeTabIndex() const = 0;

    // What the tool windows (find, spelling) do with the edits, memos and grids of the object
    // tabs, by control name; a name the inspector lacks does nothing. Positions and lengths count
    // the characters of the 8-bit text that controlText gives.
    // The control's tab comes to the front and the control takes the focus.
    virtual void focusControl(const std::string& name) = 0;
    // The text an edit or memo shows; "" for any other control.
    virtual std::string controlText(const std::string& name) const = 0;
    // Selects length characters from start (counted from 0) in an edit or memo.
    virtual void selectInControl(const std::string& name, int start, int length) = 0;
    // The clipboard pasted over the selection of an edit or memo, also of a read-only one, and
    // the value then taken into the page as when the control loses the focus.
    virtual void pasteIntoControl(const std::string& name) = 0;
};

// The main window's button image picker (TOKBottomDlg) as the inspector opens it: the page of a
// button type comes forward, the inspector fills the labels named after the button's picture
// properties and shows the form through the modal seam. The picker takes its picture dialog from
// the inspector (InspectorCalls::pictureDialog).
class ButtonPicturePicker {
public:
    virtual ~ButtonPicturePicker() = default;
    // Brings the page "Select" or "TrueFalse" to the front.
    virtual void showPage(const std::string& page) = 0;
    virtual QDialog& form() = 0;
};

// What the inspector's grid boxes change in the main window. The main window's show-grid and
// snap actions go through the same boxes.
class GridSwitches {
public:
    virtual ~GridSwitches() = default;
    // The show-grid switch and the check mark of its action; the snap grid drawn (on) or removed
    // on every open page window, from the last to the first; ShowGrid stored.
    virtual void showGridOnPages(bool on) = 0;
    // The snap switch and the check mark of its action; SnapToGrid stored.
    virtual void setSnapToGrid(bool on) = 0;
};

class ExportChoiceCalls {
public:
    virtual ~ExportChoiceCalls() = default;
    // Shows kind (an output kind of the engine) as the chosen output and returns the kind the
    // window holds then, which the test list window stores as the list's choice.
    virtual int setExportChoice(int kind) = 0;
    // Shows the window modally: 1 (OK) or 2 (Cancel).
    virtual int askExportChoice() = 0;
    // The kind chosen, 0 to 6.
    virtual int chosenKind() const = 0;
    // Whether the author asked for an expert review of the output.
    virtual bool expertReviewWanted() const = 0;
    // Puts the window in the middle of the screen.
    virtual void centreExportChoice() = 0;
};

class OutputOptionsCalls {
public:
    virtual ~OutputOptionsCalls() = default;
    // A language was loaded: the menu captions that carry language texts.
    virtual void applyOutputLanguage() = 0;
    // Puts the window back in its place.
    virtual void positionOutputOptions() = 0;
};

class CaptureCalls {
public:
    virtual ~CaptureCalls() = default;
    // Whether the screen can be recorded on this display (clicks anywhere can be heard).
    virtual bool captureAvailable() const = 0;
    // The window's compact or expanded size, whichever it does not have.
    virtual void ExpandContract() = 0;
    // Puts the window back in its place.
    virtual void positionCapture() = 0;
};
