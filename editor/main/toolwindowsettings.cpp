#include "toolwindowsettings.h"

#include "codepage.h"
#include "findhistory.h"
#include "toolwindowplace.h"
#include "tovfind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace toolwindowsettings {
namespace {

using windowplace::Layout;
using windowplace::Rect;
using windowplace::Rule;

struct Place {
    const char* form;
    const char* value;      // the place's registry value
    const char* shownValue; // the visibility's registry value, or nullptr
    Layout layout;
    Rule rule;
    Rect defaults;
};

// In the order the start sequence applies them; the find and capture windows' own settings
// follow the capture window's place.
const Place places[] = {
    {"Inspector", "InspectorPosition", nullptr, Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 206, 557}},
    {"OutputOptions", "OutputPosition", "ShowOutput", Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 600, 400}},
    {"Simple", "SimplePosition", "ShowSimple", Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 600, 400}},
    {"ColourWin", "ColourWinPosition", "ShowColourWin", Layout::LeftTopX, Rule::Inside, {0, 0, 0, 0}},
    {"Character", "CharacterPosition", "ShowCharacter", Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 600, 400}},
    {"ovFind", "FindPosition", "ShowFindWindow", Layout::LeftTop, Rule::Inside, {0, 0, 0, 0}},
    {"ovCapture", "CapturePosition", "ShowCaptureWindow", Layout::LeftTop, Rule::Inside, {0, 0, 0, 0}},
    {"TemplateDialog", "TemplateDialogPosition", nullptr, Layout::LeftTopHeightWidth, Rule::Inside, {20, 20, 392, 384}},
    {"ovPref", "PrefPosition", nullptr, Layout::LeftTop, Rule::Inside, {0, 0, 0, 0}},
    {"ovSpell", "SpellPosition", nullptr, Layout::LeftTop, Rule::Inside, {0, 0, 0, 0}},
    {"Test", "TestPosition", "ShowTestInspector", Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 240, 570}},
    {"ExportChoice", "ExportChoicePosition", nullptr, Layout::LeftTop, Rule::Inside, {0, 0, 0, 0}},
    {"History", "HistoryPosition", "showHistory", Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 180, 563}},
};

constexpr int inspectorMinimumHeight = 557;
constexpr int compactCaptureHeight = 180;

Rect placeOf(const QWidget* window)
{
    const QRect client = window->geometry();
    return {client.x(), client.y(), client.width(), client.height()};
}

template <typename Control>
Control* control(QWidget* form, const char* name)
{
    return form ? form->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
}

QString qt(const std::string& text)
{
    return QString::fromStdString(codepage::toUtf8(text));
}

std::string stored(const QString& text)
{
    return codepage::fromUtf8(text.toStdString());
}

void applyCapture(QWidget* capture, const editorsettings::EditorValues& v)
{
    if (!capture)
        return;
    const std::pair<const char*, const std::string*> boxes[] = {
        {"CaptureRL", &v.captureRL}, {"CaptureRT", &v.captureRT}, {"CaptureRW", &v.captureRW}, {"CaptureRB", &v.captureRB}};
    for (const auto& [name, text] : boxes)
        if (auto* box = control<QLineEdit>(capture, name))
            box->setText(qt(*text));
    const std::pair<const char*, bool> checks[] = {{"CaptureMinimizeCB", v.captureMinimizeCB},
                                                   {"CaptureTrackMouse", v.captureTrackMouse},
                                                   {"CaptureShowClicks", v.captureShowClicks}};
    for (const auto& [name, checked] : checks)
        if (auto* box = control<QCheckBox>(capture, name))
            box->setChecked(checked);
    const std::pair<const char*, int> lists[] = {{"CaptureFPS", v.captureFPS},
                                                 {"CaptureStartDelayCB", v.captureStartDelayCB},
                                                 {"CaptureAnimationDelay", v.captureAnimationDelay}};
    for (const auto& [name, index] : lists)
        if (auto* box = control<QComboBox>(capture, name))
            box->setCurrentIndex(index);
}

void writeCapture(platform::Registry& registry, QWidget* capture)
{
    for (const char* name : {"CaptureRL", "CaptureRT", "CaptureRW", "CaptureRB"})
        if (auto* box = control<QLineEdit>(capture, name))
            registry.writeString(name, stored(box->text()));
    for (const char* name : {"CaptureMinimizeCB", "CaptureTrackMouse", "CaptureShowClicks"})
        if (auto* box = control<QCheckBox>(capture, name))
            editorsettings::writeFlag(registry, name, box->isChecked());
    for (const char* name : {"CaptureFPS", "CaptureStartDelayCB", "CaptureAnimationDelay"})
        if (auto* box = control<QComboBox>(capture, name))
            registry.writeInteger(name, box->currentIndex());
    editorsettings::writeFlag(registry, "CaptureExpanded", capture->height() > compactCaptureHeight);
}

// The preferences window's boxes show the values read at start; setting them stores nothing.
void applyPreferences(QWidget* preferences, const editorsettings::EditorValues& v)
{
    for (const editorsettings::PreferenceBox& preference : editorsettings::preferenceBoxes)
        if (auto* box = control<QCheckBox>(preferences, preference.box))
            box->setChecked(v.*preference.flag);
}

} // namespace

void applyAtStart(const EditorForms& forms, const editorsettings::EditorValues& values,
                  const editorsettings::CommonValues& common)
{
    // A find window shown at start comes back as Find opens it, find only: its stored place is
    // kept inside the screen for the height of that layout, not of the taller designed one.
    if (auto* find = qobject_cast<TovFind*>(forms.ovFind); find && values.showFindWindow)
        find->switchLayout(false);
    for (const Place& place : places) {
        if (QWidget* window = forms.form(place.form)) {
            const auto found = values.positions.find(place.value);
            std::optional<QRect> to;
            if (found != values.positions.end())
                to = storedPlace(*window, found->second, place.layout, place.rule, place.defaults);
            if (to && std::string_view(place.form) == "Inspector" && to->height() < inspectorMinimumHeight)
                to->setHeight(inspectorMinimumHeight);
            placeToolWindow(*window, to);
        }
        if (std::string_view(place.form) == "ovFind") {
            findhistory::show(control<QComboBox>(forms.ovFind, "FindString"), common.findStrings);
            findhistory::show(control<QComboBox>(forms.ovFind, "ReplaceTextCB"), common.replaceStrings);
        } else if (std::string_view(place.form) == "ovCapture") {
            applyCapture(forms.ovCapture, values);
        } else if (std::string_view(place.form) == "ovPref") {
            applyPreferences(forms.ovPref, values);
        }
    }
}

void writeAtClose(platform::Registry& registry, const EditorForms& forms)
{
    for (const Place& place : places) {
        QWidget* window = forms.form(place.form);
        if (!window)
            continue;
        if (place.shownValue)
            editorsettings::writeFlag(registry, place.shownValue, window->isVisible());
        // A window never shown keeps the place stored before: its own is not one the author chose.
        if (shownSinceStart(*window))
            registry.writeString(place.value, windowplace::text(placeOf(window), place.layout));
        if (window == forms.ovCapture)
            writeCapture(registry, window);
    }
}

bool findLists(const EditorForms& forms, std::string& findStrings, std::string& replaceStrings)
{
    if (!forms.ovFind)
        return false;
    if (auto* box = control<QComboBox>(forms.ovFind, "FindString"))
        findStrings = findhistory::stored(box);
    if (auto* box = control<QComboBox>(forms.ovFind, "ReplaceTextCB"))
        replaceStrings = findhistory::stored(box);
    return true;
}

} // namespace toolwindowsettings
