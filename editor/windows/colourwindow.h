#pragma once
// The editor's colour window, made with the other forms at start on the given desktop services
// (the screen and the pointer for its eye dropper).

#include "desktopservices.h"

class TMainForm;
class TColourWin;

TColourWin* installColourWindow(TMainForm& mainForm, platform::DesktopServices services);
