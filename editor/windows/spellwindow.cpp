/*
 * Creates the spelling window and registers it with the main form.
 */
#include "spellwindow.h"

#include "tmainform.h"
#include "tovspell.h"

TovSpell* installSpellWindow(TMainForm& mainForm)
{
    auto* window = new TovSpell(mainForm);
    mainForm.forms.ovSpell = window;
    return window;
}
