#pragma once
// The page window (TMDIChild): one open question page in the main window's MDI area, the view
// of the page document it keeps (the settings, the file, the style, the objects' texts and the
// undo history). It holds the page's background and objects as widgets in fixed tables and its
// state (text list, feedback view, editing, preview), and serves what the page objects and the
// tool windows call on the page through its PageCalls (page()). The rules it follows live in
// plain classes and parts: the page document, the page file (PageFile) and the preview
// (PagePreview).

#include "answerrecord.h"
#include "feedbackboxes.h"
#include "objectelements.h"
#include "objectrelays.h"
#include "ovobject.h"
#include "pagefile.h"
#include "pagedocumentfile.h"
#include "pagebroadcasts.h"
#include "pagekinds.h"
#include "pagepreview.h"
#include "pagepopups.h"
#include "pagestyle.h"
#include "objecttables.h"
#include "pagewindow.h"
#include "toolpage.h"
#include "ruleseditor.h"
#include "pagekeys.h"
#include "pageselection.h"
#include "actionstarts.h"
#include "windowmenus.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class DialogComponent;
class PageCalls;
class PageEditorHost;
class QAction;
class QImage;
class QCheckBox;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QScrollArea;
class QTabBar;
class QToolButton;
class ovBackground;

// The edit commands as the in-place editor of a text numbers them.
enum class EditCommand { copy = 1, cut = 2, paste = 3, selectAll = 4 };

class TMDIChild : public QWidget, public PageHolder {
    Q_OBJECT
public:
    // A new page with the defaults of a new page (initNewPage).
    explicit TMDIChild(PageEditorHost& host, QWidget* owner = nullptr);
    ~TMDIChild() override;

    // The height of the panel of the state tabs below the page.
    static constexpr int tabPanelHeight = 24;

    // --- Components, named as the language files and the rest of the editor know them ---
    QWidget* pageCanvas = nullptr;      // the page itself: the parent of the objects' controls
    QWidget* tabBasePanel = nullptr;    // "TabBasePanel"
    QTabBar* EditStateTabs = nullptr;   // tabs Txt, Fb, Ed, Pl
    QToolButton* MarkB = nullptr;
    QToolButton* CheatB = nullptr;
    QToolButton* ResetB = nullptr;
    QCheckBox* showNotesBox = nullptr;  // "ShowNotes"
    QCheckBox* Approval = nullptr;
    QScrollArea* textPanel = nullptr;   // "TextPanel": the text list of the Txt state
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
    // The window's own menu, which stands in for the main window's while the page is active; not
    // shown on the page itself.
    QMenuBar* QuestionMenu = nullptr;
    QAction* Delete1 = nullptr;
    QAction* Cut = nullptr;
    QAction* Copy = nullptr;
    QAction* Duplicate = nullptr;
    QAction* SelectAll = nullptr;
    QAction* GroupMC = nullptr;
    QAction* UngroupMC = nullptr;
    QAction* PRemoveMIC = nullptr;
    QMenu* ObjectsMI = nullptr;
    // The object creation menu, disabled in the preview.
    QMenu* Create1 = nullptr;
    // The Control menu: the items that choose a state, and the preview's marking commands.
    QAction* Play1 = nullptr;
    QAction* Pause1 = nullptr;
    QAction* FeedbackMIC = nullptr;
    QAction* Text1 = nullptr;
    QAction* Mark1 = nullptr;
    QAction* Cheat1 = nullptr;
    QAction* Reset1 = nullptr;
    // The test styles (the master style checked) and the open page windows (this one checked).
    QMenu* TestStylesCW = nullptr;
    QMenu* WindowMIC = nullptr;
    // The recent files and the language files, refilled from the main window's.
    QMenu* Reopen = nullptr;
    QMenu* LangChoices = nullptr;
    // The page's pop-up menus (WinPop, the mark, targets and text-copy menus).
    PagePopUps& popUps() { return *pagePopUps; }
    DialogComponent* SaveDialog1 = nullptr;
    // The preview: its marking, answers, selections, tick and cross, and its timers.
    PagePreview& preview() { return pagePreview; }

