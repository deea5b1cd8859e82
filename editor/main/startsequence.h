#pragma once
// The editor's start sequence (startCall, the main window's first showing): test styles,
// language, data folders and screen, settings, the command line or the pages of the last run,
// the queued hand-overs, the tool windows, the version check, and the splash advancing all the
// while.

#include "editorsettings.h"
#include "pagepasswords.h"

#include <string>
#include <vector>

class TMainForm;

class StartSequence {
public:
    // commandLine: the parameters after the program's name.
    StartSequence(TMainForm& form, std::vector<std::string> commandLine);

    void run();

private:
    void splash(int n);
    void loadTestStyles();
    void checkDataFolders();
    void checkScreen();
    void readSettings();
    void applySettings();
    void applyFolders();
    void findExamProgram();
    void checkPageFileType();
    void carryOutCommandLine();
    void showToolWindows();
    void closeSplash();
    void startVersionCheck();

    TMainForm& form;
    std::vector<std::string> parameters;
    editorsettings::EditorValues values;
    editorsettings::CommonValues common;
};
