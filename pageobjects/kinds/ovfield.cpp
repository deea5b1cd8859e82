// The answer field's life cycle: a new or loaded field, its controls in each page state, its
// look and styles, and saving.
#include "ovfield.h"

#include "answerlistentry.h"
#include "bringtofront.h"
#include "codepage.h"
#include "colourtext.h"
#include "editormainwindow.h"
#include "emptyvalue.h"
#include "fieldentry.h"
#include "fieldlook.h"
#include "hundredths.h"
#include "inspector.h"
#include "objecttexts.h"
#include "pagestate.h"
#include "pagestyle.h"
#include "qtcolour.h"
#include "tagtext.h"

namespace {

// Used twice in buildPreviewBox: as the FieldName that turns a one-line field into the count-down
// display, and as the Qt object name under which its box can be found in the window.
constexpr const char* countDownName = "ovCountDown";
// Limits the one-line box only; the multi-line box gets no limit when it is built.
constexpr int editMaxLength = 300;
constexpr int fieldFallbackSize = 20;

// Language texts: the text list's answer column, the outcome list's entry for no answer.
constexpr int answerColumnHeader = 466;
constexpr int noAnswerEntry = 483;

} // namespace

const ObjectKind ovField::kind = {
    "ovField", "F", "Field undefined", "FieldLockPosition", "", 0,
    &Inspector::showFieldSettings, &Inspector::hideFieldTab, "f", "FieldName", 144, "FieldStyle",
    {"FieldLeft", "FieldTop", "FieldWidth", "FieldHeight"}, 157, 156, false,
};

std::string ovField::defaultProps()
{
    return "<FieldLeft>450</FieldLeft><FieldTop>350</FieldTop><FieldWidth>140</FieldWidth><FieldHeight>25</FieldHeight>"
           "<FieldFontName>Verdana</FieldFontName>"
           "<FieldEditType>0</FieldEditType><FieldResultsText>-empty45646-</FieldResultsText>"
           "<FieldLockPosition>0</FieldLockPosition>"
           "<FieldMarkIfIncorrect>0</FieldMarkIfIncorrect><FieldMarkIfNotSelected>0</FieldMarkIfNotSelected>"
           "<fAnswers></fAnswers><FieldInitialValue></FieldInitialValue>"
           "<FieldStyle>0</FieldStyle><FieldBorder>1</FieldBorder> <FieldFontSize>10</FieldFontSize> "
           "<FieldFontColour>clBlack</FieldFontColour> <FieldBackColour>clWhite</FieldBackColour>"
           "<FieldFontStyle>0</FieldFontStyle>";
}

ovField::ovField(DocumentObject& model)
    : AnswerListObject(kind, model, {"fAnswers", marking::fieldListTags, answerColumnHeader, noAnswerEntry})
{
}

std::unique_ptr<ovField> ovField::CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position, int slot)
{
    std::unique_ptr<ovField> field(new ovField(model));
    field->slotIndex = slot;
    field->initDefault(parent, state, position, defaultProps(), languageText(kind.nameText) + " " + std::to_string(slot + 1));
    // Has to come before BuildControls, because buildPreviewBox chooses between the one-line and
    // the multi-line box by multiLine.
    field->applyEditType();
    field->BuildControls(state, -1, parent, "0");
    field->highlightNew();
    return field;
}

std::unique_ptr<ovField> ovField::LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                const std::string& text, bool select, int slot)
{
    std::unique_ptr<ovField> field(new ovField(model));
    field->loadFromProps(parent, state, position, text, select);
    field->slotIndex = slot;
    // This step normalises the marks in the working copy only: props keep their text and
    // answersChanged stays false, so it does not by itself cause the answers to be stored.
    field->fillWorkingCopy(true);
    field->applyEditType();
    return field;
}

// Overwrites the working copy with what fAnswers holds, so edits not yet stored would be lost. On
// a field already in use, callers therefore store them first or skip the call while answersChanged
// is set.
void ovField::fillWorkingCopy(bool normaliseMarks)
{
    marking::readAnswerList(getTagView(props, "fAnswers"), marking::fieldListTags, answers);
    if (!normaliseMarks)
        return;
    for (std::string& mark : answers.marks) {
        // An empty mark stays empty instead of being turned into a number.
        if (!mark.empty())
            mark = hundredthsShortText(hundredthsOf(mark), 2);
    }
}

// multiLine is a cached reading of the edit type, so this must run again whenever a load, an
// inspector edit or a history step may have changed FieldEditType.
void ovField::applyEditType()
{
    multiLine = marking::fieldEditTypeOf(props).value == marking::fieldKeywords;
}

int ovField::editType() const
{
    return getTagInt(props, "FieldEditType", 0);
}

// The stored placeholder for an empty value becomes an empty string here, so the preview box does
// not show it as text.
std::string ovField::initialValue() const
{
    const std::string value = getTag(props, "FieldInitialValue");
    return value == emptyValue ? std::string() : value;
}

void ovField::BuildControls(int state, int, QWidget* parent, const std::string& feedbackShown)
{
    // A field stands on the page itself, never on a feedback box.
    if (feedbackShown != "0")
        return;
    mode = state;
    inTextList = false;
    if (state > pagestate::textList)
        answerlistentry::free(listLabel_, listGrid_);
    // Applies to the states before editing and to a history step at which the field does not
    // exist. The old controls go, but the parent is still attached, since CreateControls does
    // nothing without one.
    if (state < pagestate::editing || !history.exists) {
        DestroyControls();
        attachTo(parent);
        return;
    }
    attachTo(parent);
    CreateControls(state, -1, true);
}

