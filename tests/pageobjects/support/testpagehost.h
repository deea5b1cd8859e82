#pragma once
// A page window for the page objects' tests: the background, tables of texts, shapes, answer
// fields, pictures, feedback boxes, videos, buttons, menus and test items, and the text list, with
// the members of feedback boxes built, hidden and deleted with their box; the page state, the
// history numbers with addUndoStep, broadcastHistoryNumber and stepping, changeSetting dispatch,
// loading and saving page texts, deleting, grouping, the rubber band, hovering, dragging and the
// arrow keys on the page; the preview's selection order of select buttons. Calls the objects make
// that these tests do not look at are recorded by name only.

#include "answerrecord.h"
#include "arrowkeys.h"
#include "historynumbers.h"
#include "ovbackground.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfeedback.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "ovpicture.h"
#include "ovshape.h"
#include "ovtext.h"
#include "ovvideo.h"
#include "pagebroadcasts.h"
#include "pagewindow.h"
#include "selectionband.h"
#include "selectionorder.h"
#include "testitem.h"

#include <functional>

#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QRubberBand;

class TestPageHost : public QWidget, public PageWindow {
public:
    static constexpr int tableSize = 100;
    static constexpr int buttonTableSize = 200;
    static constexpr int feedbackTableSize = 20;
    static constexpr int videoTableSize = 10;

    TestPageHost();
    ~TestPageHost() override;

    std::array<std::unique_ptr<TestItem>, tableSize> items;
    std::array<std::unique_ptr<ovShape>, tableSize> shapes;
    std::array<std::unique_ptr<ovText>, tableSize> texts;
    std::array<std::unique_ptr<ovField>, tableSize> fields;
    std::array<std::unique_ptr<ovPicture>, tableSize> pictures;
    std::array<std::unique_ptr<ovFeedback>, feedbackTableSize> feedbacks;
    std::array<std::unique_ptr<ovVideo>, videoTableSize> videos;
    std::array<std::unique_ptr<ovDrag>, tableSize> drags;
    // The drag items placed on targets in the preview, newest first (numSelections).
    SelectionOrder<ovObject> dragOrder{tableSize};
    std::array<std::unique_ptr<ovButton>, buttonTableSize> buttons;
    std::array<std::unique_ptr<ovMenu>, tableSize> menus;
    // The select buttons chosen in the preview, the newest first.
    SelectionOrder<ovObject> buttonOrder{buttonTableSize};
    // Made by createBackground; a page without one saves no background element.
    std::unique_ptr<ovBackground> background;
    HistoryNumbers numbers;
    std::string filePath = "/tmp/page.ovq";
    int xSnapStep = 10;
    int ySnapStep = 10;
    // The rows of the history window: step number and caption.
    std::vector<std::pair<std::int32_t, std::string>> historyRows;
    std::vector<std::string> calls;
    // Every changeSetting call, in order.
    struct ChangedSetting {
        std::string tag, value;
        bool all = false;
        bool operator==(const ChangedSetting&) const = default;
    };
    std::vector<ChangedSetting> changedSettings;
    bool selectionCommandsEnabled = false;
    int state = 2;
    bool showNotes = false;
    // What the text-copy menu would offer.
    std::string textCopyBuffer;
    // The pictures a marked answer object shows a copy of: a green and a red square.
    QPixmap tick;
    QPixmap cross;
    // What the page's last marking gave.
    marking::PageMarks marks;

