#pragma once
// The page window (TMDIChild): one open question page in the main window's MDI area. It owns
// the page's settings text, its background and its objects in fixed tables, its undo history
// and its state (text list, feedback view, editing, preview), and implements what the page
// objects and the tool windows call back (PageWindow, ToolPage). The rules it follows live in
// plain classes: the page file (questionpage), the history numbers, the settings states and the
// history rows.

#include "answerrecord.h"
#include "feedbackevaluation.h"
#include "historynumbers.h"
#include "historyrows.h"
#include "objectelements.h"
#include "ovobject.h"
#include "pagedocumentfile.h"
#include "pagebroadcasts.h"
#include "pagekinds.h"
#include "pagestyle.h"
#include "pagewindow.h"
#include "toolpage.h"
#include "ruleseditor.h"
#include "pagekeys.h"
#include "pageselection.h"
#include "selectionorder.h"
#include "settingshistory.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DialogComponent;
class PageEditorHost;
class QAction;
class QImage;
class QCheckBox;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QScrollArea;
class QTabBar;
class QTimer;
class QToolButton;
class ovBackground;

// The edit commands as the in-place editor of a text numbers them.
enum class EditCommand { copy = 1, cut = 2, paste = 3, selectAll = 4 };

class TMDIChild : public QWidget, public ToolPage {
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
    // The page's pop-up menu.
    QMenu* WinPop = nullptr;
    QMenu* TargetsButtonMenu = nullptr;
    QAction* AddToTest = nullptr;
    QMenu* SelectButtonMenu = nullptr;
    QMenu* TFButtonMenu = nullptr;
    QMenu* TextCopyPopUp = nullptr;
    // The alignment and spreading submenus of every pop-up, holding the main window's actions.
    QMenu* AlgnM = nullptr;
    QMenu* DistM = nullptr;
    DialogComponent* SaveDialog1 = nullptr;
    // The preview's finish condition (qFinish) and its animations (every 20 ms).
    QTimer* ovTimer = nullptr;
    QTimer* ovAnimationTimer = nullptr;

    // --- The page ---
    std::unique_ptr<ovBackground> background;
    std::string questionAudioPath;
    bool closing = false;
    bool isStylePage = false;
    std::string pageSettings;
    std::string filePath;
    std::string styleName;
    std::string styleText;
    std::string pageText;
    std::string copiedText;
    std::string markingReport;
    HistoryNumbers numbers;          // currentStep, savedStep, newestStep, oldestStep
    SettingsHistory settingsStates;
    HistoryRows historyRows;         // the page's copy of the history window's rows

    // The object tables, indexed by KindIndex; a null entry is a free slot.
    Table& table(KindIndex kind) override { return tables[static_cast<std::size_t>(kind)]; }
    // Every object of the kinds of order, table by table, each from slot 0.
    void forEachObject(const KindOrder& order, const std::function<void(ovObject&)>& visit);
    void forEachObject(const std::function<void(ovObject&)>& visit) { forEachObject(savedOrder, visit); }
    // The same objects for the page broadcasts.
    PageObjects objectsIn(const KindOrder& order)
    {
        return [this, &order](const ObjectVisit& visit) { forEachObject(order, visit); };
    }

    // Changes not saved: the history away from the saved step, or a change the history does not
    // record (grouping, the field order, the find tool's replacements).
    bool modified() const { return numbers.modified() || changedOutsideHistory; }
    void markChangedOutsideHistory() { changedOutsideHistory = true; }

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
    void switchToState(int newState) override;
    // The finish timer's tick: when the page's finish condition is met the timer stops, as the
    // page finishes once in the exam program.
    void ovTimerCall();
    // The animation timer's tick: every picture, shape and text moves on by one step.
    void ovAnimateCall();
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
    // Reopen from the main window's recent files, and the caption: the file name (or the whole
    // path), language text 7 for none, then the read-only and password marks.
    void refreshReopenMenuAndCaption();
    // LangChoices from the main window's language files; hidden with fewer than two.
    void buildLanguageMenu();