void ovField::CreateControls(int state, int, bool front)
{
    if (!parentControl)
        return;
    mode = state;
    delete markImage_;
    // Pending edits go into fAnswers before the refill below reads it; in the other order the
    // refill would replace them with the older stored answers.
    if (answersChanged)
        StoreAnswers();
    if (!getTagView(props, "fAnswers").empty())
        fillWorkingCopy(false);
    if (state == pagestate::editing)
        buildFrame(front);
    else if (state == pagestate::preview)
        buildPreviewBox();
}

void ovField::buildFrame(bool front)
{
    delete answerEdit_;
    delete answerMemo_;
    if (!history.exists)
        return;
    // Has to be read before ensureFrame, after which a frame exists either way. A frame that was
    // already there keeps its pen, which may be showing a selection or hover colour.
    const bool fresh = !frame;
    ShapeWidget* shape = ensureFrame(QRect(homePosition(), storedSize(fieldFallbackSize)), front);
    if (fresh) {
        // Filled with the field's background; a thin black line until the field is selected,
        // hovered or left.
        shape->setBrushStyle(ShapeWidget::BrushStyle::Solid);
        shape->setPenStyle(ShapeWidget::PenStyle::Solid);
        shape->setPenColour(Qt::black);
        shape->setPenWidth(1);
    }
    ApplyStyle();
    setFrameHint(true);
    // Applies the selection to the rebuilt frame. As selected is already true, SetSelected does
    // not count the field as newly selected, and the inspector's answers grid is not sent back to
    // its first row.
    if (selected)
        SetSelected(true);
    bringToFront(*shape);
}

void ovField::buildPreviewBox()
{
    const std::string value = initialValue();
    delete frame;
    if (!history.exists)
        return;
    const QRect bounds(homePosition(), storedSize(fieldFallbackSize));
    QWidget* box = nullptr;
    if (multiLine) {
        // The box of the other kind is removed first, so at most one of the two exists and
        // contentControl, typedAnswer and setTypedAnswer have a single target.
        delete answerEdit_;
        if (!answerMemo_) {
            answerMemo_ = new QPlainTextEdit(parentControl);
            filterKeys(answerMemo_);
        }
        answerMemo_->setPlainText(codepage::toQString(value));
        box = answerMemo_;
    } else {
        delete answerMemo_;
        isCountDown = getTag(props, "FieldName") == countDownName;
        // The length limit, read-only state and key filter are set only when the box is made; a
        // later rebuild in the preview reuses it. Going back to the editing state deletes it in
        // buildFrame, so the next preview starts with a new one.
        if (!answerEdit_) {
            answerEdit_ = new QLineEdit(parentControl);
            answerEdit_->setMaxLength(editMaxLength);
            if (isCountDown) {
                // Qt allows several widgets with the same object name, so the name is given only
                // when no other widget in the window has it.
                if (!parentControl->window()->findChild<QWidget*>(countDownName))
                    answerEdit_->setObjectName(countDownName);
                answerEdit_->setReadOnly(true);
            } else {
                filterKeys(answerEdit_);
            }
        }
        // A rebuild puts the initial value back, replacing whatever was typed into an existing
        // box.
        answerEdit_->setText(codepage::toQString(value));
        box = answerEdit_;
    }
    box->setGeometry(bounds);
    ApplyStyle();
    box->show();
}

// The four letters of "auto" are a prefix that ControlMouseMove cuts off before showing the hint.
// With the name "Field 3" and slotIndex 2, the stored hint is "autoField 3, Tab: 2" and the
// pointer shows "Field 3, Tab: 2".
void ovField::setFrameHint(bool withSlot)
{
    if (!frame)
        return;
    const std::string name = getTag(props, kind.nameTag);
    if (!withSlot && name == emptyValue) {
        frame->setToolTip({});
        return;
    }
    std::string hint = "auto" + name;
    if (withSlot)
        hint += ", Tab: " + std::to_string(slotIndex);
    frame->setToolTip(codepage::toQString(hint));
}

void ovField::ApplyStyle()
{
    if (!history.exists)
        return;
    props = pagestyle::withLook(kind.element, std::move(props), styleTextFor(getTag(props, kind.styleTag)));
    if (QWidget* box = contentControl())
        paintFieldLook(*box, props);
    // The frame is not a content control, so its fill is set separately; the cast gives null when
    // there is no frame, as in the preview.
    if (auto* shape = qobject_cast<ShapeWidget*>(frame.data()))
        shape->setBrushColour(toQColor(colourOf(getTag(props, "FieldBackColour"), "clWhite")));
}

QWidget* ovField::contentControl() const
{
    if (answerMemo_)
        return answerMemo_;
    return answerEdit_;
}

// The QPointers become null when their widgets are deleted, and deleting null does nothing, so
// this can run on a field without controls or twice in a row.
void ovField::DestroyControls()
{
    delete answerEdit_;
    delete answerMemo_;
    delete markImage_;
    releaseEditorControls();
}

std::string ovField::SaveToText()
{
    if (!history.exists)
        return {};
    if (answersChanged)
        StoreAnswers();
    // The field's saved answer names no file: no page file is needed. The field itself changes
    // only as a save prepares the page.
    return elementOf(objecttexts::asSaved(kind.element, props, {}));
}
