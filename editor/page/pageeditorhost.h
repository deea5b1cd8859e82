#pragma once
// What a page window (TMDIChild) uses of the editor's main window beyond the services every page
// object uses (EditorMainWindow): the choices new pages start with, the folder of the page
// choosers, the page passwords, the inspector's page sizes, the list of open files, the recent
// pages, the styles a saved style page updates, and the history window. The main window
// implements it.

#include "questionpage.h"

#include <optional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QWidget;
class THistory;
class TMDIChild;

class PageEditorHost {
public:
    virtual ~PageEditorHost() = default;

    // The message dialog's modes and results, as MessageBoxes numbers them.
    static constexpr int modeOk = 0, modeYesNoCancel = 1;
    static constexpr int resultCancel = 2, resultYes = 6, resultNo = 7;
    // The message dialog: text with the buttons of mode, defaultButton (1-3) focused.
    virtual int showMessageBox(const std::string& text, int mode, int defaultButton) = 0;
    // The help page (1-4) the message dialog offers for its next message.
    virtual void setMessageHelpTopic(int topic) = 0;
    // The language texts of the component table put on a form's components.
    virtual void applyLanguageToForm(QWidget* form) = 0;

    // The choices a new page window takes: its notes shown, the grid drawn.
    virtual bool showNotesChoice() const = 0;
    virtual bool showGridChoice() const = 0;
    // The state a loaded page starts in: 0 the text list, anything else editing.
    virtual int stateOfNextPage() const = 0;
    // Captions show the whole path rather than the file name.
    virtual bool fullPathsInCaptions() const = 0;

    // The folder the page choosers start in (ends in "/").
    virtual std::string lastPageFolder() const = 0;
    virtual void setLastPageFolder(const std::string& folder) = 0;

    // True when the author may open the page pageName whose ovpsswrd holds stored (a digest, or
    // an older page's plain password): the remembered passwords open it, or the author types one
    // that does (then remembered).
    virtual bool confirmPagePassword(const std::string& stored, const std::string& pageName) = 0;
    // What a page protected by password keeps (a digest under the author's salt); the password
    // joins the remembered ones, so the author's pages open without asking.
    virtual std::string pagePasswordValue(const std::string& password) = 0;

    // Width and height of entry n of the inspector's page-size list; none for an entry it lacks.
    virtual std::optional<questionpage::PageSize> pageSizeEntry(int n) const = 0;

    // Row row (1 to 20) of the inspector's feedback list: the box id with its name and its shown
    // or hidden mark; an empty id empties the row.
    virtual void setFeedbackListRow(int row, const std::string& id, const std::string& name,
                                    const std::string& mark) = 0;
    // The inspector's Results memo shows the report of the preview's last marking ("" empties it).
    virtual void showMarkingReport(const std::string& report) = 0;

    // The editor's list of open files: oldPath replaced by newPath ("" for none).
    virtual void writeFileStatus(const std::string& oldPath, const std::string& newPath) = 0;
    // True when the simple set editor has the file open.
    virtual bool openInOtherEditor(const std::string& path) = 0;
    virtual void addRecentPage(const std::string& path) = 0;

    // A page saved in the Styles folder: the style of that name takes its page text.
    virtual void styleSaved(const std::string& styleName, const std::string& pageText) = 0;
    // The text of the master style.
    virtual std::string masterStyleText() const = 0;

    // The undo history window; nullptr when there is none.
    virtual THistory* historyWindow() = 0;

    // A page window was closed (it is still counted until it is destroyed).
    virtual void pageWindowClosed(TMDIChild& page) = 0;
    // The edits left open in the Properties window while it shows page are taken into page.
    virtual void takeInOpenEdits(TMDIChild& page) = 0;

    // The open page windows, in window order.
    virtual std::vector<TMDIChild*> openPageWindows() const = 0;
    // The main window's tool bars and creation and marking buttons follow the active page's
    // state (0 Txt, 1 Fb, 2 Ed, 3 Pl).
    virtual void showToolbarsForState(int state) = 0;
    // The test style of that name becomes the master style (a style without text clears it).
    virtual void selectMasterStyle(const std::string& name) = 0;

    // The page objects last copied or cut in any page window, as stored blocks.
    virtual std::string objectClipboard() const = 0;
    virtual void setObjectClipboard(const std::string& text) = 0;
    // The pasteboard window (TSimple, with its memo PasteBoard); nullptr while there is none.
    virtual QWidget* pasteboardWindow() = 0;
    // The main window's action of that name (EditPaste1, MAlignLeft, Help, ...); nullptr for none.
    virtual QAction* mainAction(const char* name) = 0;
    // The page file joins the open test list (which asks when it is there already).
    virtual void addQuestionFile(const std::string& path) = 0;
    // The test list window opens a new, unsaved list.
    virtual void newTestList() = 0;
    // The engine shows the page file as a web page (a preview job).
    virtual void previewPageFile(const std::string& path) = 0;
    // The undo history window on top.
    virtual void showHistoryWindow() = 0;
    // New page windows show their notes by this choice.
    virtual void setShowNotesChoice(bool shown) = 0;
    // The recent pages, a separator and the recent lists, as in the main window's Reopen menu.
    virtual void fillReopenMenu(QMenu& menu) = 0;
    // The language files, the one in use checked, each choosing its language; the menu is hidden
    // with fewer than two.
    virtual void fillLanguageMenu(QMenu& menu) = 0;
    // Thumbnails per row and column when every page is printed, as the author chooses them in
    // the page options window; none when the author cancels.
    virtual std::optional<int> thumbnailsPerPage() = 0;
};
