#pragma once
// The base of the ten kinds of page object (background, text, shape, picture, answer field,
// answer button, video, drag item, feedback box, menu): the view of one object of the page's
// document. Its whole stored state is its document object's property text (props) and that
// text's history, which the document owns; the object adds its identity and group, the controls
// it has on the page, the editing frame, the group frame, rubber-band selection, and its
// animation in the editor and the preview.
//
// The page window (PageWindow) owns the objects, calls their operations and frees them; the
// objects call back only into their page window, the inspector and the main window.

#include "animatedcontent.h"
#include "animationplayback.h"
#include "documentobjects.h"
#include "objectkind.h"
#include "shapewidget.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace pagestyle {
struct Styles;
}

class PageWindow;

class ovObject : public AnimationPlayback, public AnimatedContent {
public:
    // The object shows model, which outlives it.
    ovObject(const ObjectKind& kind, DocumentObject& model);
    ~ovObject() override;
    ovObject(const ovObject&) = delete;
    ovObject& operator=(const ovObject&) = delete;

    const ObjectKind& kind() const { return kind_; }

    // --- Fields (playback comes from AnimationPlayback) ---
    // The document object the object shows, its property text and the text's history.
    DocumentObject& model;
    std::string& props;
    PropertyHistory& history;
    bool selected = false;
    // 1: the object may be neither moved nor resized in the editor.
    std::int32_t lockPosition = 0;
    // The page state the controls were last built for (pagestate.h).
    std::int32_t mode = 0;
    // The group; "" for none. Kept with the groupID tag of props.
    std::string groupID;
    // Holds the object's controls: the page area or the area of a feedback box; null without controls.
    QPointer<QWidget> parentControl;
    // The editing frame: its bounds are the object's bounds in the editor.
    QPointer<QWidget> frame;
    QPointer<ShapeWidget> groupFrame;
    PageWindow* page = nullptr;
    // Animation markers in the editor; at most 200 step markers and 2000 dots.
    std::vector<QPointer<ShapeWidget>> stepMarkers;
    std::vector<QPointer<ShapeWidget>> pathDots;
    QPointer<ShapeWidget> homeMarker;
    // The mouse's offset from the frame's corner when a drag began.
    std::int32_t grabX = 0;
    std::int32_t grabY = 0;
    // What a drag does: 0 nothing (hovering), 1 move, 2 width, 3 height, 4 width and height.
    std::int32_t dragMode = 0;
    std::int32_t layer = 0;
    // The number of steps found when the animation list or path was last built.
    std::int32_t stepCount = 0;
    // A note that is not shown takes no animation ticks.
    bool noteHidden = false;