    // --- The page window's own commands ---
    // A new item (one undo step captioned with language text 11), selected and current.
    TestItem* createNewItem(const std::string& text = TestItem::defaultProps());
    // An item from a stored property text at the current step (loading a page): no undo step.
    TestItem* createItem(const std::string& text, bool select = false);
    // A new shape (one undo step captioned with language text 11), selected and current; null
    // when the table is full.
    ovShape* CreateNewShape();
    // A shape from an element's property text (loading, pasting); a text shorter than 40
    // characters or a full table makes none.
    ovShape* CreateShape(const std::string& text);
    // A new text (one undo step captioned with language text 9), selected and current: on the page,
    // or on area, the area of the feedback box boxId.
    ovText* CreateNewTextArea(QWidget* area = nullptr, const std::string& boxId = "0");
    // A text from an element's property text, as CreateShape.
    ovText* CreateTextArea(const std::string& text, bool select = false);
    // A new field (one undo step captioned with language text 8) in the first free slot, selected
    // and current; null when the table is full.
    ovField* CreateNewField();
    // A field from an element's property text; a text shorter than 40 characters or a full table
    // makes none.
    ovField* CreateField(const std::string& text);
    // A new picture, feedback box or video (one undo step captioned with language text 10, 12 or
    // 13), selected and current; a picture or video goes into the first selected feedback box
    // that is shown. A new video opens the video chooser. Null when the table is full.
    ovPicture* CreateNewPicture();
    ovFeedback* CreateNewFeedback();
    ovVideo* CreateNewVideo();
    // A new drag item (one undo step captioned with language text 15) in the first free slot,
    // selected and current; null when the table is full.
    ovDrag* CreateNewDrag();
    ovDrag* CreateDrag(const std::string& text);
    // The targets pop-up's entry for the drag item named name ("" the every-item entry): the
    // carried targets copied onto it, then nothing carried.
    void chooseTargetsEntry(const std::string& name);
    // Objects from an element's property text (loading, pasting); a text shorter than 40
    // characters (20 for a video) or a full table makes none.
    ovPicture* CreatePicture(const std::string& text);
    ovFeedback* CreateFeedback(const std::string& text);
    ovVideo* CreateVideo(const std::string& text);
    // A new button or menu (one undo step captioned with language text 14 or 444) in the first free
    // slot, selected and current; null when the table is full.
    ovButton* CreateNewButton();
    ovMenu* CreateNewMenu();
    // A button or menu from an element's property text, as CreateShape.
    ovButton* CreateButton(const std::string& text);
    ovMenu* CreateMenu(const std::string& text);
    // An item of the buttons' mark pop-ups ("SelectButtonMenuCorrect", ...) given to every selected
    // button.
    void buttonPop(const std::string& item);
    // The page's background with text as its property text ("" keeps the default).
    ovBackground& createBackground(const std::string& text = "");
    // The objects of a page text: its ovBackground, ovField, ovMenu, ovText, ovShape, ovPicture,
    // ovFeedback, ovVideo, ovButton, ovDrag and ovTestItem elements.
    void loadPage(const std::string& pageText);
    // An arrow key pressed in the editing state: every object nudged with the key word.
    void arrowMoveBroadcast(const std::string& key);
    void setState(int newState);
    void goToHistoryState(std::int32_t n);
    void undo() { goToHistoryState(numbers.current() - 1); }
    void redo() { goToHistoryState(numbers.current() + 1); }
    // One undo step captioned with language text 28 for every selected item.
    void DeleteObjects();
    // Groups the selection under a new name, or ungroups with "".
    void GroupUngroup(const std::string& group);
    // The page's 20 ms animation tick.
    void ovAnimateCall();
    std::string buildPageText();
    int itemCount() const;
    int indexOf(const ovObject* object) const;

