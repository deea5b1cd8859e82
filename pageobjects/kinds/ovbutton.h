#pragma once
// The answer button: a select button, which is selected or not, or a true/false button, whose
// left half chooses True and right half False. It has no drawing of its own: three (select) or
// seven (true/false) pictures lie stacked at its place and are shown and hidden as the pointer
// moves and the answer changes. The pictures come from the page, from the program's standard
// pictures or from a style folder beside them; a missing picture is replaced by the standard one
// and, while editing, the frame turns red. It stands on the page itself, in a layer, without
// animation.
//
// Its selection, mouse and keyboard editing and history are the base's; the button adds its
// pictures, inspector edits, text-list entry, preview answering and marking. The marking rules
// are the shared marking library's, which the exam program uses too.

#include "answerobject.h"
#include "ovobject.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include <array>
#include <memory>

class ovButton : public ovObject, public AnswerObject {
public:
    static const ObjectKind kind;
    static constexpr int pictureSlots = 7;

    // The default property text, without id and name; the picture tags still "0".
    static std::string defaultProps();

    // A new button in table slot (counted from 0): the default text with the standard pictures, a
    // new id, the name "<language text 108> <slot + 1>", controls built and highlighted.
    static std::unique_ptr<ovButton> CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position, int slot);
    // A button from a stored property text: an id added when it has none, the older style tag
    // converted and missing pictures replaced, without an undo step. No controls yet.
    static std::unique_ptr<ovButton> LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                   const std::string& text, bool select);

    // --- Fields ---
    // The stacked pictures; a select button uses slots 0 to 2.
    std::array<QPointer<QLabel>, pictureSlots> images;
    // The button's text-list entry has been made; cleared by every build.
    bool inTextList = false;
    // 0 select button, anything else true/false button.
    std::int32_t buttonType = 0;
    // marking::noChoice, trueChosen (or selected) or falseChosen.
    std::int32_t answerState = 0;
    // Pointer x (from the left edge) up to which a true/false button reads True.
    std::int32_t splitX = 50;
    QPointer<QLabel> markImage;
    QPointer<QGroupBox> choiceGroup;

    bool isTrueFalse() const { return buttonType != 0; }
    // The last build replaced a missing picture by the standard one.
    bool pictureSubstituted() const { return substituted_; }

    // --- Life cycle ---
    // A button always stands on the page: builds only for the page's own view.
    void BuildControls(int state, int layer, QWidget* parent, const std::string& feedbackShown) override;
    // States 0 and 1: no controls; states 2 and 3: the pictures (the frame in state 2), when the
    // layer fits. Preview starts from no answer.
    void CreateControls(int state, int layer, bool front) override;
    // The pictures of the button's style ("0" the page style's, "2" the standard ones, a style
    // folder's name); custom pictures ("1") are left alone, and so is a picture the style lacks.
    void ApplyStyle() override;
    // Frees the pictures, frame, group frame, tick or cross and text-list entry; keeps the
    // selection and the parent.
    void DestroyControls() override;

    // --- Editing (state 2) ---
    void SetSelected(bool select) override;
    // A change of buttonType rebuilds the controls for the other kind.
    void SetProperty(const std::string& tag, const std::string& value) override;
    void ApplyInspectorEdit(const std::string& tag, const std::string& value) override;
    // A right press selects and opens the page's mark pop-up of the button's kind; no drag.
    void ControlMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    // In the preview the hover pictures go.
    void EndHover() override;
    void GoToHistoryState(std::int32_t n) override;
    // The entry in the text list: a radio group captioned with the name, choosing the marks.
    void AddToTextList(QWidget* parent, int top, int left, int width, int height);
    void TextListChoiceClick(int item);

    // --- Preview (state 3) ---
    void PreviewMouseMove();
    void PreviewMouseDown();
    void PreviewClick();
    void TrueFalseMouseMove(int x);
    void TrueFalseMouseDown(int x);
    void TrueFalseMouseUp(int x);

    // Marks the button: every sum takes its share (a select button marked on its own).
    void MarkAnswer(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                    std::string& results) override;
    // As above; a select button also hands back its selected and not-selected marks.
    void MarkAnswer(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                    std::string& results, std::int32_t& selectedMark, std::int32_t& notSelectedMark);
    // A select button adds only its total; its highest and lowest marks count through the page's
    // limit on selections.
    void MarkOnPage(std::int32_t& score, std::int32_t& maxScore, std::int32_t& minScore, std::string& report,
                    std::string& results, marking::SelectionPair& selection) override;
    std::string ChoiceList() override;
    void ShowBestAnswer() override;
    void RestoreAnswer() override;
    void ResetAnswer() override;

protected:
    std::string undoCaption(const std::string& tag) const override;
    QWidget* contentControl() const override { return images[0]; }
    void placeControlsAt(int left, int top) override;
    void resizeControls(int width, int height) override;
    void afterInspectorEdit(const std::string& tag) override;

private:
    explicit ovButton(DocumentObject& model);
    // The missing pictures replaced (loading).
    void replaceMissingPictures();
    int usedSlots() const { return isTrueFalse() ? pictureSlots : 3; }
    // The label of picture slot i showing the file, hidden until placed.
    void buildPicture(int slot, const std::string& file, bool stretch, bool front);
    void buildFrame(const QRect& bounds, bool front);
    void setVisible(int slot, bool visible);
    void hidePictures(int fromSlot);
    // The pictures of slots 3 to 6 for a true/false answer.
    void showTrueFalseAnswer(int answer);
    void playClickSound(const char* soundTag);
    void showMark(bool tick);
    // One undoable change in a step of its own (several changes of one edit each get one).
    void setInNewStep(const std::string& tag, const std::string& value);
    void applyPopMarks(const std::string& item);

    bool substituted_ = false;
    QPointer<QButtonGroup> choiceButtons_;
};
