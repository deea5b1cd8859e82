// start.exe: the start program on the Windows computers a CD is put into. AUTORUN.INF starts it
// with the exported document after it; it opens that document maximised, from its own folder,
// and ends with 0 whatever happened.
#include "startpath.h"

#include <windows.h>
#include <shellapi.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLineTail, int)
{
    char own[MAX_PATH + 4] = {};
    const DWORD length = GetModuleFileNameA(nullptr, own, MAX_PATH + 1);
    const std::string folder =
        startpath::stripToFolder(startpath::copyPathLimited(std::string(own, length), startpath::pathLimit));
    ShellExecuteA(nullptr, "open", commandLineTail, nullptr, folder.c_str(), SW_SHOWMAXIMIZED);
    return 0;
}
