// The editor program OVE.
#include "findwindow.h"
#include "startup.h"
#include "toolwindows.h"
#include "ttest.h"

int main(int argc, char** argv)
{
    return WinMain(argc, argv, [](TMainForm& mainForm) {
        installTestListWindow(mainForm);
        installFindWindow(mainForm);
        installPreferencesWindow(mainForm);
        installPasteboardWindow(mainForm);
        installCharacterWindow(mainForm);
    });
}
