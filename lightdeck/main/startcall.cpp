// The start of the run, at the main window's first showing.
#include "tmainform.h"

#include "messagebroadcast.h"
#include "sleeper.h"
#include "suiteprograms.h"
#include "taboutbox.h"

namespace {

// How long the splash stays once the window is ready.
constexpr int splashPause = 400;

} // namespace

void TMainForm::startCall()
{
    if (started)
        return;
    started = true;
    listLanguages();
    // Later starts hand their sets over from now on; those that came before are taken at once.
    // Every set handed over is taken.
    handOverListener = std::make_unique<platform::MessageListener>(suiteprograms::lightdeck.handOverMessage, [this] {
        appMessageHook();
        return true;
    });
    receiveShellFiles();
    updateListControls();
    platform::sleepMs(splashPause);
    forms.AboutBox->close();
}
