// The editor program OVE.
#include "findwindow.h"
#include "spellwindow.h"
#include "startup.h"
#include "ttest.h"

int main(int argc, char** argv)
{
    return WinMain(argc, argv, [](TMainForm& mainForm) {
        installTestListWindow(mainForm);
        installFindWindow(mainForm);
        installSpellWindow(mainForm);
    });
}