    // --- The page ---
    // The page itself: its settings, file, style, the texts of its objects and its undo history.
    PageDocument& document() { return document_; }
    const PageDocument& document() const { return document_; }
    std::unique_ptr<ovBackground> background;
    std::string questionAudioPath;
    bool closing = false;
    // Whether the page has changes not saved: what a save would write now, edits in progress
    // among it, is not what the last save wrote. Every question about saving goes by it; it takes
    // in the open edits first.
    bool modified();
    // The edits left open in this window and in the Properties window showing its page (a cell
    // editor, a text box typed into) taken in, as leaving them takes them in.
    void takeInOpenEdits();
    // Ends the edits in progress (a text edited in place stores what was typed), each a step of
    // its own, then modified(): what the close question, the editor's close and Save all go by.
    bool hasChangesToSave();

    // The object tables, indexed by KindIndex; a null entry is a free slot.
    using Table = ObjectTable;
    Table& table(KindIndex kind) { return tables[kind]; }
    // Every object of the kinds of order, table by table, each from slot 0.
    void forEachObject(const KindOrder& order, const std::function<void(ovObject&)>& visit);
    void forEachObject(const std::function<void(ovObject&)>& visit) { forEachObject(savedOrder, visit); }
    // The object that shows the document object at model; nullptr for none. Only the address is
    // compared: model may be one the document let go.
    ovObject* objectShowing(const DocumentObject* model);

    // --- Form events ---
    void initNewPage();
    void fActivate();
    void FormPaint(QPainter& canvas);
    // The question asked before a modified page closes; false keeps the window open.
    bool FormCloseSaveChanges();
    void FormClose();
    void freeAllObjects();

    // --- The page's states (Txt, Fb, Ed, Pl) ---
    // The change of the state tab, and the Control menu's state items (Text1, FeedbackMIC,
    // Pause1, Play1), which choose the tab by their names; any other sender leaves the tab. The
    // Objects menu is refilled; when the state changes, the page is switched and rebuilt for it.
    void StateChange(QObject* sender);
    // Chooses the tab of state, which switches the page (only refills the Objects menu when the
    // page is in that state already).
    void switchToState(int newState);
    // The snap grid on the page: dotted lines every xSnap and ySnap pixels in the gridColour,
    // behind every object and letting the mouse through to the page. Drawn only in the editing
    // state (an existing grid stays otherwise); removed for the preview and when the page closes.
    void drawGrid();
    void removeGrid();
    const std::vector<QPointer<ShapeWidget>>& grid() const { return gridShapes; }
    // The help page for what the author works on: the current object's kind when it is selected,
    // else the kind of the last selected object in the search order, else "ovLinks.html".
    std::string helpTopicForSelection();
    // The selection of the page's objects and what works on it; the keys that reach the page.
    PageSelection& selection() { return pageSelection; }
    PageKeys& keys() { return pageKeys; }

    // --- The window's own menu and the tab bar's boxes ---
    // The commands of NewTest1, Close1, ExWebPgMIC, PageSetup1, Print1, PrintAllMIC, Undo, Redo
    // and History1, by the sender's name; any other sender does nothing.
    void GeneralMenuCall(QObject* sender);
    // ShowNotes clicked: the view rebuilt for the box, which new page windows then start with.
    void ShowNotesChange();
    // Approval clicked: checked stores the present time as the author's approval, unchecked
    // "0", greyed nothing.
    void ApprovalCall();
    // The lists of the menu bar (TestStylesCW, WindowMIC, Reopen, LangChoices) and the caption.
    WindowMenus& windowMenus() { return *menuLists; }

    // --- The page file ---
    // Loading and saving the page, its objects made from text, its test style.
    PageFile& pageFile() { return *pageFileParts; }
    // The page laid out, the grid, the approval box and the inspector by the page settings.
    void applyPageSettings();

