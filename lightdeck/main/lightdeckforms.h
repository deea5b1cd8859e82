#pragma once
// The simple set editor's forms besides the main window, by the names the language file and the
// help topics use, in their order of creation. Until a form is built its entry is empty and
// every step that concerns it is skipped, as for a window that does not exist.

#include <initializer_list>
#include <string_view>
#include <vector>

class QWidget;
class TAboutBox;
class TMainForm;
class TTemplateDialog;
class TovDlg;
class TovProg;
class TovPWord;

struct LightdeckForms {
    QWidget* ovFind = nullptr;         // TovFind
    QWidget* ovSpell = nullptr;        // TovSpell
    TovDlg* ovDlg = nullptr;           // the message dialog
    TTemplateDialog* TemplateDialog = nullptr;
    QWidget* Character = nullptr;      // TCharacter
    QWidget* Simple = nullptr;         // TSimple, the pasteboard
    QWidget* ovPref = nullptr;         // TovPref
    TovPWord* ovPWord = nullptr;       // the page password window
    TovProg* ovProg = nullptr;         // the progress window
    TAboutBox* AboutBox = nullptr;     // made by the main window; the splash while it starts

    // The form of that name, or nullptr.
    QWidget* form(std::string_view name) const;
    // The forms named in a list, in that order (empty entries included).
    std::vector<QWidget*> named(std::initializer_list<std::string_view> names) const;
    // Every form that exists: the about box, then the others in their order of creation.
    std::vector<QWidget*> all() const;
};

// Makes the forms after the main window, in the program's order, owned by it.
void createForms(TMainForm& mainForm);
