#pragma once
// The property inspector (TInspector): the editor's tool window that shows the settings of the
// active page, or of its selected objects, on one tab sheet per kind, and hands every edit made in
// it to the page window (applyInspectorValue, then the page window's changeSetting). The tab
// sheets build their controls from tables (inspectortab.h); the window binds the input handlers to
// each control by its kind. The window's operations are here and in tinspector.cpp, the lists it
// fills in inspectorlists.cpp, the input in inspectorinput.cpp, each panel in its own file
// (pagepanel.cpp, textpanel.cpp, fieldpanel.cpp, ...) on the rules of panelrules.h and panelfiller.h.

#include "colourlist.h"
#include "emptyvalue.h"
#include "inspectorcalls.h"
#include "inspector.h"
#include "inspectorform.h"
#include "questionpage.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class AnimationTabSheet;
class ButtonTabSheet;
class DialogComponent;
class DragTabSheet;
class FeedbackTabSheet;
class FieldTabSheet;
class InspectorTab;
class MenuTabSheet;
class PageControl;
class PictureTabSheet;
class QComboBox;
class QPoint;
class QTableWidget;
class QuestionTabSheet;
class ResultsTabSheet;
class ShapeTabSheet;
class TextTabSheet;
class VideoTabSheet;
namespace panelrules {
struct SubStyleSource;
}

class TInspector final : public QWidget, public Inspector, public InspectorCalls {
    Q_OBJECT
public:
    static constexpr int feedbackRows = 20;
    static constexpr int maxPageSizes = 50;
    static constexpr int answerRows = 200;

    // A tool window over owner (the main window, whose top edge places it).
    explicit TInspector(QWidget* owner);
    ~TInspector() override;

    // --- The form ---
    PageControl* Pages;
    QuestionTabSheet* QuestionTab;
    FeedbackTabSheet* FeedbackTab;
    TextTabSheet* TextTab;
    ShapeTabSheet* ShapeTab;
    PictureTabSheet* PictureTab;
    VideoTabSheet* VideoTab;
    FieldTabSheet* FieldTab;
    ButtonTabSheet* ButtonTab;
    DragTabSheet* DragTab;
    MenuTabSheet* MenuTab;
    ResultsTabSheet* ResultsTab;
    AnimationTabSheet* AnimationTab;
    DialogComponent* OpenSoundDialog;
    DialogComponent* OpenVideoDialog;
    DialogComponent* OpenPDialog;

    // The control of that name on any tab sheet; nullptr when there is none.
    QWidget* control(std::string_view name) const;
    template <typename T>
    T* controlAs(std::string_view name) const
    {
        return qobject_cast<T*>(control(name));
    }

    // --- State ---
    // The page window whose settings are shown; nullptr when none.
    PageWindow* pageWindow = nullptr;
    // The feedback box listed in row r of FeedbackList is entry r - 1.
    std::array<std::string, feedbackRows> feedbackIds;
    // Entry k is the size of item k of windowSize; entry 0 is (-1, -1) once the size file was read.
    std::array<questionpage::PageSize, maxPageSizes + 1> pageSizes{};
    InspectorPanelTexts shown;
    std::array<std::string, 400> userColourNames;
    std::array<std::int32_t, 400> userColours{};
    std::int32_t userColourCount = -1; // -1: not loaded yet
    // The text of the edit or memo when it received the focus.
    std::string enterValue;

    // --- Window operations ---
    void positionInspector() override;
    void fillInspectorLists() override;
    void fillStyleLists() override;
    void fillStylePictureList() override;
    void showInspectorTab(const std::string& letter) override;
    void hideTextTab() override;
    void hidePictureTab() override;
    void hideShapeTab() override;
    void hideVideoTab() override;
    void hideButtonTab() override;
    void hideDragTab() override;
    void hideFieldTab() override;
    void hideMenuTab() override;
    void clearFeedbackTab() override;
    void clearPageSettings() override;
    void FormResize();
    // A click on the window's free area drops the carried pasteboard text.
    void FormMouseDown();
    // The mouse released over control while a pasteboard text is carried.
    void PasteBoardMouseUp(QWidget* control);
    // The window lost activation: the focused edit's pending text is sent.
    void FormDeactivate();