    // --- Window menus ---
    // TestStylesCW: one item per test style of the main window, the master style checked; an
    // item makes its style the master style.
    void fillTestStylesMenu();
    // WindowMIC: the captions of the open page windows sorted without regard to case (empty ones
    // left out), this window's checked; an item brings its window to the front.
    void fillWindowMenu();
    // An item of WindowMIC: the first page window captioned as the item comes to the front.
    void ChangeActiveWindow(QObject* sender);

    // --- The page file ---
    // Reads the page file into this new window; false when the window must close again (a page
    // of a newer version, a refused password).
    bool loadPage(const std::string& path, bool asTemplate);
    // True only when the page was written (a read-only place, a failed write or a cancelled
    // Save As leave it modified). A page read from a file with damaged parts is saved only under
    // a name the author gives, so the damaged file is never written over unasked.
    bool SaveQuestion();
    bool SaveAsQuestion();
    // pageText: the page as its objects hold it, with the settings as a save writes them.
    void buildPageText();
    // The objects of elements (a page's, or copies of objects), made at the current step.
    void createObjectsFromText(const std::string& text, bool deselectFirst, bool selectNew);
    void createObjects(const questionpage::PageElements& elements, bool deselectFirst, bool selectNew);
    void applyPageSettings();
    void resolvePageStyle();
    // The styles the page's objects can name, as resolvePageStyle left them.
    pagestyle::Styles pageStyles() const;
    void applyPageStyle();
    void loadTickCrossImages();
    void resolveQuestionAudio();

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
    ovObject* createStoredObject(KindIndex kind, const std::string& text, bool selectNew, const std::string& feedbackId) override;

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
    // an object of their kind at the same place; true when any block was taken.
    bool pasteObjects(const std::string& text);

    // --- Pop-up menus ---
    // The edit commands, alignment, spreading and help appended to a pop-up menu.
    void appendEditCommands(QMenu* menu);
    // AddToTest: the page joins the open test list; a page never saved gets message 58.
    void WinPopCall();
    // An item of SelectButtonMenu or TFButtonMenu: the selected buttons take its marks.
    void buttonPop(QObject* sender);
    // The objects of one table, for the relays.
    PageObjects objectsOf(KindIndex kind);

    // --- The undo history ---
    void goToHistoryState(std::int32_t n);
    void restorePageSettings(std::int32_t left);
    void addPageSettingsUndoStep(const std::string& caption) override;
    // Every object whose text the edit changed, and the settings, take the new texts, undone together.
    void editAsOneStep(const std::string& caption, const std::function<void(PageDocument&)>& edit) override;
    void UndoClick() { goToHistoryState(numbers.current() - 1); }
    void RedoClick() { goToHistoryState(numbers.current() + 1); }

    // --- Editing ---
    // The inspector shows the page settings, with the background's element.
    void showPageSettingsInInspector() override;

