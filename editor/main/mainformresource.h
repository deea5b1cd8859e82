#pragma once
// The main window's form resource: its menu, action list, tool bars, file dialogs and MDI
// area, every component under the name the language files and the command dispatcher use.
// Captions here are placeholders; the language file gives the real ones.

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <vector>

struct MainFormResource {
    QMdiArea* ClientArea = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QObject* ActionList1 = nullptr;
    QMenu* Reopen = nullptr;
    QMenu* TestStylesM = nullptr;
    QMenu* LangChoices = nullptr;
    QMenu* Create1 = nullptr;
    QMenu* Control1 = nullptr;
    QMenu* ObjectsMIMain = nullptr;
    QToolBar* PMark = nullptr;
    QToolBar* Create = nullptr;
    QToolBar* TextEd = nullptr;
    QComboBox* TextEdFont = nullptr;
    QComboBox* TextEdFontSize = nullptr;
    std::vector<QToolButton*> creationButtons; // the nine buttons of Create
    std::vector<QToolButton*> markingButtons;  // MarkButton, CheatButton, ResetButton

    // The action of that name in ActionList1, or nullptr.
    QAction* action(const char* name) const;

    // Builds the resource on window.
    static MainFormResource build(QMainWindow& window);
};