    // --- Creating objects ---
    void CreateNewTextField() { createNewObject(KindIndex::field); }
    void CreateNewTextArea() { createNewObject(KindIndex::text); }
    void CreateNewPicture() { createNewObject(KindIndex::picture); }
    void CreateNewShape() { createNewObject(KindIndex::shape); }
    void CreateNewFeedback() { createNewObject(KindIndex::feedback); }
    void CreateNewVideo() { createNewObject(KindIndex::video); }
    void CreateNewButton() { createNewObject(KindIndex::button); }
    void CreateNewDrag() { createNewObject(KindIndex::drag); }
    void CreateNewMenu() { createNewObject(KindIndex::menu); }
    // One undo step, then a new object of the kind in the first free slot, selected; returns it
    // (null with a full table).
    ovObject* createNewObject(KindIndex kind);
    // An object from a stored property text in the first free slot, without undo step or view
    // rebuilding; null when the text is refused or the table is full.
    ovObject* createStoredObject(KindIndex kind, const std::string& text, bool selectNew, const std::string& feedbackId);

    // --- Copy, cut, paste, duplicate and select all ---
    // The commands go first to the pasteboard window when it is active, to an edit box of the
    // text list, to an answer box of the preview (paste only) or to a text edited in place; else
    // they work on the selected objects, shared with every page window through the main window's
    // object clipboard. Cut, paste and duplicate are one undo step each, even with nothing to do.
    void CopyClick();
    void CutClick();
    // A picture on the system clipboard (put there after the last object copy) becomes a new
    // picture object with its JPEG beside the page; else the object clipboard is pasted.
    void pasteIntoPage();
    void DuplicateClick();
    void SelectAllClick();
    // The selected objects as stored blocks, their groups completed under new group ids.
    std::string buildSelectionText();
    // Objects made from stored blocks, selected, with new ids, moved aside by the snap steps from
    // an object of their kind at the same place, in the step just opened.
    void pasteObjects(const std::string& text);

    // The relays to the objects of one kind.
    ObjectRelays& relays() { return relays_; }

    // --- The undo history (the document's; the window shows where it stands) ---
    // Opens the document's step of an action about to change what changing names, under caption,
    // freeing the objects it leaves out of reach.
    void openStepFor(const PageDocument::Changing& changing, const std::string& caption);
    void showStepMade();
    // Steps the page to n (in the editing state) when n is reachable, and shows it.
    void goToHistoryState(std::int32_t n);
    // Undo and Redo; the edits in progress are stored first, as a step that Undo then takes back.
    void UndoClick();
    void RedoClick();
    // The document's one step for an edit of its texts, shown.
    void editAsOneStep(const std::string& caption, const std::function<void(PageDocument&)>& edit);

    // --- Editing ---
    // The inspector shows the page settings, with the background's element.
    void showPageSettingsInInspector();

    // --- What the page's objects and the tools call, through page() ---
    ToolPage& page() override { return toolPage; }
    // 0 text list, 1 feedback, 2 editing, 3 preview (pagestate.h).
    int pageState() const { return state; }
    void setPageStyle(const std::string& style, const std::string& text);
    void setPageSetting(const std::string& tag, const std::string& value);
    bool ShowNotes() const;
    QWidget* TextPanel();
    void requestNextText();
    void changeSetting(const std::string& tag, const std::string& value, bool all);
    // Every object builds its controls for the page's state, in drawing order (what is built
    // later lies on top); the text list fills TextPanel in Txt, the rules editor in Fb.
    void refreshPageView();
    // The Objects menu for the present page state: enabled in the editing state only (keeping its
    // entries while disabled). Its entries are made as it opens: a page of hundreds of objects
    // would otherwise list them all again after every edit.
    void buildObjectsMenu();
    // The feedback boxes and their members.
    FeedbackBoxes& feedbackBoxes() { return feedbackBoxes_; }

