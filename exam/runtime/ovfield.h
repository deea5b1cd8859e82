#pragma once
// The runtime answer field: a one-line box, or a multi-line memo for the keyword type, into which
// the candidate types an answer through the edit type's key filter. The typed text is kept in
// userAnswer (escaped: it is outside text in a tag text), marked against the field's accepted
// answers by the shared marking rules, and answered with a tick or cross beside the box. A field
// named "ovCountDown" takes no answer: it is the read-only display of the exam window's
// remaining time.

#include "answerobject.h"
#include "fieldmarking.h"
#include "ovobject.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

namespace runtime {

class ovField : public ovObject, public AnswerObject {
public:
    // The field with its controls built on parent. An older editRestriction is written back as
    // FieldEditType.
    static std::unique_ptr<ovField> LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props);
    ~ovField() override;

    // (Re)builds the box, showing userAnswer; after the test every key is refused with message 83.
    void CreateControls();
    void DestroyControls() override;
    // userAnswer is the box's text (not for the count-down display), then the element.
    std::string SaveToText() override;

    // Adds the field's record to the sums and the record text unless it is excluded (-9999) or
    // not an answer (the count-down display, no box); a non-empty answer gets a tick or cross at
    // the box's right edge, 12 pixels above its top.
    void MarkAnswer(std::int32_t& totalSum, std::int32_t& maxSum, std::int32_t& minSum, std::string& record);
    void ShowBestAnswer() override;
    void RestoreAnswer() override;
    void TakeShownAnswer() override { showingBest = false; }
    // FieldInitialValue back in the box, the tick or cross gone, userAnswer removed.
    void ResetAnswer() override;
    // Text that is not blank once trimmed; a field without a box counts as answered.
    bool holdsAnswer() const override;

    bool isCountDown() const { return countDown; }
    // The controls; null when not built.
    QLineEdit* edit() const { return edit_; }
    QPlainTextEdit* memo() const { return memo_; }
    QLabel* tickImage() const { return tickImage_; }

private:
    ovField(RuntimeWindow& window, QWidget* parent, std::string props);

    // The box built (the memo for the keyword type), placed and painted; null without a parent.
    QWidget* buildBox();
    QWidget* box() const;
    // The key filter of the edit type, or after the test the one that refuses every key.
    void handleKeys(QWidget* box);
    int codePage() const;
    std::string typedAnswer() const;
    void setTypedAnswer(const std::string& text);
    // The candidate's answer: the box's text, or the text kept while the best answer is shown.
    std::string candidateAnswer() const;

    // Read once: what the marking compares the answer with.
    const marking::FieldAnswers answers;
    const bool multiLine;
    const bool countDown;
    // The box's text while the best answer is shown.
    std::string savedAnswerText;
    bool showingBest = false;
    QPointer<QLineEdit> edit_;
    QPointer<QPlainTextEdit> memo_;
    QPointer<QLabel> tickImage_;
    // The key filter the box has now.
    QPointer<QObject> keyHandler_;
};

} // namespace runtime
