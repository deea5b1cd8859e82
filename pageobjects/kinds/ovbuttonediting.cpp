// The answer button in the editor, where it differs from the base's families: its inspector
// edits and undo buttonCaptions, the mark pop-up of a right press, history steps that may change its
// kind, and its entry in the text list.
#include "ovbutton.h"

#include "buttonpictures.h"
#include "codepage.h"
#include "editormainwindow.h"
#include "editzones.h"
#include "emptyvalue.h"
#include "filetags.h"
#include "hundredths.h"
#include "inspector.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "screencursor.h"
#include "tagtext.h"
#include "undocaptions.h"

#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The style list's entry of the standard pictures (language text).
constexpr int standardStyleEntry = 45;

// The text list's radio items (language texts): a select button's, then a true/false button's.
constexpr std::array<int, 2> selectItems{274, 275};     // Correct, Incorrect
constexpr std::array<int, 3> trueFalseItems{276, 277, 278}; // True, Neither, False

constexpr std::array<std::string_view, 5> markTags{"buttonMarkIfSelected", "buttonMarkIfNotSelected",
                                                   "buttonMarkIfTrueSelected", "buttonMarkIfFalseSelected",
                                                   "buttonMarkIfNoTFSelection"};
// Taken by the inspector even while the property text holds no value for them.
constexpr std::array<std::string_view, 3> alwaysTaken{"buttonWidth", "buttonHeight", "buttonStretch"};
// Texts and paths the author gives that go into the property text as they are.
constexpr std::array<std::string_view, 2> authorTexts{"ButtonName", "buttonResultsText"};

// The marks each item of the mark pop-ups (and of the text list) sets, in the order of markTags;
// nullptr leaves a mark as it is.
struct PopMarks {
    const char* item;
    std::array<const char*, 5> marks;
};
constexpr std::array<PopMarks, 5> popMarks{{
    {"SelectButtonMenuCorrect", {"1", "0", nullptr, nullptr, nullptr}},
    {"SelectButtonMenuWrong", {"0", "0", nullptr, nullptr, nullptr}},
    {"TFButtonMenuTrue", {nullptr, nullptr, "1", "0", "0"}},
    {"TFButtonMenuFalse", {nullptr, nullptr, "0", "1", "0"}},
    {"TFButtonMenuNoSelection", {nullptr, nullptr, "0", "0", "1"}},
}};

constexpr std::array<UndoCaption, 14> buttonCaptions{{
    {"buttonLeft", 84}, {"buttonTop", 84}, {"ButtonName", 85}, {"buttonType", 86}, {"ButtonStyle", 87},
    {"buttonResultsText", 92}, {"ButtonLockPosition", 94}, {"ButtonLayer", 95}, {"ButtonSound1", 96},
    {"ButtonSound2", 96}, {"ButtonSound3", 96}, {"buttonWidth", 97}, {"buttonHeight", 97},
    {"buttonStretch", 480},
}};
constexpr int markCaption = 88;
constexpr int buttonPictureCaption = 93;

template <std::size_t N>
bool isOneOf(const std::array<std::string_view, N>& tags, std::string_view tag)
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool isPictureTag(std::string_view tag)
{
    return std::find(buttonpictures::tags.begin(), buttonpictures::tags.end(), tag) != buttonpictures::tags.end();
}

bool isSoundTag(std::string_view tag)
{
    return tag == "ButtonSound1" || tag == "ButtonSound2" || tag == "ButtonSound3";
}

QFont textEditorFont()
{
    const EditorMainWindow& main = editorMainWindow();
    QFont font(codepage::toQString(main.textEditorFontName()));
    font.setPointSize(main.textEditorFontSize());
    return font;
}

} // namespace

void ovButton::SetSelected(bool select)
{
    if (mode != pagestate::editing || !frame) {
        selected = select;
        return;
    }
    ovObject::SetSelected(select);
}

void ovButton::SetProperty(const std::string& tag, const std::string& value)
{
    const bool typeChanges = tag == "buttonType" && !value.empty() && value != getTag(props, tag);
    ovObject::SetProperty(tag, value);
    if (!typeChanges)
        return;
    buttonType = getTagInt(props, "buttonType", 0);
    DestroyControls();
    CreateControls(mode, -1, false);
}

void ovButton::setInNewStep(const std::string& tag, const std::string& value)
{
    // Each change takes its own snapshot: without the page's new number the second change would
    // store its snapshot over the first one's, and undo could not take the first back.
    ownerPage().broadcastHistoryNumber();
    SetProperty(tag, value);
}

void ovButton::applyPopMarks(const std::string& item)
{
    for (const PopMarks& pop : popMarks) {
        if (item != pop.item)
            continue;
        for (std::size_t i = 0; i < markTags.size(); ++i) {
            if (pop.marks[i])
                setInNewStep(std::string(markTags[i]), pop.marks[i]);
        }
    }
}

