#pragma once
// The template chooser (TTemplateDialog): the modal window in which the author picks how a new
// page starts, blank or as a copy of a template page from the Templates folder beside the
// program (one level of sub-folders). It remembers which folders were expanded.

#include <QDialog>

#include <string>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TTemplateDialog : public QDialog {
    Q_OBJECT
public:
    // What templateChoice holds after a cancel.
    static constexpr const char* cancelled = "cancelcancelcancelcancelcancelcancel";

    explicit TTemplateDialog(QWidget* owner = nullptr);

    QTreeWidget* FileTree = nullptr;
    QPushButton* TemplateCancel = nullptr;
    QPushButton* TemplateOK = nullptr;

    // The result of the last use: cancelled, the blank page entry's text, a template name, or a
    // folder name, "\" and a template name.
    std::string templateChoice;
    // "<e>" folder "</e>" per folder shown expanded.
    std::string expandedFolders;
    bool treeLoaded = false;

    // 392 x 384, centred on the screen.
    void positionTDialog();
    // Fills the tree from programFolder's Templates, once per run; blankPage is the language's
    // text for the blank page entry.
    void loadTemplates(const std::string& programFolder, const std::string& blankPage);
    // The folders expanded now, as expandedFolders holds them.
    std::string expandedFolderList() const;

    void CancelBtnClick();
    void TemplateOKClick() { chooseTemplate(false); }
    // The choice of the selected entry: a folder is expanded by OK (a double click leaves it to
    // the tree); a page closes the dialog with its name.
    void chooseTemplate(bool doubleClick);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    QTreeWidgetItem* addEntry(QTreeWidgetItem* parent, const std::string& text, int image);
};
