#pragma once
// The drop-down answer menu: a list from which the candidate picks one item. The author gives it
// up to 200 items (mItems), each a text and a mark, and a mark for no choice. While editing it
// shows only its name; in the preview its cleaned items; in the text list a label and a grid of
// its items. It stands on the page itself: no layer, no feedback box, no animation; the mouse
// moves it and changes only its width.
//
// Its selection, mouse and keyboard editing and history are the base's; the menu adds its
// controls, look, items and marking. The marking rules are the shared marking library's, which
// the exam program uses too.

#include "answerlistobject.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>

#include <memory>

class ovMenu : public AnswerListObject {
public:
    static const ObjectKind kind;

    // The default property text, without id and name.
    static std::string defaultProps();

    // A new menu; number is its table slot counted from 1, which names it "<language text 445>
    // <number>". Controls built and highlighted.
    static std::unique_ptr<ovMenu> CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position, int number);
    // A menu from a stored property text (an id added when it has none); no controls yet.
    static std::unique_ptr<ovMenu> LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                 const std::string& text, bool select);

    // --- Fields ---
    // The working copy of mItems (itemTexts and itemMarks), ahead of it while itemsChanged is set.
    marking::AnswerSlots items;
    bool itemsChanged = false;
    // The list position chosen when the menu was last marked or before the best item was shown.
    std::int32_t answerIndex = -1;

    // --- Life cycle ---
    // States 2 and 3 build the list (and in state 2 the frame) from mItems; states 0 and 1 free
    // the controls. The parent is kept from the last build.
    void BuildControls(int state, int layer, QWidget* parent, const std::string& feedbackShown) override;
    void CreateControls(int state, int layer, bool front) override;
    // The five look tags from the menu's style, then applied to the list; the frame follows.
    void ApplyStyle() override;
    void DestroyControls() override;
    // Pending item edits stored first.
    std::string SaveToText() override;

    // --- Editing (state 2) ---
    void SetSelected(bool select) override;
    void ControlMouseMove(Qt::KeyboardModifiers shift, int x, int y) override;
    void ApplyInspectorEdit(const std::string& tag, const std::string& value) override;
    void GoToHistoryState(std::int32_t n) override;

    // --- Items ---
    // The working copy written into mItems as one undoable change, when it holds edits.
    void StoreItems() { storeWorkingCopy(); }
    // The carried pasteboard list replaces all items.
    void PasteTargetList() override;
    // The items in the order of their texts, as the user's language sorts them, ignoring case;
    // slots without a text are dropped and the items close up from slot 0.
    void SortItems();

    // --- Preview (state 3) ---
    void MarkAnswer(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                    std::string& results) override;
    void ShowBestAnswer() override;
    void RestoreAnswer() override;
    void ResetAnswer() override;
    // The list drops down: the tick or cross goes.
    void BoxDropDown();

    QComboBox* menuBox() const { return menuBox_; }
    QLabel* markImage() const { return markImage_; }

protected:
    std::string undoCaption(const std::string& tag) const override;
    QWidget* contentControl() const override { return menuBox_; }
    // The box the author moves and sizes is the list; the frame lies 1 pixel outside it.
    QRect editBox() const override;
    void resizeEditBox(int width, int height) override;
    void placeControlsAt(int left, int top) override;
    // The 10 rightmost pixels change the width; anywhere else moves. No height.
    int pressZone(int x, int y) const override;
    void afterInspectorEdit(const std::string& tag) override;
    marking::AnswerSlots& workingCopy() override { return items; }
    bool& workingCopyChanged() override { return itemsChanged; }
    // The dropped list fills the items from slot 0 on; later slots keep theirs.
    void dropOnGrid(const std::string& carried) override;

private:
    explicit ovMenu(DocumentObject& model);
    void fillWorkingCopy();
    // The list's entries for the state: the menu's name while editing, else the shown entries.
    void addEntries(int state);
    // The list's entries as the candidate sees them.
    std::vector<std::string> shownEntries() const;
    void showMark(bool tick);

    QPointer<QComboBox> menuBox_;
    QPointer<QLabel> markImage_;
};