    // --- Input (inspectorinput.cpp) ---
    void applyInspectorValue(const std::string& tag, const std::string& value) override;
    // Enter in an edit: straight to the page window for every selected object.
    void fKeyDown(QWidget* edit);
    // Enter in a results memo: the text cleaned, the focus moved on.
    void TextKeyDown(QWidget* memo);
    void EditFieldEnter(QWidget* field);
    void EditFieldExit(QWidget* field);
    void EditFieldEmptyExit(QWidget* field);
    // An edit or memo left: its value taken by the exit handler of its kind.
    void takeEditedValue(QWidget* field);
    void CheckBoxChange(QWidget* box);
    void ComboBoxChange(QComboBox* list);
    void ComboBoxValueChange(QComboBox* list);

    // --- Grids (inspectorgrids.cpp): the answers grids, the feedback list, the grid boxes ---
    // A cell of DragTargetGrid chosen: its row becomes every drag item's current target.
    void DragTargetSelect(int column, int row);
    // A cell's new text (grid row row, 1 for the first answer) for every object of the grid's kind.
    void DragTargetGridSetEditText(int column, int row, const std::string& text);
    void MenuTargetGridSetEditText(int column, int row, const std::string& text);
    void FieldTargetGridSetEditText(int column, int row, const std::string& text);
    // A row of FeedbackList chosen: its box is selected; a click on the mark shows or hides it.
    void FeedbackListSelectCell(int column, int row);
    // The ShowGrid box (with a page window only) and the SnapToGrid box, for the main window.
    void ShowGridClick();
    void SnapToGridClick();
    // The main window's switches that those boxes set; none until the main window gives them.
    GridSwitches* gridSwitches = nullptr;

    // --- The animation grid (animationgrid.cpp) ---
    // A press at point (in the grid's viewport): the object moves to that row's step, and a step
    // row gets the action and seconds lists over its cells (the empty last row first gets a step).
    void AnimGridMouseDown(const QPoint& point);
    // The grid scrolled: the shown lists follow their cells.
    void AnimGridTopLeftChanged();
    // The wheel: the object moves to the step of the row above or below, the lists hide, and the
    // selection moves by one row.
    void AnimGridMouseWheelUp();
    void AnimGridMouseWheelDown();
    // The change handlers of AnPopup and AnSeconds, attached only while those lists are shown.
    void AnimChange();
    void AnimTimeChange();

    // --- Panels: the page tab and the object tabs shown from a property text ---
    // The edit or memo named tag (letter case aside) shows the tag's value, empty for emptyMarker;
    // any other control, or none, is left alone.
    void showTagInEdit(std::string_view props, std::string_view tag, std::string_view emptyMarker);
    // Refills a sub-style list with the names of the source's elements on the style page that
    // applies to the object of props, and selects the one props names under selectedTag.
    void fillSubStyles(QComboBox& list, std::string_view props, std::string_view selectedTag,
                       const panelrules::SubStyleSource& source);
    void showPageSettings(const std::string& text) override;
    void showShapeSettings(const std::string& props) override;
    // ShapePenStyle for the chosen pen width: the shown shape's line style for width 1, else
    // empty and disabled.
    void showLineStyle();
    void showTextSettings(const std::string& props) override;
    void showPictureSettings(const std::string& props) override;
    void showFieldSettings(const std::string& props) override;
    void showButtonSettings(const std::string& props) override;
    void showVideoSettings(const std::string& props) override;
    void showFeedbackSettings(const std::string& props) override;
    void showMenuSettings(const std::string& props) override;
    void showDragSettings(const std::string& props) override;

    // --- Controls the page objects write directly ---
    void setControlText(const std::string& name, const std::string& text) override;
    void setControlColour(const std::string& name, std::int32_t colour) override;
    std::int32_t controlColour(const std::string& name) const override;
    bool isButtonDown(const std::string& name) const override;
    void showTargetRow(const std::string& letter, int n) override;
    void selectFirstAnswerRow(const std::string& letter) override;
    void setAnswersGridCell(const std::string& letter, int row, int column, const std::string& text) override;
    void fillTextSubStyles() override;
    void fillFeedbackSubStyles() override;
    void setAnimationTabVisible(bool visible) override;
    void hideAnimationEditors() override;
    void setAnimGridRowCount(int rows) override;
    void setAnimGridCell(int column, int row, const std::string& text) override;
    void selectAnimGridRow(int row, bool wholeRows) override;

