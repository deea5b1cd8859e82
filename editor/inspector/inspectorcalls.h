#pragma once
// What the main window, the page windows and the tool windows use of the inspector (TInspector)
// beyond the page objects' interface (inspector.h), and what the inspector uses of the main
// window: the button image picker and the grid switches.

#include "questionpage.h"

#include <optional>
#include <string>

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
    // The edits left open in the window (a cell editor, a text box typed into) are taken into
    // page when the window shows it.
    virtual void takeInOpenEdits(const PageWindow* page) = 0;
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
