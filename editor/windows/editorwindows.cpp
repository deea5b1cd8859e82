/*
 * Runs the installer of each secondary window for the main form.
 */
#include "editorwindows.h"

#include "capturewindow.h"
#include "choicewindows.h"
#include "colourwindow.h"
#include "desktopservices.h"
#include "findwindow.h"
#include "spellwindow.h"
#include "toolwindows.h"
#include "ttest.h"

void installEditorWindows(TMainForm& mainForm)
{
    installTestListWindow(mainForm);
    installFindWindow(mainForm);
    installChoiceWindows(mainForm);
    // The capture and colour installers take their services by value and move them on, so each
    // gets its own.
    installCaptureWindow(mainForm, platform::desktopServices());
    installSpellWindow(mainForm);
    installPreferencesWindow(mainForm);
    installPasteboardWindow(mainForm);
    installCharacterWindow(mainForm);
    installColourWindow(mainForm, platform::desktopServices());
}