    // --- File pickers (filepickers.cpp): buttonName is the clicked "...Add" or "...Min" button ---
    void AddSound(const std::string& buttonName);
    void AddPicture(const std::string& buttonName) override;
    void LoadVideoClick() override;
    void RemoveFile(const std::string& buttonName);

    // --- Text, font and colour pickers (textpickers.cpp) ---
    // A formatting button or the FontName or FontSize list of the Text tab.
    void TextEditCall(QWidget* sender);
    // The font lists of the field, drag and menu tabs.
    void FontCall(QComboBox* list);
    void ColourChange(ColourList* list);
    // User colour index (from 0) for a colour list; the colour file is read on the first request
    // after userColourCount became -1.
    std::optional<ColourList::UserColour> UserColours(int index);
    // UserColours for a colour list outside this window (the test list window's).
    ColourList::UserColours userColourProvider();

    // --- The shape, button and video pickers (objectpickers.cpp) ---
    void ShapePenWidthChange();
    void ButtonCustomImagesClick();
    void videoShowControlsMouseUp();
    // The main window's button image picker; none until the main window gives one.
    ButtonPicturePicker* buttonPictures = nullptr;

    // --- What the main window and the page windows use (InspectorCalls) ---
    std::optional<questionpage::PageSize> pageSize(int entry) const override;
    void setFeedbackListRow(int row, const std::string& id, const std::string& name,
                            const std::string& mark) override;
    std::string feedbackId(int row) const override;
    void setResultsText(const std::string& report) override;
    const InspectorPanelTexts& panelTexts() const override { return shown; }
    void pageWindowClosed(const PageWindow* page) override;
    void takeInOpenEdits(const PageWindow* page) override;
    DialogComponent& pictureDialog() override { return *OpenPDialog; }
    void showTabsForState(int state) override;
    int activeTabIndex() const override;
    // The named controls for the tool windows (toolcontrols.cpp).
    void focusControl(const std::string& name) override;
    std::string controlText(const std::string& name) const override;
    void selectInControl(const std::string& name, int start, int length) override;
    void pasteIntoControl(const std::string& name) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void addTab(InspectorTab* tab);
    // The handlers of the grids and the grid boxes, and the animation grid's events.
    void bindGrids();
    void bindAnimationGrid();
    bool animationGridEvent(QEvent* event);
    // AnPopup and AnSeconds over the cells of the selected row of AnimGrid.
    void placeAnimationEditors();
    void moveAnimGridSelection(int by);
    void bindInput(const inspectorform::Built& control);
    // The handlers of the file buttons, the formatting buttons and the lists with a picker.
    void bindPicker(const inspectorform::Built& control);
    // The tag of a file button (its name less "Add" or "Min"); "" when buttonName is none.
    std::string fileButtonTag(const std::string& buttonName) const;
    void addEditActions();
    void makeDialogs();
    // True while the main window has an active page window and pageWindow is set: most handlers
    // do nothing otherwise.
    bool hasPage() const;
    // Page 0 comes forward, then the tab of sheet is disabled and hidden.
    void hideTab(QWidget* sheet);
    // The answers grid of a kind letter ("d", "f", "m"; "e" FeedbackList); nullptr for another.
    QTableWidget* gridOf(const std::string& letter) const;
    void fillFontLists();
    void fillButtonStyles();
    void readPageSizes();
    void showPageSizeEntry(const std::string& settings);
    // Makes active the page window shown; another one than before loses its selection and the
    // object tabs close.
    void showPageWindow(PageWindow* active);

    std::vector<InspectorTab*> tabs;
    // While Enter moves the focus on, the edit's exit handler must not send its value again.
    bool exitSuspended = false;
    // The change handlers of AnPopup and AnSeconds while they are shown.
    QMetaObject::Connection animChangeLink, animTimeLink;
};
