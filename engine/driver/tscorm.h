#pragma once
// The SCORM details dialog (TScorm, "Scorm"): before a SCORM package is written the author gives
// its title, catalogue, version, language, status, description, keywords and three flags. The
// dialog reads its start values from the job text and writes the answers back into it as "Sc"
// tags (scormdetails). Captions, labels, hints and the status entries come from the language
// file; the form holds single letters in their place.
//
// A web driver asks with askScormDetails(job text): false means the author cancelled, which
// ends the job.

#include "scormdetails.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class TovDlg;
class TzColorBtn;

class TScorm : public QDialog {
    Q_OBJECT
public:
    // messages shows why an answer is refused.
    explicit TScorm(TovDlg& messages, QWidget* owner = nullptr);

    // Places the dialog in the centre of the screen.
    void positionScorm();
    // Fills the controls from the job text and remembers it for ScOKClick.
    void fillScormDialog(std::string& jobText);
    // Writes the controls' values into the remembered job text and closes with OK; a value that
    // holds a tag marker is refused with a message instead, and the dialog stays open.
    void ScOKClick();
    // fillScormDialog, then the dialog shown modally through the modal form seam; true for OK.
    bool askScormDetails(std::string& jobText);

    // Controls in tab order, then the labels; named as the language files know them.
    QLineEdit* ScTestName;
    QLineEdit* ScCatalog;
    QLineEdit* ScCatalogEntry;
    QLineEdit* ScVersion;
    QComboBox* ScLanguage;
    QComboBox* ScStatus;
    QPlainTextEdit* ScDescription;
    QTableWidget* ScKeywords;
    TzColorBtn* ScCancel;
    TzColorBtn* ScOK;
    QCheckBox* ScCopyRight;
    QCheckBox* ScCost;
    QCheckBox* ScZip;
    QLabel* ScTestNameLabel;
    QLabel* ScCatalogLabel;
    QLabel* ScCatalogEntryLabel;
    QLabel* ScVersionLabel;
    QLabel* ScLanguageLabel;
    QLabel* ScStatusLabel;
    QLabel* ScDescriptionLabel;
    QLabel* ScKeywordsLabel;

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void showDetails(const scormdetails::Details& details);
    scormdetails::Details shownDetails() const;
    void selectLanguage(const std::string& stored);

    TovDlg& messages;
    std::string* jobText = nullptr; // the job text of the dialog on screen
};
