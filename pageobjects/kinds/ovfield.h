#pragma once
// The answer field: a one-line box, or a multi-line box for longer texts, into which a candidate
// types an answer. The author gives it up to 200 accepted answers (fAnswers), each a text and a
// mark, and a mark each for a wrong answer and for no answer. In the editing state it is a plain
// rectangle, its frame; in the preview a live box the page can mark; in the text list a label
// and a grid of its answers. It stands on the page itself: no layer, no feedback box, no
// animation.
//
// Its selection, mouse and keyboard editing and history are the base's; the field adds its
// controls, look, answers and marking. The marking rules themselves are the shared marking
// library's, which the exam program uses too.

#include "answerlistobject.h"
#include "fieldmarking.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <memory>

class ovField : public AnswerListObject {
public:
    static const ObjectKind kind;

    // The default property text, without id and name.
    static std::string defaultProps();

    // A new field in table slot (counted from 0): the default text, a new id, the name "<language
    // text 144> <slot + 1>", controls built and highlighted.
    static std::unique_ptr<ovField> CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position, int slot);
    // A field from a stored property text: an id added when it has none, older answer and edit
    // type tags converted without an undo step, the working copy filled. No controls yet.
    static std::unique_ptr<ovField> LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                  const std::string& text, bool select, int slot);

    // --- Fields ---
    // The working copy of the answers (answerTexts and answerMarks), ahead of fAnswers while
    // answersChanged is set.
    marking::AnswerSlots answers;
    bool answersChanged = false;
    // The field's slot in the page's table of fields, counted from 0.
    int slotIndex = 0;
    // What stood in the box before the best answer was shown.
    std::string savedAnswer;
    // Edit type 4: a multi-line box, marked by keywords.
    bool multiLine = false;
    // Named "ovCountDown": the page's count-down display, neither typed into nor marked.
    bool isCountDown = false;

    // --- Life cycle ---
    // State 0 and 1: no controls on the page (the text-list entry is the page window's call,
    // AddToTextList); state 2 the frame; state 3 the box. Pending answer edits are stored first.
    void BuildControls(int state, int layer, QWidget* parent, const std::string& feedbackShown) override;
    void CreateControls(int state, int layer, bool front) override;
    void ApplyStyle() override;
    void DestroyControls() override;
    // Pending answer edits stored, userAnswer set (escaped, as every answer in a tag text), then
    // the element.
    std::string SaveToText() override;

    // --- Editing (state 2) ---
    // Pending answer edits are stored on deselection; the unselected frame is grey; a newly
    // selected field's answers grid starts at its first row.
    void SetSelected(bool select) override;
    // The hint shows at once at the pointer; a hovered unselected frame turns blue.
    void ControlMouseMove(Qt::KeyboardModifiers shift, int x, int y) override;
    // Marks normalised to at most two decimals; text values holding a tag marker refused with a
    // message; the look tags switch the field to its own look.
    void ApplyInspectorEdit(const std::string& tag, const std::string& value) override;
    void GoToHistoryState(std::int32_t n) override;

    // --- Answers ---
    // The working copy written into fAnswers as one undoable change, when it holds edits.
    void StoreAnswers() { storeWorkingCopy(); }
    // The carried pasteboard list replaces all the field's answers.
    void PasteTargetList() override;

    // --- Preview (state 3) ---
    void MarkAnswer(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                    std::string& results) override;
    void ShowBestAnswer() override;
    void RestoreAnswer() override;
    void ResetAnswer() override;

    QLineEdit* answerEdit() const { return answerEdit_; }
    QPlainTextEdit* answerMemo() const { return answerMemo_; }
    QLabel* markImage() const { return markImage_; }

protected:
    std::string undoCaption(const std::string& tag) const override;
    QWidget* contentControl() const override;
    void afterInspectorEdit(const std::string& tag) override;
    marking::AnswerSlots& workingCopy() override { return answers; }
    bool& workingCopyChanged() override { return answersChanged; }
    // The dropped list replaces all answers, as a drop on the field does.
    void dropOnGrid(const std::string& carried) override;

private:
    explicit ovField(DocumentObject& model);
    // multiLine from the edit type (an older field's text has its present tags once loaded).
    void applyEditType();
    // The working copy from fAnswers (marks normalised when asked).
    void fillWorkingCopy(bool normaliseMarks);
    int editType() const;
    std::string initialValue() const;
    // The text of the preview box; "" without one.
    std::string typedAnswer() const;
    void setTypedAnswer(const std::string& text);
    // The editing frame's hint: "auto", the name, ", Tab: " and the slot.
    void setFrameHint(bool withSlot);
    void buildFrame(bool front);
    void buildPreviewBox();
    // The preview box types through the edit type's filter; a changed answer drops the tick or cross.
    void filterKeys(QWidget* box);
    void showMark(bool tick);
    // A value typed by the author that holds a tag marker: refused with a message.
    bool refusesAuthorText(const std::string& value) const;
    // The page's marking inputs: edit type, the two marks and the working copy.
    marking::FieldAnswers markingInput() const;

    QPointer<QLineEdit> answerEdit_;
    QPointer<QPlainTextEdit> answerMemo_;
    QPointer<QLabel> markImage_;
};
