/*
 * Creates the colour window on the given desktop services and registers it.
 */
#include "colourwindow.h"

#include "tcolourwin.h"
#include "tmainform.h"

TColourWin* installColourWindow(TMainForm& mainForm, platform::DesktopServices services)
{
    auto* window = new TColourWin(mainForm, std::move(services));
    mainForm.forms.ColourWin = window;
    return window;
}
