#pragma once
// The template chooser (TTemplateDialog): the modal window in which the author picks how a new
// page starts. Two programs use it, each in its own variant chosen when it is made:
// - the editor's: a blank page or a template of the Templates folder beside the program; Cancel
//   stores a marker and closes; Qt's double click takes a template;
// - the simple set editor's: only templates of TemplatesSimple (its "Blank Question" left out at
//   the top, names up to their first "."); Cancel closes with the Cancel result; a second press
//   within the double-press window takes a template; the result is the template's full path.
// Both show one level of sub-folders and remember which folders were expanded.

#include "doublepress.h"

#include <QDialog>

#include <string>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TTemplateDialog : public QDialog {
    Q_OBJECT
public:
    enum class Variant { Editor, Lightdeck };

    // What templateChoice holds after a cancel of the editor's variant.
    static constexpr const char* cancelled = "cancelcancelcancelcancelcancelcancel";

    explicit TTemplateDialog(QWidget* owner = nullptr, Variant variant = Variant::Editor);

    QTreeWidget* FileTree = nullptr;
    QPushButton* TemplateCancel = nullptr;
    QPushButton* TemplateOK = nullptr;

    // "<e>" folder "</e>" per folder shown expanded (exact names).
    std::string expandedFolders;
    // The tree has been filled; it is filled once per run.
    bool treeLoaded = false;

    // The editor's result of the last use: cancelled, the blank page entry's text, a template
    // name, or a folder name, "\" and a template name.
    std::string templateChoice;

    // The simple set editor's result: the full path of the template accepted last,
    // templatesFolder + [folder + "/"] + name + ".ovq"; a cancel leaves it as it was.
    std::string chosenTemplate;
    // The simple set editor's templates: the program folder's "TemplatesSimple/".
    std::string templatesFolder;

    // 392 x 384, centred on the screen.
    void positionTDialog();
    // The editor's: fills the tree from programFolder's Templates, once per run; blankPage is the
    // language's text for the blank page entry.
    void loadTemplates(const std::string& programFolder, const std::string& blankPage);
    // The simple set editor's: fills the tree from the program folder's TemplatesSimple, once per
    // run.
    void fillTemplateTree();
    // The folders expanded now, as expandedFolders holds them.
    std::string expandedFolderList() const;

    void CancelBtnClick();
    void TemplateOKClick();
    // The editor's choice of the selected entry: a folder is expanded by OK (a double click leaves
    // it to the tree); a page closes the dialog with its name.
    void chooseTemplate(bool doubleClick);
    // The simple set editor's: a template (an entry without children) is chosen and the dialog
    // closes with OK; OK on a folder expands it, a quick second press on one does nothing.
    void acceptTemplate(bool fromMouse);
    // A press of the mouse on the tree (the simple set editor's): a second press within the
    // double-press window accepts, any other only starts the window.
    void FileTreeMouseDown(QTreeWidgetItem* pressed);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A tree level: the templates of folder by their node texts, at most the limit of a level; a
    // template of the text skipped is left out.
    void addTemplates(QTreeWidgetItem* parent, const std::string& folder, const std::string& skipped);
    // One top-level node per sub-folder of folder (names longer than 2), with its templates.
    void addFolders(const std::string& folder, const std::string& skippedInFolders);
    QTreeWidgetItem* addEntry(QTreeWidgetItem* parent, const std::string& text, int image);
    // A template's node text: without extension (editor) or up to the first "." (simple set editor).
    std::string nodeText(const std::string& fileName) const;

    Variant variant;
    DoublePress presses;
};