    // --- PageWindow ---
    QWidget* pageArea() override { return this; }
    int pageState() const override { return state; }
    int xSnap() const override { return xSnapStep; }
    int ySnap() const override { return ySnapStep; }
    ovObject* currentObject() const override { return current; }
    void setCurrentObject(ovObject* object) override { current = object; }
    std::string pageFilePath() const override { return filePath; }
    std::string pageStyle() const override { return style; }
    std::string pageStyleText() const override { return styleText; }
    void setPageStyle(const std::string& newStyle, const std::string& newText) override;
    std::string pageSettingsText() const override { return settings; }
    void setPageSetting(const std::string& tag, const std::string& value) override;
    bool ShowNotes() const override { return showNotes; }
    QPixmap tickImage() const override { return tick; }
    QPixmap crossImage() const override { return cross; }
    QWidget* TextPanel() override { return textPanel; }
    QWidget* TabBasePanel() override { return nullptr; }
    // The next paint moves the in-place edit to the next text.
    void requestNextText() override;
    std::int32_t currentHistoryNumber() const override { return numbers.current(); }
    std::int32_t newestHistoryNumber() const override { return numbers.newest(); }
    void addUndoStep(std::int32_t n, const std::string& caption) override;
    void broadcastHistoryNumber() override;
    using PageWindow::changeSetting;
    void changeSetting(const std::string& tag, const std::string& value, bool all) override;
    void deselectAll() override;
    void enableSelectionCommands(bool enabled) override { selectionCommandsEnabled = enabled; }
    void showGroupFrames(const std::string& group) override;
    void setXYoffsetPriorToDrag(int x, int y, const std::string& group) override;
    void mouseDrag(int x, int y, const std::string& group, Qt::KeyboardModifiers keys) override;
    void storeMovedObjects(const std::string& group) override;
    void broadcastDragTargetSelect(int index) override;
    void broadcastDragTargetEdit(int index, int column, const std::string& rowText, const std::string& value) override;
    void broadcastMenuTargetEdit(int index, int column, const std::string& value) override;
    void broadcastFieldTargetEdit(int index, int column, const std::string& value) override;
    void broadcastTextStyle(const std::string& letter) override;
    void broadcastTextFont(const std::string& letter, const std::string& value) override;
    void refreshPageView() override;
    void buildObjectsMenu() override { record("buildObjectsMenu"); }
    void pasteTargetList(const std::string& gridName) override { record("pasteTargetList " + gridName); }
    bool selectFeedbackById(const std::string& id, bool show) override;
    void deselectFeedbackById(const std::string& id) override;
    void fillFeedbackList() override { record("fillFeedbackList"); }
    void showFeedbackMembers(const std::string& boxId, QWidget* panel) override;
    void hideFeedbackMembers(const std::string& boxId) override;
    void deleteFeedbackMembers(const std::string& boxId) override;
    void deselectFeedbackMembers(const std::string& boxId) override;
    std::string expandTextReference(const std::string& value) override { return value; }
    void setTextCopyBuffer(const std::string& text) override { textCopyBuffer = text; }
    void buildTextCopyMenu() override { record("buildTextCopyMenu"); }
    void popUpTextCopyMenu(const QPoint&) override { record("popUpTextCopyMenu"); }
    std::string carriedTargets() const override { return carried; }
    void setCarriedTargets(const std::string& list) override { carried = list; }
    void buildTargetsMenu(const std::string&) override { record("buildTargetsMenu"); }
    void popUpSelectButtonMenu(const QPoint&) override { record("popUpSelectButtonMenu"); }
    void popUpTFButtonMenu(const QPoint&) override { record("popUpTFButtonMenu"); }
    void registerButtonSelection(ovObject* button) override;
    void forgetButtonSelection(ovObject* button) override { buttonOrder.forget(button); }
    void registerDragSelection(ovObject* item) override;
    void forgetDragSelection(ovObject* item) override;
    bool dragIntersectsOther(ovObject* item, int left, int top, int right, int bottom) override;
    void MarkAnswer() override;
    void ResetQuestion() override;
    void ShowAnswers() override;
    void RestoreUserAnswers() override;

    // Every object of the tables (not the background): items, shapes, buttons, texts, pictures,
    // fields, menus, feedback boxes, videos, drag items.
    void forEachObject(const std::function<void(ovObject&)>& visit);
    // The same objects for the page broadcasts.
    PageObjects everyObject()
    {
        return [this](const ObjectVisit& visit) { forEachObject(visit); };
    }
    // The objects built layer by layer: items, shapes, buttons, texts and pictures.
    void forEachLayeredObject(const std::function<void(ovObject&)>& visit);
    // Every object of the tables that belongs to the feedback box boxId.
    void forEachMember(const std::string& boxId, const std::function<void(ovObject&)>& visit);
    // The answer objects in marking order.
    std::vector<AnswerObject*> answerObjects();

protected:
    // The rubber band on the empty page; a move over it ends every object's hover look.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The arrow keys nudge the selection; their release stores the move.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // The background, then the page's own drawing.
    void paintEvent(QPaintEvent* event) override;

private:
    void record(std::string call) { calls.push_back(std::move(call)); }
    // Where a new picture or video goes: the panel and id of the first selected feedback box that
    // is shown, else the page and "0".
    std::pair<QWidget*, std::string> areaForNewObject();
    // The page's steps before a new object: the editing state and one undo step.
    void openCreationStep(int caption);
    // Frees, table by table, the objects the new step leaves out of reach; truncates the others.
    void freeOrTruncate(std::int32_t openedFrom);
    // State 0: the text list on textPanel, laid out as the page window lays it out.
    void fillTextList();
    // Ends the in-place edit and starts one on the next text that has a label.
    void moveEditToNextText();

    ovObject* current = nullptr;
    std::string style = "1";
    std::string styleText;
    std::string settings;
    std::string carried;
    SelectionBand band;
    ArrowMoves arrowMoves;
    QWidget* textPanel = nullptr;
    bool nextTextRequested = false;
};
