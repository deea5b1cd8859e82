/*
 * Creates the main window's secondary forms and finds them by name. The lookups go through one
 * table of names and pointers, built afresh from the struct at each call, so they see whatever
 * exists at that moment. createForms fills nine of the ten entries; AboutBox is left as the caller
 * set it.
 */
#include "lightdeckforms.h"

#include "setfindwindow.h"
#include "setspellwindow.h"
#include "smalltoolwindows.h"
#include "taboutbox.h"
#include "tcharacter.h"
#include "tmainform.h"
#include "tovdlg.h"
#include "tovpref.h"
#include "tovprog.h"
#include "tovpword.h"
#include "tsimple.h"
#include "ttemplatedialog.h"

#include <array>
#include <utility>

namespace {

using NamedForm = std::pair<std::string_view, QWidget*>;

// The forms by name: the about box first (the main window makes it), then the others in their
// order of creation.
std::array<NamedForm, 10> namedForms(const LightdeckForms& forms)
{
    return {{{"AboutBox", forms.AboutBox},
             {"ovFind", forms.ovFind},
             {"ovSpell", forms.ovSpell},
             {"ovDlg", forms.ovDlg},
             {"TemplateDialog", forms.TemplateDialog},
             {"Character", forms.Character},
             {"Simple", forms.Simple},
             {"ovPref", forms.ovPref},
             {"ovPWord", forms.ovPWord},
             {"ovProg", forms.ovProg}}};
}

} // namespace

QWidget* LightdeckForms::form(std::string_view name) const
{
    // An unknown name and a form not yet made both give nullptr, so a caller cannot tell them
    // apart.
    for (const auto& [formName, widget] : namedForms(*this))
        if (formName == name)
            return widget;
    return nullptr;
}

std::vector<QWidget*> LightdeckForms::named(std::initializer_list<std::string_view> names) const
{
    std::vector<QWidget*> result;
    // Null entries keep their place, so the result is as long as the list and callers must test
    // each pointer.
    for (const std::string_view name : names)
        result.push_back(form(name));
    return result;
}

std::vector<QWidget*> LightdeckForms::all() const
{
    std::vector<QWidget*> result;
    // Empty entries are dropped here, so loadLanguage can use the result without a test.
    for (const auto& [name, widget] : namedForms(*this))
        if (widget)
            result.push_back(widget);
    return result;
}

void createForms(TMainForm& mainForm)
{
    LightdeckForms& forms = mainForm.forms;
    forms.ovFind = new lightdeck::TovFind(mainForm);
    forms.ovSpell = new lightdeck::TovSpell(mainForm);
    forms.ovDlg = new TovDlg(&mainForm, TovDlg::Picture::AlwaysShown);
    forms.TemplateDialog = new TTemplateDialog(&mainForm, TTemplateDialog::Variant::Lightdeck);
    forms.Character = lightdeck::makeCharacterPicker(mainForm);
    forms.Simple = lightdeck::makePasteboard(mainForm);
    forms.ovPref = lightdeck::makePreferencesWindow(mainForm);
    forms.ovPWord = new TovPWord(&mainForm, mainForm.model.rememberedPasswords);
    forms.ovProg = new TovProg(&mainForm);
    // Has to wait until both windows exist: ovDlg is made third and ovProg last.
    forms.ovDlg->setProgressWindow(forms.ovProg);
}
