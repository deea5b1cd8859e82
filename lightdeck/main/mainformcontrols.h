#pragma once
// The components of the simple set editor's main window under the names the language file and
// the handlers use: the tree of sets on the left, beside it the splitter and the page control
// whose hidden tabs show a set's settings, a page's editors or a set laid out for printing, and
// under the page area the buttons of the commonest commands. Captions here are placeholders;
// the language file gives the real ones (the six buttons take them as colour buttons do).

#include <QSize>

#include <string_view>
#include <vector>

class DialogComponent;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QWidget;
class TDATreeView;

struct MainFormControls {
    static constexpr int initialTreeWidth = 153;
    static constexpr int treeSplitWidth = 4;
    static constexpr int buttonBarHeight = 36;

    // Builds every component on window.
    void buildControls(QMainWindow& window);
    // Places the halves and the buttons in the window's client area: the tree keeps its width,
    // the splitter stands right of it, the page control fills the rest above the buttons;
    // NewQuestionBtn stands 4 and PreviewQuestionBtn 49 pixels right of the splitter's left.
    void placeControls();
    // The option check box named after that settings tag, or nullptr.
    QCheckBox* optionBox(std::string_view tag) const;

    QWidget* Client = nullptr; // the form's client area
    QMenuBar* MainMenu = nullptr;
    QMenu* File = nullptr;
    QMenu* EditMI = nullptr;
    QMenu* QuestionsMI = nullptr;
    QMenu* Options = nullptr;
    QAction* SimpleEditorMI = nullptr; // the pasteboard
    QAction* CharacterMI = nullptr;
    QAction* PreferencesMI = nullptr;
    QMenu* LangChoices = nullptr; // one item per language; hidden unless there are two or more
    QMenu* Help = nullptr;
    QAction* HelpAbout1 = nullptr;
    QAction* TutorialMI = nullptr;
    QMenu* ListPopUp = nullptr;       // on a page node
    QMenu* ListParentPopup = nullptr; // on a set node

    TDATreeView* TestTree = nullptr;
    QFrame* TreeSplit = nullptr;
    QStackedWidget* TestPages = nullptr;

    // The current set's settings.
    QWidget* TestDetails = nullptr;
    QLineEdit* TestName = nullptr;
    QLineEdit* ExaminerName = nullptr;
    QComboBox* MasterStyle = nullptr;
    QLabel* StyleImage = nullptr;
    QTabWidget* OptionTabs = nullptr;
    QWidget* OptionsBasic = nullptr;
    QWidget* OptionsButtons = nullptr;
    QWidget* OptionsAdvanced = nullptr;
    std::vector<QCheckBox*> optionBoxes; // in the order of the option pages
    QLineEdit* NumberOfQuestions = nullptr;
    QComboBox* sliderStatus = nullptr;
    QLineEdit* TimeLimitPerQ = nullptr;
    QLineEdit* TimeLimit = nullptr;

    // The page being edited.
    QWidget* QuestionDisplayTab = nullptr;
    QScrollArea* TextPanel = nullptr;

    // A set laid out for printing.
    QWidget* PrintTab = nullptr;
    QTextEdit* PrintArea = nullptr;

    QToolButton* NewQuestionBtn = nullptr;
    QToolButton* PreviewQuestionBtn = nullptr;
    QPushButton* ExportAppBtn = nullptr;
    QPushButton* ExportWebPagesBtn = nullptr;
    QPushButton* ExportBrastelBtn = nullptr;
    QPushButton* ExportBankBtn = nullptr;

    DialogComponent* OpenDialog = nullptr;   // sets
    DialogComponent* SaveDialog = nullptr;   // a new set
    DialogComponent* OpenQDialog = nullptr;  // pages to add
    DialogComponent* SaveQDialog = nullptr;  // a new page
    DialogComponent* OpenPDialog = nullptr;  // pictures
    DialogComponent* OpenZipDialog = nullptr;
};
