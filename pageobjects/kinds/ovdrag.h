#pragma once
// The drag item: an answer object the candidate drags with the mouse onto one of up to 200 target
// areas of the page. The item is a coloured button showing its name (a text item) or a picture,
// with optional pictures for the pointer over it and for a button held on it (a picture item).
// In the editing state the author moves and resizes its frame as any object's and edits its
// targets as hatched rectangles on the page, in the inspector's grid and in the text list; in the
// preview it follows the mouse, settles centred on the first target it overlaps or slides home,
// and is marked. It stands on the page itself: no feedback box, no animation.
//
// The targets format and the drop and marking rules are the shared marking library's, which the
// exam program uses too.

#include "answerobject.h"
#include "colourbutton.h"
#include "doublepress.h"
#include "dragmarking.h"
#include "dragtargets.h"
#include "imagewidget.h"
#include "ovobject.h"

#include <QLabel>
#include <QPointer>
#include <QTableWidget>

#include <array>
#include <memory>

class ovDrag : public ovObject, public AnswerObject {
public:
    static const ObjectKind kind;

    // The default property text, without id and name.
    static std::string defaultProps();

    // A new item with the name of slot number (counted from 1); controls built and highlighted.
    static std::unique_ptr<ovDrag> CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position, int number);
    // An item from a stored property text (an id is added when it has none); no controls, and the
    // targets are read by the first build.
    static std::unique_ptr<ovDrag> LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                 const std::string& text, bool select);
    ~ovDrag() override;

    // --- Fields ---
    // The working copy of targets (targetNames, targetMarks, targetRects), ahead of the stored
    // value while targetsChanged is set.
    marking::DragTargets targets;
    bool targetsChanged = false;
    // While target rectangles are dragged: each one's offset from the grabbed one; x of
    // notMoving: the rectangle stays.
    static constexpr int notMoving = -5000;
    std::array<QPoint, marking::targetSlotCount> targetOffsets;
    // The target being edited; -1 none.
    int currentTarget = -1;
    // What a drag on a target rectangle does (editzones' drag modes).
    int targetDragMode = 0;
    // In the preview: the slot the item lies on (-1 none) and its mark in hundredths.
    int placedTarget = -1;
    std::int32_t placedMark = 0;
    bool previewDragging = false;
    bool inTextList = false;

    // --- Life cycle ---
    // States 0 and 1 free the controls; states 2 and 3 build the button or pictures at the home
    // position, read the targets and, in the editing state, the frame. The item is built in the
    // page's last layer pass, after the layered kinds.
    void BuildControls(int state, int layer, QWidget* parent, const std::string& feedbackShown) override;
    void CreateControls(int state, int layer, bool front) override;
    // The look of a text item from its style: the page's, a test style's or its own tags.
    void ApplyStyle() override;
    void DestroyControls() override;
    // Pending target edits stored, userAnswer set to the slot the item lies on (-1 none).
    std::string SaveToText() override;
    // The targets not yet stored and the target the item lies on in the preview.
    void takeInEditsInProgress(DocumentObject& shown) override;

    // --- Editing (state 2) ---
    // Selecting shows the targets editable; deselecting stores pending target edits.
    void SetSelected(bool select) override;
    void EndHover() override;
    // A right press stores the targets and offers them to other items (the targets pop-up).
    void ControlMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void ControlMouseMove(Qt::KeyboardModifiers shift, int x, int y) override;
    // A list carried from the pasteboard window becomes the item's targets first.
    void ControlMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void ApplyInspectorEdit(const std::string& tag, const std::string& value) override;
    // Takes the chosen target, when one is, else the item.
    void DeleteIfSelected() override;
    bool deletesOnlyAPart() const override;
    void GoToHistoryState(std::int32_t n) override;
    // Turns a text item of a saved page into a picture item: its button's look written as a GIF
    // beside the page ("<page>_<name>_.gif", the name made safe, never over another file).
    void MakeItemImage();

    // --- Targets in the editor ---
    // The working copy written into targets as one undoable change.
    void StoreTargets();
    // Frees the target rectangles and, when show, draws them again: editable (blue, red for the
    // chosen ones, mouse handlers) or shown (grey).
    void ShowTargetShapes(bool show, bool editable);
    // Makes slot n the current target; an empty slot gets a new target at once.
    void SelectTarget(int n);
    void HighlightTarget(ShapeWidget* shape);
    // The mouse on an editable rectangle: a press chooses it (Shift adds, Alt moves all) and the
    // zone under the pointer; a move drags or resizes; the release stores every moved rectangle.
    void TargetMouseDown(ShapeWidget* shape, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void TargetMouseMove(ShapeWidget* shape, Qt::KeyboardModifiers shift, int x, int y);
    void TargetMouseUp();
    // One edited cell of the inspector's targets grid (row 0-199; column 0 the name, 1 the mark),
    // with the text of the row's name cell.
    void SetTargetCell(int row, int column, const std::string& value, const std::string& name);
    // The item's entry in the text list: its name over a grid of its targets.
    void AddToTextList(QWidget* parent, int top, int left, int width, int height);
    // The text list's handlers (row counted as the grid's: 1 for slot 0).
    void ListGridSetEditText(int column, int row, const std::string& value);
    void ListGridExit();
    void ListMouseUp(QObject* sender);
    // The carried pasteboard list becomes the item's targets from slot 0 on.
    void PasteTargetList();
    // The targets pop-up's copy onto this item: every slot emptied, list stored as one undo step,
    // the item rebuilt.
    void TakeTargets(const std::string& list);

    // --- Preview (state 3) ---
    void PreviewMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void PreviewMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void PreviewDrop(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // Moves the item to (x, y) in visible steps, repainting after each.
    void SlideItemTo(int x, int y);
    // Slides the item to its own place (DragLeft, DragTop).
    void slideHome()
    {
        const QPoint home = homePosition();
        SlideItemTo(home.x(), home.y());
    }

    std::string ChoiceList() override;
    void MarkAnswer(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                    std::string& results) override;
    void ShowBestAnswer() override;
    void RestoreAnswer() override;
    void ResetAnswer() override;

    // The item's box on the page: its picture's, else its button's; empty without either.
    QRect itemBox() const;
    // Whether the item's box overlaps box (touching edges count); false without a box.
    bool itemOverlaps(const marking::Box& box) const;

    ColourButton* itemButton() const { return itemButton_; }
    ImageWidget* itemImage() const { return itemImage_; }
    ImageWidget* overImage() const { return overImage_; }
    ImageWidget* downImage() const { return downImage_; }
    QLabel* markImage() const { return markImage_; }
    ShapeWidget* targetShape(int slot) const { return targetShapes_[static_cast<std::size_t>(slot)]; }
    QLabel* listLabel() const { return listLabel_; }
    QTableWidget* listGrid() const { return listGrid_; }

protected:
    std::string undoCaption(const std::string& tag) const override;
    QWidget* contentControl() const override;
    void placeControlsAt(int left, int top) override;
    void resizeControls(int width, int height) override;
    void afterInspectorEdit(const std::string& tag) override;
    // A double press on a text item's frame points the author at the inspector's name box.
    bool pressTakenOver(Qt::MouseButton button, int x, int y) override;

private:
    explicit ovDrag(DocumentObject& model);

    void rebuild() { BuildControls(mode, -1, parentControl, "0"); }
    // Picture item: the three pictures built from their files (objectfiles::findDragPictures);
    // false when one that is named is missing.
    bool buildPictures(const std::array<std::string, 3>& files);
    void buildButton();
    void buildFrame(bool missingPicture, bool front);
    void paintButton();
    void setFrameHint();
    void showFrameColour(const char* colour);
    void freePictures();
    // The pictures or the button that move in the preview: the picture when there is one.
    QWidget* movingControl() const;
    void showMark(bool tick);
    // Where the item rests on slot's target.
    QPoint placeOn(int slot) const;
    // The place would overlap another item while this one may not.
    bool blockedAt(QPoint place);
    // A name typed for a slot: a slot without a target gets one at the new target's place, so the
    // name is kept.
    void takeTypedName(int slot, const std::string& typed);
    void takeTypedMark(int slot, const std::string& typed);
    void fillListGrid();
    // What a cell of the text-list grid shows: the name, or the mark with at most two decimals.
    std::string listCellText(int slot, int column) const;
    void emptyAllSlots();
    // A file name for MakeItemImage that no file has yet; "" when none can be made.
    std::string freeImageFileName();

    QPointer<ImageWidget> itemImage_;
    QPointer<ImageWidget> overImage_;
    QPointer<ImageWidget> downImage_;
    QPointer<ColourButton> itemButton_;
    QPointer<QLabel> markImage_;
    QPointer<QLabel> listLabel_;
    QPointer<QTableWidget> listGrid_;
    std::array<QPointer<ShapeWidget>, marking::targetSlotCount> targetShapes_;
    DoublePress presses;
};
