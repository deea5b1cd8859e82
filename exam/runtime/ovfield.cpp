/*
 * Runs a text field in which the candidate types an answer, as a single-line or multi-line box, or
 * as a read-only count-down display. The box itself holds the typed text until SaveToText writes
 * it to the tags. While the best answer is on show, the candidate's text waits in savedAnswerText,
 * and saving and marking read it through candidateAnswer(), so they never take the best answer for
 * the candidate's.
 */
#include "ovfield.h"

#include "codepage.h"
#include "emptyvalue.h"
#include "fieldentry.h"
#include "fieldkeys.h"
#include "fieldlook.h"
#include "markpicture.h"
#include "runtimewindow.h"
#include "tagescape.h"
#include "tagtext.h"
#include "textoperations.h"

#include <QEvent>

#include <functional>

namespace runtime {
namespace {

constexpr const char* countDownName = "ovCountDown";
constexpr std::int32_t fieldDefaultSize = 20;
constexpr int editMaxLength = 300;
// The tick or cross stands this far above the box's top, at its right edge.
constexpr int fieldMarkRaise = 12;

// A stored placeholder stands for an empty text and must not appear in the box.
std::string shownValue(const std::string& value)
{
    return value == emptyValue ? std::string() : value;
}

// After the test the box takes no key: each is answered with the locked-answer message.
class LockedKeys : public QObject {
public:
    LockedKeys(QWidget* box, std::function<void()> refuse)
        : QObject(box)
        , refuse(std::move(refuse))
    {
        // The filter is a child of the box it watches, so it goes when the box goes.
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only key presses are swallowed; every other event goes on to the box, which can still be
        // clicked and selected in.
        if (event->type() != QEvent::KeyPress)
            return false;
        refuse();
        return true;
    }

private:
    std::function<void()> refuse;
};

} // namespace

std::unique_ptr<ovField> ovField::LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props)
{
    // The box is built at once, so a loaded field is ready without a further call.
    std::unique_ptr<ovField> field(new ovField(window, parent, std::move(props)));
    field->CreateControls();
    return field;
}

// The initialisers read this->props because the parameter of the same name has already been moved
// from.
ovField::ovField(RuntimeWindow& window, QWidget* parent, std::string props)
    : ovObject(window, parent, "ovField", std::move(props))
    , answers(marking::storedFieldAnswers(this->props))
    , multiLine(answers.editType == marking::fieldKeywords)
    , countDown(getTag(this->props, "FieldName") == countDownName)
{
    // A type found under the older tag is written to FieldEditType, the tag that the key handler
    // reads.
    const marking::FieldEditType type = marking::fieldEditTypeOf(this->props);
    if (type.fromOlderTag)
        this->props = setTag(this->props, "FieldEditType", std::to_string(type.value));
}

ovField::~ovField()
{
    DestroyControls();
}

void ovField::CreateControls()
{
    delete tickImage_;
    QWidget* built = buildBox();
    if (!built)
        return;
    if (countDown && edit_) {
        // The window finds its count-down display by this name; the first such field is it.
        if (!window.hasCountDown())
            edit_->setObjectName(countDownName);
        edit_->setReadOnly(true);
        edit_->clear();
    } else {
        setTypedAnswer(unescapeTagText(shownValue(getTag(props, "userAnswer"))));
        // The box now shows the candidate's stored answer, so a best answer shown before no longer
        // counts.
        showingBest = false;
        handleKeys(built);
    }
    built->show();
}

QWidget* ovField::buildBox()
{
    if (!parent)
        return nullptr;
    QWidget* built = nullptr;
    if (multiLine) {
        if (!memo_)
            memo_ = new QPlainTextEdit(parent);
        built = memo_;
    } else {
        if (!edit_) {
            edit_ = new QLineEdit(parent);
            edit_->setMaxLength(editMaxLength);
        }
        built = edit_;
    }
    built->setGeometry(pixelTag("FieldLeft", 0), pixelTag("FieldTop", 0), pixelTag("FieldWidth", fieldDefaultSize),
                       pixelTag("FieldHeight", fieldDefaultSize));
    paintFieldLook(*built, props);
    return built;
}

