/*
 * Creates the find window with a search over the main form and registers it.
 */
#include "findwindow.h"

#include "pagefind.h"
#include "tmainform.h"
#include "tovfind.h"

TovFind* installFindWindow(TMainForm& mainForm)
{
    auto* window = new TovFind(&mainForm, std::make_unique<PageFind>(mainForm));
    mainForm.forms.ovFind = window;
    return window;
}
