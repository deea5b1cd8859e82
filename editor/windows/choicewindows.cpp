/*
 * Creates the page options and export choice windows and registers both with the main form.
 */
#include "choicewindows.h"

#include "formcalls.h"
#include "texportchoice.h"
#include "tmainform.h"
#include "tovpageoptions.h"

void installChoiceWindows(TMainForm& mainForm)
{
    mainForm.forms.ovPageOptions = new TovPageOptions(&mainForm, mainForm.thumbNailsPerPage);
    auto* exportChoice = new TExportChoice(&mainForm, [&mainForm](int kind) {
        // Asked for at each choice; without a test list the choice is not stored.
        if (TestListCalls* lists = mainForm.testListCalls())
            lists->storeOutputChoice(kind);
    });
    mainForm.forms.ExportChoice = exportChoice;
    mainForm.setExportChoiceCalls(exportChoice);
}
