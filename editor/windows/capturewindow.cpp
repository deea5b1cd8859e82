/*
 * Creates the capture window and registers it with the main form.
 */
#include "capturewindow.h"

#include "pagecaptureconversion.h"
#include "tmainform.h"
#include "tovcapture.h"

TovCapture* installCaptureWindow(TMainForm& mainForm, platform::DesktopServices services)
{
    auto* window = new TovCapture(mainForm, std::move(services));
    mainForm.forms.ovCapture = window;
    window->setConversion(std::make_unique<PageCaptureConversion>(mainForm));
    // Comes last, so capture calls find a window that already has its conversion.
    mainForm.setCaptureCalls(window);
    return window;
}