    // --- Virtual operations, in slot order ---
    // Remembers the grab offset when a drag begins on this object or its group.
    virtual void MouseDownAt(int x, int y, const std::string& group);
    // In the editing state: the frame's selected (solid red) or unselected look, the kind's
    // inspector tab and settings, the group's frames and, for animated kinds, the step list and
    // path. An object of a feedback box whose members are not shown asks the page to show them.
    virtual void SetSelected(bool select);
    // Shows the object at animation step (-1: home) in the editor. Animated kinds only.
    virtual void ShowAnimationStep(int step);
    void SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible) override;
    void GetContentPosition(std::int32_t& left, std::int32_t& top) override;
    // The mouse-down of a step marker. Animated kinds only (see showMarkerStep).
    virtual void AddMoveTo(ShapeWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // The one undoable change of a tag: nothing for an empty or unchanged value; otherwise the
    // text is stored in the history, the page opens a step with the tag's caption, and the tag is
    // set. The caller updates the controls.
    virtual void SetProperty(const std::string& tag, const std::string& value);
    // text with tag set to value as SetProperty sets it: unchanged for an empty value.
    static std::string withProperty(const std::string& text, const std::string& tag, const std::string& value);

    // --- Families the page window calls on every object ---
    // The bodies here are the shape's, the model kind: a kind that edits like it only fills in its
    // ObjectKind, builds its content in CreateControls and frees it in DestroyControls.

    // Builds the controls for page state (states 0 and 1 free them) when the object belongs to the
    // view shown (feedbackShown: the id of the feedback box whose members are shown, "0" for the
    // page) and lies on layer (-1: any); restores the selection look.
    virtual void BuildControls(int state, int layer, QWidget* parent, const std::string& feedbackShown);
    // Lays out the content and, in the editing state, the frame from props; front raises them.
    virtual void CreateControls(int state, int layer, bool front);
    // Takes the look from the object's style, or from its own look tags.
    virtual void ApplyStyle();
    // Frees the content, the frame and the group frame; the object keeps no parent.
    virtual void DestroyControls() = 0;
    // An edit of the inspector, the keyboard or a tool: the arrow words store a keyboard move,
    // a tag the object holds is changed with an undo step and the controls follow
    // (afterInspectorEdit), "anChange" edits the animation steps; anything else is ignored.
    virtual void ApplyInspectorEdit(const std::string& tag, const std::string& value);

    // --- Editing with the mouse and the keys (state 2) ---
    // The frame's mouse events: a press selects and chooses the drag by the zone under the
    // pointer, a move hovers, drags or resizes the frame, a release stores the page's moves.
    virtual void ControlMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void ControlMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    virtual void ControlMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // The mouse is over the empty page: an unselected object drops its hover look.
    virtual void EndHover();
    // Places a selected object, or a member of the dragged group, at the mouse less its grab
    // offset, snapped to the grid when SnapToGrid is on; a locked object refuses.
    virtual void DragMoveBy(int x, int y, int xStep, int yStep, const std::string& group);
    // Stores the box where a drag or resize left it: as one undo step into the home position, or
    // into the animation step shown.
    virtual void StoreGeometry(const std::string& group);
    // Moves a selected object or group member by one pixel ("arrowLeft", "arrowRight",
    // "arrowUp", "arrowDown"); stored only when the key is released (ApplyInspectorEdit).
    virtual void NudgeWithArrows(const std::string& key, const std::string& group);
    // Steps the object to history number n (its document object takes its state there) and
    // shows it as it is there.
    virtual void GoToHistoryState(std::int32_t n);
    // The object's element for the page file, or "" when it does not exist at the current step.
    virtual std::string SaveToText();
    // What the object shows ahead of its text, as SaveToText takes it in (a text typed in place, a
    // working copy of answers, a drag item's placed target), taken into shown, a copy of its
    // document object. The object and its document object are left as they are.
    virtual void takeInEditsInProgress(DocumentObject& shown);
    virtual void DeleteIfSelected();
    virtual void Delete();
    // True when DeleteIfSelected takes only a part of the object, which stays with its text
    // changed (a drag item's chosen target); the delete's step keeps the text before.
    virtual bool deletesOnlyAPart() const { return false; }

    // Four tags stored as one step: width and height, then left and top. The caption is language
    // text sizeCaption when the size changes, else moveCaption for a move (76 for a grouped
    // object); nothing is stored when none of the four changes.
    struct TagValue {
        std::string tag;
        std::string value;
    };
    void SetPropertyPair(const std::array<TagValue, 4>& pairs, int sizeCaption, int moveCaption);

    // --- Selection and groups ---
    // Selects the object when its frame touches the band between (x1, y1) and (x2, y2), drawn in
    // either direction; members of feedback boxes are never selected this way.
    void selectIfInRect(int x1, int y1, int x2, int y2);
    // Joins the group newID ("" leaves it); grouping makes no undo step.
    void setGroupID(const std::string& newID);
    // Draws the group frame around the object when it belongs to group.
    void showGroupFrame(const std::string& group);
    void hideGroupFrame();

    // --- Animation ---
    // One 20 ms tick of playback in the preview.
    void animationStep();
    // Runs an editor command of the animation grid ("anChange"): show a step, add or change one,
    // or delete one; (left, top) is the object's home position.
    void addAnimationStep(const std::string& command, std::int32_t left, std::int32_t top);
    // Shows or hides the inspector's animation tab, fills its grid and draws the path.
    void showAnimationList(bool show, bool refill, std::int32_t left, std::int32_t top);
    void drawAnimationPath(std::int32_t left, std::int32_t top);
    void clearAnimationMarkers(bool resetGrid);

    // The page window to call back: the owning one, else the active one.
    PageWindow& ownerPage();

protected:
    // The caption of a change of tag; the kind's own word and " undefined" unless overridden.
    virtual std::string undoCaption(const std::string& tag) const;

    // --- Hooks of the editing families ---
    // The control that shows the object and moves with its frame; nullptr when there is none.
    virtual QWidget* contentControl() const { return nullptr; }
    // Puts the content, the frame and the group frame (2 pixels outside) at (left, top).
    virtual void placeControlsAt(int left, int top);
    // Gives the content and the frame a new size, the group frame 4 pixels more.
    virtual void resizeControls(int width, int height);
    // What follows an inspector edit of a tag the object holds: the base moves and resizes for
    // the box tags and rereads the lock and the layer; a kind adds its own tags and calls this.
    virtual void afterInspectorEdit(const std::string& tag);
    // The box the author moves and resizes with the mouse and the keys, in page pixels: its size
    // is measured for the edge zones and stored, its corner is the drag's. The frame's bounds
    // unless the frame lies around the content with a margin.
    virtual QRect editBox() const;
    // The drag (editzones) a press at (x, y) on the frame starts: a move, or a resize by the edge
    // zones of the edit box.
    virtual int pressZone(int x, int y) const;
    // Gives the edit box a new size while the mouse resizes it; the frame's by default, the
    // content following when the object is rebuilt.
    virtual void resizeEditBox(int width, int height);
    // How far the page's style shifts the object from its stored position; stored positions are
    // the edit box's less this.
    virtual QPoint styleOffset() const { return {}; }
    // Where the animation list and path start from in the editor.
    virtual QPoint animationOrigin() const { return homePosition(); }
    // A press the kind handles itself instead of selecting and dragging (called in the editing
    // state after the page's history number is copied in); true when it did.
    virtual bool pressTakenOver(Qt::MouseButton, int, int) { return false; }

    // --- Helpers for the kinds ---
    // The common part of a new object: the kind's default text, a new id and the default name
    // (the kind's language text unless name is given); history position, lock 0 and the default
    // layer. No controls.
    void initDefault(QWidget* parent, int state, std::int32_t position, const std::string& defaultText,
                     const std::string& name = {});
    // The red highlight that closes in on a new object's frame.
    void highlightNew();
    // The editor controls the base owns freed (frame, group frame), the selection dropped, no
    // parent; the kind frees its content first.
    void releaseEditorControls();
    // The editing frame over bounds, created when missing: transparent, blue when shown, the
    // hand cursor, its mouse events bound to ControlMouseDown, ControlMouseMove and
    // ControlMouseUp.
    ShapeWidget* ensureFrame(const QRect& bounds, bool front);
    // The box tags' values: the home position, and the size (fallback when a tag is missing).
    QPoint homePosition() const;
    QSize storedSize(int fallback) const;
    // Where the editor shows the object: the home position, or the shown step's position.
    QPoint shownPosition() const;
    // The body of ShowAnimationStep of the animated kinds.
    void showStepOnPage(int step);
    // The styles the object can name, as its page window has them.
    pagestyle::Styles pageStyles();
    // The style text for a style value: "0" the page's style, "1" or "" none, else the test
    // style of that name ("" when there is none).
    std::string styleTextFor(std::string value);

    // The common part of constructing from a stored property text: parent and page, props as the
    // kind keeps a text it reads (objecttexts::asLoaded), group, selection, history position, lock
    // and layer. No controls.
    void loadFromProps(QWidget* parent, int state, std::int32_t position, const std::string& text, bool select);
    // Whether text is the document object's own: the document keeps its texts as loaded, with
    // what they name found where the page lies, so such a text is taken as it stands.
    bool isDocumentText(const std::string& text) const { return &text == &model.props; }
    // text as the kind's element of the page file, as SaveToText gives it.
    std::string elementOf(const std::string& text) const;
    // parentControl := parent, page := its page window.
    void attachTo(QWidget* parent);
    // Building for another page state starts the animation from its home position again.
    void enterMode(int state);
    // The frame's selected look (solid red) or unselected look (clear blue).
    void showSelectionLook(bool select);
    // The body of AddMoveTo of the animated kinds: shows the marker's step, selects its grid row
    // and shows the animation tab.
    void showMarkerStep(ShapeWidget* marker, std::int32_t homeLeft, std::int32_t homeTop);
    // The inspector's style-list entry as the value to store ("0", "1" or a style name).
    std::string storedStyleValue(const std::string& entry) const;
    // Author input typed into the editor: true when value may be stored; a value holding a tag
    // marker is refused with the editor's message.
    bool acceptsAuthorValue(const std::string& value) const;
    // The animation markers and path drawn again from the animation origin.
    void redrawPath();

    // A locked object's refusal of a drag or a key: deselected, and the blue rectangle grows from
    // its frame.
    void refuseMove();
    // The box's four tags from bounds as one step (SetPropertyPair with the kind's captions).
    void storeBounds(const QRect& bounds);
    // A keyboard move's result: the box's left from at after a sideways move, else its top.
    void storePosition(bool horizontal, const QPoint& at);
    // NudgeWithArrows of a kind drawn on a panel, its frame frameMargin pixels outside: the panel
    // moves with its controls and the inspector shows its new left or top.
    void nudgePanel(const QWidget* panel, int frameMargin, const std::string& key, const std::string& group);
    // Selected, or a member of the group being moved.
    bool movesWith(const std::string& group) const;

private:
    // lockPosition and layer from their tags: on loading and after every history step, so that
    // undoing a lock frees the object.
    void readLockAndLayer();
    // An arrow key may move the object: in the editing state, selected or in the moved group; a
    // locked object refuses.
    bool mayMoveByKey(const std::string& group);
    // The keyboard move stored on the key's release: the frame's left or top into the home
    // position or the step shown.
    void storeKeyboardMove(bool horizontal);
    // The shown step's element with the coordinates ("aLeft", "aTop") set, as one undo step.
    void storeInShownStep(std::initializer_list<std::pair<const char*, int>> coordinates);
    bool stepShown() const { return shownStep >= 0 && shownStep < stepCount; }
    // The inspector's position or size box of a box tag shows value.
    void showInBox(const char* tag, int value);
    ShapeWidget* newMarker(int size, const char* colour);
    void resetAnimGrid();

    const ObjectKind& kind_;
};