void ovField::handleKeys(QWidget* built)
{
    // The exam state may have changed since the box was built: its handlers follow it.
    delete keyHandler_;
    const bool locked = answersLocked();
    // Both kinds of box have a Qt property of this name, so one call serves for either.
    built->setProperty("readOnly", locked);
    if (locked)
        keyHandler_ = new LockedKeys(built, [this] { refuseLockedAnswer(); });
    else
        keyHandler_ = new FieldKeys(built, codePage(), {[this] { return getTagInt(props, "FieldEditType", 0); },
                                                        [this] { delete tickImage_; }});
}

QWidget* ovField::box() const
{
    if (memo_)
        return memo_;
    return edit_;
}

int ovField::codePage() const
{
    return codepage::fromCharacterSet(window.languageCharset());
}

std::string ovField::typedAnswer() const
{
    if (memo_)
        return codepage::fromQString(memo_->toPlainText(), codePage());
    if (edit_)
        return codepage::fromQString(edit_->text(), codePage());
    return {};
}

std::string ovField::candidateAnswer() const
{
    // While the best answer is shown, the text in the box is not the candidate's.
    return showingBest ? savedAnswerText : typedAnswer();
}

void ovField::setTypedAnswer(const std::string& text)
{
    const QString shown = codepage::toQString(text, codePage());
    if (edit_)
        edit_->setText(shown);
    if (memo_)
        memo_->setPlainText(shown);
}

void ovField::DestroyControls()
{
    // Text typed since the last SaveToText() goes with the box.
    delete edit_;
    delete memo_;
    delete tickImage_;
}

std::string ovField::SaveToText()
{
    // The text of a count-down is no answer, and without a box there is nothing newer than the
    // stored tag.
    if (box() && !countDown)
        props = setTag(props, "userAnswer", escapeTagText(candidateAnswer()));
    return ovObject::SaveToText();
}

void ovField::MarkAnswer(std::int32_t& totalSum, std::int32_t& maxSum, std::int32_t& minSum, std::string& record)
{
    QWidget* marked = box();
    if (countDown || !marked)
        return;
    const marking::FieldMark mark = marking::markField(answers, candidateAnswer());
    const bool counted = marking::addRecord(totalSum, maxSum, minSum, record, getTag(props, "id"), mark.record);
    // An empty answer still counts in the sums but gets no tick or cross, and one left from an
    // earlier marking is removed.
    if (!counted || mark.answer.empty()) {
        delete tickImage_;
        return;
    }
    const QPixmap& picture = marking::earnsTick(mark.record) ? window.tickPicture() : window.crossPicture();
    // A box at 40, 60 that is 100 wide gets its mark at 140, 48.
    showMarkPicture(tickImage_, parent, picture, QPoint(marked->x() + marked->width(), marked->y() - fieldMarkRaise));
}

void ovField::ShowBestAnswer()
{
    if (countDown || !box())
        return;
    // Only the first call saves the text; a second would overwrite the candidate's answer with the
    // best one.
    if (!showingBest)
        savedAnswerText = typedAnswer();
    showingBest = true;
    setTypedAnswer(marking::bestFieldAnswer(answers));
}

void ovField::RestoreAnswer()
{
    // Unless the best answer is on show, the box already holds the candidate's text, and
    // savedAnswerText may be out of date.
    if (countDown || !showingBest)
        return;
    showingBest = false;
    setTypedAnswer(savedAnswerText);
}

void ovField::ResetAnswer()
{
    if (countDown || !box())
        return;
    delete tickImage_;
    // Cleared so that candidateAnswer() reads the box again and not the text saved before the
    // reset.
    showingBest = false;
    setTypedAnswer(shownValue(getTag(props, "FieldInitialValue")));
    props = removeTag(props, "userAnswer");
}

bool ovField::holdsAnswer() const
{
    // Blanks alone are no answer, while a field without a box counts as answered.
    return !box() || !trimText(candidateAnswer()).empty();
}

} // namespace runtime