    // --- PageWindow, ToolPage ---
    QWidget* pageArea() override { return pageCanvas; }
    QWidget& windowWidget() override { return *this; }
    int pageState() const override { return state; }
    int xSnap() const override { return snapX; }
    int ySnap() const override { return snapY; }
    ovObject* currentObject() const override { return pageSelection.currentObject(); }
    void setCurrentObject(ovObject* object) override { pageSelection.setCurrentObject(object); }
    std::string pageFilePath() const override { return filePath; }
    std::string pageStyle() const override { return styleName; }
    std::string pageStyleText() const override { return styleText; }
    void setPageStyle(const std::string& style, const std::string& text) override;
    std::string pageSettingsText() const override { return pageSettings; }
    void setPageSetting(const std::string& tag, const std::string& value) override;
    bool ShowNotes() const override;
    QPixmap tickImage() const override { return tick; }
    QPixmap crossImage() const override { return cross; }
    QWidget* TextPanel() override;
    QWidget* TabBasePanel() override { return tabBasePanel; }
    void requestNextText() override;
    void addUndoStep(std::int32_t n, const std::string& caption) override;
    void broadcastHistoryNumber() override;
    using PageWindow::changeSetting;
    void changeSetting(const std::string& tag, const std::string& value, bool all) override;
    void deselectAll() override { pageSelection.deselectAll(); }
    void enableSelectionCommands(bool enabled) override { pageSelection.enableSelectionCommands(enabled); }
    void showGroupFrames(const std::string& group) override { pageSelection.showGroupFrames(group); }
    void setXYoffsetPriorToDrag(int x, int y, const std::string& group) override { pageSelection.setXYoffsetPriorToDrag(x, y, group); }
    void mouseDrag(int x, int y, const std::string& group, Qt::KeyboardModifiers keys) override { pageSelection.mouseDrag(x, y, group, keys); }
    void storeMovedObjects(const std::string& group) override { pageSelection.storeMovedObjects(group); }
    void pasteTargetList(const std::string& gridName) override;
    // Every object builds its controls for the page's state, in drawing order (what is built
    // later lies on top); the text list fills TextPanel in Txt, the rules editor in Fb.
    void refreshPageView() override;
    // The Objects menu for the present page state: enabled in the editing state only (keeping its
    // entries while disabled). Its entries are made as it opens: a page of hundreds of objects
    // would otherwise list them all again after every edit.
    void buildObjectsMenu() override;
    bool selectFeedbackById(const std::string& id, bool show) override;
    void deselectFeedbackById(const std::string& id) override;
    // The inspector's feedback list: a row per existing box in slot order, the selected box's
    // row selected (the fixed first row when none is).
    void fillFeedbackList() override;
    void showFeedbackMembers(const std::string& boxId, QWidget* panel) override;
    void hideFeedbackMembers(const std::string& boxId) override;
    void deleteFeedbackMembers(const std::string& boxId) override;
    void deselectFeedbackMembers(const std::string& boxId) override;
    std::string expandTextReference(const std::string& value) override;
    void setTextCopyBuffer(const std::string& text) override { copiedText = text; }
    // TextCopyPopUp from copiedText: the page's results text, the answer objects' results texts,
    // the drag items' names and the other texts, by name; nothing changes with no text copied.
    void buildTextCopyMenu() override;
    void popUpTextCopyMenu(const QPoint& screenPoint) override;
    std::string carriedTargets() const override { return copiedAnswers; }
    void setCarriedTargets(const std::string& list) override { copiedAnswers = list; }
    // Fills TargetsButtonMenu for the kind and pops it up at the pointer; its entries are
    // triggered like any action (tests trigger them).
    void buildTargetsMenu(const std::string& kindLetter) override;
    void popUpSelectButtonMenu(const QPoint& screenPoint) override;
    void popUpTFButtonMenu(const QPoint& screenPoint) override;
    void broadcastDragTargetSelect(int index) override;
    void broadcastDragTargetEdit(int index, int column, const std::string& rowText, const std::string& value) override;
    void broadcastMenuTargetEdit(int index, int column, const std::string& value) override;
    void broadcastFieldTargetEdit(int index, int column, const std::string& value) override;
    void broadcastTextStyle(const std::string& letter) override;
    void broadcastTextFont(const std::string& letter, const std::string& value) override;
    void registerButtonSelection(ovObject* button) override;
    void forgetButtonSelection(ovObject* button) override;
    void registerDragSelection(ovObject* item) override;
    void forgetDragSelection(ovObject* item) override;
    bool dragIntersectsOther(ovObject* item, int left, int top, int right, int bottom) override;
    // Marks every answer object, shows the report in the inspector's Results memo and the
    // feedback boxes the page's rules choose (every other box hidden).
    void MarkAnswer() override;
    // Every answer back to its start, every box hidden, the report and the memo emptied.
    void ResetQuestion() override;
    // The best answers, drag items slid home first; RestoreUserAnswers brings back the author's.
    void ShowAnswers() override;
    void RestoreUserAnswers() override;
    // The cheat button shows the best answers while it is held; the Cheat menu item for a second.
    void CheatBMouseDown() { ShowAnswers(); }
    void CheatBMouseUp() { RestoreUserAnswers(); }
    void Cheat1Click();
    // The last marking: its sums, report lines and the results records the page's feedback rules
    // read.
    marking::PageMarks marks;

