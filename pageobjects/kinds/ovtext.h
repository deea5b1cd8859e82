#pragma once
// The text: a block of word-wrapped text on a question page (a question, an instruction, a
// caption, an author's note), optionally on a box with a margin, scrolling inside a box of its
// size in the preview, taking its look from a test style's model texts or from its own look tags,
// and animated along steps. In the editing state it is edited in place in a memo over its label;
// in the text-list state it has an entry with its name and an editable memo.
//
// The base's families do the selecting, dragging, resizing, nudging and storing; the text adds
// the margin between its frame and its label, the style's offsets, double presses, the in-place
// editor, formatting, the text list and its inspector edits.

#include "doublepress.h"
#include "ovobject.h"
#include "textlabel.h"
#include "textmemo.h"

#include <QScrollArea>

#include <memory>

class ovText : public ovObject {
public:
    static const ObjectKind kind;

    // The default property text of a new text in the feedback box feedbackId ("0": the page),
    // without id and name, showing shownText (by default the language's default text).
    static std::string defaultProps(const std::string& feedbackId);
    static std::string defaultProps(const std::string& feedbackId, const std::string& shownText);
    // The name of new text number (the table entry counted from 1).
    static std::string defaultName(int number, const std::string& feedbackId);

    // A new text at history position: the default text with a new id and name, controls built
    // and highlighted.
    static std::unique_ptr<ovText> CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position, int number,
                                                 const std::string& feedbackId);
    // A text from a stored property text (an id is added when it has none); no controls yet.
    static std::unique_ptr<ovText> LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                 const std::string& text, bool select);

    // --- Fields ---
    // The in-place editor over the label; null unless the text is edited in place.
    QPointer<TextMemo> editMemo;
    QPointer<TextLabel> textLabel;
    // In the preview, for a scrolling text: the box that holds and scrolls the label.
    QPointer<QScrollArea> scrollBox;
    // The box behind the text (textbg 1 or more).
    QPointer<ShapeWidget> backBox;
    // The entry in the text list (page state 0).
    QPointer<TextLabel> listNameLabel;
    QPointer<TextMemo> listMemo;
    bool inTextList = false;
    // The last left press, for double presses.
    DoublePress doublePress;
    // Where the text is shown: the stored position (or the shown step's) plus the style offsets.
    std::int32_t shownLeft = 0;
    std::int32_t shownTop = 0;
    std::int32_t styleOffsetX = 0;
    std::int32_t styleOffsetY = 0;
    // textbgSpace: between the text and the edge of its box.
    std::int32_t backMargin = 0;

    // --- Families ---
    void BuildControls(int state, int layer, QWidget* parent, const std::string& feedbackShown) override;
    void CreateControls(int state, int layer, bool front) override;
    void ApplyStyle() override;
    void DestroyControls() override;
    void ApplyInspectorEdit(const std::string& tag, const std::string& value) override;
    void ControlMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    std::string SaveToText() override;
    void takeInEditsInProgress(DocumentObject& shown) override;
    void Delete() override;
    void SetSelected(bool select) override;
    void ShowAnimationStep(int step) override;
    void SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible) override;
    void GetContentPosition(std::int32_t& left, std::int32_t& top) override;
    void AddMoveTo(ShapeWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;

    // 0 unless the text is selected in the editing state; then 2 while it is edited in place,
    // else 1. The page routes the Edit menu's commands by it.
    int EditState() const;

    // --- Editing in place (editing state) ---
    // Opens the memo over the label with all text selected and gives it the keyboard.
    void StartInPlaceEdit();
    // "b", "i", "u" (on while the inspector's button is down), "l", "c", "r": the look of the
    // editor and the label and the stored tag; only for a selected text.
    void FormatCommand(const std::string& letter);
    // "c" colour, "f" font name, "s" size: the text leaves its style; only for a selected text.
    void SetFontProperty(const std::string& kindLetter, const std::string& value);
    // A text chosen in the page's text-copy pop-up: stored with its undo step, shown by the label
    // and by the in-place editor.
    void takeCopiedText(const std::string& text);
    // 1 copy, 2 cut, 3 paste, 4 select all, inside the in-place editor.
    void EditorClipboard(int command);
    void EditMemoKeyUp(int key, Qt::KeyboardModifiers shift);
    void EditMemoMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void EditMemoMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

    // --- The text list (page state 0) ---
    // Puts the entry (name line, then a memo of memoHeight) at y on parent, width wide; y moves
    // below what was made. Notes have no entry.
    void AddToTextList(QWidget* parent, int& y, int width, int memoHeight);
    // The height of the entry's name line at width.
    int listNameHeight(int width) const;
    // An author's note (TextIsNote 1): never in the text list, in the editing state only while
    // the page shows notes.
    bool isNote() const;
    // The entry's memo was left: what was typed in it is stored.
    void ListMemoExit();
    // A release on the entry's name line or memo drops a text carried from the pasteboard there.
    void ListMouseUp(QWidget* sender);

protected:
    std::string undoCaption(const std::string& tag) const override;
    QWidget* contentControl() const override;
    void placeControlsAt(int left, int top) override;
    void resizeControls(int width, int height) override;
    void afterInspectorEdit(const std::string& tag) override;
    QRect editBox() const override;
    void resizeEditBox(int width, int height) override { resizeControls(width, height); }
    QPoint styleOffset() const override { return {styleOffsetX, styleOffsetY}; }
    bool pressTakenOver(Qt::MouseButton button, int x, int y) override;

private:
    explicit ovText(DocumentObject& model);

    // The entry's name line shows the text's name in the text editor's bold font.
    void showListName(TextLabel& label) const;
    // ovString, or language text 400 when it is empty.
    std::string caption() const;
    // The size to build at; a text not sized yet gets its first size, which is stored.
    QSize sizeToBuild();
    // A stored height below 1 beside a set width means the height follows the words at that width
    // (the exam program and the web pages read it so); it stays stored as it is.
    bool heightFollowsText() const;
    // The stored size, with the height the words take when it follows them.
    QSize shownSize() const;
    // The label, and a scrolling text's box, made as high as the words when the height follows them.
    void fitHeightToText();
    // shownLeft and shownTop from the stored position (or the shown step's) and the offsets.
    void updateShownPosition();
    // The label made anew where the state wants it: in a scrolling box in the preview of a
    // scrolling text, else on the parent.
    void buildLabel(int state, QSize size);
    // The look tags on the label, the editor, the frame and the box.
    void showLook();
    // The label's text, its height following it when it should.
    void showCaption(const std::string& text);
    // The box behind the text as textbg, its margin and colours say; true when it was made now.
    bool showBackBox();
    QRect frameBoundsAround(const QRect& label) const;
    // The style text's offsets for the text's TextStyleAdjust, shown.
    void takeStyleOffset(const std::string& styleText);
    // The note look and name, without undo steps.
    void takeNoteLook();
    // Controls on the page (not the text-list entry).
    void freePageControls();
    // The text-list entry freed; typing not yet stored is stored first.
    void freeTextListEntry();
    // The in-place editor's text stored; with close, the editor goes too.
    void takeOverInPlaceEdit(bool close);
    // What the in-place editor holds as its take-over stores it: the default text for none.
    std::string typedInPlace() const;
    // What the text list's memo holds as leaving it stores it: the default text for none.
    std::string typedInList() const;
    // True when an edit of a selected text would change tag to value: a tag the text holds (or may
    // hold), a new value. Says nothing; whether the author may give value is acceptsAuthorValue's.
    bool takesEdit(const std::string& tag, const std::string& value) const;
    // The right button on the label or the editor: the text-copy menu offers text at (x, y) of
    // the label.
    void offerTextCopy(const std::string& text, int x, int y);
};
