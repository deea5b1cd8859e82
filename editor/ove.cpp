// The editor program OVE.
#include "editorwindows.h"
#include "startup.h"

int main(int argc, char** argv)
{
    return WinMain(argc, argv, installEditorWindows);
}
