#pragma once
// The editor's capture window, made with the other forms at start on the given desktop services.

#include "desktopservices.h"

class TMainForm;
class TovCapture;

TovCapture* installCaptureWindow(TMainForm& mainForm, platform::DesktopServices services);
