#pragma once
// Every window of the editor program besides its main window: the test list window, find, the
// choice windows, screen capture, spelling, preferences, pasteboard, character picker and colours,
// made and registered with the main window as the program starts.

class TMainForm;

void installEditorWindows(TMainForm& mainForm);
