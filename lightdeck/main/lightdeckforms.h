#pragma once
// The simple set editor's forms besides the main window, by the names the language file and the
// help topics use, in their order of creation. Until a form is built its entry is empty and
// every step that concerns it is skipped, as for a window that does not exist.

class QWidget;
class TAboutBox;
class TMainForm;
class TovDlg;
class TovProg;

struct LightdeckForms {
    QWidget* ovFind = nullptr;         // TovFind
    QWidget* ovSpell = nullptr;        // TovSpell
    TovDlg* ovDlg = nullptr;           // the message dialog
    QWidget* TemplateDialog = nullptr; // TTemplateDialog
    QWidget* Character = nullptr;      // TCharacter
    QWidget* Simple = nullptr;         // TSimple, the pasteboard
    QWidget* ovPref = nullptr;         // TovPref
    QWidget* ovPWord = nullptr;        // TovPWord
    TovProg* ovProg = nullptr;         // the progress window
    TAboutBox* AboutBox = nullptr;     // made by the main window; the splash while it starts
};

// Makes the forms after the main window, in the program's order, owned by it.
void createForms(TMainForm& mainForm);
