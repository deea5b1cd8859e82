#pragma once
// The editor's entry (WinMain): a single instance per user. A start while another editor runs
// hands its command line ("openShellCall" or "printShellCall" and a file) to the running one
// and ends at once; the first start runs the editor. makeForms builds the windows that other
// parts of the editor own, once the main window exists and before it is shown.

#include <functional>

class TMainForm;

int WinMain(int argc, char** argv, const std::function<void(TMainForm&)>& makeForms = {});
