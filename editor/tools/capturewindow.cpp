/*
 * Creates the capture window and registers it with the main form, also as receiver of capture
 * calls.
 */
#include "capturewindow.h"

#include "tmainform.h"
#include "tovcapture.h"

TovCapture* installCaptureWindow(TMainForm& mainForm, platform::DesktopServices services)
{
    auto* window = new TovCapture(mainForm, std::move(services));
    mainForm.forms.ovCapture = window;
    mainForm.setCaptureCalls(window);
    return window;
}
