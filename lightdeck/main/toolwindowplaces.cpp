// The tool windows' places and visibility kept between runs: applied at the start to each window
// that exists (found by its form name), and taken at the close from each window that exists (its
// place only from one that was shown).
#include "tmainform.h"

#include "findhistory.h"
#include "runsettings.h"
#include "toolwindowplace.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

#include <string_view>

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
    std::string runsettings::StartValues::*stored;
};

// In the order the close writes them; each window's rule and defaults for a part that is no
// number.
const Place places[] = {
    {"TemplateDialog", "TemplateDialogPosition", nullptr, Layout::LeftTopHeightWidth, Rule::Inside,
     {20, 20, 392, 384}, &runsettings::StartValues::templateDialogPosition},
    {"ovSpell", "SpellPosition", nullptr, Layout::LeftTop, Rule::Positive, {}, &runsettings::StartValues::spellPosition},
    {"ovPref", "PrefPosition", nullptr, Layout::LeftTop, Rule::Inside, {}, &runsettings::StartValues::prefPosition},
    {"Simple", "SimplePosition", "ShowSimple", Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 600, 400},
     &runsettings::StartValues::simplePosition},
    {"Character", "CharacterPosition", "ShowCharacter", Layout::LeftTopWidthHeight, Rule::Clamp, {0, 0, 600, 400},
     &runsettings::StartValues::characterPosition},
    {"ovFind", "FindPosition", "ShowFindWindow", Layout::LeftTop, Rule::Positive, {},
     &runsettings::StartValues::findPosition},
};

Rect placeOf(const QWidget& window)
{
    const QRect client = window.geometry();
    return {client.x(), client.y(), client.width(), client.height()};
}

template <typename Control>
Control* control(QWidget* form, const char* name)
{
    return form ? form->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
}

} // namespace

void TMainForm::applyToolWindowPlaces(const runsettings::StartValues& values)
{
    // The order of the start: the chooser, the find, spelling and preferences windows, then the
    // character picker and the pasteboard.
    for (const char* name : {"TemplateDialog", "ovFind", "ovSpell", "ovPref", "Character", "Simple"}) {
        const Place& place = *std::find_if(std::begin(places), std::end(places),
                                           [name](const Place& p) { return std::string_view(p.form) == name; });
        QWidget* window = forms.form(name);
        if (!window)
            continue;
        placeToolWindow(*window, storedPlace(*window, values.*place.stored, place.layout, place.rule, place.defaults));
        if (window == forms.ovFind) {
            findhistory::show(control<QComboBox>(window, "FindString"), values.findStrings);
            findhistory::show(control<QComboBox>(window, "ReplaceTextCB"), values.replaceStrings);
            if (values.showFindWindow)
                FindCall();
        } else if (window == forms.ovPref) {
            if (auto* box = control<QCheckBox>(window, "AutoNameQFiles"))
                box->setChecked(model.autoNameQuestionFiles);
        } else if (window == forms.Character && values.showCharacter) {
            GeneralCall(CharacterMI);
        } else if (window == forms.Simple && values.showSimple) {
            GeneralCall(SimpleEditorMI);
        }
    }
}

std::vector<std::pair<std::string, platform::Registry::Value>> TMainForm::toolWindowValues() const
{
    std::vector<std::pair<std::string, platform::Registry::Value>> values;
    for (const Place& place : places) {
        const QWidget* window = forms.form(place.form);
        if (!window)
            continue;
        if (place.shownValue)
            values.emplace_back(place.shownValue, window->isVisible() ? 1 : 0);
        // A window never shown keeps the place stored before: its own is not one the author chose.
        if (shownSinceStart(*window))
            values.emplace_back(place.value, windowplace::text(placeOf(*window), place.layout));
    }
    return values;
}

std::pair<std::string, std::string> TMainForm::findListValues() const
{
    return {findhistory::stored(control<QComboBox>(forms.ovFind, "FindString")),
            findhistory::stored(control<QComboBox>(forms.ovFind, "ReplaceTextCB"))};
}