void ovButton::ApplyInspectorEdit(const std::string& tag, const std::string& value)
{
    if (!selected && !groupFrame)
        return;
    if (editzones::isArrowWord(tag)) {
        ovObject::ApplyInspectorEdit(tag, value);
        return;
    }
    if (!selected)
        return;
    if (tag == kind.styleTag) {
        const std::string stored = value == languageText(standardStyleEntry) ? "2" : storedStyleValue(value);
        if (stored == getTag(props, tag))
            return;
        SetProperty(tag, stored);
        // The size follows the new pictures; the style's undo step covers it.
        props = setTag(props, kind.box.width, "0");
        props = setTag(props, kind.box.height, "0");
        CreateControls(mode, -1, false);
        return;
    }
    if (tag == "buttonPop") {
        applyPopMarks(value);
        inspector().showButtonSettings(props);
        return;
    }
    if (isOneOf(markTags, tag)) {
        SetProperty(tag, hundredthsShortText(hundredthsOf(value), 2));
        return;
    }
    if (getTag(props, tag).empty() && !isOneOf(alwaysTaken, tag))
        return;
    const bool authorText = isOneOf(authorTexts, tag) || isPictureTag(tag) || isSoundTag(tag);
    if (authorText && !acceptsAuthorValue(value))
        return;
    SetProperty(tag, value);
    afterInspectorEdit(tag);
}

void ovButton::afterInspectorEdit(const std::string& tag)
{
    const std::string page = ownerPage().pageFilePath();
    if (tag == "buttonStretch") {
        CreateControls(mode, -1, false);
    } else if (tag == kind.nameTag) {
        if (frame) {
            const std::string name = getTag(props, tag);
            frame->setToolTip(name == emptyValue ? QString() : codepage::toQString("auto" + name));
        }
        ownerPage().buildObjectsMenu();
    } else if (isPictureTag(tag)) {
        const std::string value = getTag(props, tag);
        props = setTag(props, tag + "r", value == "0" ? "0" : relativePath(page, value));
        // A picture of the author's own: the style no longer chooses the pictures.
        setInNewStep(kind.styleTag, "1");
        ownerPage().refreshPageView();
        inspector().showInspectorTab(kind.inspectorLetter);
    } else if (isSoundTag(tag)) {
        props = setTag(props, tag + "Rel", relativePath(page, getTag(props, tag)));
        CreateControls(mode, -1, false);
    } else {
        ovObject::afterInspectorEdit(tag);
    }
}

std::string ovButton::undoCaption(const std::string& tag) const
{
    if (isOneOf(markTags, tag))
        return languageText(markCaption);
    if (isPictureTag(tag))
        return languageText(buttonPictureCaption);
    if (std::optional<std::string> caption = listedUndoCaption(buttonCaptions, tag))
        return *caption;
    return ovObject::undoCaption(tag);
}

void ovButton::ControlMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    ovObject::ControlMouseDown(button, shift, x, y);
    if (button != Qt::RightButton || mode != pagestate::editing || !frame)
        return;
    dragMode = editzones::none;
    resetScreenCursor();
    const QPoint at = frame->mapToGlobal(QPoint(x, y));
    if (isTrueFalse())
        ownerPage().popUps().popUpTFButtonMenu(at);
    else
        ownerPage().popUps().popUpSelectButtonMenu(at);
}

void ovButton::EndHover()
{
    if (mode != pagestate::preview) {
        ovObject::EndHover();
        return;
    }
    setVisible(1, false);
    if (isTrueFalse())
        setVisible(2, false);
    setVisible(5, false);
    setVisible(6, false);
}

void ovButton::GoToHistoryState(std::int32_t n)
{
    const std::string before = props;
    ovObject::GoToHistoryState(n);
    if (!history.exists)
        return;
    buttonType = getTagInt(props, "buttonType", 0);
    // The step may hold the other kind of button: the page's rebuild makes the controls anew.
    if (props != before)
        DestroyControls();
}

void ovButton::AddToTextList(QWidget* parent, int top, int left, int width, int height)
{
    inTextList = true;
    if (choiceGroup)
        return;
    const std::string name = getTag(props, kind.nameTag);
    choiceGroup = new QGroupBox(codepage::toQString(name == emptyValue ? std::string() : name), parent);
    choiceGroup->setGeometry(left, top, width, height);
    choiceGroup->setFont(textEditorFont());
    auto* grid = new QGridLayout(choiceGroup);
    choiceButtons_ = new QButtonGroup(choiceGroup);
    const marking::ButtonMarks marks = marking::buttonMarksOf(props);
    std::vector<int> items;
    int shown = 0;
    if (isTrueFalse()) {
        items.assign(trueFalseItems.begin(), trueFalseItems.end());
        if (marks.trueMark < marks.falseMark)
            shown = 2;
        if (std::max(marks.trueMark, marks.falseMark) < marks.noChoiceMark)
            shown = 1;
    } else {
        items.assign(selectItems.begin(), selectItems.end());
        shown = marks.selected > marks.notSelected ? 0 : 1;
    }
    // Two columns, filled column by column.
    const int rows = (static_cast<int>(items.size()) + 1) / 2;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        auto* item = new QRadioButton(codepage::toQString(languageText(items[static_cast<std::size_t>(i)])), choiceGroup);
        item->setChecked(i == shown);
        choiceButtons_->addButton(item, i);
        grid->addWidget(item, i % rows, i / rows);
    }
    QObject::connect(choiceButtons_, &QButtonGroup::idClicked, choiceGroup, [this](int item) { TextListChoiceClick(item); });
    choiceGroup->show();
}

void ovButton::TextListChoiceClick(int item)
{
    ownerPage().broadcastHistoryNumber();
    selected = true;
    if (isTrueFalse())
        ApplyInspectorEdit("buttonPop", item == 0 ? "TFButtonMenuTrue" : item == 1 ? "TFButtonMenuNoSelection" : "TFButtonMenuFalse");
    else
        ApplyInspectorEdit("buttonPop", item == 0 ? "SelectButtonMenuCorrect" : "SelectButtonMenuWrong");
    selected = false;
}
