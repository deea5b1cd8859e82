#pragma once
// The editor's forms besides the main window, by the names the language files and the help
// topics use, in their order of creation. Other parts of the editor build them (inspector,
// test list window, tool windows, message dialog); until a form is built its entry is empty
// and every step that concerns it is skipped, as for a window that does not exist.

#include <QWidget>

#include <string_view>
#include <vector>

struct EditorForms {
    QWidget* Inspector = nullptr;      // TInspector
    QWidget* OKBottomDlg = nullptr;    // TOKBottomDlg, button image picker
    QWidget* Test = nullptr;           // TTest, test list window
    QWidget* OutputOptions = nullptr;  // TOutputOptions
    QWidget* TemplateDialog = nullptr; // TTemplateDialog
    QWidget* History = nullptr;        // THistory
    QWidget* ovFind = nullptr;         // TovFind
    QWidget* ovSpell = nullptr;        // TovSpell
    QWidget* ovDlg = nullptr;          // TovDlg, message dialog
    QWidget* ovPref = nullptr;         // TovPref
    QWidget* Simple = nullptr;         // TSimple, pasteboard
    QWidget* Character = nullptr;      // TCharacter
    QWidget* ovPageOptions = nullptr;  // TovPageOptions
    QWidget* ExportChoice = nullptr;   // TExportChoice
    QWidget* ColourWin = nullptr;      // TColourWin
    QWidget* ovPWord = nullptr;        // TovPWord
    QWidget* ovProg = nullptr;         // TovProg, progress window
    QWidget* ovCapture = nullptr;      // TovCapture
    QWidget* AboutBox = nullptr;       // TAboutBox, made by the main window

    // The forms named in a list, in that order (empty entries included).
    std::vector<QWidget*> named(std::initializer_list<std::string_view> names) const;
    // The form of that name, or nullptr.
    QWidget* form(std::string_view name) const;
};