    // A press on the bare page or a grid line: the right button pops up WinPop, the left one
    // starts the selection's band. The page's moves and releases go to the selection.
    void fMouseDown(QMouseEvent* event);

protected:
    // A page window whose page calls go through calls (which forwards to this window).
    TMDIChild(PageEditorHost& host, QWidget* owner, std::unique_ptr<ToolPage> calls);
    // The page calls that forward to window (pagecalls.cpp).
    static std::unique_ptr<ToolPage> makePageCalls(TMDIChild& window);
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override { pageKeys.shapeKeyDown(event); }
    void keyReleaseEvent(QKeyEvent* event) override { pageKeys.shapeKeyUp(event); }

private:
    void buildForm();
    // What each state shows, checks and enables.
    void showControlsForState();
    // Into the editing states: the preview left (sound and timers stopped, answers reset), the
    // grid drawn by the main window's choice. Into the preview: the grid removed, the preview
    // entered with the page's question audio.
    void leavePreview();
    void enterPreview();
    // The controls of TextPanel (the rules editor's rows) freed.
    void freeTextPanelControls();
    // The text list of the Txt state, and the rules editor of the Fb state, on TextPanel.
    void fillTextList();
    void buildRulesEditor();
    // QuestionMenu with the items the page window serves itself, the pop-ups and the menu lists.
    void buildQuestionMenu();
    void layOutPage(int width, int height);
    void showPageColour();
    void moveEditToNextText();
    // The tables of a new window: every slot free.
    void makeTables();
    // A new, empty object of the document for the object of kind made in slot, in its saved place.
    DocumentObject& addDocumentObject(KindIndex kind, std::size_t slot);
    // A change of one of the page-setting tags (pagesettingedits.cpp); false for any other tag,
    // and for a style change that goes on to the objects.
    bool changePageSetting(const std::string& tag, const std::string& value, const std::string& given);
    // After a refused value the inspector shows what is stored again.
    void showStoredValues(const std::string& tag);
    // True when a command went to a window or control other than the page's objects.
    bool routedElsewhere(EditCommand command);
    void takeIntoObjectClipboard(const std::string& text);
    void pastePicture(const QImage& image);

    // The history moved to a new step in the history window's row: Undo and Redo follow, and
    // the history window shows the row.
    void historyChanged(int row);
    void enableUndoRedo();
    // The page's objects by the document object each shows.
    using ObjectViews = std::unordered_map<const DocumentObject*, ovObject*>;
    static ObjectViews viewsOf(ObjectTables& tables);
    // Shows what a step or a move through the history changed (a layer among it when
    // layerChanged): the changed objects laid out again in place, else the whole view.
    void showChanges(const PageDocument::Changes& changes, bool layerChanged, const ObjectViews& views);
    // The objects drawn on the page, bottom first, each with the layer it is built on (-1: the
    // kinds without layers); feedback boxes are drawn apart.
    void forEachInDrawingOrder(const std::function<void(ovObject&, int layer)>& visit);
    // Puts the controls an object just built (pageCanvas's children not among before) where the
    // drawing order has them, over the object drawn below it and under the rest. False, with
    // nothing moved, where that place is not known: no object drawn below it shows a frame.
    bool stackInDrawingOrder(const ovObject& built, const QObjectList& before);
    // The slot of the object that shows model; nullptr for none.
    std::unique_ptr<ovObject>* cellShowing(const DocumentObject* model);
    // The object that shows model loses its controls and its slot; the page forgets it.
    void freeObjectOf(const DocumentObject& model);
    // The history window no longer shows the page.
    void leaveHistoryWindow();

    friend class PageCalls;
    PageEditorHost& host;
    PageDocument document_;
    std::unique_ptr<ToolPage> pageCalls;
    // The page calls as the parts take them.
    ToolPage& toolPage;
    ObjectTables tables;
    ObjectRelays relays_{toolPage, tables};
    FeedbackBoxes feedbackBoxes_{toolPage, tables, host};
    int state = 2;
    int snapX = 30;
    int snapY = 30;
    bool tabToNextText = false;
    std::unique_ptr<PageFile> pageFileParts;
    PageSelection pageSelection;
    // Made with the menu bar (buildQuestionMenu), whose edit commands and menus they take.
    std::unique_ptr<PagePopUps> pagePopUps;
    std::unique_ptr<WindowMenus> menuLists;
    PagePreview pagePreview{toolPage, tables, document_, host};
    PageKeys pageKeys;
    std::vector<QPointer<ShapeWidget>> gridShapes;
    RulesEditor rulesEditor{toolPage, tables, document_};
    ActionStarts actionStarts{*this, [this] { document_.broadcastStep(); }};
};
