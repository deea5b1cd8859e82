#pragma once
// What the shared forms (message dialog, progress window) and, later, the page objects use of
// their program's main window. Each windowed program's main window implements it and installs
// itself at start; tests install a small host instead.

#include "ovsound.h"

#include <string>

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // Language text n of the program (8-bit, current code page); "" when n has no text.
    virtual std::string messageText(int n) const = 0;

    // The text of the configuration file "Settings/Config.ovc", read once at start.
    virtual const std::string& configText() const = 0;

    // The help command (F1). While the message dialog is the active window it opens the page
    // of the dialog's helpTopic (TovDlg::helpPage).
    virtual void HelpExecute() = 0;

    // The program's one sound player, made with error reporting off.
    virtual ovSound& soundPlayer() = 0;

    // Plays path on the program's player (see ::playSound); callers link shared_sound.
    void playSound(const std::string& path) { ::playSound(soundPlayer(), path); }
};

// The installed main window. Calling it before one is installed is a programming error
// (std::logic_error).
MainWindowServices& mainWindow();

// Installs services (not owned) as the main window; nullptr removes it.
void installMainWindow(MainWindowServices* services);
