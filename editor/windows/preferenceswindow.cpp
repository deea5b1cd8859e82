/*
 * Builds the preferences window from the editor's table of boxes and applies clicks to the running
 * main form. The window calls back with a box name and its new state, and applyPreference matches
 * the name to a flag.
 */
#include "toolwindows.h"

#include "editorsettings.h"
#include "suitekeys.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "tovpref.h"

namespace {

// The effect of a stored click; PrefCheckForVersions counts from the next start.
void applyPreference(TMainForm& form, std::string_view box, bool on)
{
    if (box == "ShowPaths") {
        form.showFullPathNames = on;
        // Runs after the flag is set, so the rebuilt menu can follow the new value.
        form.rebuildReopenMenu();
    } else if (box == "ShowRollovers") {
        form.showEditRollovers = on;
    } else if (box == "ShowDragTargets") {
        form.showDragTargets = on;
        // The list is a local copy, so the loop does not depend on the form's own list while pages
        // refresh, last one first.
        const std::vector<TMDIChild*> pages = form.openPageWindows();
        for (auto page = pages.rbegin(); page != pages.rend(); ++page)
            (*page)->refreshPageView();
    } else if (box == "PrefAnEndPoints") {
        // This flag and the next are only stored; no page is refreshed here.
        form.prefAnEndPoints = on;
    } else if (box == "PrefAnPathDots") {
        form.prefAnPathDots = on;
    }
}

} // namespace

TovPref* installPreferencesWindow(TMainForm& mainForm)
{
    std::vector<TovPref::Preference> preferences;
    for (const editorsettings::PreferenceBox& preference : editorsettings::preferenceBoxes)
        preferences.push_back({preference.box, preference.value});
    auto* window = new TovPref(&mainForm, suitekeys::editor, std::move(preferences),
                               [&mainForm](std::string_view box, bool on) { applyPreference(mainForm, box, on); });
    mainForm.forms.ovPref = window;
    return window;
}
