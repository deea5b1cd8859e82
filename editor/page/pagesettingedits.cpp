// The sixteen tags of changeSetting that name page settings: each changes the page settings text
// under one undo step of its own caption and re-applies what depends on it. A row of the table
// holds when the call ends without a step, what runs before the step, the caption, what is
// written and what follows.
#include "tmdichild.h"

#include "approvaltag.h"
#include "codepage.h"
#include "editormainwindow.h"
#include "filetags.h"
#include "inspector.h"
#include "integertext.h"
#include "ovbackground.h"
#include "pageeditorhost.h"
#include "pagepassworddigest.h"
#include "pagestate.h"
#include "tagtext.h"

#include <QAction>

#include <array>
#include <string_view>

namespace {

// What a row works on: the page, its host, and the value (cleaned, or as given for a row that
// takes it so).
struct SettingChange {
    TMDIChild& page;
    PageEditorHost& host;
    const std::string& tag;
    const std::string& value;
};

using Step = void (*)(const SettingChange&);
using EndTest = bool (*)(const SettingChange&);

struct SettingEdit {
    std::string_view tag;
    // True when the call ends here, without a step (it may show or apply the stored settings again).
    EndTest ends;
    Step before; // may be null
    int caption;
    Step write;
    Step after;  // may be null
    bool takesValueAsGiven = false;  // a password is kept exactly as typed, quotes and all
    bool goesOnToObjects = false;    // in the editing and preview states the objects take it too
    bool changesBackground = false;  // the background's text changes with the settings
};

constexpr const char* passwordMark = " (p)";

std::string& settings(const SettingChange& change)
{
    return change.page.document().settings;
}

int numberOr(const std::string& value, int fallback)
{
    return readInt32(value).value_or(fallback);
}

// --- When the call ends without a step ---

bool never(const SettingChange&)
{
    return false;
}

bool sameValue(const SettingChange& change)
{
    return getTag(settings(change), change.tag) == change.value;
}

bool closingOrSame(const SettingChange& change)
{
    return change.page.closing || sameValue(change);
}

// A negative snap step is not stored; the stored settings are applied again.
bool negativeOrSame(const SettingChange& change)
{
    if (numberOr(change.value, 0) < 0) {
        change.page.applyPageSettings();
        return true;
    }
    return sameValue(change);
}

// The finish list's index n is stored as n - 2.
std::string finishOf(const std::string& value)
{
    return std::to_string(numberOr(value, 0) - 2);
}

bool sameFinish(const SettingChange& change)
{
    return getTag(settings(change), "qFinish") == finishOf(change.value);
}

// Entry n of the page-size list; none for the author's own size (n < 1) or an entry the list lacks.
std::optional<questionpage::PageSize> chosenSize(const SettingChange& change)
{
    const int n = numberOr(change.value, -1);
    return n < 1 ? std::nullopt : change.host.pageSizeEntry(n);
}

bool sameSize(const SettingChange& change)
{
    if (numberOr(change.value, -1) < 1) {
        change.page.showPageSettingsInInspector();
        return true;
    }
    const std::optional<questionpage::PageSize> size = chosenSize(change);
    return !size || (getTagInt(settings(change), "xSize", 20) == size->width
                     && getTagInt(settings(change), "ySize", 20) == size->height);
}

bool sameApproval(const SettingChange& change)
{
    return getTag(settings(change), approvalTag()) == change.value;
}

// The style list's entry n: 0 the master style, 1 none, then the test styles; none below 0 or
// beyond the list.
std::optional<std::string> chosenStyle(const SettingChange& change)
{
    const int n = numberOr(change.value, -1);
    if (n < 0)
        return std::nullopt;
    if (n < 2)
        return std::to_string(n);
    const std::vector<std::string>& names = editorMainWindow().styleNames();
    if (static_cast<std::size_t>(n - 2) >= names.size())
        return std::nullopt;
    return names[static_cast<std::size_t>(n - 2)];
}

bool sameStyle(const SettingChange& change)
{
    const std::optional<std::string> style = chosenStyle(change);
    return !style || getTag(settings(change), "QuestionStyle") == *style;
}

// --- Before the step ---

void deselect(const SettingChange& change)
{
    change.page.selection().deselectAll();
}

// --- What is written ---

void storeValue(const SettingChange& change)
{
    settings(change) = setTag(settings(change), change.tag, change.value);
}

// tickFileAbs, crossFileAbs, questionAudioAbs: the path pair, its relative half from the page.
void storePathPair(const SettingChange& change)
{
    storeValue(change);
    const std::string relativeTag = change.tag.substr(0, change.tag.size() - 3) + "Rel";
    settings(change) = setTag(settings(change), relativeTag, relativePath(change.page.document().filePath, change.value));
}

// A blank password leaves the page unprotected, as an empty ovpsswrd always has.
void storePassword(const SettingChange& change)
{
    const bool blank = pagepasswords::comparable(change.value).empty();
    settings(change) = setTag(settings(change), "ovpsswrd", blank ? std::string() : change.host.pagePasswordValue(change.value));
}

void removePassword(const SettingChange& change)
{
    settings(change) = removeTag(settings(change), "ovpsswrd");
}

void storeFinish(const SettingChange& change)
{
    settings(change) = setTag(settings(change), "qFinish", finishOf(change.value));
}

void storeSize(const SettingChange& change)
{
    const questionpage::PageSize size = *chosenSize(change);
    settings(change) = setTag(settings(change), "xSize", std::to_string(size.width));
    settings(change) = setTag(settings(change), "ySize", std::to_string(size.height));
}

// A background colour removes the background picture and detaches the page from its style.
void storeColourWithoutPictureOrStyle(const SettingChange& change)
{
    storeValue(change);
    if (ovBackground* background = change.page.background.get()) {
        background->DestroyControls();
        background->props = setTag(background->props, "bgFilePathAbs", "0");
        background->props = setTag(background->props, "bgFilePathRel", "0");
    }
    settings(change) = setTag(settings(change), "QuestionStyle", "1");
}

void storeApproval(const SettingChange& change)
{
    settings(change) = setTag(settings(change), approvalTag(), change.value);
}

void storeStyle(const SettingChange& change)
{
    const std::string style = *chosenStyle(change);
    settings(change) = setTag(settings(change), "QuestionStyle", style);
    change.page.document().styleName = style;
}

// --- What follows ---

void applySettings(const SettingChange& change)
{
    change.page.applyPageSettings();
}

void resizePage(const SettingChange& change)
{
    change.page.applyPageSettings();
    if (change.page.background)
        change.page.background->BuildControls(change.page.pageState() != pagestate::textList);
}

void setCaption(TMDIChild& page, const std::string& caption)
{
    page.setWindowTitle(codepage::toQString(caption));
}

void showPasswordSet(const SettingChange& change)
{
    change.page.PRemoveMIC->setEnabled(true);
    const std::string caption = codepage::fromQString(change.page.windowTitle());
    if (caption.find(passwordMark) == std::string::npos)
        setCaption(change.page, caption + passwordMark);
}

void showPasswordRemoved(const SettingChange& change)
{
    change.page.PRemoveMIC->setEnabled(false);
    const std::string caption = codepage::fromQString(change.page.windowTitle());
    if (caption.ends_with(passwordMark))
        setCaption(change.page, caption.substr(0, caption.size() - std::string_view(passwordMark).size()));
}

void useQuestionAudio(const SettingChange& change)
{
    change.page.questionAudioPath = change.page.pageFile().questionAudio();
    change.page.showPageSettingsInInspector();
}

void showWithoutStyle(const SettingChange& change)
{
    change.page.document().styleName = "1";
    change.page.document().styleText.clear();
    change.page.pageFile().applyPageStyle();
    change.page.showPageSettingsInInspector();
}

void applyStyle(const SettingChange& change)
{
    change.page.applyPageSettings();
    change.page.pageFile().resolvePageStyle();
    change.page.pageFile().applyPageStyle();
    if (inspectorInstalled())
        inspector().fillStylePictureList();
}

constexpr std::array<SettingEdit, 16> settingEdits = {{
    {"ResultsText", sameValue, nullptr, 16, storeValue, nullptr},
    {"ovpsswrdadd", never, nullptr, 497, storePassword, showPasswordSet, true},
    {"ovpsswrdremove", never, nullptr, 498, removePassword, showPasswordRemoved},
    {"tickFileAbs", sameValue, nullptr, 17, storePathPair, applySettings},
    {"crossFileAbs", sameValue, nullptr, 19, storePathPair, applySettings},
    {"qFinish", sameFinish, nullptr, 329, storeFinish, nullptr},
    {"isPreTest", sameValue, nullptr, 62, storeValue, nullptr},
    {"questionAudioAbs", sameValue, nullptr, 20, storePathPair, useQuestionAudio},
    {"windowSize", sameSize, nullptr, 21, storeSize, resizePage},
    // The colour removes the background's picture, which undo brings back.
    {"bgColour", closingOrSame, nullptr, 22, storeColourWithoutPictureOrStyle, showWithoutStyle, false, false, true},
    {"ySnap", negativeOrSame, nullptr, 23, storeValue, applySettings},
    {"xSnap", negativeOrSame, nullptr, 24, storeValue, applySettings},
    {"gridColour", closingOrSame, nullptr, 25, storeValue, applySettings},
    {"numSelections", sameValue, nullptr, 26, storeValue, nullptr},
    {"Approval", sameApproval, nullptr, 489, storeApproval, nullptr},
    {"QuestionStyle", sameStyle, deselect, 470, storeStyle, applyStyle, false, true},
}};

const SettingEdit* settingEdit(const std::string& tag)
{
    for (const SettingEdit& edit : settingEdits)
        if (edit.tag == tag)
            return &edit;
    return nullptr;
}

} // namespace

bool TMDIChild::changePageSetting(const std::string& tag, const std::string& value, const std::string& given)
{
    const SettingEdit* edit = settingEdit(tag);
    if (!edit)
        return false;
    const SettingChange change{*this, host, tag, edit->takesValueAsGiven ? given : value};
    if (edit->ends(change))
        return true;
    if (edit->before)
        edit->before(change);
    PageDocument::Changing changing{.objects = {}, .settings = true};
    if (edit->changesBackground)
        changing.objects.push_back(&document_.background);
    page().openStepFor(changing, languageText(edit->caption));
    edit->write(change);
    if (edit->after)
        edit->after(change);
    return !(edit->goesOnToObjects && state >= pagestate::editing);
}

void TMDIChild::showStoredValues(const std::string& tag)
{
    if (!inspectorInstalled())
        return;
    if (settingEdit(tag))
        showPageSettingsInInspector();
    else if (const ovObject* current = pageSelection.currentObject(); current && current->kind().showSettings)
        (inspector().*current->kind().showSettings)(current->props);
}