    // A press on the bare page or a grid line: the right button pops up WinPop, the left one
    // starts the selection's band. The page's moves and releases go to the selection.
    void fMouseDown(QMouseEvent* event);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override { pageKeys.shapeKeyDown(event); }
    void keyReleaseEvent(QKeyEvent* event) override { pageKeys.shapeKeyUp(event); }

private:
    void buildForm();
    // The page file read as a document when it reads whole as a page this editor can open; else
    // nothing, after one message naming the file and what is wrong.
    std::optional<pagedocumentfile::Read> readPageFile(const std::string& path);
    // The window's objects made from the document's, replacing what it showed.
    void showDocument(const PageDocument& document);
    // The existing objects in the saved order.
    std::vector<ovObject*> savedObjects();
    // The page as the window holds it, with objects (savedObjects) storing what they keep apart
    // from their texts.
    PageDocument pageDocument(const std::vector<ovObject*>& objects);
    // pageText as a save writes it to filePath; the page keeps what the save changes in it.
    void writePageText();
    // What each state shows, checks and enables.
    void showControlsForState();
    // Into the editing states: sound and timers stopped, answers reset, the grid drawn by the
    // main window's choice. Into the preview: the grid removed, the question audio played, the
    // timers started.
    void leavePreview();
    void enterPreview();
    // The finish timer by the page's qFinish, and its condition: the question audio stopped
    // (-1), a video at its end (0), or n seconds gone (n).
    void startFinishTimer();
    bool finishConditionMet();
    // The controls of TextPanel (the rules editor's rows) freed.
    void freeTextPanelControls();
    // The text list of the Txt state, and the rules editor of the Fb state, on TextPanel.
    void fillTextList();
    void buildRulesEditor();
    // QuestionMenu with the items the page window serves itself, and WinPop.
    void buildQuestionMenu();
    void layOutPage(int width, int height);
    void showPageColour();
    void moveEditToNextText();
    // The tables of a new window: every slot free.
    void makeTables();
    // Frees, table by table, the objects the new step leaves out of reach; truncates the others.
    void freeOrTruncate(std::int32_t openedFrom);
    // The first selected, shown feedback box: its panel and id; none: the page and "".
    std::pair<QWidget*, std::string> feedbackBoxForNewObject();
    void showHistoryPosition();
    void enableUndoRedo();
    // A change of one of the page-setting tags (pagesettingedits.cpp); false for any other tag,
    // and for a style change that goes on to the objects.
    bool changePageSetting(const std::string& tag, const std::string& value, const std::string& given);
    // After a refused value the inspector shows what is stored again.
    void showStoredValues(const std::string& tag);
    // The existing answer objects of the kinds of order, table by table.
    std::vector<class AnswerObject*> answerObjects(std::initializer_list<KindIndex> order);
    // The preview buttons' and the Cheat item's handlers connected.
    void connectPreviewButtons();
    // The report of a marking: the page's expanded ResultsText, the objects' lines, the sums.
    std::string markingReportText(const marking::PageMarks& marks);
    // The 20 box slots as the feedback rules see them (a free or deleted box: an empty id).
    std::vector<marking::FeedbackBox> feedbackSlots();
    void hideFeedbackBoxes();
    // The pop-up menus made once with the window, each ending with the edit commands.
    void buildPopUpMenus();
    // An entry of TextCopyPopUp chosen: copiedText cleaned, then the entry's change.
    void textCopyMenuClick(const std::function<void()>& chosen);
    // True when a command went to a window or control other than the page's objects.
    bool routedElsewhere(EditCommand command);
    void takeIntoObjectClipboard(const std::string& text);
    void pastePicture(const QImage& image);

    PageEditorHost& host;
    std::array<Table, kindCount> tables;
    int state = 2;
    int snapX = 30;
    int snapY = 30;
    bool tabToNextText = false;
    bool listedAsOpen = false;
    // Parts of the page's file could not be read and were left out (loadPage).
    bool partsLeftOut = false;
    bool changedOutsideHistory = false;
    PageSelection pageSelection;
    std::string copiedAnswers;
    QPixmap tick;
    QPixmap cross;
    // The select buttons chosen in the preview, newest first, under the page's numSelections.
    SelectionOrder<ovObject> buttonSelectionOrder{200};
    // The drag items placed on targets in the preview, likewise.
    SelectionOrder<ovObject> dragSelectionOrder{100};
    PageKeys pageKeys;
    std::vector<QPointer<ShapeWidget>> gridShapes;
    RulesEditor rulesEditor{*this};
};
